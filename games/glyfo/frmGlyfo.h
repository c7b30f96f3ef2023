#pragma once

#include "FrameLoop.h"
#include "GameWindow.h"
#include "GlyfoGame.h"
#include "GlyfoPlayfieldComposer.h"
#include "Random.h"

class QLabel;

namespace vandrel {
class ctrl_SkinableButton;
class PictureBox;
class RecordPanel;
} // namespace vandrel

namespace vandrel::glyfo {

// The Glyfo window: the 480 x 480 playfield, the shadowed title, the buttons, the
// sequence and score, the help and "Paused". The rules live in GlyfoGame; this window
// runs its frames on the shared frame loop, draws them and turns keys and clicks into calls.
class frmGlyfo : public GameWindow {
    Q_OBJECT
public:
    // random: the source of chance, the window's own clock-seeded one when null.
    explicit frmGlyfo(Random* random = nullptr, QWidget* parent = nullptr);

    GlyfoGame& game() { return game_; }
    FrameLoop& frameLoop() { return loop_; }
    // The picture on the playfield, the newest frame drawn.
    const QImage& playfield();
    RecordPanel* records() const { return records_; }

    static const QString kHelpText;

protected:
    void onLoad() override;
    void onClosing() override;
    // Every key goes to the rules: K and L move, Esc pauses and resumes, and
    // any key press runs the catch check.
    void gameKeyDown(int key) override { passKey(key); }
    void pauseKeyDown() override { passKey(kKeyEsc); }
    void otherKeyDown() override { passKey(kNoKey); }
    void pauseIfPlaying() override;

private:
    void newGameClicked();
    void showIdle();
    void frame();
    void passKey(int key);
    // Shows what the rules changed: labels, "Paused", and whether the loop runs.
    void followGame();

    ClockSeededRandom ownRandom_;
    GlyfoGame game_;
    FrameLoop loop_;
    GlyfoPlayfieldComposer composer_;

    PictureBox* picDisplay_ = nullptr;
    ctrl_SkinableButton* cmdNewg_ = nullptr;
    ctrl_SkinableButton* cmdExit_ = nullptr;
    QLabel* lblSequence_ = nullptr;
    QLabel* lblScore_ = nullptr;
    QLabel* lblHelp_ = nullptr;
    QLabel* lblPaused_ = nullptr;
    RecordPanel* records_ = nullptr;
    // The ended game's score went to the records.
    bool endKept_ = false;
};

} // namespace vandrel::glyfo
