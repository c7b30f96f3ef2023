#pragma once

// The board's part of "New Game", the set-up dialog and its OK: resetting the
// tables, choosing the number of players, tracking the name boxes, and starting a
// game with a shuffled deck, the players' names and their start capital.
// Showing and hiding the dialog, panels and tokens is the window's business.

#include "BoardData.h"
#include "BoardState.h"

#include "Random.h"

#include <array>
#include <string>
#include <string_view>

namespace vandrel::board {

class GameSetup {
public:
    GameSetup(BoardState& state, Random& random);

    // Clears ownership, mortgages and buildings, puts everybody on Go and player 1
    // to turn. The number of players chosen last is kept.
    void newGame();

    // The option for n players (2..4) was picked; other values are ignored.
    void choosePlayerCount(int n);

    // A name box got the focus / its text changed (read by the language switch).
    void nameBoxFocused();
    void nameBoxEdited();

    // OK of the set-up dialog. nameBoxTexts are the texts of the four name boxes;
    // only the first PlayerCount are used.
    void startGame(const std::array<std::string, kMaxPlayers>& nameBoxTexts);

    // 3500, 3000 and 2500 for two, three and four players.
    static Money startCapital(int playerCount);

    // The box's text without surrounding blanks, followed by one blank; an empty box
    // gives the player's number as number text followed by " Player" (" 2 Player").
    static std::string panelName(std::string_view nameBoxText, int player);

    // Deals cards 1..28 into random slots; a taken slot passes the card on to the
    // next free one, wrapping from 28 to 1. Uses exactly 28 throws.
    static std::array<int, kCardCount> shuffledDeck(Random& random);

private:
    BoardState& state_;
    Random& random_;
};

} // namespace vandrel::board
