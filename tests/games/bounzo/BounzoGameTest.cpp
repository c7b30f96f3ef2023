/*
 * Drives BounzoGame frame by frame with a ScriptedRandom and a sound callback that records slot
 * numbers. Before each frame the ball, paddles, obstacles and squares are set directly through the
 * edit accessors. The tests cover serving and restarting, the player's held keys, paddle and wall
 * hits, painting the top squares, lost balls, and obstacle bounces and flashes. The ball moves s /
 * 2 across and v / 2 up or down in a frame. Many cases therefore state where the ball stands after
 * that move, where the hit checks then apply.
 */
#include "BounzoGame.h"
#include "MakeBall.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vandrel::bounzo {
namespace {

using testing::kDown;
using testing::kLeft;
using testing::kRight;
using testing::kUp;
using testing::makeBall;

constexpr BallColour kGrey = BallColour::Grey;
constexpr BallColour kBlue = BallColour::Blue;

// The game is built with random and with a callback that appends each sound slot to sounds. A test
// therefore reads what the game played by comparing that vector.
class BounzoGameTest : public ::testing::Test {
protected:
    // A served game in its first run; every unscripted throw is 0.
    void SetUp() override
    {
        game.newGame();
        game.startRun();
    }

    // Obstacles at the court's sides, out of reach of a ball between x 30 and 300 for a few frames.
    void obstaclesAway()
    {
        // Even obstacles are parked at x 0 moving left and odd ones at 320 moving right, the outer
        // ends of the ranges seen in ObstaclesBounceBetweenTheirLimits.
        for (int i = 0; i < kObstacleCount; ++i)
            game.editObstacles()[std::size_t(i)] = i % 2 == 0 ? Obstacle{0, -1, 0, 0} : Obstacle{320, 1, 0, 0};
    }

    // Puts obstacle i where it stands at ox once it has taken its step in the next frame.
    void obstacleAt(int i, int ox) { game.editObstacles()[std::size_t(i)] = {ox - 1, 1, 0, 0}; }

    // Places the ball so that its move in the next frame brings it to where `after` says.
    void ballAfterMove(Ball after)
    {
        // Works the move backwards. With s 8 and dirX kRight the ball starts 4 left of after.x. A
        // rising ball with v 8 starts 4 lower than after.y.
        after.x -= after.dirX * after.s / 2;
        after.y -= after.dirY * after.v / 2;
        game.editBall() = after;
    }

    // Clears the recorded sounds so each check sees only what this frame played.
    void frame()
    {
        sounds.clear();
        game.frame();
    }

    ScriptedRandom random;
    std::vector<int> sounds;
    BounzoGame game{random, [this](int slot) { sounds.push_back(slot); }};
};

// ---- new game and serve ----

TEST_F(BounzoGameTest, NewGameServesWithSixteenThrowsForTheObstacles)
{
    // Loads the game with state newGame must reset: painted squares, balls left, paddles with
    // rush, and a held key. Eight throws below 10 and eight below 2 are scripted, one of each per
    // obstacle.
    game.editSquares().fill(kSquareYellow);
    game.setBallsLeft(1, 2);
    game.editPlayer() = {0, 0, 4};
    game.editComputer() = {288, 0, 6};
    game.keyDown(kKeyL);
    for (int k : {3, 7, 0, 9, 9, 0, 5, 5})
        random.pushBelow(k, 10);
    for (int k : {0, 1, 0, 1, 1, 1, 0, 0})
        random.pushBelow(k, 2);
    const std::size_t before = random.drawn();
    game.newGame();

    EXPECT_EQ(random.drawn() - before, 16u);
    // The expected places fit x = 16k for even obstacles and 170 + 16k for odd ones, e.g. k 7
    // gives 282 and k 0 gives 170. A coin of 0 gives step -1 and a coin of 1 gives step 1.
    const int xs[kObstacleCount] = {48, 282, 0, 314, 144, 170, 80, 250};
    const int steps[kObstacleCount] = {-1, 1, -1, 1, 1, 1, -1, -1};
    for (int i = 0; i < kObstacleCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(game.obstacles()[std::size_t(i)].x, xs[i]);
        EXPECT_EQ(game.obstacles()[std::size_t(i)].step, steps[i]);
    }
    EXPECT_EQ(game.ball(), makeBall(152, 224, kRight, kUp, kGrey, 8, 8)) << "the first ball is grey and rising";
    EXPECT_EQ(game.player(), (Paddle{152, 256, 0}));
    EXPECT_EQ(game.computer(), (Paddle{152, 288, 0}));
    EXPECT_EQ(game.paintedSquares(), 0);
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(game.computerBallsLeft(), 3);
    EXPECT_EQ(game.playerBallsLeft(), 3);
    EXPECT_EQ(game.horizontalKeys(), kKeyMoreBit) << "held keys stay held";
    EXPECT_FALSE(game.won());
    EXPECT_FALSE(game.continueOffered());
}

TEST_F(BounzoGameTest, SkillSetsTheRequiredSquares)
{
    // Skills 0, 1 and 2 require 10, 15 and 21 squares. The out-of-range values -1 and 3 get
    // Medium's 15.
    const std::pair<int, int> cases[] = {{0, 10}, {1, 15}, {2, 21}, {-1, 15}, {3, 15}};
    for (const auto& [skill, required] : cases) {
        game.setSkill(skill);
        EXPECT_EQ(game.requiredSquares(), required) << "skill " << skill;
    }
}

// No sound may play on the way up, and the empty square the ball reaches at the top stays empty.
TEST_F(BounzoGameTest, TheFirstBallRisesGreyAndTakesNothingFromAnEmptySquare)
{
    // Obstacles that the served ball's path never meets.
    for (int i = 0; i < kObstacleCount; ++i)
        game.editObstacles()[std::size_t(i)] = i % 2 == 0 ? Obstacle{0, -1, 0, 0} : Obstacle{160, -1, 0, 0};
    frame();
    // The first frame moves the served ball 4 across and 4 up, half of its s 8 and v 8.
    EXPECT_EQ(game.ball().x, 156);
    EXPECT_EQ(game.ball().y, 220);
    int frames = 1;
    // Counts frames until the ball falls. The cap of 100 keeps a ball that never turns from
    // hanging the test.
    while (game.ball().rising() && frames < 100) {
        frame();
        ++frames;
        ASSERT_TRUE(sounds.empty()) << "frame " << frames;
    }
    // 56 frames up to y 0, the 57th goes above it; the wall at 320 turned it on the way.
    EXPECT_EQ(frames, 57);
    EXPECT_EQ(game.ball().x, 264);
    EXPECT_EQ(game.ball().y, 0);
    EXPECT_TRUE(game.ball().falling());
    EXPECT_EQ(game.ball().colour, kGrey) << "it comes down for the player";
    EXPECT_EQ(game.paintedSquares(), 0);
    EXPECT_EQ(game.score(), 0);
    EXPECT_TRUE(game.running());
}

// A blue ball past the ground costs the computer one of its 2 balls while the player still has 1,
// so Continue is offered. continuePlay serves again with fresh throws for all 16 obstacle values.
// The one scripted k 4 puts obstacle 0 at 64.
TEST_F(BounzoGameTest, ContinueServesAgainKeepingSquaresScoreAndBalls)
{
    game.editSquares()[3] = kSquareHalf;
    game.setBallsLeft(2, 1);
    ballAfterMove(makeBall(100, 321, kRight, kDown, kBlue));
    frame();
    ASSERT_TRUE(game.continueOffered());
    const int score = game.score();
    random.pushBelow(4, 10);
    const std::size_t before = random.drawn();

    EXPECT_TRUE(game.continuePlay());
    EXPECT_EQ(random.drawn() - before, 16u);
    EXPECT_EQ(game.obstacles()[0].x, 64);
    EXPECT_TRUE(game.running());
    EXPECT_EQ(game.ball(), makeBall(152, 224, kRight, kUp, kGrey, 8, 8));
    EXPECT_EQ(game.squares()[3], kSquareHalf);
    EXPECT_EQ(game.score(), score);
    EXPECT_EQ(game.computerBallsLeft(), 1);
    EXPECT_EQ(game.playerBallsLeft(), 1);

    EXPECT_FALSE(game.continuePlay()) << "while running, Continue does nothing";
    EXPECT_EQ(random.drawn() - before, 16u);
}

// While running, requestNewGame only marks the restart and stops the run, returning false.
// finishRun, called once the loop has ended, carries out the new game and returns true. A second
// finishRun finds nothing to do. When not running, the request takes effect at once.
TEST_F(BounzoGameTest, NewGameWhileRunningWaitsForTheRunToEnd)
{
    game.editSquares()[5] = kSquareYellow;
    frame();
    const Ball ball = game.ball();
    EXPECT_FALSE(game.requestNewGame());
    EXPECT_TRUE(game.restartPending());
    EXPECT_FALSE(game.running());
    EXPECT_EQ(game.ball(), ball) << "nothing changes until the loop has ended";
    EXPECT_EQ(game.squares()[5], kSquareYellow);

    EXPECT_TRUE(game.finishRun());
    EXPECT_FALSE(game.restartPending());
    EXPECT_EQ(game.squares()[5], kSquareEmpty);
    EXPECT_EQ(game.ball(), makeBall(152, 224, kRight, kUp, kGrey, 8, 8));
    EXPECT_FALSE(game.finishRun()) << "nothing pending any more";

    game.editSquares()[5] = kSquareYellow;
    EXPECT_TRUE(game.requestNewGame()) << "not running: at once";
    EXPECT_EQ(game.squares()[5], kSquareEmpty);
    EXPECT_FALSE(game.running());
}

// startRun clears both a restart left pending and leftover flash values.
TEST_F(BounzoGameTest, EachRunStartsWithoutFlashingObstaclesOrARestartPending)
{
    game.editObstacles()[2].flash = 9;
    game.editObstacles()[2].drawnFlash = 10;
    ASSERT_FALSE(game.requestNewGame());
    game.startRun();
    EXPECT_FALSE(game.restartPending());
    EXPECT_EQ(game.obstacles()[2].flash, 0);
    EXPECT_EQ(game.obstacles()[2].drawnFlash, 0);
    EXPECT_TRUE(game.running());
}

// ---- the player's paddle ----

TEST_F(BounzoGameTest, HeldKeysMoveThePlayerFourPixelsAFrameDiagonalsIncluded)
{
    // keys are pressed in order before one frame. Paddle's third field, rush, goes up by one per
    // frame of climbing with W, up to 6; any other frame sets it to 0, e.g. L from rush 3 ends at
    // 0.
    struct Case {
        std::vector<int> keys;
        Paddle start;
        Paddle expected;
    };
    const Case cases[] = {
        {{kKeyL}, {100, 200, 3}, {104, 200, 0}},
        {{kKeyK}, {100, 200, 0}, {96, 200, 0}},
        {{kKeyK, kKeyL}, {100, 200, 0}, {100, 200, 0}},
        {{kKeyW}, {100, 200, 0}, {100, 196, 1}},
        {{kKeyW}, {100, 200, 5}, {100, 196, 6}},
        {{kKeyW}, {100, 200, 6}, {100, 196, 6}},
        {{kKeyS}, {100, 200, 4}, {100, 204, 0}},
        {{kKeyW, kKeyS}, {100, 200, 2}, {100, 200, 0}},
        {{kKeyW, kKeyL}, {100, 200, 0}, {104, 196, 1}},
        {{kKeyS, kKeyK}, {100, 200, 0}, {96, 204, 0}},
        // At an edge the key is not even taken.
        {{kKeyL}, {304, 200, 0}, {304, 200, 0}},
        {{kKeyK}, {0, 200, 0}, {0, 200, 0}},
        {{kKeyW}, {100, 0, 2}, {100, 0, 0}},
        {{kKeyS}, {100, 320, 0}, {100, 320, 0}},
        // so the other key of the pair, pressed after it, is alone and moves the paddle away.
        {{kKeyK, kKeyL}, {0, 200, 0}, {4, 200, 0}},
        {{kKeyL, kKeyK}, {304, 200, 0}, {300, 200, 0}},
        {{kKeyW, kKeyS}, {100, 0, 2}, {100, 4, 0}},
        {{kKeyS, kKeyW}, {100, 320, 0}, {100, 316, 1}},
    };
    // Each row uses a rising ball far from the paddle so no hit interferes. It releases its keys
    // afterwards so the next row starts with nothing held.
    for (const Case& c : cases) {
        game.editPlayer() = c.start;
        game.editBall() = makeBall(40, 300, kRight, kUp, kGrey); // rising: no paddle hits
        for (int key : c.keys)
            game.keyDown(key);
        frame();
        EXPECT_EQ(game.player(), c.expected) << "from (" << c.start.x << ", " << c.start.y << ")";
        for (int key : c.keys)
            game.keyUp(key);
        ASSERT_EQ(game.horizontalKeys() | game.verticalKeys(), 0);
    }
}

TEST_F(BounzoGameTest, AHeldKeyStopsAtTheEdgeAndReleasingOneKeyOfAPairLeavesTheOther)
{
    // From 296, the held L moves the paddle to 300, then to 304, the right edge, and it goes no
    // further.
    game.editPlayer() = {296, 200, 0};
    game.keyDown(kKeyL);
    std::vector<int> xs;
    for (int i = 0; i < 3; ++i) {
        game.editBall() = makeBall(40, 300, kRight, kUp, kGrey);
        frame();
        xs.push_back(game.player().x);
    }
    EXPECT_EQ(xs, (std::vector<int>{300, 304, 304}));

    // Releasing L leaves K as the only horizontal key, and W is the less key of its pair. The next
    // frame therefore moves the paddle 4 left and 4 up, with one frame of rush.
    game.keyDown(kKeyK);
    game.keyDown(kKeyW);
    game.keyUp(kKeyL);
    EXPECT_EQ(game.horizontalKeys(), kKeyLessBit);
    EXPECT_EQ(game.verticalKeys(), kKeyLessBit);
    game.editBall() = makeBall(40, 300, kRight, kUp, kGrey);
    frame();
    EXPECT_EQ(game.player(), (Paddle{300, 196, 1}));
}

// ---- paddle hits ----

TEST_F(BounzoGameTest, AFallingBallPassesThroughThePaddleOfTheOtherColour)
{
    struct Case {
        std::string what;
        bool computersPaddle;
        BallColour colour;
        bool hits;
    };
    const Case cases[] = {
        {"grey through the computer's", true, kGrey, false},
        {"blue through the player's", false, kBlue, false},
        {"blue on the computer's", true, kBlue, true},
        {"grey on the player's", false, kGrey, true},
    };
    // Only the paddle under test stands below the ball; the other is parked away. A pass leaves
    // the ball falling in its colour, 4 lower at 194. A hit plays the paddle sound, sends the ball
    // up and swaps its colour.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        obstaclesAway();
        game.editComputer() = c.computersPaddle ? Paddle{100, 200, 0} : Paddle{0, 0, 0};
        game.editPlayer() = c.computersPaddle ? Paddle{300, 0, 0} : Paddle{100, 200, 0};
        game.editBall() = makeBall(110, 190, kRight, kDown, c.colour);
        frame();
        if (c.hits) {
            EXPECT_EQ(sounds, std::vector<int>{kPaddleSound});
            EXPECT_TRUE(game.ball().rising());
            EXPECT_EQ(game.ball().colour, swapped(c.colour));
        } else {
            EXPECT_TRUE(sounds.empty());
            EXPECT_TRUE(game.ball().falling());
            EXPECT_EQ(game.ball().colour, c.colour);
            EXPECT_EQ(game.ball().y, 194);
        }
    }
}

// The ball starts dx, dy from the player's paddle at (100, 200). Sideways it hits from s + 8 left
// to s + 32 right of the paddle's x: -16 .. 40 for s 8 and -10 .. 34 for s 2. Vertically it hits
// up to 15 either way. With s 8, a hit up to dx 6 sends the ball left and one from 7 on sends it
// right. A miss keeps the ball's kRight.
TEST_F(BounzoGameTest, APaddleReachesFromSPlus8LeftToSPlus32RightAndLessThan16UpOrDown)
{
    struct Case {
        int dx, dy, s;
        bool hits;
        int dirX; // after the hit
    };
    const Case cases[] = {
        {-16, 0, 8, true, kLeft}, {-17, 0, 8, false, kRight}, {6, 0, 8, true, kLeft},  {7, 0, 8, true, kRight},
        {40, 0, 8, true, kRight}, {41, 0, 8, false, kRight},  {-10, 0, 2, true, kLeft}, {-11, 0, 2, false, kRight},
        {34, 0, 2, true, kRight}, {35, 0, 2, false, kRight},  {0, -15, 8, true, kLeft}, {0, -16, 8, false, kRight},
        {0, 15, 8, true, kLeft},  {0, 16, 8, false, kRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("dx " + std::to_string(c.dx) + " dy " + std::to_string(c.dy) + " s " + std::to_string(c.s));
        obstaclesAway();
        game.editComputer() = {0, 0, 0};
        game.editPlayer() = {100, 200, 0};
        // v is set to 32 / s, giving v 4 for s 8 and 16 for s 2.
        game.editBall() = makeBall(100 + c.dx, 200 + c.dy, kRight, kDown, kGrey, c.s, 32 / c.s);
        frame();
        EXPECT_EQ(!sounds.empty(), c.hits);
        EXPECT_EQ(game.ball().dirX, c.dirX);
        if (c.hits) {
            // Sat on the paddle, then its first move up, flat: v 4.
            EXPECT_EQ(game.ball().y, 200 - 16 - 2);
            EXPECT_EQ(game.ball().s, 8) << "a paddle standing still";
        }
    }
}

// W is held for framesClimbed frames, the last being the hit frame, and the ball's new s follows
// that rush. 0 frames give s 8, 1 to 4 give 4, and 5 or more give 2. v is then 32 / s. The next
// move is s / 2 across and v / 2 up, e.g. s 2 moves 1 and 8. Rush itself stops at 6.
TEST_F(BounzoGameTest, TheRushBeforeAHitSetsTheBallsSpeedAndSteepness)
{
    struct Case {
        int framesClimbed; // including the frame of the hit
        int s;
        int dx, dy; // the ball's move in each following frame
    };
    const Case cases[] = {
        {0, 8, 4, -2}, {1, 4, 2, -4}, {4, 4, 2, -4}, {5, 2, 1, -8}, {6, 2, 1, -8}, {9, 2, 1, -8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("climbed " + std::to_string(c.framesClimbed));
        obstaclesAway();
        game.editPlayer() = {150, 290, 0};
        game.editComputer() = {0, 0, 0};
        if (c.framesClimbed > 0)
            game.keyDown(kKeyW);
        for (int i = 1; i < c.framesClimbed; ++i) {
            game.editBall() = makeBall(40, 300, kRight, kUp, kGrey); // elsewhere, rising
            frame();
        }
        // While climbing, the hit frame lifts the paddle 4 more, so the ball is placed against the
        // paddle's height after that step.
        const int paddleY = game.player().y - (c.framesClimbed > 0 ? 4 : 0);
        // Falling onto the paddle's right part as the paddle takes its last step.
        game.editBall() = makeBall(160, paddleY - 8, kLeft, kDown, kGrey);
        frame();
        game.keyUp(kKeyW);
        ASSERT_EQ(sounds, std::vector<int>{kPaddleSound});
        EXPECT_EQ(game.player().rush, std::min(c.framesClimbed, 6));
        EXPECT_EQ(game.ball().s, c.s);
        EXPECT_EQ(game.ball().v, 32 / c.s);
        EXPECT_EQ(game.ball().colour, kBlue);
        EXPECT_EQ(game.ball().dirX, kRight);
        const int x = game.ball().x;
        const int y = game.ball().y;
        frame();
        EXPECT_EQ(game.ball().x - x, c.dx);
        EXPECT_EQ(game.ball().y - y, c.dy);
    }
}

TEST_F(BounzoGameTest, ThePlayersPaddleMeetsTheBallAsTheComputersHitLeftIt)
{
    obstaclesAway();
    // The blue ball starts over the computer's paddle, with the player's paddle 10 above. One
    // frame therefore yields both hits in turn.
    game.editComputer() = {100, 200, 0};
    game.editPlayer() = {100, 190, 0};
    game.editBall() = makeBall(110, 190, kRight, kDown, kBlue);
    frame();
    // The computer climbed to 196 and sent the ball up grey from 180; the
    // player's paddle, still around it, sent it on up blue from 174.
    EXPECT_EQ(sounds, (std::vector<int>{kPaddleSound, kPaddleSound}));
    EXPECT_EQ(game.computer(), (Paddle{104, 196, 1}));
    EXPECT_EQ(game.ball(), makeBall(114, 172, kRight, kUp, kBlue, 8, 4));
}

TEST_F(BounzoGameTest, TheBallTurnsAtTheSideWalls)
{
    // A ball carried over a side is held at the wall with dirX turned: 318 + 4 would be 322, so it
    // stops at 320 heading left. A steep s 2 ball moving 1 from x 1 lands exactly on 0 and keeps
    // heading left.
    const std::pair<Ball, Ball> cases[] = {
        {makeBall(318, 250, kRight, kUp, kGrey), makeBall(320, 246, kLeft, kUp, kGrey)},
        {makeBall(2, 250, kLeft, kUp, kGrey), makeBall(0, 246, kRight, kUp, kGrey)},
        {makeBall(1, 250, kLeft, kUp, kGrey, 2, 16), makeBall(0, 242, kLeft, kUp, kGrey, 2, 16)},
    };
    for (const auto& [before, after] : cases) {
        obstaclesAway();
        game.editBall() = before;
        frame();
        EXPECT_EQ(game.ball(), after) << before.x;
    }
}

// ---- the top and the squares ----

TEST_F(BounzoGameTest, AtTheTopBluePaintsTheSquareAboveAndGreyTakesHalfAway)
{
    struct Case {
        std::string what;
        int x; // where the ball meets the top
        int dirX;
        BallColour colour;
        int square;
        int before, after;
        int points;
        std::vector<int> sounds;
    };
    // The rows' x and square pairs fit (x + 8) / 16 rounded down: 7 gives 0, 8 gives 1, 152 gives
    // 10 and 320 gives 20. Blue makes an empty or half square yellow for 1 point, and plays the
    // paint sound even on yellow. Grey takes yellow to half and half to empty, silently.
    const Case cases[] = {
        {"blue on empty", 152, kRight, kBlue, 10, kSquareEmpty, kSquareYellow, 1, {kPaintSound}},
        {"blue on half", 7, kRight, kBlue, 0, kSquareHalf, kSquareYellow, 1, {kPaintSound}},
        {"blue on yellow scores nothing", 8, kRight, kBlue, 1, kSquareYellow, kSquareYellow, 0, {kPaintSound}},
        {"grey on empty", 320, kRight, kGrey, 20, kSquareEmpty, kSquareEmpty, 0, {}},
        {"grey on half empties it", 0, kLeft, kGrey, 0, kSquareHalf, kSquareEmpty, 0, {}},
        {"grey on yellow leaves half", 100, kRight, kGrey, 6, kSquareYellow, kSquareHalf, 0, {}},
    };
    // A fresh game per row clears the previous row's squares and score.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.newGame();
        game.startRun();
        game.editSquares()[std::size_t(c.square)] = c.before;
        // At y -2 after its move the ball is past the top. It is held at 0, falling in the same
        // colour.
        ballAfterMove(makeBall(c.x, -2, c.dirX, kUp, c.colour));
        frame();
        EXPECT_EQ(game.squares()[std::size_t(c.square)], c.after);
        EXPECT_EQ(game.paintedSquares(), c.after == kSquareEmpty ? 0 : 1);
        EXPECT_EQ(game.score(), c.points);
        EXPECT_EQ(sounds, c.sounds);
        EXPECT_EQ(game.ball().y, 0);
        EXPECT_TRUE(game.ball().falling());
        EXPECT_EQ(game.ball().colour, c.colour);
        EXPECT_TRUE(game.running());
    }
}

// Squares 0 onward are painted before one blue hit on square 20. The game is won when the count
// reaches 10, 15 or 21 for skills 0, 1 and 2, with half squares counting. A win with 1 and 2 balls
// left scores 1 for the square plus 50 and 25 for each of the player's 2 balls. That is the same
// bonus a last lost computer ball earns below. Only the end sound plays.
TEST_F(BounzoGameTest, ReachingTheRequiredSquaresWinsAndEndsTheFrameThere)
{
    struct Case {
        std::string what;
        int skill;
        int halves, yellows; // squares painted before the hit, from square 0 on
        bool wins;
    };
    const Case cases[] = {
        {"Easy, the 10th", 0, 5, 4, true},
        {"Medium, the 14th", 1, 6, 7, false},
        {"Medium, the 15th", 1, 14, 0, true},
        {"Hard, the 20th", 2, 0, 19, false},
        {"Hard, the 21st, half squares count", 2, 20, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.setSkill(c.skill);
        game.newGame();
        game.startRun();
        game.setBallsLeft(1, 2);
        for (int i = 0; i < c.halves + c.yellows; ++i)
            game.editSquares()[std::size_t(i)] = i < c.halves ? kSquareHalf : kSquareYellow;
        ballAfterMove(makeBall(320, -3, kRight, kUp, kBlue)); // square 20
        frame();
        EXPECT_EQ(game.paintedSquares(), c.halves + c.yellows + 1);
        EXPECT_EQ(game.won(), c.wins);
        EXPECT_EQ(game.running(), !c.wins);
        if (c.wins) {
            EXPECT_EQ(game.score(), 1 + 50 + 25 * 2);
            EXPECT_EQ(sounds, std::vector<int>{kEndSound});
            // Nothing after the top hit ran: the ball did not even turn.
            EXPECT_EQ(game.ball(), makeBall(320, 0, kRight, kUp, kBlue));
            EXPECT_TRUE(game.over());
            EXPECT_FALSE(game.continueOffered());
        } else {
            EXPECT_EQ(game.score(), 1);
            EXPECT_EQ(sounds, std::vector<int>{kPaintSound});
        }
    }
}

// ---- a ball lost ----

TEST_F(BounzoGameTest, ABallOnTheGroundCostsItsOwnerABallAndEndsTheRun)
{
    struct Case {
        std::string what;
        BallColour colour;
        int computerBalls, playerBalls;
        int computerAfter, playerAfter;
        int points;
        bool continues;
    };
    // A blue ball down costs the computer a ball and earns 50. When it was the computer's last, 25
    // more per player ball are added and the game ends. A grey ball costs the player and scores
    // nothing. In every row the ball is left dead at y 320 with the end sound. Continue is offered
    // only while both sides keep balls.
    const Case cases[] = {
        {"the computer's first", kBlue, 3, 3, 2, 3, 50, true},
        {"the computer's third, player has two", kBlue, 1, 2, 0, 2, 50 + 2 * 25, false},
        {"the computer's third, player has three", kBlue, 1, 3, 0, 3, 50 + 3 * 25, false},
        {"the player's first", kGrey, 3, 3, 3, 2, 0, true},
        {"the player's third", kGrey, 2, 1, 2, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.newGame();
        game.startRun();
        game.setBallsLeft(c.computerBalls, c.playerBalls);
        game.editSquares()[4] = kSquareYellow;
        const int score = game.score();
        // At y 323 after its move the ball is past the ground at 320.
        ballAfterMove(makeBall(60, 323, kRight, kDown, c.colour));
        frame();
        EXPECT_EQ(game.computerBallsLeft(), c.computerAfter);
        EXPECT_EQ(game.playerBallsLeft(), c.playerAfter);
        EXPECT_EQ(game.score() - score, c.points);
        EXPECT_EQ(sounds, std::vector<int>{kEndSound});
        EXPECT_FALSE(game.running());
        EXPECT_EQ(game.ball().y, 320);
        EXPECT_TRUE(game.ball().dead());
        EXPECT_EQ(game.ball().colour, BallColour::Dead);
        EXPECT_EQ(game.continueOffered(), c.continues);
        EXPECT_EQ(game.over(), !c.continues);
        EXPECT_FALSE(game.won());
    }
}

// ---- obstacles ----

TEST_F(BounzoGameTest, ObstaclesBounceBetweenTheirLimits)
{
    struct Case {
        int obstacle, x, step;
        int xAfter, stepAfter;
    };
    // The rows keep even obstacles within 0 .. 144 and odd ones within 160 .. 320. A step that
    // would leave the range is reversed: obstacle 0 at 0 stepping -1 ends at 1 with step 1. A step
    // onto a limit, such as 143 to 144, is kept as it is.
    const Case cases[] = {
        {0, 0, -1, 1, 1},     {2, 144, 1, 143, -1}, {4, 50, -1, 49, -1},   {6, 143, 1, 144, 1},
        {1, 160, -1, 161, 1}, {3, 320, 1, 319, -1}, {5, 170, 1, 171, 1},   {7, 161, -1, 160, -1},
        {0, 144, -1, 143, -1}, {1, 314, 1, 315, 1},
    };
    for (const Case& c : cases) {
        obstaclesAway();
        game.editObstacles()[std::size_t(c.obstacle)] = {c.x, c.step, 0, 0};
        game.editBall() = makeBall(60, 250, kRight, kUp, kGrey);
        frame();
        const Obstacle& o = game.obstacles()[std::size_t(c.obstacle)];
        EXPECT_EQ(o.x, c.xAfter) << "obstacle " << c.obstacle << " from " << c.x;
        EXPECT_EQ(o.step, c.stepAfter) << "obstacle " << c.obstacle << " from " << c.x;
    }
}

TEST_F(BounzoGameTest, ObstacleHitsSendDownTurnAndFlash)
{
    struct Case {
        std::string what;
        int obstacle, ox;
        Ball after;    // the ball after its move, before the hits
        Ball expected; // after the hits
        std::vector<int> sounds;
    };
    // A hit needs the ball less than 16 pixels from the obstacle's row: 15 hits and 16 misses. The
    // rows fit 6 and 7 at y 0, 0 and 1 at 64, 4 and 5 at 112, and 2 and 3 at 160. A diamond turns
    // a rising ball down, swaps its colour and sets it 16 below the row, with the diamond sound. A
    // falling ball is only turned sideways with the bounce sound, as flowers do to any ball.
    const Case cases[] = {
        {"diamond 4 sends a rising ball down", 4, 100, makeBall(100, 127, kRight, kUp, kGrey),
         makeBall(100, 128, kRight, kDown, kBlue), {kDiamondSound}},
        {"diamond 4 just out of reach", 4, 100, makeBall(100, 128, kRight, kUp, kGrey),
         makeBall(100, 128, kRight, kUp, kGrey), {}},
        {"diamond 5, blue turns grey", 5, 200, makeBall(200, 97, kLeft, kUp, kBlue),
         makeBall(200, 128, kLeft, kDown, kGrey), {kDiamondSound}},
        {"diamond 6 on the top row", 6, 120, makeBall(120, 15, kRight, kUp, kGrey),
         makeBall(120, 16, kRight, kDown, kBlue), {kDiamondSound}},
        {"diamond 7 at y 0", 7, 180, makeBall(180, 0, kRight, kUp, kBlue), makeBall(180, 16, kRight, kDown, kGrey),
         {kDiamondSound}},
        {"diamond 4 turns a falling ball", 4, 100, makeBall(100, 112, kRight, kDown, kGrey),
         makeBall(100, 112, kLeft, kDown, kGrey), {kBounceSound}},
        {"diamond 5, falling, 15 above", 5, 190, makeBall(190, 97, kLeft, kDown, kBlue),
         makeBall(190, 97, kRight, kDown, kBlue), {kBounceSound}},
        {"diamond 5, falling, 16 above", 5, 190, makeBall(190, 96, kLeft, kDown, kBlue),
         makeBall(190, 96, kLeft, kDown, kBlue), {}},
        {"flower 0, rising", 0, 100, makeBall(100, 49, kRight, kUp, kGrey), makeBall(100, 49, kLeft, kUp, kGrey),
         {kBounceSound}},
        {"flower 1, falling", 1, 200, makeBall(200, 79, kLeft, kDown, kBlue), makeBall(200, 79, kRight, kDown, kBlue),
         {kBounceSound}},
        {"flower 2, 15 below", 2, 100, makeBall(100, 175, kRight, kDown, kGrey),
         makeBall(100, 175, kLeft, kDown, kGrey), {kBounceSound}},
        {"flower 2, 16 below", 2, 100, makeBall(100, 176, kRight, kDown, kGrey),
         makeBall(100, 176, kRight, kDown, kGrey), {}},
        {"flower 3, rising", 3, 170, makeBall(170, 160, kRight, kUp, kGrey), makeBall(170, 160, kLeft, kUp, kGrey),
         {kBounceSound}},
        // The sideways reach: from s left of the obstacle to s + 16 right of it.
        {"reach, s 8, 8 left", 0, 100, makeBall(92, 64, kRight, kUp, kGrey), makeBall(92, 64, kLeft, kUp, kGrey),
         {kBounceSound}},
        {"reach, s 8, 9 left", 0, 100, makeBall(91, 64, kRight, kUp, kGrey), makeBall(91, 64, kRight, kUp, kGrey), {}},
        {"reach, s 8, 24 right", 0, 100, makeBall(124, 64, kRight, kUp, kGrey), makeBall(124, 64, kLeft, kUp, kGrey),
         {kBounceSound}},
        {"reach, s 8, 25 right", 0, 100, makeBall(125, 64, kRight, kUp, kGrey), makeBall(125, 64, kRight, kUp, kGrey),
         {}},
        {"reach, s 2, 2 left", 0, 100, makeBall(98, 64, kRight, kUp, kGrey, 2, 16),
         makeBall(98, 64, kLeft, kUp, kGrey, 2, 16), {kBounceSound}},
        {"reach, s 2, 3 left", 0, 100, makeBall(97, 64, kRight, kUp, kGrey, 2, 16),
         makeBall(97, 64, kRight, kUp, kGrey, 2, 16), {}},
        {"reach, s 2, 18 right", 0, 100, makeBall(118, 64, kRight, kUp, kGrey, 2, 16),
         makeBall(118, 64, kLeft, kUp, kGrey, 2, 16), {kBounceSound}},
        {"reach, s 2, 19 right", 0, 100, makeBall(119, 64, kRight, kUp, kGrey, 2, 16),
         makeBall(119, 64, kRight, kUp, kGrey, 2, 16), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        obstaclesAway();
        obstacleAt(c.obstacle, c.ox);
        // Both paddles are parked on the ground at the sides, so no paddle hit can mix in.
        game.editComputer() = {0, 320, 0};
        game.editPlayer() = {300, 320, 0};
        ballAfterMove(c.after);
        frame();
        EXPECT_EQ(game.ball(), c.expected);
        EXPECT_EQ(sounds, c.sounds);
        const Obstacle& o = game.obstacles()[std::size_t(c.obstacle)];
        // A hit of either kind sets flash to kMaxFlash; a miss leaves it at 0.
        EXPECT_EQ(o.flash, c.sounds.empty() ? 0 : kMaxFlash);
        EXPECT_EQ(o.drawnFlash, 0) << "drawn before the ball struck it";
    }
}

// After the strike sets flash to kMaxFlash, drawnFlash steps down by one each frame, from 14, and
// stays at 0.
TEST_F(BounzoGameTest, AStruckObstacleShrinksBackOneStepAFrame)
{
    obstaclesAway();
    obstacleAt(4, 100);
    game.editComputer() = {0, 320, 0};
    ballAfterMove(makeBall(100, 120, kRight, kUp, kGrey));
    frame();
    ASSERT_EQ(game.obstacles()[4].flash, kMaxFlash);
    std::vector<int> drawn;
    for (int i = 0; i < 16; ++i) {
        frame();
        drawn.push_back(game.obstacles()[4].drawnFlash);
    }
    EXPECT_EQ(drawn, (std::vector<int>{14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0}));
}

TEST_F(BounzoGameTest, ABallStayingByAFlowerTurnsAtEveryFrame)
{
    obstaclesAway();
    obstacleAt(0, 100);
    game.editComputer() = {0, 320, 0};
    // A falling ball with v 4 sinks only 2 a frame, so it stays within the flower's reach. Each
    // frame turns it again: left, right, left.
    ballAfterMove(makeBall(104, 60, kRight, kDown, kGrey, 8, 4));
    std::vector<int> directions;
    for (int i = 0; i < 3; ++i) {
        frame();
        directions.push_back(game.ball().dirX);
    }
    EXPECT_EQ(directions, (std::vector<int>{kLeft, kRight, kLeft}));
}

} // namespace
} // namespace vandrel::bounzo
