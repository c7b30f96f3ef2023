#pragma once

// Plays the computer's seats. Each step takes one action of the computer player
// whose turn it is, through the operations a person's controls run: the turn
// engine's Roll and Next, and the business menu opened, a flag picked, an option
// chosen and OK pressed. What it did goes to the message line in the game's
// language. It owns no timer: the window calls step() once per pace tick, and
// the token moves it starts run in the window's move loop as anybody's do.
//
// It also answers for the computer's seats when a deal needs their consent
// (BusinessMenu::setConsent).

#include "BoardState.h"
#include "BoardView.h"
#include "BusinessMenu.h"
#include "ComputerPlayer.h"
#include "TurnEngine.h"

#include <optional>
#include <string>

namespace vandrel::board {

class ComputerTurns {
public:
    ComputerTurns(BoardState& state, BoardView& view, TurnEngine& turns, BusinessMenu& menu, Random& random);

    ComputerTurns(const ComputerTurns&) = delete;
    ComputerTurns& operator=(const ComputerTurns&) = delete;

    // True when the player to act is the computer and nothing holds it: a game
    // runs, no token moves, and no person has his business menu open.
    bool computerToMove(TurnButton button) const;

    // What the computer whose turn it is does next (Wait when it is not its move).
    ComputerAction nextAction(TurnButton button);
    // Carries the action out for the current player and says so on the message line.
    void perform(const ComputerAction& action);
    // One paced step: decides and acts; false when there was nothing to do.
    bool step(TurnButton button);

    // Whether the computer seats concerned let buyer have field f for amount;
    // empty when they agree, else the message that says who refused.
    std::optional<std::string> consent(int buyer, int f, Money amount) const;

    // What the message line says of an action of the named player, in the language.
    static std::string describe(const ComputerAction& action, const BoardState& state, const std::string& name,
                                int language, int firstDie, int secondDie);

private:
    BoardState& state_;
    BoardView& view_;
    TurnEngine& turns_;
    BusinessMenu& menu_;
    ComputerPlayer player_;
};

} // namespace vandrel::board
