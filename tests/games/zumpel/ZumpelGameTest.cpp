/*
 * Drives ZumpelGame through its public calls with a scripted die, a settable clock value and a
 * recorded list of sound slots. The fixture resets once in SetUp with no throws queued. playOnly
 * then chooses which foods stay in play, so each test meets only what it placed. runFrame plays
 * one frame as beginFrame followed by kSubSteps calls of subStep. Tests that must look between
 * sub-steps, or split movement from the end of a frame, call those steps themselves.
 */
#include "ScriptedDie.h"
#include "ZumpelGame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

namespace vandrel::zumpel {
namespace {

using testing::pushThrows;

// The movement cases below place this at (224, 256): one L frame ends at (240, 256).
constexpr Position kStart{kFigureStartX, kFigureStartY};

// A food for playOnly, running Right unless told otherwise.
struct Placed {
    Position position;
    Direction direction = Direction::Right;
};

class ZumpelGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.reset(); // an unscripted reset: every throw is 0
        // Recorded so that throwsSinceSetUp leaves out whatever the SetUp reset drew.
        throwsBefore = random.drawn();
    }

    // Puts only these foods in play; the others are marked caught without counting,
    // so the foods under test meet nothing they were not placed to meet.
    void playOnly(std::initializer_list<Placed> placed)
    {
        // Placed foods take slots from index 0 in list order, so tests address them as foods()[0],
        // foods()[1].
        ZumpelBoard& board = game.editBoard();
        int i = 0;
        for (const Placed& p : placed) {
            board.foods[i].position = p.position;
            board.foods[i].direction = p.direction;
            board.foods[i].caught = false;
            ++i;
        }
        for (; i < board.foodCount; ++i)
            board.foods[i].caught = true;
    }

    void runFrame()
    {
        game.beginFrame();
        for (int n = 0; n < kSubSteps; ++n)
            game.subStep(n);
    }

    std::size_t throwsSinceSetUp() const { return random.drawn() - throwsBefore; }

    ScriptedRandom random;
    // Seconds handed to the game through its clock callback; tests change it to move time.
    double now = 1000.0;
    std::vector<int> sounds;
    // Declared after random, now and sounds, which it uses, so members are initialised in
    // declaration order and those exist before the game is built.
    ZumpelGame game{random, [this] { return now; }, [this](int slot) { sounds.push_back(slot); }};
    std::size_t throwsBefore = 0;
};

// ---- reset and skill ----

TEST_F(ZumpelGameTest, ResetThrowsKindColumnRowPerFoodThenThePenguinsCorner)
{
    game.setSkill(0);
    game.setRunning(true);
    ZumpelBoard& board = game.editBoard();
    board.foods[3].caught = true;
    board.fire.set({4, 4}, 2);
    board.figure = {0, 0};
    board.figureFacing = kFigureFacingRight;
    board.penguin.facing = kPenguinFacingRight;
    board.penguin.step = {0, -1};
    board.caughtCount = 7;

    // Each food draws its kind below 10, then its column below 30, then its row below 30. The
    // formulas only make the values differ from food to food, so a change in that order would
    // show.
    const auto kind = [](int i) { return i % 10; };
    const auto column = [](int i) { return (i * 7 + 3) % 30; };
    const auto row = [](int i) { return (i * 11 + 5) % 30; };
    for (int i = 0; i < 40; ++i) {
        random.pushBelow(kind(i), 10);
        random.pushBelow(column(i), 30);
        random.pushBelow(row(i), 30);
    }
    random.pushBelow(1, 2); // penguin x: right
    random.pushBelow(0, 2); // penguin y: top
    const std::size_t before = random.drawn();
    game.reset();

    // 122 throws: three per food for the 40 foods of skill 0, then two for the penguin's corner.
    EXPECT_EQ(random.drawn() - before, 3u * 40 + 2);
    ASSERT_EQ(game.foodCount(), 40);
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        const Food& food = game.foods()[i];
        // Kind is the throw plus 3, and a cell's position is its column and row times 16.
        EXPECT_EQ(food.kind, kind(i) + 3);
        EXPECT_EQ(food.position, (Position{column(i) * 16, row(i) * 16}));
        EXPECT_EQ(food.direction, Direction::Held);
        EXPECT_FALSE(food.caught);
    }
    // The x throw 1 gives the right edge 464, and the y throw 0 gives the top. On the right the
    // penguin faces left, although its facing was set right before the reset.
    EXPECT_EQ(game.penguin().position, (Position{464, 0}));
    EXPECT_EQ(game.penguin().step, (Position{0, -1})) << "the penguin's step survives a reset";
    EXPECT_EQ(game.penguin().facing, kPenguinFacingLeft);
    // The reset undoes everything set up before it. The figure goes back to start facing left,
    // fire and caught count are cleared, and running stops. With now unchanged, the clock shows
    // zero.
    EXPECT_EQ(game.figure(), kStart);
    EXPECT_EQ(game.figureFacing(), kFigureFacingLeft);
    EXPECT_EQ(game.fire().strength({4, 4}), 0);
    EXPECT_EQ(game.caughtCount(), 0);
    EXPECT_FALSE(game.running());
    EXPECT_EQ(game.clockText(), "0:0:0");
}

TEST_F(ZumpelGameTest, SkillSetsFoodsFireAndStepTimeAtTheNextReset)
{
    struct Case {
        int skill;
        int foods, fire, stepMs;
    };
    // Out-of-range skills -1 and 3 get the values of skill 1, which match the 60 foods of the
    // fixture's own reset.
    const Case cases[] = {
        {0, 40, 4, 10}, {1, 60, 3, 9}, {2, 70, 2, 8}, {-1, 60, 3, 9}, {3, 60, 3, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        game.setSkill(c.skill);
        const std::size_t before = random.drawn();
        game.reset();
        EXPECT_EQ(game.foodCount(), c.foods);
        EXPECT_EQ(game.stepTimeMs(), c.stepMs);
        EXPECT_EQ(random.drawn() - before, 3u * c.foods + 2);

        // The fire a moving figure leaves behind has the skill's strength.
        playOnly({});
        // With no foods in play, one L frame lays fire only on the start cell the figure leaves,
        // at the skill's strength.
        game.keyDown(kKeyL);
        runFrame();
        game.keyUp(kKeyL);
        EXPECT_EQ(game.fire().strength(cellOf(kStart)), c.fire);
    }
}

TEST_F(ZumpelGameTest, ASkillChangeWaitsForTheNextReset)
{
    // Until the next reset, the values of the default skill (60 foods, 9 ms) stay in force.
    game.setSkill(2);
    EXPECT_EQ(game.foodCount(), 60);
    EXPECT_EQ(game.stepTimeMs(), 9);
    game.reset();
    EXPECT_EQ(game.foodCount(), 70);
}

TEST_F(ZumpelGameTest, StartRunResetsRunsAndRestartsThePenguinsCount)
{
    // Set beforehand to show that startRun clears them; the throw count shows a full reset with 60
    // foods.
    game.editBoard().penguin.alternate = true;
    game.editBoard().caughtCount = 5;
    game.startRun();
    EXPECT_TRUE(game.running());
    EXPECT_FALSE(game.penguin().alternate);
    EXPECT_EQ(game.caughtCount(), 0);
    EXPECT_EQ(throwsSinceSetUp(), 3u * 60 + 2);
}

// ---- keys and the figure ----

TEST_F(ZumpelGameTest, AKeyTowardsAnEdgeTheFigureIsAtSetsNoBit)
{
    struct Case {
        Position figure;
        int key;
        int horizontal, vertical;
    };
    // Each pair shows that one cell from the edge sets the bit, while at the edge none is set. At
    // {0, 0}, L points away from both edges. Esc and the code 65 set nothing.
    const Case cases[] = {
        {{0, 256}, kKeyK, 0, 0},
        {{16, 256}, kKeyK, kKeyLessBit, 0},
        {{464, 256}, kKeyL, 0, 0},
        {{448, 256}, kKeyL, kKeyMoreBit, 0},
        {{224, 0}, kKeyW, 0, 0},
        {{224, 16}, kKeyW, 0, kKeyLessBit},
        {{224, 464}, kKeyS, 0, 0},
        {{224, 448}, kKeyS, 0, kKeyMoreBit},
        {{0, 0}, kKeyL, kKeyMoreBit, 0},
        {{224, 256}, kKeyEsc, 0, 0},
        {{224, 256}, 65, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "key " << c.key << " at " << c.figure.x << "," << c.figure.y);
        ZumpelBoard& board = game.editBoard();
        board.figure = c.figure;
        // Clears bits from the previous case so each key press is seen alone.
        board.keys.releaseAll();
        game.keyDown(c.key);
        EXPECT_EQ(game.board().keys.horizontal(), c.horizontal);
        EXPECT_EQ(game.board().keys.vertical(), c.vertical);
    }
}

TEST_F(ZumpelGameTest, KeyUpClearsOnlyItsOwnBit)
{
    for (int key : {kKeyK, kKeyL, kKeyW, kKeyS})
        game.keyDown(key);
    // K and L set the horizontal less and more bits, W and S the vertical ones. After releasing K
    // and S, only L and W remain.
    game.keyUp(kKeyK);
    game.keyUp(kKeyS);
    EXPECT_EQ(game.board().keys.horizontal(), kKeyMoreBit);
    EXPECT_EQ(game.board().keys.vertical(), kKeyLessBit);
}

TEST_F(ZumpelGameTest, OneFrameMovesTheFigureOneCellAndLaysFireOnlyWhenItMoved)
{
    struct Case {
        std::string name;
        std::vector<int> keys;
        int startFacing;
        Position end;
        int facing;
    };
    // A vertical key wins the move, while a horizontal key still sets facing. Opposing keys on one
    // axis cancel, which leaves the other axis free.
    const std::vector<Case> cases = {
        {"L moves right and turns right", {kKeyL}, kFigureFacingLeft, {240, 256}, kFigureFacingRight},
        {"K moves left and turns left", {kKeyK}, kFigureFacingRight, {208, 256}, kFigureFacingLeft},
        {"K and L together: still", {kKeyK, kKeyL}, kFigureFacingRight, kStart, kFigureFacingRight},
        {"W moves up, facing kept", {kKeyW}, kFigureFacingRight, {224, 240}, kFigureFacingRight},
        {"S moves down, facing kept", {kKeyS}, kFigureFacingLeft, {224, 272}, kFigureFacingLeft},
        {"W with K moves up and turns left", {kKeyW, kKeyK}, kFigureFacingRight, {224, 240}, kFigureFacingLeft},
        {"S with L moves down and turns right", {kKeyS, kKeyL}, kFigureFacingLeft, {224, 272}, kFigureFacingRight},
        {"W and S together leave L free", {kKeyW, kKeyS, kKeyL}, kFigureFacingLeft, {240, 256}, kFigureFacingRight},
        {"no key: still, no fire", {}, kFigureFacingRight, kStart, kFigureFacingRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.reset();
        playOnly({});
        ZumpelBoard& board = game.editBoard();
        board.figureFacing = c.startFacing;
        board.keys.releaseAll();
        for (int key : c.keys)
            game.keyDown(key);
        runFrame();
        EXPECT_EQ(game.figure(), c.end);
        EXPECT_EQ(game.figureFacing(), c.facing);

        // Exactly one cell burns after a move, the one the figure left; a frame without movement
        // lays none.
        const bool moved = c.end != kStart;
        int burning = 0;
        for (int column = 0; column < kGridCells; ++column)
            for (int row = 0; row < kGridCells; ++row)
                burning += game.fire().burns({column, row}) ? 1 : 0;
        EXPECT_EQ(burning, moved ? 1 : 0);
        EXPECT_EQ(game.fire().burns(cellOf(kStart)), moved);
    }
}

TEST_F(ZumpelGameTest, TheFigureStopsAtTheEdgeAndTheKeyWorksAgainOnceAway)
{
    playOnly({});
    game.editBoard().figure = {16, 256};
    game.keyDown(kKeyK);
    runFrame();
    EXPECT_EQ(game.figure(), (Position{0, 256}));
    // {0, 16} is the cell of (0, 256).
    runFrame(); // K still held: nowhere further to go, and no fire on a cell not left
    EXPECT_EQ(game.figure(), (Position{0, 256}));
    EXPECT_FALSE(game.fire().burns({0, 16}));

    // Pressing K again at the edge sets no bit, so the next frame moves only by L. K is accepted
    // again once it is pressed away from the edge.
    game.keyUp(kKeyK);
    game.keyDown(kKeyK); // pressed at the edge: ignored
    game.keyDown(kKeyL);
    runFrame();
    EXPECT_EQ(game.figure(), (Position{16, 256}));
    game.keyUp(kKeyL);
    game.keyDown(kKeyK); // the key's repeat, now away from the edge
    runFrame();
    EXPECT_EQ(game.figure(), (Position{0, 256}));
}

TEST_F(ZumpelGameTest, KeysPressedDuringAFrameWaitForTheNextOne)
{
    playOnly({});
    game.beginFrame();
    game.subStep(0);
    // Pressed after sub-step 0, so it is not seen until the next beginFrame, and the figure stays
    // at start for this frame.
    game.keyDown(kKeyL);
    for (int n = 1; n < kSubSteps; ++n)
        game.subStep(n);
    EXPECT_EQ(game.figure(), kStart);
    runFrame();
    EXPECT_EQ(game.figure(), (Position{240, 256}));
}

// ---- fire ----

TEST_F(ZumpelGameTest, FireCatchesHalfwayThroughTheMove)
{
    playOnly({});
    game.keyDown(kKeyS);
    game.beginFrame();
    // Sub-steps 0 to 6 lay no fire.
    for (int n = 0; n < 7; ++n)
        game.subStep(n);
    EXPECT_FALSE(game.fire().burns(cellOf(kStart)));
    // Sub-step 7 sets the start cell to 3, the fire strength of the default skill.
    game.subStep(7);
    EXPECT_EQ(game.fire().strength(cellOf(kStart)), 3);
}

TEST_F(ZumpelGameTest, ABurningCellIsSetBackToFullStrengthWhenLeftAgain)
{
    playOnly({});
    // Strength 1 on the figure's own cell; leaving it sets 3 again rather than keeping 1.
    game.editBoard().fire.set(cellOf(kStart), 1);
    game.keyDown(kKeyW);
    runFrame();
    EXPECT_EQ(game.fire().strength(cellOf(kStart)), 3);
}

TEST_F(ZumpelGameTest, EachFoodOnABurningCellLowersItByOneUntilItIsOut)
{
    struct Case {
        int foods;
        int strength;
        int after;
    };
    // Each case is foods, strength, after. After equals strength minus foods, not below 0, so 3
    // foods on strength 2 give 0.
    const Case cases[] = {{1, 3, 2}, {2, 3, 1}, {2, 1, 0}, {3, 2, 0}};
    const Position cell{160, 96}; // far from the figure
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.foods << " foods on strength " << c.strength);
        ZumpelBoard& board = game.editBoard();
        // Unused food slots are marked caught, so only c.foods foods sit on the cell.
        for (int i = 0; i < board.foodCount; ++i) {
            board.foods[i].caught = i >= c.foods;
            board.foods[i].position = cell;
        }
        board.fire.set(cellOf(cell), c.strength);
        runFrame();
        EXPECT_EQ(game.fire().strength(cellOf(cell)), c.after);
        for (const Food& food : game.foods().first(static_cast<std::size_t>(c.foods)))
            EXPECT_EQ(food.position, cell) << "held by the fire for the whole frame";
    }
    // No throw in any case: a held food on a burning cell draws nothing.
    EXPECT_EQ(throwsSinceSetUp(), 0u);
}

TEST_F(ZumpelGameTest, AFoodHeldByFireRunsAgainInTheFrameAfterTheFireWentOut)
{
    // Food 0 on a dying fire; food 1 on a strong one, far away, is the first other food in play.
    playOnly({{{160, 160}, Direction::Right}, {{400, 400}, Direction::Right}});
    game.editBoard().fire.set({10, 10}, 1);
    game.editBoard().fire.set({25, 25}, 4);

    // Frame 1: the single food on strength 1 puts that fire out. Food 0 still stays Held for this
    // frame and draws nothing, and food 1 is held by its own fire.
    runFrame();
    EXPECT_EQ(game.foods()[0].position, (Position{160, 160}));
    EXPECT_EQ(game.foods()[0].direction, Direction::Held);
    EXPECT_FALSE(game.fire().burns({10, 10}));
    EXPECT_EQ(throwsSinceSetUp(), 0u);

    // Away from food 1 means up or left: down is refused, left taken.
    pushThrows(random, {{Direction::Down}, {Direction::Left}});
    // Frame 2: food 0, no longer on fire, flees food 1 and moves one cell left within the frame,
    // while food 1 stays where its fire holds it.
    runFrame();
    EXPECT_EQ(game.foods()[0].direction, Direction::Left);
    EXPECT_EQ(game.foods()[0].position, (Position{144, 160}));
    EXPECT_EQ(game.foods()[1].position, (Position{400, 400}));
    EXPECT_EQ(throwsSinceSetUp(), 2u);
}

// ---- catching and winning ----

TEST_F(ZumpelGameTest, CatchingHappensOnlyAtTheEndOfTheFrame)
{
    struct Case {
        std::string name;
        Position food;
        bool onFire;
        bool caught;
    };
    // The figure walks right from (224, 256) to (240, 256).
    const std::vector<Case> cases = {
        {"held on the cell the figure enters", {240, 256}, true, true},
        {"held on the cell the figure leaves", kStart, true, true},
        {"held on the next cell over", {256, 256}, true, false},
        // Runs up out of the cell the figure enters: the sprites overlap mid-frame but end a cell apart.
        {"crossing the figure's path mid-frame", {240, 256}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.reset();
        // One food, moving Right unless held. The Up throw is what a free food draws once the
        // figure comes near, so it runs up out of the cell.
        playOnly({{c.food, Direction::Right}});
        game.editBoard().keys.releaseAll();
        // Strength 4 keeps the food held through the whole frame.
        if (c.onFire)
            game.editBoard().fire.set(cellOf(c.food), 4);
        pushThrows(random, {{Direction::Up}});
        sounds.clear();
        game.setRunning(true);
        game.keyDown(kKeyL);

        game.beginFrame();
        bool overlapped = false;
        // Overlap is checked with 16-pixel boxes after every sub-step but the last. The free food
        // must overlap at some point, so a mid-frame catch would show.
        for (int n = 0; n < kSubSteps - 1; ++n) {
            game.subStep(n);
            const Position f = game.figure();
            const Position p = game.foods()[0].position;
            overlapped = overlapped || (std::abs(f.x - p.x) < 16 && std::abs(f.y - p.y) < 16);
        }
        EXPECT_FALSE(game.foods()[0].caught) << "not before the end of the frame";
        EXPECT_TRUE(overlapped || c.onFire);
        // Only the last sub-step ends the frame and does the catching.
        game.subStep(kSubSteps - 1);

        // A catch marks the food, adds one to caughtCount and plays kCatchSoundSlot once.
        EXPECT_EQ(game.foods()[0].caught, c.caught);
        EXPECT_EQ(game.caughtCount(), c.caught ? 1 : 0);
        EXPECT_EQ(sounds, c.caught ? std::vector<int>{kCatchSoundSlot} : std::vector<int>{});
        EXPECT_TRUE(game.running()) << "one catch of many does not end the game";
    }
}

TEST_F(ZumpelGameTest, CatchingTheLastFoodStopsTheRunAtTheEndOfTheFrame)
{
    // Skill 0 gives 40 foods, and caughtCount is set one short, so catching food 0 is the last
    // catch.
    game.setSkill(0);
    game.startRun();
    playOnly({{{240, 256}}});
    game.editBoard().caughtCount = game.foodCount() - 1;
    // {15, 16} is the cell of (240, 256), where the fire holds food 0 for the figure to walk onto.
    game.editBoard().fire.set({15, 16}, 2);
    game.keyDown(kKeyL);

    game.beginFrame();
    for (int n = 0; n < kSubSteps; ++n) {
        // moveSubStep runs movement alone. Running and won change only in endFrame.
        game.moveSubStep(n);
        EXPECT_TRUE(game.running()) << "sub-step " << n;
    }
    EXPECT_FALSE(game.won());
    game.endFrame();
    EXPECT_FALSE(game.running());
    EXPECT_TRUE(game.won());
    EXPECT_EQ(game.caughtCount(), 40);
    EXPECT_EQ(sounds, std::vector<int>{kCatchSoundSlot});
}

// ---- clock ----

TEST(FormatClock, ShowsHoursMinutesSecondsWithoutLeadingZeros)
{
    struct Case {
        double seconds;
        const char* text;
    };
    // Fractions are dropped (59.999 shows 59) and no field is padded. -86398 is the elapsed value
    // of the midnight test below.
    const Case cases[] = {
        {0.0, "0:0:0"},       {125.4, "0:2:5"},    {59.999, "0:0:59"},  {3600.0, "1:0:0"},
        {3661.5, "1:1:1"},    {7199.9, "1:59:59"}, {-5.0, "0:59:55"},   {-86398.0, "0:0:2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(formatClock(c.seconds), c.text);
    }
}

TEST_F(ZumpelGameTest, TheClockRunsFromTheLastResetAndAcrossMidnight)
{
    // The clock shows now minus the time of the last reset, whether or not the game is running.
    now = 1000.0;
    game.reset();
    now = 1125.4;
    EXPECT_EQ(game.clockText(), "0:2:5");
    game.setRunning(false); // a pause does not stop it
    now = 1185.4;
    EXPECT_EQ(game.clockText(), "0:3:5");

    now = 86399.0;
    game.reset();
    now = 1.0; // two seconds later, past midnight
    // 1 - 86399 = -86398 seconds, which formatClock shows as two seconds.
    EXPECT_EQ(game.clockText(), "0:0:2");
}

// ---- penguin ----

TEST_F(ZumpelGameTest, APenguinOnFireStaysUntilItIsOutThenWalksToTheNextFire)
{
    // Unscripted throws are 0, so scan order 0 is used every frame.
    game.setPenguinEnabled(true);
    playOnly({});
    ZumpelBoard& board = game.editBoard();
    board.penguin = {{160, 160}, {}, kPenguinFacingRight, false};
    board.fire.set({10, 10}, 2);
    board.fire.set({9, 10}, 3); // the target of the unscripted scan order, next to the penguin

    // alternate starts false, so strength 2 drops on frames 2 and 4. The penguin stays put while
    // its own cell burns.
    const int strengthAfter[] = {2, 1, 1, 0};
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame + 1);
        runFrame();
        EXPECT_EQ(game.penguin().position, (Position{160, 160}));
        EXPECT_EQ(game.fire().strength({10, 10}), strengthAfter[frame]);
    }
    // Frame 5: with its cell out, the penguin steps one cell left towards (9, 10) and faces left.
    // That fire is still 3 after the frame.
    runFrame();
    EXPECT_EQ(game.penguin().position, (Position{144, 160}));
    EXPECT_EQ(game.penguin().facing, kPenguinFacingLeft);
    EXPECT_EQ(game.fire().strength({9, 10}), 3);
    EXPECT_EQ(throwsSinceSetUp(), 5u) << "one scan-order throw per frame";
}

TEST_F(ZumpelGameTest, WithoutFireThePenguinStandsStill)
{
    game.setPenguinEnabled(true);
    playOnly({});
    // The top-right corner; with no fire anywhere, the penguin gets no step.
    game.editBoard().penguin.position = {464, 0};
    for (int frame = 0; frame < 3; ++frame)
        runFrame();
    EXPECT_EQ(game.penguin().position, (Position{464, 0}));
}

TEST_F(ZumpelGameTest, ADisabledPenguinNeitherThrowsNorMovesNorPutsOut)
{
    playOnly({});
    ZumpelBoard& board = game.editBoard();
    // A nonzero step and fire under the penguin. A disabled penguin uses neither, draws nothing
    // and leaves alternate as it was.
    board.penguin = {{160, 160}, {1, 0}, kPenguinFacingLeft, false};
    board.fire.set({10, 10}, 2);
    for (int frame = 0; frame < 4; ++frame)
        runFrame();
    EXPECT_EQ(game.penguin().position, (Position{160, 160}));
    EXPECT_EQ(game.fire().strength({10, 10}), 2);
    EXPECT_FALSE(game.penguin().alternate);
    EXPECT_EQ(throwsSinceSetUp(), 0u);
}

} // namespace
} // namespace vandrel::zumpel
