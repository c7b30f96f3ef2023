/*
 * Drives a Bounzo window with seeded random input and, after input batches, checks that every
 * piece of the court stays in range and that the window agrees with its model. The adapter answers
 * the driver's questions about whether the game runs or is over, and `brokenInvariant` checks the
 * ball, paddles, obstacles, squares, score and balls left, then compares the pause label, score
 * label, squares label and frame loop with the model. One test soaks the window for the arcade
 * minimum of reach; the other checks that a seed replays its run exactly.
 */
#include "ArcadeAdapter.h"
#include "FrameLoop.h"
#include "frmBounzo.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace vandrel;
using namespace vandrel::soak;
using namespace vandrel::bounzo;

namespace {

// Both bounds are inclusive, so within(5, 0, 5) is true and within(6, 0, 5) is false.
bool within(int value, int low, int high) { return value >= low && value <= high; }

class BounzoAdapter final : public ArcadeAdapter<frmBounzo> {
public:
    explicit BounzoAdapter(std::uint64_t seed)
        : ArcadeAdapter(3, seed, [](Random& random) { return new frmBounzo(&random); })
    {
    }

    // The driver reads these to tell a live game from one that has finished.
    bool gameRunning() override { return game().game().running(); }
    bool gameOver() override { return game().game().over(); }

    // An empty result means every check held; the driver calls this after each batch in which the
    // window did not end itself.
    std::string brokenInvariant() override
    {
        frmBounzo& window = game();
        const BounzoGame& model = window.game();
        const FrameLoop& loop = window.frameLoop();
        // The labels are looked up by object name and dereferenced below, so the window must hold
        // all three.
        const auto* paused = window.findChild<QLabel*>(QStringLiteral("lblPaused"));
        const auto* score = window.findChild<QLabel*>(QStringLiteral("lblScore"));
        const auto* squares = window.findChild<QLabel*>(QStringLiteral("lblSquares"));
        Findings findings;

        const Ball& ball = model.ball();
        findings.require(within(ball.x, 0, kBallMax) && within(ball.y, 0, kBallMax), "the ball off the court at ",
                         ball.x, ",", ball.y);
        findings.require(within(model.player().x, 0, kPlayerMaxX) && within(model.player().y, 0, kPaddleMaxY),
                         "the player's paddle off the court at ", model.player().x, ",", model.player().y);
        findings.require(within(model.computer().x, 0, kComputerMaxX) && within(model.computer().y, 0, kPaddleMaxY),
                         "the computer's paddle off the court at ", model.computer().x, ",", model.computer().y);
        for (int i = 0; i < kObstacleCount; ++i) {
            const Obstacle& obstacle = model.obstacles()[std::size_t(i)];
            // Even-indexed obstacles belong to the left half and odd ones to the right, so
            // obstacle 3 must lie between kRightObstacleMinX and kRightObstacleMaxX.
            const bool left = i % 2 == 0;
            findings.require(left ? within(obstacle.x, 0, kLeftObstacleMaxX)
                                  : within(obstacle.x, kRightObstacleMinX, kRightObstacleMaxX),
                             "obstacle ", i, " out of its half at ", obstacle.x);
            findings.require(within(obstacle.flash, 0, kMaxFlash), "obstacle ", i, " flashes ", obstacle.flash);
        }
        // The range check treats the square states as consecutive integers from kSquareEmpty to
        // kSquareYellow.
        for (int square : model.squares())
            findings.require(within(square, kSquareEmpty, kSquareYellow), "a square in state ", square);
        findings.require(model.score() >= 0, "score ", model.score());
        findings.require(within(model.playerBallsLeft(), 0, kBallsPerSide)
                             && within(model.computerBallsLeft(), 0, kBallsPerSide),
                         "balls left ", model.playerBallsLeft(), " and ", model.computerBallsLeft());

        findings.require(!model.won() || !model.running(), "a won game still running");
        // A shown pause label must mean neither the model nor the frame loop runs, and a finished
        // game must never show it.
        findings.require(!model.over() || paused->isHidden(), "a finished game shown as paused");
        findings.require(paused->isHidden() || (!model.running() && !loop.isRunning()), "paused but running");
        findings.require(!model.running() || loop.isRunning(), "running without a frame loop");
        findings.require(score->text() == QString::number(model.score()), "the score shows ",
                         score->text().toStdString(), " for ", model.score());
        // The label reads painted over required, so 3 of 10 squares must show "3/10".
        findings.require(squares->text()
                             == QStringLiteral("%1/%2").arg(model.paintedSquares()).arg(model.requiredSquares()),
                         "the squares count shows ", squares->text().toStdString());

        // Counts as reached only while running with the player's paddle moved away from its serve
        // position.
        noteReached(model.running(), model.player().x != kServePaddleX || model.player().y != kServePlayerY);
        return findings.text();
    }
};

TEST(BounzoSoak, RandomInputKeepsTheCourtSoundAndTheWindowAnswering)
{
    // Seed 0x2003 soaks the window until it meets the arcade minimum of reach.
    expectArcadeSoak<BounzoAdapter>("Bounzo", 0x2003, kArcadeMinimum);
}

// The same seed over 1500 events must give the same run twice.
TEST(BounzoSoak, ASeedReplaysTheRunExactly) { expectReplay<BounzoAdapter>(0x2003, 1500); }

} // namespace
