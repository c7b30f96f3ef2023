/*
 * Tests the computer paddle's step rules as pure functions: BounzoComputer::rules, its reach mark
 * and its coin throws. It then checks the same rules inside a started BounzoGame. rules takes a
 * ball, the computer's paddle and a coin of 0 or 1, and returns a sideways step and a vertical
 * step. The tables drive it directly with a chosen coin. decide instead draws the coin from the
 * injected ScriptedRandom, and the in-play tests count those draws frame by frame.
 */
#include "BounzoComputer.h"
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

// One row of a rules table. what labels the failure. coin stands for the value decide would
// otherwise throw. expected holds the sideways step first, then the vertical one.
struct RuleCase {
    std::string what;
    Ball ball;
    Paddle paddle;
    int coin;
    PaddleSteps expected;
};

// Calls the static rules for each row, so no random source is involved; the row's label is
// attached to any failure.
void expectRules(const std::vector<RuleCase>& cases)
{
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BounzoComputer::rules(c.ball, c.paddle, c.coin), c.expected);
    }
}

// The paddle's x (cx in the labels) is 100. With coin 0, a ball to the right of cx draws the
// paddle right. With coin 1 there is a dead zone from cx + 8 to cx + 24: a ball at 110 holds, 105
// steps left and 125 steps right. At either limit no sideways step is taken.
TEST(BounzoComputerRules, SetAGoesSidewaysToTheBallWithTheCoinShiftingTheThresholds)
{
    const BallColour blue = BallColour::Blue;
    const BallColour grey = BallColour::Grey;
    // Falling blue balls (v = 8, reach mark y + 4) level with the paddle: only the sideways step shows.
    expectRules({
        {"ball far right", makeBall(200, 196, kRight, kDown, blue), {100, 200}, 0, {1, 0}},
        {"ball far left", makeBall(20, 196, kRight, kDown, blue), {100, 200}, 1, {-1, 0}},
        {"10 right, coin 0: right of cx", makeBall(110, 196, kLeft, kDown, blue), {100, 200}, 0, {1, 0}},
        {"10 right, coin 1: within cx + 8 .. cx + 24", makeBall(110, 196, kLeft, kDown, blue), {100, 200}, 1, {0, 0}},
        {"5 right, coin 1: left of cx + 8 wins", makeBall(105, 196, kLeft, kDown, blue), {100, 200}, 1, {-1, 0}},
        {"25 right, coin 1: right of cx + 24", makeBall(125, 196, kLeft, kDown, blue), {100, 200}, 1, {1, 0}},
        {"at the right limit", makeBall(320, 284, kRight, kDown, blue), {288, 288}, 0, {0, 0}},
        {"at the left limit", makeBall(0, 196, kLeft, kDown, blue), {0, 200}, 1, {0, 0}},
        // A rising ball over the paddle's first 24 columns leaves it still sideways; it still climbs.
        {"rising over the paddle", makeBall(110, 100, kRight, kUp, grey), {100, 200}, 1, {0, -1}},
        {"rising over column 23", makeBall(123, 100, kRight, kUp, grey), {100, 200}, 0, {0, -1}},
        {"rising at column 24", makeBall(124, 100, kRight, kUp, grey), {100, 200}, 0, {1, -1}},
        {"rising at cx, coin 1", makeBall(100, 100, kRight, kUp, grey), {100, 200}, 1, {-1, -1}},
        {"rising at cx, coin 0", makeBall(100, 100, kRight, kUp, grey), {100, 200}, 0, {0, -1}},
    });
}

// Every row keeps the ball over the paddle's column 10 with coin 1, so only the vertical step
// varies. With v 4 the mark is 100 + 8 = 108: a paddle at 109 climbs, at 108 holds and at 104
// sinks. With v 16 a paddle below the mark keeps its height instead of climbing. Under a rising
// ball, a paddle at y 68 climbs and one at 64 holds.
TEST(BounzoComputerRules, SetAClimbsToMeetItsFallingBallExceptAtTheSteepestAndSinksOtherwise)
{
    const BallColour blue = BallColour::Blue;
    // Ball straight over the paddle's column 10, coin 1: no sideways step.
    expectRules({
        {"v 8, paddle below the reach mark: climbs", makeBall(110, 100, kRight, kDown, blue, 4, 8), {100, 200}, 1,
         {0, -1}},
        {"v 4, mark y + 8", makeBall(110, 100, kRight, kDown, blue, 8, 4), {100, 109}, 1, {0, -1}},
        {"v 4, paddle on the mark", makeBall(110, 100, kRight, kDown, blue, 8, 4), {100, 108}, 1, {0, 0}},
        {"v 4, paddle above the mark: sinks", makeBall(110, 100, kRight, kDown, blue, 8, 4), {100, 104}, 1, {0, 1}},
        {"v 16, paddle below the mark: keeps its height", makeBall(110, 100, kRight, kDown, blue, 2, 16), {100, 200},
         1, {0, 0}},
        {"v 16, paddle on the mark y + 2", makeBall(110, 100, kRight, kDown, blue, 2, 16), {100, 102}, 1, {0, 0}},
        {"v 16, paddle above the mark: sinks", makeBall(110, 100, kRight, kDown, blue, 2, 16), {100, 60}, 1, {0, 1}},
        {"on the ground it cannot sink", makeBall(110, 320, kRight, kDown, blue), {100, 320}, 1, {0, 0}},
        {"rising, paddle below 64: climbs", makeBall(110, 10, kRight, kUp, blue), {100, 68}, 1, {0, -1}},
        {"rising, paddle at 64: holds", makeBall(110, 10, kRight, kUp, blue), {100, 64}, 1, {0, 0}},
    });
}

// All rows here are grey falling balls. Step 1 applies while the ball is within 64 pixels of the
// paddle's height and measures fixed distances from cx. A ball just outside step 1's distances,
// such as 164 moving left, falls through to step 2. Step 2's reach to the right grows by 24 with
// coin 1. When neither acts, step 3 sinks the paddle toward y 160, and no row makes it climb.
TEST(BounzoComputerRules, SetBFollowsThePlayersFallingBallSidewaysAndSinksButNeverClimbs)
{
    const BallColour grey = BallColour::Grey;
    expectRules({
        // Step 1, ball within 64 pixels of the paddle's height.
        {"moving left, more than 64 right of cx", makeBall(165, 170, kLeft, kDown, grey), {100, 200}, 0, {1, 0}},
        {"moving left, 64 right of cx: step 2 instead", makeBall(164, 170, kLeft, kDown, grey), {100, 200}, 0, {0, 0}},
        {"moving right, more than 32 left of cx", makeBall(67, 170, kRight, kDown, grey), {100, 200}, 0, {-1, 0}},
        // Step 2.
        {"moving right, within 80 of cx + 32", makeBall(212, 300, kRight, kDown, grey), {100, 200}, 0, {1, 0}},
        {"moving right, coin 1 widens the window by 24", makeBall(236, 230, kRight, kDown, grey), {100, 200}, 1,
         {1, 0}},
        {"moving right, coin 0: 24 too far", makeBall(236, 230, kRight, kDown, grey), {100, 200}, 0, {0, 0}},
        {"moving right, far right but below by more than 32", makeBall(260, 240, kRight, kDown, grey, 8), {100, 200}, 1,
         {1, 0}},
        {"moving right at the right limit: sinks", makeBall(300, 100, kRight, kDown, grey), {288, 20}, 0, {0, 1}},
        {"moving left, 80 left of cx", makeBall(20, 300, kLeft, kDown, grey), {100, 180}, 0, {-1, 0}},
        {"moving left, left of cx and below by more than 32", makeBall(90, 240, kLeft, kDown, grey), {100, 200}, 0,
         {-1, 0}},
        // Step 3: nothing to do sideways, so it sinks to 160.
        {"moving left, right of cx, paddle high", makeBall(120, 200, kLeft, kDown, grey), {100, 156}, 0, {0, 1}},
        {"moving left, right of cx, paddle at 160", makeBall(120, 200, kLeft, kDown, grey), {100, 160}, 0, {0, 0}},
        {"ball far above a high paddle: it still never climbs", makeBall(120, 10, kLeft, kDown, grey), {100, 150}, 0,
         {0, 1}},
    });
}

// The rows differ by one pixel of height around the 64-pixel band. At 64 above or below, step 1
// steps toward the ball. At 65 it does not, and step 2 or step 3 decides instead.
TEST(BounzoComputerRules, SetBOnlyStepsTwoAndThreeActWhileTheGreyBallIsMoreThan64Away)
{
    // The same sideways layout, near (step 1 acts) and far (it does not).
    struct Case {
        std::string what;
        Ball ball;
        Paddle paddle;
        PaddleSteps expected;
    };
    const BallColour grey = BallColour::Grey;
    const Case cases[] = {
        {"moving left, far right, 64 above", makeBall(200, 36, kLeft, kDown, grey), {100, 100}, {1, 0}},
        {"moving left, far right, 65 above", makeBall(200, 35, kLeft, kDown, grey), {100, 100}, {0, 1}},
        {"moving left, far right, 65 below", makeBall(200, 165, kLeft, kDown, grey), {100, 100}, {0, 1}},
        {"moving right, far left, 64 below", makeBall(20, 164, kRight, kDown, grey), {100, 100}, {-1, 0}},
        {"moving right, far left, 65 below: step 2 moves right", makeBall(20, 165, kRight, kDown, grey),
         {100, 100}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // None of these branches may depend on the coin, so each row is checked with both values.
        for (int coin : {0, 1})
            EXPECT_EQ(BounzoComputer::rules(c.ball, c.paddle, coin), c.expected) << "coin " << coin;
    }
}

// For v 4, 8 and 16 the mark comes out at y + 8, 4 and 2, that is y + 32 / v. s is chosen as 32 /
// v, as in the other tables.
TEST(BounzoComputerRules, ReachMarkIsTheBallsYPlusWhatItFallsInAFrame)
{
    for (const auto& [v, plus] : {std::pair{4, 8}, std::pair{8, 4}, std::pair{16, 2}})
        EXPECT_EQ(BounzoComputer::reachMark(makeBall(0, 100, kRight, kDown, BallColour::Blue, 32 / v, v)), 100 + plus);
}

// Scripts two coins, 0 then 1, and uses the layout of the "10 right" rows above. Coin 0 steps
// right; coin 1 falls in the cx + 8 .. cx + 24 zone and holds. Two decide calls take exactly two
// draws.
TEST(BounzoComputerRules, DecideThrowsOneCoinAndUsesIt)
{
    ScriptedRandom random;
    random.pushBelow(0, 2);
    random.pushBelow(1, 2);
    BounzoComputer computer(random);
    const Ball ball = makeBall(110, 196, kLeft, kDown, BallColour::Blue);
    EXPECT_EQ(computer.decide(ball, {100, 200}), (PaddleSteps{1, 0}));
    EXPECT_EQ(computer.decide(ball, {100, 200}), (PaddleSteps{0, 0}));
    EXPECT_EQ(random.drawn(), 2u);
}

// ---- in play ----

class BounzoComputerInPlay : public ::testing::Test {
protected:
    // Each test begins from a served game in its first run, which puts the computer's paddle at y
    // 288.
    void SetUp() override
    {
        game.newGame();
        game.startRun();
    }
    ScriptedRandom random;
    BounzoGame game{random, nullptr};
};

// The ball is reset to rising mid-court every frame, so only the serve rule moves the paddle.
// After frame n its y is max(288 - 4n, 64). It reaches 64 at frame 56 and holds there for the
// remaining frames.
TEST_F(BounzoComputerInPlay, AtAServeThePaddleClimbsFourPixelsAFrameUntilItsYIs64OrLess)
{
    ASSERT_EQ(game.computer().y, 288);
    std::vector<int> heights;
    for (int frame = 0; frame < 70; ++frame) {
        // Keep the served ball rising in the middle of the court.
        game.editBall() = makeBall(140, 200, kRight, kUp, BallColour::Grey);
        game.frame();
        heights.push_back(game.computer().y);
    }
    for (int frame = 0; frame < 70; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(heights[std::size_t(frame)], std::max(288 - 4 * (frame + 1), 64));
    }
    EXPECT_EQ(game.computer().rush, 0) << "holding at 64 ends the rush";
}

// A steep blue ball (s 2, v 16) has its mark at 150 + 2 = 152. A paddle below that mark, at 250,
// keeps its height for all 20 frames and gains no rush. Moved to 100, above the mark, the same
// ball makes it sink 4 in one frame.
TEST_F(BounzoComputerInPlay, ABlueBallAtTheSteepestIsNeverMetByClimbing)
{
    game.editComputer() = {100, 250, 0};
    for (int frame = 0; frame < 20; ++frame) {
        game.editBall() = makeBall(110, 150, kRight, kDown, BallColour::Blue, 2, 16);
        game.frame();
        EXPECT_EQ(game.computer().y, 250);
        EXPECT_EQ(game.computer().rush, 0);
    }
    game.editComputer() = {100, 100, 0};
    game.editBall() = makeBall(110, 150, kRight, kDown, BallColour::Blue, 2, 16);
    game.frame();
    EXPECT_EQ(game.computer().y, 104) << "above the ball it sinks";
}

// x 288 is the paddle's right limit, so it cannot step toward a ball at 320. It still climbs 4 to
// 196, where the ball falls to. One frame of climbing gives the returned ball s 4. The ball starts
// 16 above the paddle and moves 4 up, giving 176.
TEST_F(BounzoComputerInPlay, APaddleAtTheRightLimitStillHitsABallFallingAtX320)
{
    game.editComputer() = {288, 200, 0};
    game.editBall() = makeBall(320, 192, kRight, kDown, BallColour::Blue);
    game.frame();
    EXPECT_EQ(game.computer().x, 288);
    EXPECT_EQ(game.computer().y, 196) << "it climbed to meet the ball";
    EXPECT_EQ(game.ball().colour, BallColour::Grey);
    EXPECT_TRUE(game.ball().rising());
    EXPECT_EQ(game.ball().s, 4) << "one frame of rush";
    // Sent right from the paddle's right part, it meets the wall and turns.
    EXPECT_EQ(game.ball().x, 320);
    EXPECT_EQ(game.ball().dirX, kLeft);
    EXPECT_EQ(game.ball().y, 196 - 16 - 4);
}

TEST_F(BounzoComputerInPlay, OneCoinIsThrownPerFrame)
{
    // decide runs once per frame whatever the ball does, so ten frames must take exactly ten
    // draws.
    const std::size_t before = random.drawn();
    for (int frame = 0; frame < 10; ++frame)
        game.frame();
    EXPECT_EQ(random.drawn() - before, 10u);
}

} // namespace
} // namespace vandrel::bounzo
