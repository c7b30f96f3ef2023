/*
 * Checks how foods pick a way to run from a threat, using a scripted die: first fleeDirection on
 * its own, then decideFoodDirections over small arrays of foods. Each case queues die faces
 * through pushThrows, where the last face repeats once the script runs out. It then checks both
 * the direction chosen and how many throws were drawn, since the count shows which pass accepted a
 * face. fleeDirection draws faces in passes of kFlightThrowsPerPass throws each.
 * decideFoodDirections settles which foods throw at all and which position each one flees from.
 */
#include "FoodFlight.h"
#include "ScriptedDie.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace vandrel::zumpel {
namespace {

using testing::pushThrows;
using testing::Throws;

// The bottom-right cell: cells are 16 pixels, so 464 = 29 * 16 is the last column and the last
// row.
constexpr Position kCorner{464, 464};
// Throw counts below are written in passes. For example, kPass + 2 means pass 1 drew all its
// throws without accepting one, and pass 2 accepted its second face.
constexpr int kPass = kFlightThrowsPerPass;

// One call of fleeDirection: script is the queue of faces, expected is the direction returned, and
// throws is how many faces the call must draw. When fewer are drawn than queued, the rest stay
// unread.
struct FlightCase {
    std::string name;
    Position threat;
    Position food;
    FlightMode mode;
    std::vector<Throws> script;
    Direction expected;
    std::size_t throws;
};

TEST(FleeDirection, FollowsThePassesAndConsumesTheirThrows)
{
    // Positions are pixels, and the threat is read against the food: {432, 448} against kCorner is
    // 32 left and 16 above. In these corner cases a MayHold food ends Held after two full passes
    // when the threat is within 32 on an axis. A threat far on both axes, or MustMove, gets a
    // third pass, and MustMove refused there too is Held after 3 * kPass throws.
    const std::vector<FlightCase> cases = {
        // A food in the bottom-right corner with the figure above and to the left: pass 1 finds nothing.
        {"corner: figure 32 left, 16 above slips up the right edge", {432, 448}, kCorner, FlightMode::MayHold,
         {{Direction::Down, kPass}, {Direction::Left}, {Direction::Up}}, Direction::Up, kPass + 2},
        {"corner: figure 16 left, 32 above slips left along the bottom", {448, 432}, kCorner, FlightMode::MayHold,
         {{Direction::Right, kPass}, {Direction::Up}, {Direction::Left}}, Direction::Left, kPass + 2},
        {"corner: figure 16 away on both axes freezes", {448, 448}, kCorner, FlightMode::MayHold,
         {{Direction::Left, kPass}, {Direction::Up, kPass / 2}, {Direction::Left}}, Direction::Held, 2 * kPass},
        {"corner: figure within 32 on one axis only freezes", {432, 384}, kCorner, FlightMode::MayHold,
         {{Direction::Left, 2 * kPass}, {Direction::Up}}, Direction::Held, 2 * kPass},
        {"corner: figure far on both axes runs up or left at random", {400, 400}, kCorner, FlightMode::MayHold,
         {{Direction::Down, 2 * kPass}, {Direction::Right}, {Direction::Up}}, Direction::Up, 2 * kPass + 2},
        {"corner: a close threat does not freeze a food that must move", {448, 448}, kCorner, FlightMode::MustMove,
         {{Direction::Down, 2 * kPass}, {Direction::Right}, {Direction::Left}}, Direction::Left, 2 * kPass + 2},
        // The same at the top-left corner with the figure below and to the right.
        {"top-left: figure 32 right, 16 below slips down the left edge", {32, 16}, {0, 0}, FlightMode::MayHold,
         {{Direction::Up, kPass}, {Direction::Right}, {Direction::Down}}, Direction::Down, kPass + 2},
        {"top-left: figure 16 right, 32 below slips right along the top", {16, 32}, {0, 0}, FlightMode::MayHold,
         {{Direction::Left, kPass}, {Direction::Down}, {Direction::Right}}, Direction::Right, kPass + 2},
        {"top-left: figure 16 away on both axes freezes", {16, 16}, {0, 0}, FlightMode::MayHold,
         {{Direction::Up, kPass}, {Direction::Down, kPass / 2}, {Direction::Right}}, Direction::Held, 2 * kPass},
        {"corner: nothing accepted in any pass gives held", {448, 448}, kCorner, FlightMode::MustMove,
         {{Direction::Down}}, Direction::Held, 3 * kPass},
        // Level with the threat on one axis: either way along that axis, never towards it on the other.
        {"level in column, threat above: left allowed", {160, 96}, {160, 160}, FlightMode::MayHold,
         {{Direction::Up}, {Direction::Left}}, Direction::Left, 2},
        {"level in column, threat above: right allowed", {160, 96}, {160, 160}, FlightMode::MayHold,
         {{Direction::Up}, {Direction::Right}}, Direction::Right, 2},
        {"level in row, threat to the left: up allowed", {96, 160}, {160, 160}, FlightMode::MayHold,
         {{Direction::Left}, {Direction::Up}}, Direction::Up, 2},
        {"level in row, threat to the left: down allowed", {96, 160}, {160, 160}, FlightMode::MayHold,
         {{Direction::Left}, {Direction::Down}}, Direction::Down, 2},
        {"threat on the food's own cell: any way", {160, 160}, {160, 160}, FlightMode::MustMove,
         {{Direction::Left}}, Direction::Left, 1},
        {"threat below and right: never down or right", {200, 200}, {160, 160}, FlightMode::MayHold,
         {{Direction::Down}, {Direction::Right}, {Direction::Up}}, Direction::Up, 3},
        {"level in row on the top edge: up is over the edge", {96, 0}, {160, 0}, FlightMode::MayHold,
         {{Direction::Up}, {Direction::Down}}, Direction::Down, 2},
    };
    for (const FlightCase& c : cases) {
        // All cases share one loop, so the trace tags any failure with the case name.
        SCOPED_TRACE(c.name);
        // A fresh die per case, so drawn() counts only this call's throws.
        ScriptedRandom random;
        pushThrows(random, c.script);
        EXPECT_EQ(fleeDirection(random, c.threat, c.food, c.mode), c.expected);
        EXPECT_EQ(random.drawn(), c.throws);
    }
}

// A board of foods for the decision, figure at its start cell far from the corners.
class FoodDecision : public ::testing::Test {
protected:
    // Foods in the near test sit at fixed offsets from this position. The edge cases lie far
    // enough from it that the figure never makes them decide.
    static constexpr Position kFigure{224, 256};
    ScriptedRandom random;
    // Default-constructed; only the burning-cell test sets a cell, so no other food here is held
    // by fire.
    FireGrid fire;
};

TEST_F(FoodDecision, OnlyANearFigureMakesAMovingFoodDecideAgain)
{
    // dx and dy place the food relative to the figure. The cases put the line between 79 and 80
    // pixels: 64 and 79 count as near, and 80 on either axis counts as far.
    struct Case {
        int dx, dy;
        bool near;
        Direction face;     // the scripted throw when it decides
        Direction expected;
    };
    const Case cases[] = {
        {64, 0, true, Direction::Down, Direction::Down},
        {-64, -64, true, Direction::Up, Direction::Up},
        {0, 64, true, Direction::Left, Direction::Left},
        {64, 79, true, Direction::Right, Direction::Right},
        {80, 0, false, Direction::Up, Direction::Right},
        {-80, 0, false, Direction::Up, Direction::Right},
        {0, 80, false, Direction::Up, Direction::Right},
        {-64, -80, false, Direction::Up, Direction::Right},
    };
    // Each food starts moving Right. A far one keeps Right without a throw. A near one draws once
    // and takes the face, each face being one its flight accepts at once.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "offset " << c.dx << "," << c.dy);
        ScriptedRandom die;
        pushThrows(die, {{c.face}});
        std::array<Food, 1> foods{Food{{kFigure.x + c.dx, kFigure.y + c.dy}, Direction::Right}};
        decideFoodDirections(foods, fire, kFigure, die);
        EXPECT_EQ(foods[0].direction, c.expected);
        EXPECT_EQ(die.drawn(), c.near ? 1u : 0u);
    }
}

TEST_F(FoodDecision, ADirectionLeadingOverTheEdgeIsDecidedAgain)
{
    // A food on an edge whose direction points off the board draws once and takes the face. One
    // pointing back onto the board keeps its direction and draws nothing, even though a face is
    // queued.
    struct Case {
        Position food;
        Direction direction;
        bool decides;
        Direction face;
        Direction expected;
    };
    const Case cases[] = {
        {{464, 64}, Direction::Right, true, Direction::Up, Direction::Up},
        {{0, 64}, Direction::Left, true, Direction::Up, Direction::Up},
        {{64, 0}, Direction::Up, true, Direction::Left, Direction::Left},
        {{64, 464}, Direction::Down, true, Direction::Left, Direction::Left},
        {{464, 64}, Direction::Left, false, Direction::Up, Direction::Left},
        {{0, 64}, Direction::Right, false, Direction::Up, Direction::Right},
        {{64, 0}, Direction::Down, false, Direction::Left, Direction::Down},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "food " << c.food.x << "," << c.food.y);
        ScriptedRandom die;
        pushThrows(die, {{c.face}});
        std::array<Food, 1> foods{Food{c.food, c.direction}};
        decideFoodDirections(foods, fire, kFigure, die);
        EXPECT_EQ(foods[0].direction, c.expected);
        EXPECT_EQ(die.drawn(), c.decides ? 1u : 0u);
    }
}

TEST_F(FoodDecision, FoodOnABurningCellIsHeldWithoutThrowing)
{
    // Cell {10, 10} holds position (160, 160), since cells are 16 pixels.
    fire.set({10, 10}, 1);
    // Two foods share the burning cell and the figure is near: nothing of that matters.
    std::array<Food, 2> foods{Food{{160, 160}, Direction::Right}, Food{{160, 160}, Direction::Up}};
    // The figure at (176, 176) is near both foods, and the two share one cell. The burning cell
    // outweighs both, so neither food throws.
    decideFoodDirections(foods, fire, {176, 176}, random);
    EXPECT_EQ(foods[0].direction, Direction::Held);
    EXPECT_EQ(foods[1].direction, Direction::Held);
    EXPECT_EQ(random.drawn(), 0u);
}

TEST_F(FoodDecision, AHeldFoodIsSetOffByTheFirstOtherFoodInPlayWhereverItIs)
{
    std::array<Food, 4> foods{
        Food{{160, 160}, Direction::Held},
        Food{{100, 100}, Direction::Right, kFirstFoodKind, true}, // caught: no longer counts
        Food{{400, 400}, Direction::Right},
        Food{{100, 100}, Direction::Right},
    };
    // Left runs from the food at (400, 400); from (100, 100) it would be refused and throws would go on.
    pushThrows(random, {{Direction::Left}});
    decideFoodDirections(foods, fire, kFigure, random);
    EXPECT_EQ(foods[0].direction, Direction::Left);
    // Foods 2 and 3 are far from the figure at (224, 256), so they keep Right without throwing,
    // and the one throw drawn is food 0's.
    EXPECT_EQ(foods[2].direction, Direction::Right);
    EXPECT_EQ(foods[3].direction, Direction::Right);
    EXPECT_EQ(random.drawn(), 1u);
}

TEST_F(FoodDecision, TwoFoodsOnOneCellEachFleeTheOther)
{
    struct Case {
        Direction first, second;
    };
    const Case cases[] = {
        {Direction::Up, Direction::Down},
        {Direction::Left, Direction::Left}, // they may still pick the same way
        {Direction::Right, Direction::Up},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.first) << "/" << static_cast<int>(c.second));
        ScriptedRandom die;
        // Two throws, one per food: each flees the other as a threat on its own cell, where the
        // first face is accepted. The third food, far away, draws none.
        pushThrows(die, {{c.first}, {c.second}});
        // Not near the figure; a third food elsewhere keeps its way and leaves the pair alone.
        std::array<Food, 3> foods{Food{{160, 160}, Direction::Down}, Food{{160, 160}, Direction::Down},
                                  Food{{400, 160}, Direction::Right}};
        decideFoodDirections(foods, fire, kFigure, die);
        EXPECT_EQ(foods[0].direction, c.first);
        EXPECT_EQ(foods[1].direction, c.second);
        EXPECT_EQ(foods[2].direction, Direction::Right);
        EXPECT_EQ(die.drawn(), 2u);
    }
}

TEST_F(FoodDecision, CaughtFoodsAreLeftAlone)
{
    // Caught, held and on the figure's own position, yet nothing is thrown or changed.
    std::array<Food, 1> foods{Food{{224, 256}, Direction::Held, kFirstFoodKind, true}};
    decideFoodDirections(foods, fire, kFigure, random);
    EXPECT_EQ(foods[0].direction, Direction::Held);
    EXPECT_EQ(random.drawn(), 0u);
}

} // namespace
} // namespace vandrel::zumpel
