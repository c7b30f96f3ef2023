#pragma once

#include "FrameLoop.h"
#include "GameWindow.h"
#include "Random.h"
#include "ZumpelGame.h"
#include "ZumpelPlayfieldComposer.h"

#include <QImage>

class QLabel;

namespace vandrel {
class ctrl_SkinableButton;
class PictureBox;
class RecordPanel;
} // namespace vandrel

namespace vandrel::zumpel {

// The Zumpel window: the 480 x 480 playfield, title, buttons, help and clock.
// The rules live in ZumpelGame; this window runs its frames on the shared
// frame loop, draws them and turns keys and clicks into calls.
class frmZumpel : public GameWindow {
    Q_OBJECT
public:
    // random: the source of chance, the window's own clock-seeded one when null.
    explicit frmZumpel(Random* random = nullptr, QWidget* parent = nullptr);

    ZumpelGame& game() { return game_; }
    FrameLoop& frameLoop() { return loop_; }
    // The picture on the playfield now.
    const QImage& playfield() const;
    RecordPanel* records() const { return records_; }

    static const QString kHelpText;

protected:
    void onLoad() override;
    void onClosing() override;
    void gameKeyDown(int key) override { game_.keyDown(key); }
    void gameKeyUp(int key) override { game_.keyUp(key); }
    void pauseKeyDown() override;
    void releaseHeldKeys() override { game_.releaseKeys(); }
    void pauseIfPlaying() override;

private:
    void newGameClicked();
    void resetBoard();
    // Shows a freshly reset board: no pause, the clock at zero, the figure alone.
    void showFreshBoard();
    void runLoop();
    void subStep(int n);
    void showClock();

    ClockSeededRandom ownRandom_;
    ZumpelGame game_;
    FrameLoop loop_;
    bool closing_ = false;
    // The elapsed time as the clock last showed it.
    double clockSeconds_ = 0.0;

    QImage background_;
    ZumpelPlayfieldComposer composer_;

    PictureBox* picDisplay_ = nullptr;
    ctrl_SkinableButton* cmdNewg_ = nullptr;
    ctrl_SkinableButton* cmdExit_ = nullptr;
    QLabel* lblPaused_ = nullptr;
    QLabel* lblHelp_ = nullptr;
    QLabel* lblTime_ = nullptr;
    RecordPanel* records_ = nullptr;
};

} // namespace vandrel::zumpel
