#pragma once

// A board in play for the turn and landing tests: three players with 1000 each,
// every property with the bank, the deck in card order, and dice that throw
// exactly what a test scripts. The window's move timer is played by runMoves().

#include "BoardState.h"
#include "GameSetup.h"
#include "RecordingBoardView.h"
#include "TurnEngine.h"

#include "Random.h"

#include <gtest/gtest.h>

#include <string>

namespace vandrel::board::testing {

inline constexpr const char* kPassedGoText = " You've passed the 'Go' and have got 200 from the bank.";
inline constexpr const char* kPayDebtsText = " Pay debts!";

class BoardRulesTest : public ::testing::Test {
protected:
    BoardRulesTest()
    {
        const char* names[] = {"Ann ", "Bob ", "Cid ", "Dan "};
        for (int p = 1; p <= kMaxPlayers; ++p)
            state.setPlayerName(p, names[p - 1]);
        resetBoard();
    }

    // Back to the board described above, player 1 to move, the screen's record emptied.
    void resetBoard()
    {
        setup.newGame();
        setup.choosePlayerCount(3);
        state.GameStarted = 1;
        state.Language = kEnglish;
        state.RollCount = 0;
        state.DiceSum = 0;
        for (int p = 1; p <= kMaxPlayers; ++p) {
            state.Cash(p) = 1000;
            state.Capital(p) = 1000;
            state.JailCounter(p) = 0;
            state.JailLicence(p) = 0;
            state.Bankrupt(p) = 0;
            for (int creditor = kBank; creditor <= kMaxPlayers; ++creditor)
                state.Debt(creditor, p) = 0;
            standOn(p, kGoField);
        }
        for (int i = 1; i <= kCardCount; ++i)
            state.Deck(i) = i;
        view.events.clear();
        view.tokenTrail.clear();
        view.message.clear();
        view.moveTimerRequests = 0;
    }

    // Turns the deck so that card k is on top, the others following in card order.
    void putOnTop(int k)
    {
        for (int i = 1; i <= kCardCount; ++i)
            state.Deck(i) = (k - 1 + i - 1) % kCardCount + 1;
    }

    // The next roll throws these faces.
    void scriptDice(int first, int second)
    {
        random.pushBelow(first - 1, 6);
        random.pushBelow(second - 1, 6);
    }

    void roll(int first, int second)
    {
        scriptDice(first, second);
        turns.Roll();
    }

    // Puts player p on field f with his token on its spot, as after a finished move.
    void standOn(int p, int f)
    {
        state.Position(p) = f;
        state.TokenX(p) = SpotX(p, f);
        state.TokenY(p) = SpotY(p, f);
    }

    // Plays the window's timer: for every armed move, frames until it has landed,
    // including the moves that landings start. Returns the number of frames.
    int runMoves()
    {
        int frames = 0;
        while (view.moveTimerRequests > 0) {
            view.moveTimerRequests = 0; // a re-arm restarts the same one-shot
            MoveFrameResult result = MoveFrameResult::Moving;
            while (result == MoveFrameResult::Moving) {
                result = turns.moveFrame();
                if (++frames > kFrameLimit) {
                    ADD_FAILURE() << "the token never arrived";
                    return frames;
                }
            }
        }
        EXPECT_FALSE(state.moveTimerArmed);
        return frames;
    }

    // The current player is on field f and the field's rules apply, with any moves they start.
    void landOn(int f)
    {
        standOn(state.CurrentPlayer, f);
        turns.landing().ApplyLanding();
        runMoves();
    }

    static constexpr int kFrameLimit = 5000;

    RecordingBoardView view;
    BoardState state{view};
    ScriptedRandom random;
    GameSetup setup{state, random};
    TurnEngine turns{state, view, random};
};

} // namespace vandrel::board::testing
