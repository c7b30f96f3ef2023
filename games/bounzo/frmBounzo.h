#pragma once

#include "BounzoGame.h"
#include "CourtComposer.h"
#include "FrameLoop.h"
#include "GameWindow.h"
#include "Random.h"

#include <array>

class QFrame;
class QLabel;

namespace vandrel {
class ctrl_SkinableButton;
class PictureBox;
class RecordPanel;
} // namespace vandrel

namespace vandrel::bounzo {

// The Bounzo window: the court with the squares strip above it, title,
// buttons, help panel, balls left and score. The rules live in BounzoGame;
// this window runs its frames on the shared frame loop, draws them and turns
// keys and clicks into calls.
class frmBounzo : public GameWindow {
    Q_OBJECT
public:
    // random: the source of chance, the window's own clock-seeded one when null.
    explicit frmBounzo(Random* random = nullptr, QWidget* parent = nullptr);

    BounzoGame& game() { return game_; }
    FrameLoop& frameLoop() { return loop_; }
    const CourtComposer& composer() const { return composer_; }
    // The pictures shown now: the court and the squares strip.
    const QImage& court() const;
    const QImage& squaresStrip() const;
    // The picture of balls-left box i (0 to 2) of the computer or of the player.
    const QImage& ballsLeftPicture(bool computer, int i) const;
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
    void continueClicked();
    void newGameClicked();
    void showNewGame();
    void drawServe();
    void runLoop();
    void frame();
    void showSquares();
    void showScore();
    void showBallsLeft();

    ClockSeededRandom ownRandom_;
    BounzoGame game_;
    FrameLoop loop_;
    CourtComposer composer_;
    bool closing_ = false;

    std::array<int, kSquareCount> squaresDrawn_{};
    std::array<int, 2> ballsLeftDrawn_{};

    PictureBox* picSquares_ = nullptr;
    PictureBox* picDisplay_ = nullptr;
    ctrl_SkinableButton* cmdCont_ = nullptr;
    ctrl_SkinableButton* cmdNewg_ = nullptr;
    ctrl_SkinableButton* cmdExit_ = nullptr;
    ctrl_SkinableButton* cmdHelp_ = nullptr;
    ctrl_SkinableButton* cmdOK_ = nullptr;
    QFrame* picHelp_ = nullptr;
    QLabel* lblHelp_ = nullptr;
    QLabel* lblSquares_ = nullptr;
    QLabel* lblScore_ = nullptr;
    QLabel* lblPaused_ = nullptr;
    std::array<PictureBox*, kBallsPerSide> lopte_{};
    std::array<PictureBox*, kBallsPerSide> lopte2_{};
    RecordPanel* records_ = nullptr;
};

} // namespace vandrel::bounzo
