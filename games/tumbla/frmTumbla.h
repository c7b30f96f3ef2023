#pragma once

#include "CourtPainter.h"
#include "FrameLoop.h"
#include "GameWindow.h"
#include "Random.h"
#include "TumblaGame.h"

#include <optional>

class QLabel;

namespace vandrel {
class ctrl_SkinableButton;
class PictureBox;
class RecordPanel;
} // namespace vandrel

namespace vandrel::tumbla {

class SunkenPanel;

// The Tumbla window: the 21 x 21 court, title, buttons, help panel, pause
// label and score. The rules live in TumblaGame; this window runs a frame of
// them per frame time on the shared frame loop, draws what changed and turns
// keys and clicks into calls.
class frmTumbla : public GameWindow {
    Q_OBJECT
public:
    // random: the source of chance, the window's own clock-seeded one when null.
    explicit frmTumbla(Random* random = nullptr, QWidget* parent = nullptr);

    TumblaGame& game() { return game_; }
    FrameLoop& frameLoop() { return loop_; }
    // The picture on the court now.
    const QImage& court() const;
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
    void runLoop();
    void frame();
    void drawCourt();
    void showScore();

    ClockSeededRandom ownRandom_;
    TumblaGame game_;
    FrameLoop loop_;
    std::optional<CourtPainter> painter_; // made at load, from the launcher's pictures

    PictureBox* picDisplay_ = nullptr;
    SunkenPanel* picHelp_ = nullptr;
    QLabel* lblHelp_ = nullptr;
    ctrl_SkinableButton* cmdNewg_ = nullptr;
    ctrl_SkinableButton* cmdExit_ = nullptr;
    ctrl_SkinableButton* cmdHelp_ = nullptr;
    ctrl_SkinableButton* cmdOK_ = nullptr;
    QLabel* lblPaused_ = nullptr;
    QLabel* lblScore_ = nullptr;
    RecordPanel* records_ = nullptr;
};

} // namespace vandrel::tumbla
