/*
 * Tests TumblaGame's rules frame by frame. A ScriptedRandom hands out queued throws, and a
 * callback records each sound slot played. The fixture resets the game and parks the falling
 * square mid-period at (0, 2), away from the action. Tests then place pieces, the figure and the
 * square directly, hold keys and run frames. They check the grid through at(), the figure, the
 * score, the sounds and the court look; the look shows the grid as it stood at the start of the
 * frame. The PrintTo overloads make failure messages list cells and grids readably.
 */
#include "TumblaGame.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vandrel::tumbla {

// Readable failures: cells as (column, row), grids as their non-empty cells.
void PrintTo(const Cell& c, std::ostream* os) { *os << "(" << c.column << ", " << c.row << ")"; }
// GoogleTest finds these overloads because they sit in the namespace of the types they print.
void PrintTo(const CellLook& look, std::ostream* os)
{
    *os << "{content " << int(look.content) << ", figure " << look.figure << ", over " << int(look.over)
        << (look.fire ? ", fire}" : "}");
}
// Only non-empty cells are listed, in column-major order.
void PrintTo(const Grid& grid, std::ostream* os)
{
    *os << "{";
    for (int column = 0; column < kGridCells; ++column)
        for (int row = 0; row < kGridCells; ++row)
            if (grid.at({column, row}) != Content::Empty)
                *os << " (" << column << ", " << row << "): " << int(grid.at({column, row}));
    *os << " }";
}

namespace {

using ::testing::Message;

constexpr int kFlowerThrow = 0; // Int(Rnd * 2) of a catch: 0 makes a flower, 1 a present
constexpr int kPresentThrow = 1;

struct Placed {
    Cell cell;
    Content content;
};

class TumblaGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reset takes one throw, for the facing, as the reset and column tests count.
        game.reset(); // Medium: 3 frames per row
        // The falling square starts well away from the figure, mid-period, so that
        // a test's frames draw no column and catch nothing unless it places them.
        fallAt({0, 2}, 1);
    }

    TumblaBoard& board() { return game.editBoard(); }
    void place(std::initializer_list<Placed> placed)
    {
        for (const Placed& p : placed)
            board().grid.set(p.cell, p.content);
    }
    void fallAt(Cell cell, int periodCounter)
    {
        board().falling = cell;
        board().periodCounter = periodCounter;
    }
    void standAt(Cell cell, int facing = kFacingLeft)
    {
        // Setting previous to the same cell keeps the rule for the cell left earlier in the period
        // from acting on an unrelated cell.
        board().figure = cell;
        board().previous = cell;
        board().facing = facing;
    }
    void hold(int key) { game.keyDown(key); }
    void releaseAll()
    {
        // This clears the key bits directly, without going through keyUp.
        board().keys.releaseAll();
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            game.frame();
    }

    ScriptedRandom random;
    std::vector<int> sounds;
    // The callback appends each played slot, so tests compare the whole sequence of sounds.
    TumblaGame game{random, [this](int slot) { sounds.push_back(slot); }};
};

// ---- reset, skill and timing ----

TEST_F(TumblaGameTest, ResetClearsTheBoardButKeepsTheColumnAndTheHeldKeys)
{
    game.setRunning(true);
    place({{{3, 3}, Content::Flower}, {{4, 4}, Content::Bag}});
    standAt({0, 0}, kFacingLeft);
    board().score = 9;
    fallAt({7, 12}, 2);
    hold(kKeyL);
    random.pushBelow(1, 2);
    const std::size_t before = random.drawn();
    game.reset();

    // The queued throw of 1 out of 2 gives the facing right, and it is the only throw reset takes.
    EXPECT_EQ(random.drawn() - before, 1u) << "only the facing is thrown";
    EXPECT_EQ(game.facing(), kFacingRight);
    EXPECT_FALSE(game.running());
    EXPECT_EQ(game.figure(), kFigureStart);
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(game.board().grid, Grid{});
    // The falling square keeps its column, 7, but returns to row 0.
    EXPECT_EQ(game.fallingSquare(), (Cell{7, 0}));
    EXPECT_EQ(game.periodCounter(), 0);
    // The held L survives the reset.
    EXPECT_EQ(game.board().keys.horizontal(), kKeyMoreBit);
    // The court shows the figure alone.
    for (int column = 0; column < kGridCells; ++column)
        for (int row = 0; row < kGridCells; ++row) {
            const Cell c{column, row};
            const CellLook expected = c == kFigureStart ? CellLook{Content::Empty, kFacingRight} : CellLook{};
            EXPECT_EQ(game.court().at(c), expected) << column << "," << row;
        }
}

TEST_F(TumblaGameTest, SkillSetsTheFallPeriodAndFrameTimeAtTheNextReset)
{
    struct Case {
        int skill;
        int framesPerRow, frameTimeMs;
    };
    // Skills outside 0 to 2, here -1 and 3, fall back to Medium's 3 frames per row and 100 ms.
    const Case cases[] = {{0, 4, 120}, {1, 3, 100}, {2, 2, 80}, {-1, 3, 100}, {3, 3, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        game.setSkill(2);
        game.reset();
        game.setSkill(c.skill);
        EXPECT_EQ(game.frameTimeMs(), 80) << "a skill change waits for the reset";
        game.reset();
        EXPECT_EQ(game.framesPerRow(), c.framesPerRow);
        EXPECT_EQ(game.frameTimeMs(), c.frameTimeMs);
    }
}

TEST_F(TumblaGameTest, AnUncaughtSquareTakes21RowsOfTheSkillsPeriodToReachTheGround)
{
    struct Case {
        int skill;
        int frames;   // 21 x frames per row
        int totalMs;  // at Hard 3.36 s
    };
    // For example, Easy takes 21 rows × 4 frames = 84 frames, and 84 × 120 ms = 10080 ms.
    const Case cases[] = {{0, 84, 10080}, {1, 63, 6300}, {2, 42, 3360}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        sounds.clear();
        game.setSkill(c.skill);
        game.reset();
        game.setRunning(true);
        random.pushBelow(3, 21); // the square's column, away from the figure's 10
        int played = 0;
        while (game.running() && played < 1000) {
            game.frame();
            ++played;
        }
        EXPECT_EQ(played, c.frames);
        EXPECT_EQ(played * game.frameTimeMs(), c.totalMs);
        EXPECT_EQ(sounds, std::vector<int>{kGroundSoundSlot});
        EXPECT_TRUE(game.court().at({3, kLastCell}).fire);
        // After the ground ends the game, the square is back at the top of its column.
        EXPECT_EQ(game.fallingSquare(), (Cell{3, 0}));
        EXPECT_EQ(game.score(), 0);
        // The whole column is trail.
        for (int row = 0; row < kGridCells; ++row)
            EXPECT_EQ(game.at({3, row}), Content::Square) << "row " << row;
    }
}

TEST_F(TumblaGameTest, ANewColumnIsThrownOnlyWhenASquareStartsAtTheTop)
{
    fallAt({5, 0}, 0);
    random.pushBelow(17, 21);
    frames(1);
    // Exactly one throw follows the reset's facing: the new column, taken when the square starts
    // at row 0.
    EXPECT_EQ(random.drawn(), 2u) << "the reset's facing, then the column";
    EXPECT_EQ(game.fallingSquare().column, 17);
    EXPECT_EQ(game.at({17, 0}), Content::Square);
    EXPECT_EQ(game.at({5, 0}), Content::Empty);

    // Later frames of the same square draw nothing.
    frames(5);
    EXPECT_EQ(random.drawn(), 2u);
    // With Medium's 3 frames per row, six frames in all bring the square from row 0 to row 2.
    EXPECT_EQ(game.fallingSquare(), (Cell{17, 2}));
}

// ---- keys and the figure's step ----

TEST_F(TumblaGameTest, AKeyTowardsAnEdgeTheFigureIsAtSetsNoBit)
{
    struct Case {
        Cell figure;
        int key;
        int horizontal, vertical;
    };
    // A key toward the edge the figure already stands on sets no bit. The figure's row does not
    // block horizontal keys: L at (0, 0) still sets its bit. Esc sets no bit at all.
    const Case cases[] = {
        {{0, 5}, kKeyK, 0, 0},          {{1, 5}, kKeyK, kKeyLessBit, 0},
        {{20, 5}, kKeyL, 0, 0},         {{19, 5}, kKeyL, kKeyMoreBit, 0},
        {{5, 0}, kKeyW, 0, 0},          {{5, 1}, kKeyW, 0, kKeyLessBit},
        {{5, 20}, kKeyS, 0, 0},         {{5, 19}, kKeyS, 0, kKeyMoreBit},
        {{0, 0}, kKeyL, kKeyMoreBit, 0}, {{5, 5}, kKeyEsc, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Message() << "key " << c.key << " at " << c.figure.column << "," << c.figure.row);
        releaseAll();
        standAt(c.figure);
        game.keyDown(c.key);
        EXPECT_EQ(game.board().keys.horizontal(), c.horizontal);
        EXPECT_EQ(game.board().keys.vertical(), c.vertical);
    }
}

TEST_F(TumblaGameTest, KeyUpClearsOnlyItsOwnBit)
{
    for (int key : {kKeyK, kKeyL, kKeyW, kKeyS})
        hold(key);
    game.keyUp(kKeyK);
    game.keyUp(kKeyS);
    EXPECT_EQ(game.board().keys.horizontal(), kKeyMoreBit);
    EXPECT_EQ(game.board().keys.vertical(), kKeyLessBit);
}

TEST_F(TumblaGameTest, TheFigureStepsOneCellPerFrameNeverDiagonallyAndUpOrDownWins)
{
    struct Case {
        std::string name;
        std::vector<int> keys;
        int startFacing;
        Cell expected;
        int facing;
    };
    // The figure starts at (10, 16) and moves at most one cell per frame. A held vertical key
    // beats a horizontal one, and opposite keys cancel each other. Only horizontal moves change
    // the facing.
    const Case cases[] = {
        {"L", {kKeyL}, kFacingLeft, {11, 16}, kFacingRight},
        {"K", {kKeyK}, kFacingRight, {9, 16}, kFacingLeft},
        {"W keeps the facing", {kKeyW}, kFacingRight, {10, 15}, kFacingRight},
        {"S keeps the facing", {kKeyS}, kFacingLeft, {10, 17}, kFacingLeft},
        {"W and L: up only", {kKeyW, kKeyL}, kFacingLeft, {10, 15}, kFacingLeft},
        {"S and K: down only", {kKeyS, kKeyK}, kFacingRight, {10, 17}, kFacingRight},
        {"K and L together: still", {kKeyK, kKeyL}, kFacingLeft, {10, 16}, kFacingLeft},
        {"W and S together, L: right", {kKeyW, kKeyS, kKeyL}, kFacingLeft, {11, 16}, kFacingRight},
        {"nothing held", {}, kFacingRight, {10, 16}, kFacingRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        releaseAll();
        standAt({10, 16}, c.startFacing);
        for (int key : c.keys)
            hold(key);
        frames(1);
        EXPECT_EQ(game.figure(), c.expected);
        EXPECT_EQ(game.facing(), c.facing);
        EXPECT_EQ(game.court().at(c.expected).figure, c.facing);
    }
}

TEST_F(TumblaGameTest, AHeldKeyStopsTheFigureAtTheEdge)
{
    standAt({18, 4});
    hold(kKeyL);
    // Four frames of L from column 18 stop at 20, the last column.
    frames(4);
    EXPECT_EQ(game.figure(), (Cell{20, 4}));
}

// ---- pushing ----

TEST_F(TumblaGameTest, AFlowerIsPushedOntoAnEmptyCellASquareOrAPresent)
{
    struct Case {
        std::string name;
        int key;
        Content target;
        Content result;
    };
    const Case cases[] = {
        {"right onto an empty cell", kKeyL, Content::Empty, Content::Flower},
        {"right onto a trail square", kKeyL, Content::Square, Content::Flower},
        {"right onto a present", kKeyL, Content::Present, Content::Bag},
        {"left onto a present", kKeyK, Content::Present, Content::Bag},
        {"up onto a trail square", kKeyW, Content::Square, Content::Flower},
        {"down onto an empty cell", kKeyS, Content::Empty, Content::Flower},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.reset();
        fallAt({0, 2}, 1);
        releaseAll();
        const Cell from{10, 10};
        // The step per key is (1, 0) for L, (-1, 0) for K, (0, -1) for W and (0, 1) for S. The
        // flower lies one step away and its target two steps.
        const Cell step = c.key == kKeyL ? Cell{1, 0} : c.key == kKeyK ? Cell{-1, 0} : c.key == kKeyW ? Cell{0, -1} : Cell{0, 1};
        const Cell flower{from.column + step.column, from.row + step.row};
        const Cell target{flower.column + step.column, flower.row + step.row};
        standAt(from);
        place({{flower, Content::Flower}, {target, c.target}});
        hold(c.key);
        frames(1);

        EXPECT_EQ(game.figure(), flower);
        EXPECT_EQ(game.at(flower), Content::Empty);
        // A flower pushed onto a present becomes a bag, and onto anything else stays a flower.
        // Pushing scores nothing.
        EXPECT_EQ(game.at(target), c.result);
        EXPECT_EQ(game.score(), 0);
        // The court shows the push from the next frame on.
        EXPECT_EQ(game.court().at(target).content, c.target);
        EXPECT_EQ(game.court().at(flower).content, Content::Flower);
        releaseAll();
        frames(1);
        EXPECT_EQ(game.court().at(target).content, c.result);
        EXPECT_EQ(game.court().at(flower), (CellLook{Content::Empty, game.facing()}));
    }
}

TEST_F(TumblaGameTest, ABagMadeByAPushScoresOneWithSlotFiveWhenWalkedOnto)
{
    standAt({5, 9});
    place({{{6, 9}, Content::Flower}, {{7, 9}, Content::Present}});
    hold(kKeyL);
    // The push makes a bag without a sound or a score. Walking onto the bag on the next frame
    // collects it for one point.
    frames(1); // the flower onto the present
    EXPECT_EQ(game.at({7, 9}), Content::Bag);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(game.score(), 0);

    frames(1); // onto the bag
    EXPECT_EQ(game.figure(), (Cell{7, 9}));
    EXPECT_EQ(game.at({7, 9}), Content::Empty);
    EXPECT_EQ(game.score(), 1);
    EXPECT_EQ(sounds, std::vector<int>{kBagSoundSlot});
    EXPECT_EQ(game.court().at({7, 9}), (CellLook{Content::Empty, kFacingRight}));
}

TEST_F(TumblaGameTest, WhatCannotBePushedBlocksTheFigureWhichStillTurnsOnAHorizontalMove)
{
    struct Case {
        std::string name;
        Cell from;
        int key;
        std::vector<Placed> placed;
        int startFacing;
        int facing;
    };
    // The figure cannot push a present or a flower backed by a flower, a bag or the edge. A
    // blocked horizontal move still turns the figure; a vertical one does not.
    const Case cases[] = {
        {"a present, right", {10, 10}, kKeyL, {{{11, 10}, Content::Present}}, kFacingLeft, kFacingRight},
        {"a present, left", {10, 10}, kKeyK, {{{9, 10}, Content::Present}}, kFacingRight, kFacingLeft},
        {"a present, up", {10, 10}, kKeyW, {{{10, 9}, Content::Present}}, kFacingRight, kFacingRight},
        {"a flower backed by a flower", {10, 10}, kKeyL,
         {{{11, 10}, Content::Flower}, {{12, 10}, Content::Flower}}, kFacingLeft, kFacingRight},
        {"a flower backed by a bag", {10, 10}, kKeyK,
         {{{9, 10}, Content::Flower}, {{8, 10}, Content::Bag}}, kFacingRight, kFacingLeft},
        {"a flower backed by a bag, down", {10, 10}, kKeyS,
         {{{10, 11}, Content::Flower}, {{10, 12}, Content::Bag}}, kFacingLeft, kFacingLeft},
        {"a flower at the right edge", {19, 10}, kKeyL, {{{20, 10}, Content::Flower}}, kFacingLeft, kFacingRight},
        {"a flower at the left edge", {1, 10}, kKeyK, {{{0, 10}, Content::Flower}}, kFacingRight, kFacingLeft},
        {"a flower at the top edge", {10, 1}, kKeyW, {{{10, 0}, Content::Flower}}, kFacingLeft, kFacingLeft},
        {"a flower at the ground", {10, 19}, kKeyS, {{{10, 20}, Content::Flower}}, kFacingRight, kFacingRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.reset();
        fallAt({0, 2}, 1);
        releaseAll();
        standAt(c.from, c.startFacing);
        for (const Placed& p : c.placed)
            board().grid.set(p.cell, p.content);
        Grid before = game.board().grid;
        // Running the frame marks the falling square's cell, so the expected grid includes it;
        // nothing else may change.
        before.set(game.fallingSquare(), Content::Square);
        hold(c.key);
        frames(1);
        EXPECT_EQ(game.figure(), c.from);
        EXPECT_EQ(game.facing(), c.facing);
        EXPECT_EQ(game.board().grid, before);
        EXPECT_EQ(game.court().at(c.from).figure, c.facing);
    }
}

// ---- cleaning ----

TEST_F(TumblaGameTest, WalkingOverTrailSquaresCleansThemWithoutScore)
{
    // Walking over trail squares clears them with no score and no sound.
    standAt({4, 6});
    place({{{5, 6}, Content::Square}, {{6, 6}, Content::Square}});
    hold(kKeyL);
    frames(2);
    EXPECT_EQ(game.figure(), (Cell{6, 6}));
    EXPECT_EQ(game.at({5, 6}), Content::Empty);
    EXPECT_EQ(game.at({6, 6}), Content::Empty);
    EXPECT_EQ(game.court().at({6, 6}), (CellLook{Content::Empty, kFacingRight}));
    EXPECT_EQ(game.score(), 0);
    EXPECT_TRUE(sounds.empty());
}

// ---- the falling square ----

TEST_F(TumblaGameTest, ASquareCatchesWhenItMeetsTheFigureOrTheCellItLeftThisPeriod)
{
    struct Case {
        std::string name;
        Cell figure;
        std::vector<int> keys;
        Cell falling;
        int counter;     // Medium: the square moves down when the counter wraps after 2
        int frames;      // frames run
        int caughtAfter; // the frame that catches, 0 for none
        Cell caughtAt;
        Cell figureEnd;
    };
    // Each case gives the figure, the keys held, the square and its counter, and when a catch must
    // happen. The "left a period before" case shows that a cell left in an earlier period no
    // longer catches.
    const Case cases[] = {
        {"it falls onto the figure standing still", {10, 16}, {}, {10, 15}, 2, 2, 2, {10, 16}, {10, 16}},
        {"the figure walks up into it", {10, 17}, {kKeyW}, {10, 16}, 1, 1, 1, {10, 16}, {10, 16}},
        {"the figure walks sideways into it", {9, 5}, {kKeyL}, {10, 5}, 0, 1, 1, {10, 5}, {10, 5}},
        {"it lands on the cell the figure leaves in that frame", {10, 16}, {kKeyK}, {10, 16}, 0, 1, 1, {10, 16}, {9, 16}},
        {"it lands there after the cell was left a period before", {10, 16}, {kKeyK}, {10, 15}, 2, 2, 0, {}, {8, 16}},
        {"it passes beside the figure", {11, 16}, {}, {10, 14}, 2, 6, 0, {}, {11, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int made : {kFlowerThrow, kPresentThrow}) {
            SCOPED_TRACE(made);
            game.reset();
            releaseAll();
            sounds.clear();
            standAt(c.figure);
            fallAt(c.falling, c.counter);
            for (int key : c.keys)
                hold(key);
            // Queues the catch throw: 0 makes a flower and 1 a present.
            random.pushBelow(made, 2);
            int caughtAfter = 0;
            for (int i = 1; i <= c.frames; ++i) {
                frames(1);
                // A catch is detected as the first frame on which the score reaches 1.
                if (caughtAfter == 0 && game.score() == 1)
                    caughtAfter = i;
            }
            EXPECT_EQ(caughtAfter, c.caughtAfter);
            EXPECT_EQ(game.figure(), c.figureEnd);
            if (c.caughtAfter == 0) {
                EXPECT_EQ(game.score(), 0);
                EXPECT_TRUE(sounds.empty());
                continue;
            }
            const Content expected = made == kFlowerThrow ? Content::Flower : Content::Present;
            EXPECT_EQ(game.at(c.caughtAt), expected);
            EXPECT_EQ(game.court().at(c.caughtAt).over, expected);
            EXPECT_EQ(sounds, std::vector<int>{kCatchSoundSlot});
            // The next square starts at the top with a fresh period.
            EXPECT_EQ(game.fallingSquare().row, 0);
            EXPECT_EQ(game.periodCounter(), 0);
        }
    }
}

TEST_F(TumblaGameTest, ASquareCaughtUnderTheFigureLeavesItThereFreeToWalkOff)
{
    for (int made : {kFlowerThrow, kPresentThrow}) {
        SCOPED_TRACE(made);
        game.reset();
        releaseAll();
        standAt({10, 16}, kFacingRight);
        fallAt({10, 16}, 0);
        random.pushBelow(made, 2);
        frames(1);
        const Content expected = made == kFlowerThrow ? Content::Flower : Content::Present;
        ASSERT_EQ(game.at({10, 16}), expected);
        // The catch is drawn over the figure, then the figure over it from the next frame.
        EXPECT_EQ(game.court().at({10, 16}), (CellLook{Content::Empty, kFacingRight, expected}));

        // After the catch the next square starts at the top, which draws a column.
        random.pushBelow(15, 21); // the next square's column
        frames(1);
        EXPECT_EQ(game.figure(), (Cell{10, 16})) << "standing on it does not push it";
        // Standing still on the caught piece leaves it in place, and the look now has the piece as
        // content under the figure.
        EXPECT_EQ(game.court().at({10, 16}), (CellLook{expected, kFacingRight}));

        hold(kKeyL);
        frames(1);
        EXPECT_EQ(game.figure(), (Cell{11, 16}));
        EXPECT_EQ(game.at({10, 16}), expected);
    }
}

TEST_F(TumblaGameTest, AFallingSquareReplacesWhateverLiesInItsWay)
{
    for (Content content : {Content::Flower, Content::Present, Content::Bag}) {
        SCOPED_TRACE(static_cast<int>(content));
        place({{{5, 6}, content}});
        // With the counter at 2, the first frame does not yet move the square; the second brings
        // it onto (5, 6).
        fallAt({5, 5}, 2);
        frames(1);
        EXPECT_EQ(game.at({5, 6}), content) << "not before it gets there";
        frames(1);
        EXPECT_EQ(game.at({5, 6}), Content::Square);
        EXPECT_EQ(game.court().at({5, 6}), CellLook{Content::Square});
        // The cell it left keeps a square as trail.
        EXPECT_EQ(game.at({5, 5}), Content::Square) << "its trail";
    }
}

TEST_F(TumblaGameTest, ASquareLeftBehindInThePreviousCellIsRemoved)
{
    // The figure stood on (10, 16) as the period began and has walked on; a square
    // left in that cell since goes without a trace.
    standAt({11, 16});
    // This marks (10, 16) as the cell the figure stood on when the period began.
    board().previous = {10, 16};
    place({{{10, 16}, Content::Square}});
    frames(1);
    EXPECT_EQ(game.at({10, 16}), Content::Empty);
    EXPECT_EQ(game.court().at({10, 16}), CellLook{});
}

TEST_F(TumblaGameTest, TheSquareOnTheGroundEndsTheGameWithFireUnderItsColumn)
{
    game.setRunning(true);
    // A square on the last row with the counter at 2 reaches the ground on this frame, which ends
    // the game.
    fallAt({6, 20}, 2);
    frames(1);
    EXPECT_FALSE(game.running());
    EXPECT_EQ(sounds, std::vector<int>{kGroundSoundSlot});
    EXPECT_TRUE(game.court().at({6, 20}).fire);
    EXPECT_EQ(game.court().at({6, 20}).content, Content::Square);
    EXPECT_EQ(game.fallingSquare(), (Cell{6, 0}));

    // The square caught on the last row never reaches the ground.
    game.reset();
    sounds.clear();
    game.setRunning(true);
    // With the figure standing on the last row, the same square is caught instead, and the game
    // goes on.
    standAt({6, 20});
    fallAt({6, 20}, 2);
    frames(1);
    EXPECT_TRUE(game.running());
    EXPECT_EQ(sounds, std::vector<int>{kCatchSoundSlot});
}

} // namespace
} // namespace vandrel::tumbla
