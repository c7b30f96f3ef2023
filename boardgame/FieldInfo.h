#pragma once

// The information card of a property: its name, owner and mortgage marks, and,
// for a country, its prices and rents. Clicking a flag shows it; the business
// menu refreshes it after every deal so the marks stay true. InfoField keeps the
// property whose card is shown.

#include "BoardState.h"
#include "BoardView.h"

namespace vandrel::board {

class FieldInfo {
public:
    FieldInfo(BoardState& state, BoardView& view);

    FieldInfo(const FieldInfo&) = delete;
    FieldInfo& operator=(const FieldInfo&) = delete;

    // Fills and shows the card of property f. Nothing happens before the first
    // game has started. Showing the same property again refreshes its card
    // without hiding it first, so it does not flicker.
    void ShowFieldInfo(int f);

    // What the card of property f shows now.
    static FieldCard CardFor(const BoardState& state, int f);

private:
    BoardState& state_;
    BoardView& view_;
};

} // namespace vandrel::board
