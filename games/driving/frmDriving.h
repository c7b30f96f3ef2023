#pragma once

#include "DrivingGame.h"
#include "FrameLoop.h"
#include "GameWindow.h"
#include "LauncherSettings.h"
#include "Random.h"
#include "RoadPainter.h"

#include <QImage>

#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QRegion;
class QScrollBar;

namespace vandrel {
class ctrl_SkinableButton;
class PictureBox;
class RecordPanel;
} // namespace vandrel

namespace vandrel::driving {

// The Driving window: the 800 x 600 road view, the status line, the menu with
// the game speed, and the game-over panel. The rules live in DrivingGame; the
// window runs its frames on the shared frame loop, keeps the two road segments
// drawn in surfaces of their own (drawn afresh only when a segment is
// generated), and presents the visible parts of them and the car.
class frmDriving : public GameWindow {
    Q_OBJECT
public:
    // The settings store holds the game speed; the user's own store unless one is given.
    // random: the source of chance, the window's own one (seeded from the clock
    // at each new game) when null.
    explicit frmDriving(std::unique_ptr<LauncherSettings> settings = nullptr, Random* random = nullptr,
                        QWidget* parent = nullptr);
    ~frmDriving() override;

    DrivingGame& game() { return game_; }
    FrameLoop& frameLoop() { return loop_; }
    // The road view of the game's present state (drawn first if the box has not yet).
    const QImage& roadView();
    // The road surface of segment s as drawn so far.
    const QImage& segmentSurface(int s) const { return painter_->segmentSurface(s); }
    RecordPanel* records() const { return records_; }

    static const QString kHelpText;

protected:
    void onLoad() override;
    void onClosing() override;
    // K and L repeat on purpose: each repeat steers two pixels more.
    void gameKeyDown(int key) override { handleKey(key); }
    void gameKeyUp(int key) override { game_.keyUp(key); }
    void pauseKeyDown() override { handleKey(kKeyEsc); }
    void releaseHeldKeys() override { game_.releaseKeys(); }
    void pauseIfPlaying() override;

private:
    void buildStatusPanel();
    void buildMenuPanel();
    void buildGameOverPanel();

    void newGame();
    // Shows a new game: menu, help text, the stored speed and the first road.
    void showNewGame();
    void startClicked();
    void readSpeedSetting();
    void speedChanged(int value);
    void saveClicked();
    void step();
    void handleKey(int key);
    // Brings panels, captions and the loop in line with the game's phase.
    void showPhase();
    void showFinalScores();

    // The road view is drawn by its box, once per paint: the states between
    // two paints (a step every 3 ms in gear 4) are never drawn.
    std::vector<QRect> drawView(QImage& view);

    ClockSeededRandom ownRandom_;
    bool ownDice_;
    DrivingGame game_;
    FrameLoop loop_;
    std::unique_ptr<LauncherSettings> settings_;
    bool closing_ = false;

    std::unique_ptr<RoadPainter> painter_;

    PictureBox* picDisplay_ = nullptr;
    QWidget* picStatus_ = nullptr;
    QLabel* lblStatus_ = nullptr;
    QWidget* picHelp_ = nullptr;
    ctrl_SkinableButton* cmdStart_ = nullptr;
    ctrl_SkinableButton* cmdExit_ = nullptr;
    QLabel* lblHelp_ = nullptr;
    QLabel* lblGameSpeed_ = nullptr;
    QScrollBar* vScrollbar_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QWidget* picGameOver_ = nullptr;
    QLabel* lblRoadScore_ = nullptr;
    QLabel* lblMoneyCount_ = nullptr;
    QLabel* lblMoneyScore_ = nullptr;
    QLabel* lblBunnyCount_ = nullptr;
    QLabel* lblBunnyScore_ = nullptr;
    QLabel* lblTotalScore_ = nullptr;
    RecordPanel* records_ = nullptr;
    ctrl_SkinableButton* cmdOK_ = nullptr;
};

} // namespace vandrel::driving
