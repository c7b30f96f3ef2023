/*
 * Plays Bounzo without a window: a ball, two paddles, the obstacles and a strip of top squares,
 * advanced one step at a time by frame(). Each frame fades obstacle flashes and moves the
 * computer's paddle by BounzoComputer's decision and the player's by the held keys. It then lets a
 * falling ball meet the paddles and moves the obstacles and the ball. Last, it resolves the side
 * walls, the top squares, the ground and the obstacles, in that order. running_ and
 * restartPending_ are what the window's frame loop reads: a New Game asked mid-run only stops the
 * run, and finishRun() starts it once the loop has ended.
 */
#include "BounzoGame.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace vandrel::bounzo {

namespace {

// Moves a paddle a and b steps of kPaddleStep. rush counts frames in a row spent moving up (b of
// -1), capped at kMaxRush, and any other vertical step resets it to 0; paddleHit() turns it into
// the ball's speed.
void moveByRush(Paddle& paddle, int a, int b)
{
    paddle.x += kPaddleStep * a;
    paddle.y += kPaddleStep * b;
    paddle.rush = b == -1 ? std::min(paddle.rush + 1, kMaxRush) : 0;
}

} // namespace

BounzoGame::BounzoGame(Random& random, SoundPlayer playSound)
    : random_(random), computerPlayer_(random), playSound_(std::move(playSound))
{
    ball_.x = kServeBallX;
    ball_.y = kServeBallY;
    player_ = {kServePaddleX, kServePlayerY, 0};
    computer_ = {kServePaddleX, kServeComputerY, 0};
}

void BounzoGame::play(int slot) const
{
    if (playSound_)
        playSound_(slot);
}

void BounzoGame::setSkill(int skill)
{
    // Any skill outside the table, negative or too large, takes entry 1: setSkill(7) needs as many
    // squares as setSkill(1).
    requiredSquares_ = (skill >= 0 && skill < int(kRequiredSquares.size())) ? kRequiredSquares[std::size_t(skill)]
                                                                            : kRequiredSquares[1];
}

void BounzoGame::newGame()
{
    won_ = false;
    squares_.fill(kSquareEmpty);
    score_ = 0;
    computerBalls_ = kBallsPerSide;
    playerBalls_ = kBallsPerSide;
    serve();
}

void BounzoGame::serve()
{
    player_.rush = 0;
    computer_.rush = 0;
    // An s and v of 8 move the ball 4 pixels a frame on each axis, since frame() adds half of
    // each.
    ball_.s = 8;
    ball_.v = 8;
    ball_.dirY = -1;
    ball_.dirX = 1;
    ball_.colour = BallColour::Grey;
    ball_.x = kServeBallX;
    ball_.y = kServeBallY;
    player_.x = kServePaddleX;
    player_.y = kServePlayerY;
    computer_.x = kServePaddleX;
    computer_.y = kServeComputerY;
    // Obstacles come in pairs, even index on the left and odd on the right: a throw t places the
    // left one at 16t and the right one at 16(t + 10) + 10, so t = 3 gives 48 and 218.
    for (int left = 0; left < kObstacleCount; left += 2) {
        obstacles_[std::size_t(left)].x = random_.below(10) * 16;
        obstacles_[std::size_t(left) + 1].x = (random_.below(10) + 10) * 16 + 10;
    }
    // A throw t gives a step of 2(t + 1) - 3: 0 gives -1 and 1 gives +1.
    for (Obstacle& obstacle : obstacles_)
        obstacle.step = (random_.below(2) + 1) * 2 - 3;
}

bool BounzoGame::continuePlay()
{
    // A click while running changes nothing, so a run is never served again midway.
    if (running_)
        return false;
    serve();
    startRun();
    return true;
}

void BounzoGame::startRun()
{
    restartPending_ = false;
    // Flashes still counting from before a pause would otherwise show swollen obstacles when the
    // run resumes.
    for (Obstacle& obstacle : obstacles_) {
        obstacle.flash = 0;
        obstacle.drawnFlash = 0;
    }
    running_ = true;
}

bool BounzoGame::requestNewGame()
{
    if (!running_) {
        newGame();
        return true;
    }
    // The game is not reset here: the loop must finish its frame first, then finishRun() builds
    // the new game.
    restartPending_ = true;
    running_ = false;
    return false;
}

bool BounzoGame::finishRun()
{
    if (!restartPending_)
        return false;
    restartPending_ = false;
    newGame();
    return true;
}

void BounzoGame::keyDown(int keyCode) { keys_.press(keyCode, player_.x, player_.y); }

void BounzoGame::keyUp(int keyCode) { keys_.release(keyCode); }

int BounzoGame::paintedSquares() const
{
    // Counts half and fully painted squares, both at or above kSquareHalf.
    return int(std::count_if(squares_.begin(), squares_.end(), [](int state) { return state >= kSquareHalf; }));
}

void BounzoGame::frame()
{
    // Flashes fade one step a frame; a strike later in this frame sets one back to kMaxFlash.
    for (Obstacle& obstacle : obstacles_)
        if (obstacle.flash > 0)
            --obstacle.flash;

    // The computer decides from the ball and its paddle as the last frame left them, before either
    // paddle moves.
    const PaddleSteps decided = computerPlayer_.decide(ball_, computer_);
    moveByRush(computer_, decided.a, decided.b);
    movePlayer();

    // The player's paddle meets the ball as the computer's left it, so one
    // frame can see both hits.
    if (ball_.falling()) {
        // Each paddle meets only a ball of its side's colour: the computer a blue ball, the player
        // a grey one.
        paddleHit(computer_, BallColour::Blue);
        paddleHit(player_, BallColour::Grey);
    }

    moveObstacles();
    // Taken before obstacleHits(), so a strike in this frame shows swollen only from the next
    // frame's drawing on.
    for (Obstacle& obstacle : obstacles_)
        obstacle.drawnFlash = obstacle.flash;

    // Speed is halved into pixels: after a hit with rush 5 or more, s is 2 and v is 16, so the
    // ball moves 1 pixel across and 8 up each frame.
    ball_.x += ball_.dirX * ball_.s / 2;
    ball_.y += ball_.dirY * ball_.v / 2;
    // The side walls clamp the ball back into 0 to kBallMax and reverse its horizontal direction.
    if (ball_.x < 0 || ball_.x > kBallMax) {
        ball_.x = std::clamp(ball_.x, 0, kBallMax);
        ball_.dirX = -ball_.dirX;
    }
    if (ball_.y < 0) {
        // A winning top hit leaves the frame at once, skipping the bounce and the obstacle hits.
        if (!topHit())
            return;
        ball_.dirY = -ball_.dirY;
    } else if (ball_.y > kBallMax) {
        ball_.y = kBallMax;
        ball_.dirY = -ball_.dirY;
        // ballLost() then sets dirY to 0, overriding the bounce just made.
        ballLost();
    }

    obstacleHits();

    // The ball turns to fire only once the run has stopped as well.
    if (ball_.dead() && !running_)
        ball_.colour = BallColour::Dead;
}

void BounzoGame::movePlayer()
{
    const int a = keys_.stepX(player_.x);
    const int b = keys_.stepY(player_.y);
    moveByRush(player_, a, b);
}

void BounzoGame::paddleHit(Paddle& paddle, BallColour colour)
{
    Ball& b = ball_;
    if (b.colour != colour)
        return;
    // The reach widens with the ball's speed s: for a paddle at x 100 and s 8, the ball meets it
    // from x 84 to 140, within 16 pixels vertically.
    const bool meets = std::abs(b.y - paddle.y) < 16 && paddle.y >= b.y - 16 && b.x >= paddle.x - b.s - 8
        && b.x <= paddle.x + b.s + 32;
    if (!meets)
        return;
    play(kPaddleSound);
    b.y = paddle.y - kPieceSize;
    // More rush, slower sideways: rush 0 gives s 8, rush 1 to 4 gives 4, and 5 and up gives 2.
    b.s = paddle.rush >= 5 ? 2 : paddle.rush >= 1 ? 4 : 8;
    // The paddle's left part sends the ball left: for a paddle at x 100, a ball at x 106 or less
    // goes left, and at 107 or more it goes right.
    b.dirX = b.x + 10 <= paddle.x + 16 ? -1 : 1;
    // s and v keep a product of 32: s of 8, 4 and 2 give v of 4, 8 and 16, so a slow sideways ball
    // climbs fast.
    b.v = 32 / b.s;
    // Up, also when both paddles meet the ball in one frame: the second hit
    // returns it like any other instead of dropping it back.
    b.dirY = -1;
    // The swapped colour hands the ball to the other paddle.
    b.colour = swapped(b.colour);
}

void BounzoGame::moveObstacles()
{
    // Even obstacles roam from 0 to kLeftObstacleMaxX, odd ones the right range; at or past a
    // bound the step is forced inward, so a served step matters only until the first bound, and an
    // obstacle outside its range walks back in a pixel a frame.
    for (int i = 0; i < kObstacleCount; ++i) {
        Obstacle& obstacle = obstacles_[std::size_t(i)];
        const bool left = i % 2 == 0;
        const int min = left ? 0 : kRightObstacleMinX;
        const int max = left ? kLeftObstacleMaxX : kRightObstacleMaxX;
        if (obstacle.x <= min)
            obstacle.step = 1;
        else if (obstacle.x >= max)
            obstacle.step = -1;
        obstacle.x += obstacle.step;
    }
}

bool BounzoGame::topHit()
{
    ball_.y = 0;
    // The square under the ball's middle: x + 8 over kPieceSize, wrapped into the strip; with a
    // kPieceSize of 16, a ball at x 40 hits square 3.
    int& square = squares_[std::size_t(((ball_.x + 8) / kPieceSize) % kSquareCount)];
    if (ball_.colour == BallColour::Blue) {
        // Blue paints a square whole, scoring only if it was not yet yellow; grey lowers it one
        // state, stopping at empty.
        if (square != kSquareYellow) {
            square = kSquareYellow;
            ++score_;
        }
    } else if (ball_.colour == BallColour::Grey) {
        if (square != kSquareEmpty)
            --square;
    }
    // Checked after grey hits too, though a grey hit never raises the count.
    if (paintedSquares() >= requiredSquares_) {
        won_ = true;
        play(kEndSound);
        running_ = false;
        // The win bonus is 50 plus 25 per player ball left, so 100 with two left.
        score_ += 50 + 25 * playerBalls_;
        return false;
    }
    // A winning hit plays only the end sound.
    if (ball_.colour == BallColour::Blue)
        play(kPaintSound);
    return true;
}

void BounzoGame::ballLost()
{
    ball_.dirY = 0;
    running_ = false;
    play(kEndSound);
    // A blue ball is the computer's: losing it gives the player 50, and losing the computer's last
    // one adds 25 per player ball left. A grey ball costs the player a ball, and counts already at
    // 0 stay there.
    if (ball_.colour == BallColour::Blue) {
        if (computerBalls_ > 0) {
            --computerBalls_;
            score_ += 50;
            if (computerBalls_ == 0)
                score_ += 25 * playerBalls_;
        }
    } else if (playerBalls_ > 0) {
        --playerBalls_;
    }
}

bool BounzoGame::obstacleInReach(int obstacle, int distance) const
{
    const int ox = obstacles_[std::size_t(obstacle)].x;
    // The ball is in reach within 15 pixels vertically, and horizontally from s left of the
    // obstacle's x to s + 16 right of it.
    return distance <= 15 && ball_.x >= ox - ball_.s && ball_.x <= ox + ball_.s + 16;
}

void BounzoGame::obstacleHits()
{
    auto strike = [this](int i, int slot) {
        obstacles_[std::size_t(i)].flash = kMaxFlash;
        play(slot);
    };
    // A rising ball meets the middle row (obstacles 4 and 5, at kObstacleRow[4]) and the obstacles
    // from 6 on, measured at y 0; each sends it down below the obstacle and swaps its colour.
    if (ball_.rising()) {
        for (int i = 4; i < kObstacleCount; ++i) {
            const bool middleRow = i < 6;
            if (!obstacleInReach(i, std::abs((middleRow ? kObstacleRow[4] : 0) - ball_.y)))
                continue;
            ball_.y = middleRow ? kObstacleRow[4] + kPieceSize : kPieceSize;
            ball_.dirY = 1;
            ball_.colour = swapped(ball_.colour);
            strike(i, kDiamondSound);
        }
    }
    if (ball_.falling()) {
        // A falling ball only glances off the middle row, turning sideways.
        for (int i = 4; i < 6; ++i) {
            if (!obstacleInReach(i, std::abs(kObstacleRow[4] - ball_.y)))
                continue;
            ball_.dirX = -ball_.dirX;
            strike(i, kBounceSound);
        }
    }
    // Obstacles 0 to 3 turn the ball sideways whichever way it moves.
    for (int i = 0; i < 4; ++i) {
        if (!obstacleInReach(i, std::abs(kObstacleRow[std::size_t(i)] - ball_.y)))
            continue;
        ball_.dirX = -ball_.dirX;
        strike(i, kBounceSound);
    }
}

} // namespace vandrel::bounzo
