/*
 * Drives a Glyfo window with seeded random input and checks the figure, the falling symbols, both
 * food lists, the letter sequence, the frame counter and the score against their ranges. It also
 * checks that the score label, the pause and game-over states and the frame loop agree with the
 * model. The adapter names K and L as steering keys and reports the paused, running and over
 * states to the driver.
 */
#include "ArcadeAdapter.h"
#include "FrameLoop.h"
#include "frmGlyfo.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace vandrel;
using namespace vandrel::soak;
using namespace vandrel::glyfo;

namespace {

// The field runs from 0 to kMaxX inclusive.
bool onField(int x) { return x >= 0 && x <= kMaxX; }

class GlyfoAdapter final : public ArcadeAdapter<frmGlyfo> {
public:
    explicit GlyfoAdapter(std::uint64_t seed)
        : ArcadeAdapter(1, seed, [](Random& random) { return new frmGlyfo(&random); })
    {
    }

    // K and L are given to the driver as the keys that steer.
    std::vector<int> steeringKeys() const override { return {Qt::Key_K, Qt::Key_L}; }
    bool gamePaused() override { return game().game().paused(); }
    bool gameRunning() override { return game().game().running(); }
    bool gameOver() override { return game().game().over(); }

    std::string brokenInvariant() override
    {
        frmGlyfo& window = game();
        const GlyfoGame& model = window.game();
        const GlyfoBoard& board = model.board();
        const FrameLoop& loop = window.frameLoop();
        const auto* score = window.findChild<QLabel*>(QStringLiteral("lblScore"));
        Findings findings;

        findings.require(onField(board.figureX), "the figure off the field at ", board.figureX);
        findings.require(board.facing == kFacingLeft || board.facing == kFacingRight, "facing ", board.facing);
        for (const Symbol& symbol : board.symbols) {
            // A symbol must sit exactly on a column, that is, at a multiple of kCellSize within
            // the field.
            findings.require(onField(symbol.x) && symbol.x % kCellSize == 0, "a symbol off its column at ", symbol.x);
            findings.require(symbol.y <= kCaughtY, "a symbol below the field at ", symbol.y);
            findings.require(symbol.kind >= 0 && symbol.kind < kKinds, "symbol kind ", symbol.kind);
            // The digit range is checked only for digit symbols; other kinds may hold any digit
            // value.
            findings.require(!symbol.isDigit() || (symbol.digit >= 1 && symbol.digit <= kDigitMax), "digit ",
                             symbol.digit);
            findings.require(symbol.divisor >= 1 && symbol.divisor <= kMaxDivisor, "divisor ", symbol.divisor);
        }
        // Both food lists are walked through pointers, so the lists themselves are not copied.
        for (const auto* foods : {&board.foodA, &board.foodB}) {
            for (const FoodPiece& food : *foods) {
                findings.require(onField(food.x), "food off the field at ", food.x);
                // Frames run from kFirstFoodFrame up to but not including kFirstFoodFrame +
                // kFoodKinds.
                findings.require(food.frame >= kFirstFoodFrame && food.frame < kFirstFoodFrame + kFoodKinds,
                                 "food frame ", food.frame);
            }
        }
        const std::string& sequence = board.sequence;
        const std::string& remaining = board.remaining;
        // The letters left must be the tail of the sequence: for "abc", "bc" passes and "ab"
        // fails. The size test comes first so the compare offset cannot wrap below zero and throw.
        findings.require(remaining.size() <= sequence.size()
                             && sequence.compare(sequence.size() - remaining.size(), remaining.size(), remaining) == 0,
                         "letters left '", remaining, "' are not the end of the sequence '", sequence, "'");
        // The counter stays in 0 up to kFrameCounterWrap, exclusive.
        findings.require(board.frameCounter >= 0 && board.frameCounter < kFrameCounterWrap, "frame counter ",
                         board.frameCounter);
        findings.require(board.score >= 0, "score ", board.score);
        // The label must match the model's own score text exactly.
        findings.require(score->text().toStdString() == model.scoreLabel(), "the score shows ",
                         score->text().toStdString(), " for ", model.scoreLabel());
        // A paused or finished game must not run, and a running one needs the frame loop.
        findings.require(!model.paused() || (!model.running() && !loop.isRunning()), "paused but running");
        findings.require(!model.over() || !model.running(), "a finished game still running");
        findings.require(!model.running() || loop.isRunning(), "running without a frame loop");

        // Counts as reached only while running with the figure moved off its start column.
        noteReached(model.running(), board.figureX != kFigureStartX);
        return findings.text();
    }
};

TEST(GlyfoSoak, RandomInputKeepsTheFieldSoundAndTheWindowAnswering)
{
    // Seed 0x1998 must reach 2000 frame steps and end 3 games.
    expectArcadeSoak<GlyfoAdapter>("Glyfo", 0x1998, {{"frame steps", 2000}, {"games ended", 3}});
}

// The same seed over 1500 events must replay the same run.
TEST(GlyfoSoak, ASeedReplaysTheRunExactly) { expectReplay<GlyfoAdapter>(0x1998, 1500); }

} // namespace
