#pragma once

// The turn engine: the roll of two dice, doubles and the jail, the end of a turn,
// and the token moves that carry a player from field to field, paying the 200
// for passing Go on the way and handing over to the landing rules on arrival.
//
// It owns no timer. A move is started here (MoveForwardTo, MoveBackTo) and asks
// the window to arm its timer (BoardView::armMoveTimer); the window then calls
// moveFrame() once per 25 ms frame until the token has arrived and landed.
// BoardState::moveTimerArmed is true exactly while a move is armed or running.

#include "BoardState.h"
#include "BoardView.h"
#include "LandingRules.h"

#include "Random.h"

#include <string>

namespace vandrel::board {

enum class MoveFrameResult {
    Idle,    // no move armed or running: nothing was done
    Moving,  // the token moved (or turned); call again next frame
    Arrived, // the token stands on its field and the field's rules have been applied
};

class TurnEngine {
public:
    static constexpr int kMoveStartDelayMs = 50; // from arming the timer to the first frame
    static constexpr int kMoveFrameMs = 25;
    static constexpr int kMoveStepTwips = 192;   // one frame's travel along one axis

    TurnEngine(BoardState& state, BoardView& view, Random& random);

    TurnEngine(const TurnEngine&) = delete;
    TurnEngine& operator=(const TurnEngine&) = delete;

    // Click of "Roll the dices": one throw of the current player.
    void Roll();
    // Click of "Next": passes the turn to the next player still in the game.
    // Also what the business menu runs when the current player goes bankrupt.
    void Next();

    // Start a move of the current player to field f (1..40). Position already holds
    // f afterwards; the token walks there in the frames that follow. The token
    // starts from TokenX, TokenY of the current player.
    void MoveForwardTo(int f);
    void MoveBackTo(int f);
    // Four rolls' worth of jail for the current player, and the walk back to field 11.
    void SendToJail();

    // Player p's panel shows "# " and his free tries left, or nothing when he is free.
    void ShowJailMark(int p);
    // New Game, Help, Roll and Next together.
    void EnableButtons(bool enabled);
    void ShowPassedGo();

    // One frame of the move animation. The first call after the window's 50 ms
    // timer fired starts the move; the call that finds the token at its field
    // finishes it: places the token, applies the landing, offers an unowned field
    // and re-enables the panels and buttons (unless the landing started a further
    // move, which asks for the timer again).
    MoveFrameResult moveFrame();

    // True while a move is armed or running (the same as BoardState::moveTimerArmed).
    bool moveInProgress() const { return state_.moveTimerArmed; }

    LandingRules& landing() { return landing_; }

    // The faces of the last throw, 1..6 each; 0 before the first.
    int firstDie() const { return firstDie_; }
    int secondDie() const { return secondDie_; }

private:
    void armMove();
    void startMove();
    void finishMove();
    void stepToken(int c);
    std::string inLanguage(const char* english, const char* croatian) const;

    BoardState& state_;
    BoardView& view_;
    Random& random_;
    LandingRules landing_;
    bool moveRunning_ = false; // the armed timer has fired and frames are running
    int firstDie_ = 0;
    int secondDie_ = 0;
};

} // namespace vandrel::board
