/*
 * Chooses the computer paddle's move for each frame from the ball and the paddle alone. decide
 * throws a coin and hands it to rules, which picks one of two rule sets by the ball's colour and
 * direction. The coin moves the horizontal targets by 24 or 8 pixels, so the paddle does not
 * always meet the ball at the same spot.
 */
#include "BounzoComputer.h"

#include <cstdlib>

namespace vandrel::bounzo {

namespace {

PaddleSteps meetOwnBall(const Ball& ball, int cx, int cy, int coin)
{
    PaddleSteps steps;
    const int x = ball.x;
    // A rising ball over the paddle's first 24 columns leaves it still sideways.
    if (ball.falling() || x <= cx || x >= cx + 24) {
        // With cx 100 and the ball at x 110, coin 0 steps right (100 < 110) and coin 1 stays (124
        // is not below 110, 108 is not above it). Where both tests hold, the left step is the one
        // kept.
        if (cx < kComputerMaxX && cx + 24 * coin < x)
            steps.a = 1;
        if (cx > 0 && cx + 8 * coin > x)
            steps.a = -1;
    }
    // E.g. y 100 with v 8 gives 104.
    const int t = BounzoComputer::reachMark(ball);
    // Climbing to meet the ball gives the rush that returns it steeply; at its
    // steepest the ball is left to come down instead.
    if ((ball.falling() && cy > t && ball.v != 16 && cy > 0) || (ball.rising() && cy > 64))
        steps.b = -1;
    // Sinks only when no climb was chosen and the paddle is above the reach mark.
    if (ball.falling() && steps.b == 0 && cy < kPaddleMaxY && cy < t)
        steps.b = 1;
    return steps;
}

PaddleSteps followPlayersBall(const Ball& ball, int cx, int cy, int coin)
{
    PaddleSteps steps;
    const int x = ball.x;
    const int y = ball.y;
    const bool movesLeft = ball.dirX < 0;
    const bool movesRight = ball.dirX > 0;
    // Within 64 pixels vertically of the ball: get out of its way sideways, or sink when against
    // the wall.
    if (std::abs(cy - y) <= 64) {
        if (movesLeft && cx + 24 * coin <= x && std::abs(cx + 32 - x) > 32) {
            if (cx < kComputerMaxX)
                steps.a = 1;
            else if (cy < kPaddleMaxY)
                steps.b = 1;
        } else if (movesRight && cx + 32 + 24 * coin >= x && std::abs(cx - x) > 32) {
            if (cx > 0)
                steps.a = -1;
            else if (cy < kPaddleMaxY)
                steps.b = 1;
        }
    }
    // Only when no dodge was chosen: chase the ball in its own direction.
    if (steps.a == 0) {
        if (movesRight && cx < kComputerMaxX
            && (x - cx - 32 - 24 * coin <= 80 || (y - cy > 32 && cx + ball.s + 24 * coin < x)))
            steps.a = 1;
        else if (movesLeft && cx > 0 && (cx - x >= 80 || (y - cy > 32 && cx > x)))
            steps.a = -1;
    }
    // A falling ball with no sideways move lets the paddle sink, but not below y 160.
    if (ball.falling() && steps.a == 0 && cy < 160)
        steps.b = 1;
    return steps;
}

} // namespace

PaddleSteps BounzoComputer::decide(const Ball& ball, const Paddle& paddle)
{
    const int coin = random_.below(2);
    return rules(ball, paddle, coin);
}

PaddleSteps BounzoComputer::rules(const Ball& ball, const Paddle& paddle, int coin)
{
    // A blue or rising ball uses the first set; only a grey ball that is not rising uses the
    // second.
    if (ball.colour == BallColour::Blue || ball.rising())
        return meetOwnBall(ball, paddle.x, paddle.y, coin);
    return followPlayersBall(ball, paddle.x, paddle.y, coin);
}

} // namespace vandrel::bounzo
