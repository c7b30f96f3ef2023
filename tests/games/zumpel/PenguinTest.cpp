/*
 * Checks the penguin's three steps against a FireGrid built by the fires helper. findFireTarget
 * picks the burning cell to head for. decidePenguinStep draws one scan order from the die and sets
 * step and facing towards that target without moving the penguin. penguinPutsOutFire lowers the
 * fire under the penguin on every second call, tracked by the alternate flag.
 */
#include "Penguin.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vandrel::zumpel {
namespace {

constexpr Cell kPenguinCell{10, 10};
constexpr Position kPenguinAt{160, 160};

// Every listed cell burns at one strength, 3 unless given.
FireGrid fires(const std::vector<Cell>& cells, int strength = 3)
{
    FireGrid grid;
    for (const Cell& c : cells)
        grid.set(c, strength);
    return grid;
}

struct TargetCase {
    std::string name;
    std::vector<Cell> burning;
    Cell from;
    std::optional<Cell> expected[4]; // by scan order 0..3
};

TEST(FindFireTarget, TakesTheFirstFireInScanOrderWithinTheSmallestRadius)
{
    // The cases show the search growing by whole radii of straight-line distance. At radius 2 both
    // the diagonal (1.41) and the straight fire (2) qualify, so the scan order picks. Diagonals at
    // 2.83 only qualify at radius 3, after the straight fire at 2 is already found.
    const Cell diagonal{11, 11};     // 1.41 away, down and right
    const Cell straightLeft{8, 10};  // 2 away
    const Cell straightDown{10, 12}; // 2 away
    const std::vector<TargetCase> cases = {
        {"diagonal 1.41 against straight 2: the scan order decides",
         {diagonal, straightLeft}, kPenguinCell, {straightLeft, straightLeft, diagonal, diagonal}},
        {"two diagonals at 2.83 lose to a straight 2 in every order",
         {{8, 8}, {12, 12}, straightDown}, kPenguinCell, {straightDown, straightDown, straightDown, straightDown}},
        {"two fires in one column: the row order decides",
         {{11, 9}, {11, 11}}, kPenguinCell, {Cell{11, 9}, Cell{11, 11}, Cell{11, 9}, Cell{11, 11}}},
        {"own cell and a neighbour both count at radius 1",
         {kPenguinCell, {9, 10}}, kPenguinCell, {Cell{9, 10}, Cell{9, 10}, kPenguinCell, kPenguinCell}},
        {"the far corner is still found", {{29, 29}}, {0, 0}, {Cell{29, 29}, Cell{29, 29}, Cell{29, 29}, Cell{29, 29}}},
        {"no fire, no target", {}, kPenguinCell, {std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
    };
    // Read together, the expectations put columns before rows. Orders 0 and 1 reach column 8
    // before column 11, and orders 2 and 3 the reverse. Orders 0 and 2 reach row 9 before row 11,
    // and orders 1 and 3 the reverse.
    for (const TargetCase& c : cases) {
        const FireGrid grid = fires(c.burning);
        for (int order = 0; order < 4; ++order) {
            SCOPED_TRACE(c.name + ", scan order " + std::to_string(order));
            EXPECT_EQ(findFireTarget(grid, c.from, static_cast<ScanOrder>(order)), c.expected[order]);
        }
    }
}

TEST(DecidePenguinStep, WalksTheTargetsRowFirstAndTurnsOnlyWhenWalkingSideways)
{
    struct Case {
        std::string name;
        std::vector<Cell> burning;
        int order;
        int startFacing;
        Position step;
        int facing;
    };
    // The step is vertical until the penguin is on the target's row, so the diagonal target (11,
    // 11) gives a step down first. Only a horizontal step changes facing.
    const std::vector<Case> cases = {
        {"straight fire to the left", {{11, 11}, {8, 10}}, 0, kPenguinFacingRight, {-1, 0}, kPenguinFacingLeft},
        {"diagonal fire: down first, facing kept", {{11, 11}, {8, 10}}, 2, kPenguinFacingLeft, {0, 1}, kPenguinFacingLeft},
        {"fire to the right on its row", {{13, 10}}, 1, kPenguinFacingLeft, {1, 0}, kPenguinFacingRight},
        {"fire above and to the left", {{7, 4}}, 3, kPenguinFacingRight, {0, -1}, kPenguinFacingRight},
        {"no fire: stands still", {}, 0, kPenguinFacingRight, {0, 0}, kPenguinFacingRight},
        // The neighbour comes first in scan order 0 and would be the target.
        {"standing on fire: stays although another burns next to it", {kPenguinCell, {9, 10}}, 0, kPenguinFacingRight,
         {0, 0}, kPenguinFacingRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom die;
        // The scan-order throw is drawn once per call, even with no fire or when standing on fire.
        die.pushBelow(c.order, 4);
        Penguin penguin{kPenguinAt, {1, 1}, c.startFacing, false};
        decidePenguinStep(penguin, fires(c.burning), die);
        EXPECT_EQ(penguin.step, c.step);
        EXPECT_EQ(penguin.facing, c.facing);
        // Deciding sets only step and facing; the position is unchanged.
        EXPECT_EQ(penguin.position, kPenguinAt);
        EXPECT_EQ(die.drawn(), 1u);
    }
}

TEST(PenguinPutsOutFire, LowersTheFireUnderItEverySecondFrame)
{
    FireGrid grid = fires({kPenguinCell}, 3);
    Penguin penguin{kPenguinAt, {}, kPenguinFacingLeft, false};
    // alternate starts false, so the first call only flips it, and the second lowers 3 to 2 and
    // flips it back. Strength therefore drops on even frames and stays at 0 once out.
    const int expected[] = {3, 2, 2, 1, 1, 0, 0, 0};
    for (int frame = 0; frame < 8; ++frame) {
        SCOPED_TRACE(frame + 1);
        penguinPutsOutFire(penguin, grid);
        EXPECT_EQ(grid.strength(kPenguinCell), expected[frame]);
        EXPECT_EQ(penguin.alternate, frame % 2 == 0);
    }
}

TEST(PenguinPutsOutFire, LeavesFireElsewhereAlone)
{
    FireGrid grid = fires({{11, 10}}, 2);
    // alternate starts true, the state in which the previous test lowers the fire. Yet the fire
    // one cell to the right is untouched, while the flag still flips.
    Penguin penguin{kPenguinAt, {}, kPenguinFacingLeft, true};
    penguinPutsOutFire(penguin, grid);
    EXPECT_EQ(grid.strength({11, 10}), 2);
    EXPECT_FALSE(penguin.alternate);
}

} // namespace
} // namespace vandrel::zumpel
