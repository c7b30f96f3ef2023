#pragma once

#include "BounzoComputer.h"
#include "BounzoCourt.h"
#include "Random.h"

#include <array>
#include <functional>

namespace vandrel::bounzo {

// Rules and state of Bounzo, without a window. The window serves with
// newGame() or continuePlay(), then runs frame() every 25 ms on the shared
// frame loop while running() holds, and draws the state after each frame.
class BounzoGame {
public:
    using SoundPlayer = std::function<void(int slot)>;

    // Starts with an empty Medium court at no cost in throws; call newGame() before the first frame.
    BounzoGame(Random& random, SoundPlayer playSound);

    // 0 Easy, 1 Medium, 2 Hard; anything else is Medium. Sets the required squares at once.
    void setSkill(int skill);
    int requiredSquares() const { return requiredSquares_; }

    // Empty squares, score 0, three balls a side, then a serve. Not running.
    void newGame();
    // Both paddles, the ball and the obstacles back to a serve: eight throws
    // for the obstacles' places, eight for their steps.
    void serve();
    // "Continue": unless running, serves and starts a run. Returns whether it did.
    bool continuePlay();
    // A run of the loop begins (after Continue, or resuming a pause): no
    // restart pending, no obstacle flashing.
    void startRun();

    bool running() const { return running_; }
    // A pause: the frame loop stops after the frame in progress.
    void pause() { running_ = false; }

    // "New Game": at once when not running (returns true); while running it
    // only asks the run to end, and finishRun() starts the new game.
    bool requestNewGame();
    bool restartPending() const { return restartPending_; }
    // The loop has ended: starts the pending new game, if any. Returns whether it did.
    bool finishRun();

    // K, L, W or S for the player's paddle; a key is held only if the paddle
    // is not already at that key's edge.
    void keyDown(int keyCode);
    void keyUp(int keyCode);
    // The player left the window: no key is held any more.
    void releaseKeys() { keys_.releaseAll(); }

    // One frame of play: the computer and the player move their paddles, the
    // ball meets the paddles, the obstacles move, the ball moves and meets the
    // top, the ground and the obstacles. Reaching the required squares ends
    // the frame at once; losing the ball ends the run after the frame.
    void frame();

    const Ball& ball() const { return ball_; }
    const Paddle& player() const { return player_; }
    const Paddle& computer() const { return computer_; }
    const std::array<Obstacle, kObstacleCount>& obstacles() const { return obstacles_; }
    const std::array<int, kSquareCount>& squares() const { return squares_; }
    // Squares at least half yellow.
    int paintedSquares() const;
    int score() const { return score_; }
    int computerBallsLeft() const { return computerBalls_; }
    int playerBallsLeft() const { return playerBalls_; }
    int horizontalKeys() const { return keys_.horizontal(); }
    int verticalKeys() const { return keys_.vertical(); }
    const HeldKeys& heldKeys() const { return keys_; }
    // The required squares were reached: the game is won and over.
    bool won() const { return won_; }
    // The ball lies dead and both sides have balls: "Continue" is offered.
    bool continueOffered() const { return ball_.dead() && computerBalls_ > 0 && playerBalls_ > 0; }
    // Neither Continue nor a win: one side has lost its last ball.
    bool over() const { return won_ || (ball_.dead() && (computerBalls_ == 0 || playerBalls_ == 0)); }

    // Direct access to the state, for setting up positions in tests and tools.
    Ball& editBall() { return ball_; }
    Paddle& editPlayer() { return player_; }
    Paddle& editComputer() { return computer_; }
    std::array<Obstacle, kObstacleCount>& editObstacles() { return obstacles_; }
    std::array<int, kSquareCount>& editSquares() { return squares_; }
    void setBallsLeft(int computer, int player)
    {
        computerBalls_ = computer;
        playerBalls_ = player;
    }

private:
    void movePlayer();
    void paddleHit(Paddle& paddle, BallColour colour);
    void moveObstacles();
    // Returns false when the hit won the game, which ends the frame.
    bool topHit();
    void ballLost();
    void obstacleHits();
    bool obstacleInReach(int obstacle, int distance) const;
    void play(int slot) const;

    Random& random_;
    BounzoComputer computerPlayer_;
    SoundPlayer playSound_;
    int requiredSquares_ = kRequiredSquares[1];
    bool running_ = false;
    bool restartPending_ = false;
    bool won_ = false;

    Ball ball_;
    Paddle player_;
    Paddle computer_;
    std::array<Obstacle, kObstacleCount> obstacles_{};
    std::array<int, kSquareCount> squares_{};
    int score_ = 0;
    int computerBalls_ = kBallsPerSide;
    int playerBalls_ = kBallsPerSide;
    HeldKeys keys_{kPlayerMaxX, kPaddleMaxY};
};

} // namespace vandrel::bounzo
