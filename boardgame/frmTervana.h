#pragma once

#include "BoardPainter.h"
#include "BoardPictures.h"
#include "BoardState.h"
#include "BoardWidgets.h"
#include "BusinessMenu.h"
#include "ComputerTurns.h"
#include "FieldInfo.h"
#include "FrameLoop.h"
#include "GameSetup.h"
#include "LauncherSettings.h"
#include "Random.h"
#include "SavedGame.h"
#include "WidgetBoardView.h"

#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>

class QKeyEvent;

namespace vandrel::board {

class SavedGameStore;
class TurnEngine;

// The board game's window. BoardLayout builds its controls, BoardPainter draws
// its title bar, frame and marks, and WidgetBoardView shows what the rules
// (BoardState, the turn engine, the landing and business rules) report. The
// window itself runs the new game and the set-up dialog, turns clicks and keys
// into calls, and drives the token moves' frame loop.
class frmTervana : public QWidget {
    Q_OBJECT
public:
    // settings: where "LangM" is kept (the pack's store unless a test gives one);
    // random: the dice and the shuffle (seeded from the clock unless a test gives one).
    explicit frmTervana(std::unique_ptr<LauncherSettings> settings = nullptr, Random* random = nullptr,
                        QWidget* parent = nullptr);
    ~frmTervana() override;

    BoardState& state() { return state_; }
    TurnEngine& turns() { return *turns_; }
    BusinessMenu& business() { return *business_; }
    // What every rule reports to the screen through.
    WidgetBoardView& view() { return view_; }
    const QImage& boardPicture() const { return painter_.boardPicture(); }
    bool moveRunning() const { return moveLoop_.isRunning(); }
    const FrameLoop& moveLoop() const { return moveLoop_; }
    ComputerTurns& computers() { return *computers_; }

    // How long the computer's seats take over each action, so people can follow.
    static constexpr int kComputerPaceMs = 1000;
    void setComputerPace(int milliseconds);
    bool computerPaceRunning() const { return computerPace_.isRunning(); }

    // Shows or hides the turn area's controls (hidden while the set-up dialog is up).
    void ShowPlayControls(bool visible);

    // The set-up dialog's actions, as its controls run them.
    void newGame();
    void choosePlayers(int count);
    void startGame();
    void selectLanguage(int language);
    // Continue of the set-up dialog: the saved game, as it stood.
    void continueSavedGame();

    // Where the game in progress is kept.
    SavedGameStore& savedGames() { return *store_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    void pressOk();
    bool filterAmountKey(QKeyEvent* event) const;
    void focusNeighbourFlag(int field, int direction);
    void applyTexts();
    void placeWindow();
    void armMoveTimer();
    void moveFrame();
    void chooseSeat(int player, bool computer);
    void nameComputerSeats();
    void takeSeats();
    void startComputerPace();
    void computerStep();
    TurnButton shownTurnButton() const;

    // The game in progress, kept after every completed action (frmTervanaResume.cpp).
    void saveGame();
    void offerSavedGame();
    void refuseSavedGame(const std::string& why);
    SavedScreen screenNow() const;
    void showSavedGame(const SavedGame& game);

    ClockSeededRandom ownRandom_;
    Random& random_;
    std::unique_ptr<LauncherSettings> settings_;
    BoardPictures pictures_;
    BoardWidgets widgets_;
    BoardPainter painter_;
    WidgetBoardView view_;
    BoardState state_;
    GameSetup setup_;
    std::unique_ptr<TurnEngine> turns_;
    FieldInfo info_;
    std::unique_ptr<BusinessMenu> business_;
    std::unique_ptr<ComputerTurns> computers_;
    // A frame loop rather than a timer, so the computer keeps game time as the
    // token moves do (and a stepped clock replays its turns exactly).
    FrameLoop computerPace_;
    int paceMs_ = kComputerPaceMs;
    FrameLoop moveLoop_;
    std::unique_ptr<SavedGameStore> store_;
    std::optional<SavedGame> offeredGame_;
    bool restoring_ = false;
    bool moveRearmed_ = false;
    bool loading_ = true;
    bool dragging_ = false;
};

} // namespace vandrel::board
