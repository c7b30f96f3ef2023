/*
 * Drives the glyph-catching game through its public calls and checks loading, starts, falling, the
 * figure's moves, catches, scoring, game over, pause and new game. The fixture's ScriptedRandom
 * hands out queued throws in order, so each test queues exactly the throws that the call under
 * test draws. The sounds vector records every sound slot the game plays. Most tests start a game
 * and park every object far above the field. They then place the few objects they need by editing
 * the board, and drive the game with frame, keyDown and pressNewGame.
 */
#include "GlyfoGame.h"
#include "ScriptedThrows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vandrel::glyfo {
namespace {

using testing::pushSequence;
using testing::pushSetUp;
using testing::SetUpRow;

// The figure's starting column, 240 per the load test, so objects placed by default sit in the
// figure's column.
constexpr int kFigureColumnX = kFigureStartX;

// Letters are numbered 1 for 'A' up to 5 for 'E' in the fourth field, and the digit field is 0.
Symbol letter(char c, int y, int divisor = 1, int x = kFigureColumnX) { return {x, y, divisor, c - 'A' + 1, 0}; }
// A digit symbol has 0 in the letter field and its value in the fifth field.
Symbol digit(int value, int y, int divisor = 1, int x = kFigureColumnX) { return {x, y, divisor, 0, value}; }
// Food that starts in the first animation frame, falling in the figure's column unless another x
// is given.
FoodPiece food(int y, int divisor = 1, int x = kFigureColumnX) { return {x, y, divisor, kFirstFoodFrame}; }

// Far above the field and slow: never near the figure during a test.
constexpr Symbol kParkedSymbol{0, -400, kMaxDivisor, 1, 0};
constexpr FoodPiece kParkedFood{0, -400, kMaxDivisor, kFirstFoodFrame};

// Game fixture whose throws, sounds and board each test controls directly.
class GlyfoGameTest : public ::testing::Test {
protected:
    // Loads facing right with the sequence "ABCDEAB".
    void SetUp() override
    {
        // The facing throw: 1 of 2 gives kFacingRight, as the load test checks.
        random.pushBelow(1, 2);
        pushSequence(random, "ABCDEAB");
        // load draws the facing throw and then the sequence throws, so both must be queued before
        // it.
        game.load();
    }

    // Starts a game and parks every object out of the way, so the objects a test
    // places meet nothing else.
    void startParked()
    {
        // Starts a game from idle; the objects it places are overwritten below, so their values
        // don't matter.
        game.pressNewGame();
        GlyfoBoard& board = game.editBoard();
        for (std::size_t i = 0; i < board.symbols.size(); ++i) {
            board.symbols[i] = kParkedSymbol;
            board.foodA[i] = kParkedFood;
            board.foodB[i] = kParkedFood;
        }
        // Cleared so each test sees only the sounds its own calls play.
        sounds.clear();
    }

    // A catch check with no move, as the frame runs it in a frame whose counter is a multiple of 4.
    void check()
    {
        // 4 is a multiple of 4, so the check runs whether or not the figure moved, and kNoKey
        // leaves the figure in its column.
        game.editBoard().frameCounter = 4;
        game.keyDown(kNoKey);
    }

    ScriptedRandom random;
    std::vector<int> sounds;
    // Declared after random and sounds, so both exist when the game is built around them.
    GlyfoGame game{random, [this](int slot) { sounds.push_back(slot); }};
};

// ---- load, reset and the start ----

TEST_F(GlyfoGameTest, LoadShowsTheIdlePlayfieldWithItsSequence)
{
    const GlyfoBoard& board = game.board();
    EXPECT_EQ(board.facing, kFacingRight);
    EXPECT_EQ(board.sequence, "ABCDEAB");
    EXPECT_EQ(board.remaining, "ABCDEAB");
    // A seven-letter sequence is worth 70; the ten-letter sequence later in this file is worth
    // 100.
    EXPECT_EQ(board.bonus, 70);
    EXPECT_EQ(board.figureX, 240);
    EXPECT_TRUE(board.symbols.empty());
    EXPECT_EQ(game.sequenceLabel(), "ABCDEAB");
    EXPECT_EQ(game.scoreLabel(), "0");
    EXPECT_FALSE(game.running());
    EXPECT_FALSE(game.inGame());
    EXPECT_TRUE(game.newGamePending());
}

TEST_F(GlyfoGameTest, ObjectCountsFollowTheSkill)
{
    struct Case {
        int skill;
        int objects;
    };
    // Skills -1 and 3 lie outside 0..2 and get the same 26 objects as skill 1.
    for (const Case& c : {Case{0, 22}, Case{1, 26}, Case{2, 32}, Case{-1, 26}, Case{3, 26}}) {
        SCOPED_TRACE(c.skill);
        game.setSkill(c.skill);
        game.reset();
        // Letters only, so every row costs the same twelve throws.
        pushSetUp(random, std::vector<SetUpRow>(std::size_t(c.objects), SetUpRow{letter('A', 0), food(0), food(0)}));
        const std::size_t before = random.drawn();
        game.pressNewGame();
        // Twelve throws per letter row, so skill 0 with 22 rows draws 264 throws.
        EXPECT_EQ(random.drawn() - before, 12u * std::size_t(c.objects));
        EXPECT_EQ(game.board().symbols.size(), std::size_t(c.objects));
        EXPECT_EQ(game.board().foodA.size(), std::size_t(c.objects));
        EXPECT_EQ(game.board().foodB.size(), std::size_t(c.objects));
        // A press while a game runs returns to idle, so the next case starts from idle too.
        game.pressNewGame(); // back to idle
    }
}

TEST_F(GlyfoGameTest, StartPlacesEveryObjectFromItsThrowsAndKeepsTheSequence)
{
    game.setSkill(0);
    std::vector<SetUpRow> rows;
    for (int i = 0; i < 22; ++i) {
        // Every third row (i % 3 == 0) holds a digit, which costs one throw more than a letter.
        const Symbol symbol = i % 3 == 0 ? digit(1 + i % 5, -16 * (i % 32), 1 + i % 4, 16 * (i % 30))
                                         : letter(char('A' + i % 5), -16 * ((i * 7) % 32), 1 + (i + 1) % 4, 16 * ((i * 11) % 30));
        rows.push_back({symbol, {16 * ((i * 13) % 30), -16 * ((i * 3) % 32), 1 + (i + 2) % 4, 3 + i % 10},
                        {16 * ((i * 17) % 30), -16 * ((i * 5) % 32), 1 + (i + 3) % 4, 3 + (i * 7) % 10}});
    }
    // Row -496, which is 31 cells of 16 above the top.
    rows[1].foodB.y = -16 * 31; // the highest row a start uses
    // Nonzero score and an off-centre figure, so the start has to reset both.
    game.editBoard().score = 17;
    game.editBoard().figureX = 0;
    pushSetUp(random, rows);
    game.pressNewGame();

    const GlyfoBoard& board = game.board();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(board.symbols[i], rows[i].symbol);
        EXPECT_EQ(board.foodA[i], rows[i].foodA);
        EXPECT_EQ(board.foodB[i], rows[i].foodB);
    }
    // The start keeps the loaded sequence and draws no sequence throws.
    EXPECT_EQ(board.sequence, "ABCDEAB");
    EXPECT_EQ(board.score, 0);
    EXPECT_EQ(board.figureX, 240);
    EXPECT_EQ(board.frameCounter, 0);
    EXPECT_TRUE(game.running());
    EXPECT_TRUE(game.inGame());
    EXPECT_FALSE(game.newGamePending());
}

// A start counts frames from 0 again, so every object falls in its first frame; a
// resume (above) keeps counting.
TEST_F(GlyfoGameTest, EveryStartCountsTheFramesFromZero)
{
    for (const char* before : {"a new game", "game over"}) {
        SCOPED_TRACE(before);
        startParked();
        for (int i = 0; i < 8; ++i)
            game.frame();
        ASSERT_EQ(game.board().frameCounter, 8);
        // Food at 452 falls to 453 at counter 8, a multiple of 4, so that frame's check finds it
        // on the figure.
        if (before == std::string("game over")) {
            game.editBoard().foodA[0] = food(452); // frame 8 runs the catch check
            game.frame();
            ASSERT_TRUE(game.over());
        }
        game.pressNewGame(); // back to idle
        // One row per object, every symbol with divisor 4.
        pushSetUp(random, std::vector<SetUpRow>(std::size_t(game.objectCount()),
                                                SetUpRow{letter('A', 0, 4), kParkedFood, kParkedFood}));
        game.pressNewGame();
        ASSERT_TRUE(game.running());
        EXPECT_EQ(game.board().frameCounter, 0);
        game.frame();
        // Counter 0 is a multiple of 4, so the symbol moves from row 0 to 1 in the first frame.
        EXPECT_EQ(game.board().symbols[0].y, 1) << "divisor 4 falls in frame 0";
        game.pressNewGame();
    }
}

// ---- falling ----

TEST_F(GlyfoGameTest, ObjectsFallOnePixelInFramesThatAreMultiplesOfTheirDivisor)
{
    startParked();
    GlyfoBoard& board = game.editBoard();
    for (int d = 1; d <= 4; ++d) {
        // Row 100 is far from the figure, and columns 0, 16 and 32 keep the three kinds apart.
        board.symbols[std::size_t(d)] = letter('C', 100, d, 0);
        board.foodA[std::size_t(d)] = food(100, d, 16);
        board.foodB[std::size_t(d)] = food(100, d, 32);
    }
    // Counters 0..11: a divisor d falls in 12 / d of them.
    for (int frame = 0; frame < 12; ++frame)
        game.frame();
    for (int d = 1; d <= 4; ++d) {
        SCOPED_TRACE(d);
        // 12 / d gives 12, 6, 4 and 3 rows for divisors 1 to 4.
        EXPECT_EQ(game.board().symbols[std::size_t(d)].y, 100 + 12 / d);
        EXPECT_EQ(game.board().foodA[std::size_t(d)].y, 100 + 12 / d);
        EXPECT_EQ(game.board().foodB[std::size_t(d)].y, 100 + 12 / d);
    }
    EXPECT_EQ(game.board().frameCounter, 12);
}

TEST_F(GlyfoGameTest, FrameCounterWrapsFrom12000To1)
{
    startParked();
    game.editBoard().frameCounter = 11999;
    game.frame();
    EXPECT_EQ(game.board().frameCounter, 12000);
    game.frame();
    // After 12000 the counter goes to 1, not to 0.
    EXPECT_EQ(game.board().frameCounter, 1);
}

TEST_F(GlyfoGameTest, ObjectsPastY512StartAgainAtTheTopFromNewThrows)
{
    startParked();
    GlyfoBoard& board = game.editBoard();
    // Divisor 1 at counter 6 falls, so y 512 becomes 513, which is past 512, while 511 becomes 512
    // and stays.
    board.symbols[0] = letter('A', 512, 1, 0);
    board.symbols[1] = letter('B', 512, 1, 16);
    board.symbols[2] = letter('C', 511, 1, 64);
    board.foodA[1] = food(512, 1, 32);
    board.foodB[1] = {48, 511, 1, 7}; // reaches 512: not past it yet
    board.frameCounter = 6;
    // Throws are taken in the order symbol 0, symbol 1, food A 1; a respawn draws no row throw.
    random.pushBelow(29, 30); // symbol 0: column
    random.pushBelow(3, 4);   //   divisor
    random.pushBelow(0, 6);   //   kind: a digit
    random.pushBelow(4, 5);   //   digit 5
    random.pushBelow(2, 30);  // symbol 1: column
    random.pushBelow(0, 4);   //   divisor
    random.pushBelow(5, 6);   //   kind: E
    random.pushBelow(7, 30);  // food A 1: column
    random.pushBelow(1, 4);   //   divisor
    random.pushBelow(9, 10);  //   frame
    game.frame();

    // Column 29 × 16 = 464, divisor 3 + 1 = 4, kind 0 makes a digit, and digit throw 4 + 1 = 5;
    // the row is 0.
    EXPECT_EQ(game.board().symbols[0], (Symbol{464, 0, 4, 0, 5}));
    // Column 2 × 16 = 32, divisor 0 + 1 = 1, and kind 5 makes letter 5, 'E'.
    EXPECT_EQ(game.board().symbols[1], (Symbol{32, 0, 1, 5, 0}));
    EXPECT_EQ(game.board().symbols[2], letter('C', 512, 1, 64));
    // Column 7 × 16 = 112, divisor 1 + 1 = 2, and frame throw 9 becomes frame 12.
    EXPECT_EQ(game.board().foodA[1], (FoodPiece{112, 0, 2, 12}));
    EXPECT_EQ(game.board().foodB[1], (FoodPiece{48, 512, 1, 7}));
}

// ---- the figure ----

TEST_F(GlyfoGameTest, KAndLMoveOneColumnAndTurnTheFigureButNotPastTheEdges)
{
    struct Case {
        int x;
        int facing;
        int key;
        int expectedX;
        int expectedFacing;
    };
    // K moves one 16-pixel cell left and faces left, and L does the same to the right. At x 0 with
    // K, or x 464 with L, neither place nor facing changes. 'W' does nothing.
    const Case cases[] = {
        {240, kFacingRight, kKeyK, 224, kFacingLeft},   {240, kFacingLeft, kKeyL, 256, kFacingRight},
        {0, kFacingRight, kKeyK, 0, kFacingRight},      {464, kFacingLeft, kKeyL, 464, kFacingLeft},
        {16, kFacingRight, kKeyK, 0, kFacingLeft},      {448, kFacingLeft, kKeyL, 464, kFacingRight},
        {240, kFacingRight, 'W', 240, kFacingRight},
    };
    startParked();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "x " << c.x << " key " << c.key);
        game.editBoard().figureX = c.x;
        game.editBoard().facing = c.facing;
        game.keyDown(c.key);
        EXPECT_EQ(game.board().figureX, c.expectedX);
        EXPECT_EQ(game.board().facing, c.expectedFacing);
    }
}

// ---- catching ----

TEST_F(GlyfoGameTest, CatchWindowsAreShiftedByTheDivisor)
{
    struct Case {
        bool isFood;
        int divisor;
        int y;
        int x;
        bool caught;
    };
    // Per these cases a symbol is caught while y − divisor − 452 lies in −15..15 and food while it
    // lies in −14..14. For example, food with divisor 4 at 442 gives −14 and is caught, while 441
    // gives −15 and misses. Columns 224 and 256 miss the figure at 240.
    const Case cases[] = {
        {false, 4, 441, 240, true},  {false, 4, 440, 240, false}, {false, 4, 471, 240, true},
        {false, 4, 472, 240, false}, {false, 1, 438, 240, true},  {false, 1, 437, 240, false},
        {false, 1, 468, 240, true},  {false, 1, 469, 240, false}, {false, 1, 452, 224, false},
        {true, 1, 439, 240, true},   {true, 1, 438, 240, false},  {true, 1, 467, 240, true},
        {true, 1, 468, 240, false},  {true, 4, 442, 240, true},   {true, 4, 441, 240, false},
        {true, 2, 455, 256, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.isFood ? "food" : "symbol") << " divisor " << c.divisor << " y " << c.y
                                        << " x " << c.x);
        startParked();
        if (c.isFood)
            game.editBoard().foodB[5] = food(c.y, c.divisor, c.x);
        else
            game.editBoard().symbols[5] = digit(2, c.y, c.divisor, c.x);
        check();
        if (c.isFood) {
            EXPECT_EQ(game.over(), c.caught);
        } else {
            // A caught digit 2 adds 2 to the score.
            EXPECT_EQ(game.board().score, c.caught ? 2 : 0);
            EXPECT_EQ(game.board().symbols[5].y, c.caught ? kCaughtY : c.y);
            // A symbol never ends the game, whether caught or not.
            EXPECT_FALSE(game.over());
        }
        game.pressNewGame(); // back to idle
    }
}

TEST_F(GlyfoGameTest, TheCatchCheckRunsEveryFourthFrameOrAfterAMove)
{
    struct Case {
        int frameCounter;
        bool moved;
        bool checked;
    };
    // Counters 0, 4 and 11996 are multiples of 4 and check; counters 1 to 3 check only when
    // lastCheckedX differs from the figure's column.
    for (const Case& c : {Case{0, false, true}, Case{1, false, false}, Case{2, false, false}, Case{3, false, false},
                          Case{4, false, true}, Case{11996, false, true}, Case{1, true, true}}) {
        SCOPED_TRACE(::testing::Message() << "counter " << c.frameCounter << (c.moved ? " after a move" : ""));
        startParked();
        game.editBoard().lastCheckedX = kFigureColumnX;
        if (c.moved)
            game.editBoard().lastCheckedX = kFigureColumnX + kCellSize;
        game.editBoard().frameCounter = c.frameCounter;
        game.editBoard().symbols[0] = digit(1, 452);
        // 'X' neither moves nor turns the figure, so only the check can change the score.
        game.keyDown('X');
        EXPECT_EQ(game.board().score, c.checked ? 1 : 0);
        // After the key, lastCheckedX holds the figure's column.
        EXPECT_EQ(game.board().lastCheckedX, kFigureColumnX);
        game.pressNewGame();
    }
}

TEST_F(GlyfoGameTest, ACatchScoresByWhatWasCaught)
{
    struct Case {
        const char* name;
        Symbol symbol;
        int score;
        const char* remaining;
        int progress;
        int expectedScore;
        const char* expectedRemaining;
        int expectedProgress;
        int slot;
    };
    // A digit adds its value (12 + 3 = 15). The next letter leaves the score, drops from remaining
    // and adds 10 to progress (30 → 40). A wrong letter takes 10 off, floored at 0 (4 → 0, 25 →
    // 15), refills remaining from the sequence and zeroes progress. 'A' at a full sequence is the
    // next letter.
    const Case cases[] = {
        {"a digit 3", digit(3, 452), 12, "DEAB", 30, 15, "DEAB", 30, kCatchSlot},
        {"the next letter", letter('D', 452), 12, "DEAB", 30, 12, "EAB", 40, kCatchSlot},
        {"a wrong letter at 4", letter('A', 452), 4, "DEAB", 30, 0, "ABCDEAB", 0, kWrongLetterSlot},
        {"a wrong letter at 25", letter('E', 452), 25, "DEAB", 30, 15, "ABCDEAB", 0, kWrongLetterSlot},
        {"the first letter again", letter('A', 452), 0, "ABCDEAB", 0, 0, "BCDEAB", 10, kCatchSlot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startParked();
        GlyfoBoard& board = game.editBoard();
        board.score = c.score;
        board.sequence = "ABCDEAB";
        board.remaining = c.remaining;
        board.progress = c.progress;
        board.symbols[3] = c.symbol;
        check();
        EXPECT_EQ(game.board().score, c.expectedScore);
        EXPECT_EQ(game.board().remaining, c.expectedRemaining);
        EXPECT_EQ(game.board().progress, c.expectedProgress);
        EXPECT_EQ(game.board().sequence, "ABCDEAB");
        // Each catch plays exactly one sound.
        EXPECT_EQ(sounds, std::vector<int>{c.slot});
        EXPECT_EQ(game.board().symbols[3].y, kCaughtY);
        EXPECT_EQ(game.sequenceLabel(), c.expectedRemaining);
        EXPECT_EQ(game.scoreLabel(), std::to_string(c.expectedScore));
        game.pressNewGame();
    }
}

TEST_F(GlyfoGameTest, TheLastLetterOfASevenLetterSequenceEarnsItsBonusAndANewSequence)
{
    startParked();
    GlyfoBoard& board = game.editBoard();
    board.score = 5;
    board.remaining = "B";
    board.progress = 60;
    // 450 − 2 − 452 = −4, well inside the window.
    board.symbols[0] = letter('B', 450, 2);
    // Queued for the fresh sequence drawn once the last letter is caught.
    pushSequence(random, "EDCBAEDCBA");
    check();

    // 5 plus the seven-letter bonus of 70 gives 75; the sequence-done sound replaces the catch
    // sound.
    EXPECT_EQ(game.board().score, 75);
    EXPECT_EQ(sounds, std::vector<int>{kSequenceDoneSlot});
    EXPECT_EQ(game.board().sequence, "EDCBAEDCBA");
    EXPECT_EQ(game.board().remaining, "EDCBAEDCBA");
    // Ten letters are worth 100, matching 70 for seven.
    EXPECT_EQ(game.board().bonus, 100);
    EXPECT_EQ(game.board().progress, 0);
    EXPECT_EQ(game.sequenceLabel(), "EDCBAEDCBA");
    EXPECT_EQ(game.scoreLabel(), "75");
}

TEST_F(GlyfoGameTest, ACaughtSymbolLeavesSightAndStartsAgainAtTheTopOnItsNextStep)
{
    startParked();
    game.editBoard().symbols[0] = digit(4, 452, 3);
    game.editBoard().frameCounter = 4;
    game.keyDown(kNoKey);
    ASSERT_EQ(game.board().symbols[0].y, kCaughtY);
    // Respawn throws: column 10 → 160, divisor 1 → 2, kind 2 → letter 'B'.
    random.pushBelow(10, 30);
    random.pushBelow(1, 4);
    random.pushBelow(2, 6);
    game.frame(); // counter 4: not a multiple of 3, yet the symbol is past 512
    EXPECT_EQ(game.board().symbols[0], (Symbol{160, 0, 2, 2, 4}));
    // The 4 scored by the catch stays after the respawn.
    EXPECT_EQ(game.board().score, 4);
}

// ---- the end of a game ----

TEST_F(GlyfoGameTest, FoodOnTheFigureEndsTheGameInThatFrame)
{
    startParked();
    game.editBoard().foodA[7] = food(438, 1); // falls to 439: |439 - 1 - 452| = 14
    game.editBoard().score = 33;
    // The counter is 0 after the start, a multiple of 4, so the check runs in this same frame.
    game.frame();

    EXPECT_TRUE(game.over());
    EXPECT_FALSE(game.running());
    EXPECT_TRUE(game.newGamePending());
    EXPECT_TRUE(game.inGame());
    EXPECT_EQ(sounds, std::vector<int>{kGameOverSlot});
    EXPECT_EQ(game.sequenceLabel(), "Game Over");
    EXPECT_EQ(game.scoreLabel(), "0") << "the score label was last set at the start";
    // The game is over: no more frames, keys or pauses.
    const GlyfoBoard before = game.board();
    game.frame();
    game.keyDown(kKeyK);
    game.keyDown(kKeyEsc);
    // The food no longer falls once the game is over.
    EXPECT_EQ(game.board().foodA[7].y, before.foodA[7].y);
    EXPECT_EQ(game.board().figureX, before.figureX);
    EXPECT_FALSE(game.paused());
    EXPECT_FALSE(game.running());
}

TEST_F(GlyfoGameTest, SymbolsCaughtAfterTheFoodInTheSameCheckLeaveTheLabelsAsTheyWere)
{
    startParked();
    GlyfoBoard& board = game.editBoard();
    board.foodA[0] = food(452);
    board.symbols[1] = digit(5, 452);
    check();
    EXPECT_TRUE(game.over());
    EXPECT_EQ(game.scoreLabel(), "0");
    // The symbol on the figure at the same check stays at 452, and the score label stays "0".
    EXPECT_EQ(game.board().symbols[1].y, 452);
}

TEST_F(GlyfoGameTest, FoodTouchedByAKeyEndsTheGameInTheNextFrameAndEscCannotPauseIt)
{
    startParked();
    game.editBoard().foodB[2] = food(452, 1, kFigureColumnX - kCellSize);
    game.editBoard().frameCounter = 1;
    game.keyDown(kKeyK); // no check yet: the move comes after it
    ASSERT_FALSE(game.over());
    game.keyDown('X'); // the figure moved since the last check
    ASSERT_TRUE(game.over());

    // over() is already set but running stays true until the next frame, and Esc can't pause in
    // between.
    game.keyDown(kKeyEsc);
    EXPECT_FALSE(game.paused());
    EXPECT_TRUE(game.running());
    // That frame stops the game, shows "Game Over" and plays the game-over sound, once only.
    game.frame();
    EXPECT_FALSE(game.running());
    EXPECT_EQ(game.sequenceLabel(), "Game Over");
    EXPECT_EQ(sounds, std::vector<int>{kGameOverSlot});
}

// ---- pause, new game ----

TEST_F(GlyfoGameTest, EscBeforeTheFirstStartDoesNothing)
{
    const GlyfoBoard before = game.board();
    game.keyDown(kKeyEsc);
    EXPECT_FALSE(game.paused());
    EXPECT_FALSE(game.running());
    EXPECT_EQ(game.board().figureX, before.figureX);
    EXPECT_EQ(game.sequenceLabel(), "ABCDEAB");
}

TEST_F(GlyfoGameTest, EscPausesAndResumesWithEveryObjectWhereItWas)
{
    startParked();
    game.editBoard().symbols[4] = letter('E', 100, 1);
    game.editBoard().foodA[4] = food(200, 2);
    // Five frames at counters 0–4 take symbol 4, with divisor 1, from row 100 to 105.
    for (int i = 0; i < 5; ++i)
        game.frame();
    const GlyfoBoard before = game.board();

    game.keyDown(kKeyEsc);
    EXPECT_TRUE(game.paused());
    EXPECT_FALSE(game.running());
    // A frame while paused moves nothing.
    game.frame();
    game.keyDown(kKeyL); // keys do nothing while paused
    EXPECT_EQ(game.board().symbols, before.symbols);
    EXPECT_EQ(game.board().figureX, before.figureX);

    game.keyDown(kKeyEsc);
    EXPECT_FALSE(game.paused());
    EXPECT_TRUE(game.running());
    EXPECT_EQ(game.board().symbols, before.symbols);
    EXPECT_EQ(game.board().foodA, before.foodA);
    EXPECT_EQ(game.board().frameCounter, 5) << "a resume keeps counting";
    game.frame();
    // One more frame after the resume: 105 → 106.
    EXPECT_EQ(game.board().symbols[4].y, 106);
}

TEST_F(GlyfoGameTest, NewGameDuringAGameGoesBackToIdleWithAFreshSequence)
{
    // Covers both a running game and a paused one.
    for (bool pausedFirst : {false, true}) {
        SCOPED_TRACE(pausedFirst ? "paused" : "running");
        startParked();
        game.editBoard().score = 40;
        game.editBoard().figureX = 32;
        if (pausedFirst)
            game.keyDown(kKeyEsc);
        // A press during a game draws a fresh sequence, so its throws must be queued first.
        pushSequence(random, "CCCCCC");
        game.pressNewGame();

        EXPECT_FALSE(game.running());
        EXPECT_FALSE(game.paused());
        EXPECT_FALSE(game.inGame());
        EXPECT_EQ(game.board().score, 0);
        EXPECT_EQ(game.board().figureX, 240);
        EXPECT_EQ(game.board().sequence, "CCCCCC");
        EXPECT_EQ(game.sequenceLabel(), "CCCCCC");
        EXPECT_EQ(game.scoreLabel(), "0");
        EXPECT_TRUE(game.board().symbols.empty());
        // Keys in idle move only the figure's place: nothing unseen can be caught.
        game.keyDown(kKeyK);
        // 240 − 16 = 224.
        EXPECT_EQ(game.board().figureX, 224);
        EXPECT_EQ(game.board().score, 0);
        // Esc in idle never pauses.
        game.keyDown(kKeyEsc);
        EXPECT_FALSE(game.paused());
    }
}

} // namespace
} // namespace vandrel::glyfo
