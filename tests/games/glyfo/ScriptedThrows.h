#pragma once

#include "GlyfoBoard.h"
#include "Random.h"

#include <string>
#include <vector>

namespace vandrel::glyfo::testing {

// Queues the throws of a new sequence: its length, then each letter.
inline void pushSequence(ScriptedRandom& random, const std::string& letters)
{
    random.pushBelow(static_cast<int>(letters.size()) - kShortestSequence, kSequenceLengths);
    for (char letter : letters)
        random.pushBelow(letter - 'A', kLetterCount);
}

// One row of a start's set-up: a symbol and its two foods, each placed by column,
// rows above the field and divisor.
struct SetUpRow {
    Symbol symbol;
    FoodPiece foodA;
    FoodPiece foodB;
};

// Queues the throws of a start for these rows, in the order the set-up draws them:
// kind (and digit), the symbol's place, food A's place, food B's place, both frames.
inline void pushSetUp(ScriptedRandom& random, const std::vector<SetUpRow>& rows)
{
    const auto pushPlace = [&](int x, int y, int divisor) {
        random.pushBelow(x / kCellSize, kColumns);
        random.pushBelow(-y / kCellSize, kStartRows);
        random.pushBelow(divisor - 1, kMaxDivisor);
    };
    for (const SetUpRow& row : rows) {
        random.pushBelow(row.symbol.kind, kKinds);
        if (row.symbol.isDigit())
            random.pushBelow(row.symbol.digit - 1, kDigitMax);
        pushPlace(row.symbol.x, row.symbol.y, row.symbol.divisor);
        pushPlace(row.foodA.x, row.foodA.y, row.foodA.divisor);
        pushPlace(row.foodB.x, row.foodB.y, row.foodB.divisor);
        random.pushBelow(row.foodA.frame - kFirstFoodFrame, kFoodKinds);
        random.pushBelow(row.foodB.frame - kFirstFoodFrame, kFoodKinds);
    }
}

} // namespace vandrel::glyfo::testing
