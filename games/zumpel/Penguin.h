#pragma once

#include "Random.h"
#include "ZumpelBoard.h"

#include <optional>

namespace vandrel::zumpel {

// Scan orders the penguin's die picks from: which end the columns and rows are walked from.
enum class ScanOrder : int {
    ColumnsUpRowsUp = 0,     // columns 0..29, rows 0..29
    ColumnsUpRowsDown = 1,   // columns 0..29, rows 29..0
    ColumnsDownRowsUp = 2,   // columns 29..0, rows 0..29
    ColumnsDownRowsDown = 3, // columns 29..0, rows 29..0
};

// The fire the penguin heads for: the first burning cell in scan order within the smallest
// whole radius (in cells) that holds one. Not the nearest one: a straight fire at 2 can win
// over a diagonal one at 1.41. Empty when nothing burns.
std::optional<Cell> findFireTarget(const FireGrid& fire, Cell from, ScanOrder order);

// Once per frame: throws the die for the scan order and sets the penguin's step and facing.
void decidePenguinStep(Penguin& penguin, const FireGrid& fire, Random& random);

// End of frame: flips the alternating flag and, every second frame, lowers the fire under the penguin.
void penguinPutsOutFire(Penguin& penguin, FireGrid& fire);

} // namespace vandrel::zumpel
