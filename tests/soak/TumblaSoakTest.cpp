/*
 * Soak-tests the Tumbla window by plugging its model checks into the shared arcade adapter. The
 * driver calls gameRunning and gameOver to tell play from its end, and calls brokenInvariant after
 * its events. brokenInvariant checks the court, the grid codes, the period counter, the score
 * label and the paused label against the model and the frame loop. It then passes what it saw to
 * noteReached. One test runs a full clean soak; the other replays a short run from one seed.
 */
#include "ArcadeAdapter.h"
#include "FrameLoop.h"
#include "frmTumbla.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace vandrel;
using namespace vandrel::soak;
using namespace vandrel::tumbla;

namespace {

class TumblaAdapter final : public ArcadeAdapter<frmTumbla> {
public:
    explicit TumblaAdapter(std::uint64_t seed)
        : ArcadeAdapter(2, seed, [](Random& random) { return new frmTumbla(&random); })
    {
    }

    bool gameRunning() override { return game().game().running(); }
    // The square on the ground stops the game; a pause shows "Paused", a game not begun offers to start.
    bool gameOver() override
    {
        frmTumbla& window = game();
        // A stopped game alone is not the end: the hidden pause label rules out a pause, and the
        // caption rules out a game not yet begun.
        return !window.game().running() && window.findChild<QLabel*>(QStringLiteral("lblPaused"))->isHidden()
               && window.findChild<ctrl_SkinableButton*>(QStringLiteral("cmdNewg"))->Caption()
                      == QStringLiteral("New Game");
    }

    std::string brokenInvariant() override
    {
        frmTumbla& window = game();
        const TumblaGame& model = window.game();
        const FrameLoop& loop = window.frameLoop();
        const auto* paused = window.findChild<QLabel*>(QStringLiteral("lblPaused"));
        const auto* score = window.findChild<QLabel*>(QStringLiteral("lblScore"));
        Findings findings;

        findings.require(onCourt(model.figure()), "the figure off the court at ", model.figure().column, ",",
                         model.figure().row);
        findings.require(onCourt(model.previousCell()), "the figure's last cell off the court");
        findings.require(model.facing() == kFacingLeft || model.facing() == kFacingRight, "facing ", model.facing());
        const Cell falling = model.fallingSquare();
        // One row below the last is the ground.
        findings.require(falling.column >= 0 && falling.column < kGridCells && falling.row >= 0
                             && falling.row <= kGridCells,
                         "the falling square at ", falling.column, ",", falling.row);
        for (int column = 0; column < kGridCells; ++column) {
            for (int row = 0; row < kGridCells; ++row) {
                // The raw code is compared as an int, so any stored value outside Empty through
                // Bag is caught.
                const auto code = int(model.at({column, row}));
                findings.require(code >= int(Content::Empty) && code <= int(Content::Bag), "grid code ", code,
                                 " at ", column, ",", row);
            }
        }
        // The counter stays below framesPerRow: with four frames a row it runs 0 to 3.
        findings.require(model.periodCounter() >= 0 && model.periodCounter() < model.framesPerRow(),
                         "period counter ", model.periodCounter());
        findings.require(model.score() >= 0, "score ", model.score());
        findings.require(score->text() == QString::number(model.score()), "the score shows ",
                         score->text().toStdString(), " for ", model.score());
        // A visible pause label demands that both the model and its frame loop have stopped.
        findings.require(paused->isHidden() || (!model.running() && !loop.isRunning()), "paused but running");
        // Only one direction is required: the loop may still run while the game has stopped.
        findings.require(!model.running() || loop.isRunning(), "running without a frame loop");

        noteReached(model.running(), model.figure() != kFigureStart);
        return findings.text();
    }
};

TEST(TumblaSoak, RandomInputKeepsTheCourtSoundAndTheWindowAnswering)
{
    expectArcadeSoak<TumblaAdapter>("Tumbla", 0x2006, {{"frame steps", 2000}, {"games ended", 3}});
}

// Two fresh adapters each run 1500 events from seed 0x2006 and must match in trace, reach and
// events by kind.
TEST(TumblaSoak, ASeedReplaysTheRunExactly) { expectReplay<TumblaAdapter>(0x2006, 1500); }

} // namespace
