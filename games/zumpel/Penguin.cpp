#include "Penguin.h"

namespace vandrel::zumpel {

namespace {

// Far enough to reach every cell from every other: the diagonal is 29 * 1.41 = 41.01.
constexpr int kLargestSearchRadius = 42;

} // namespace

std::optional<Cell> findFireTarget(const FireGrid& fire, Cell from, ScanOrder order)
{
    const bool columnsDown = order == ScanOrder::ColumnsDownRowsUp || order == ScanOrder::ColumnsDownRowsDown;
    const bool rowsDown = order == ScanOrder::ColumnsUpRowsDown || order == ScanOrder::ColumnsDownRowsDown;

    for (int radius = 1; radius <= kLargestSearchRadius; ++radius) {
        bool sawFire = false;
        for (int i = 0; i < kGridCells; ++i) {
            const int column = columnsDown ? kGridCells - 1 - i : i;
            for (int k = 0; k < kGridCells; ++k) {
                const Cell cell{column, rowsDown ? kGridCells - 1 - k : k};
                if (!fire.burns(cell))
                    continue;
                sawFire = true;
                const int dc = cell.column - from.column;
                const int dr = cell.row - from.row;
                // Whole numbers squared: the same test as a square root against the radius, without rounding.
                if (dc * dc + dr * dr <= radius * radius)
                    return cell;
            }
        }
        if (!sawFire)
            return std::nullopt;
    }
    return std::nullopt;
}

void decidePenguinStep(Penguin& penguin, const FireGrid& fire, Random& random)
{
    penguin.step = {};
    const auto order = static_cast<ScanOrder>(random.below(4));
    const Cell here = cellOf(penguin.position);

    if (const auto target = findFireTarget(fire, here, order)) {
        penguin.step.x = target->column < here.column ? -1 : target->column > here.column ? 1 : 0;
        penguin.step.y = target->row < here.row ? -1 : target->row > here.row ? 1 : 0;
    }
    // Rows first, then along the row: it walks the grid, never across it.
    if (penguin.step.y != 0)
        penguin.step.x = 0;
    if (fire.burns(here))
        penguin.step = {};

    if (penguin.step.x == 1)
        penguin.facing = kPenguinFacingRight;
    else if (penguin.step.x == -1)
        penguin.facing = kPenguinFacingLeft;
}

void penguinPutsOutFire(Penguin& penguin, FireGrid& fire)
{
    const bool wasSet = penguin.alternate;
    penguin.alternate = !penguin.alternate;
    if (wasSet)
        fire.lower(cellOf(penguin.position));
}

} // namespace vandrel::zumpel
