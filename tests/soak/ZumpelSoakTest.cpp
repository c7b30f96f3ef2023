/*
 * Soak-tests the Zumpel window through the shared arcade adapter, where a game ends only when it
 * is won. brokenInvariant checks the foods, the figure, the penguin and the fire grid for bounds
 * and counts. Between frames it also requires pieces to sit on grid cells, while mid-frame they
 * may stand between cells. It then checks that the won, paused and running states agree with the
 * frame loop and the start button. It checks that the clock label keeps its format, and records
 * whether any food has been caught. One test soaks the window cleanly; the other replays a seed.
 */
#include "ArcadeAdapter.h"
#include "FrameLoop.h"
#include "frmZumpel.h"

#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace vandrel;
using namespace vandrel::soak;
using namespace vandrel::zumpel;

namespace {

// Both bounds are inclusive, so a coordinate equal to kMaxPosition still counts as on the field.
bool onField(Position p) { return p.x >= 0 && p.x <= kMaxPosition && p.y >= 0 && p.y <= kMaxPosition; }
// Both coordinates must be multiples of kCellSize: with a size of 16, (32,48) passes and (33,48)
// fails.
bool onGrid(Position p) { return p.x % kCellSize == 0 && p.y % kCellSize == 0; }

class ZumpelAdapter final : public ArcadeAdapter<frmZumpel> {
public:
    explicit ZumpelAdapter(std::uint64_t seed)
        : ArcadeAdapter(0, seed, [](Random& random) { return new frmZumpel(&random); })
    {
    }

    bool gameRunning() override { return game().game().running(); }
    bool gameOver() override { return game().game().won(); }

    std::string brokenInvariant() override
    {
        frmZumpel& window = game();
        const ZumpelGame& model = window.game();
        const FrameLoop& loop = window.frameLoop();
        const auto* paused = window.findChild<QLabel*>(QStringLiteral("lblPaused"));
        const auto* time = window.findChild<QLabel*>(QStringLiteral("lblTime"));
        auto* start = window.findChild<ctrl_SkinableButton*>(QStringLiteral("cmdNewg"));
        Findings findings;

        findings.require(model.foodCount() == model.constants().foodCount, "food count ", model.foodCount());
        int caught = 0;
        // Between frames every piece stands on a cell; inside one, on its way.
        const bool betweenFrames = !loop.isRunning() || loop.nextStep() == 0;
        for (const Food& food : model.foods()) {
            // Caught foods are counted here to compare with the model's own caughtCount below.
            caught += food.caught ? 1 : 0;
            findings.require(onField(food.position), "a food off the field at ", food.position.x, ",", food.position.y);
            findings.require(food.kind >= kFirstFoodKind && food.kind < kFirstFoodKind + kFoodKinds, "food kind ",
                             food.kind);
            findings.require(!betweenFrames || onGrid(food.position), "a food off the grid between frames");
        }
        findings.require(caught == model.caughtCount(), "caught count ", model.caughtCount(), " but ", caught,
                         " foods caught");
        findings.require(onField(model.figure()), "the figure off the field");
        findings.require(!betweenFrames || onGrid(model.figure()), "the figure off the grid between frames");
        // The penguin's position is checked only when it is enabled.
        if (model.penguinEnabled())
            findings.require(onField(model.penguin().position), "the penguin off the field");
        for (int column = 0; column < kGridCells; ++column) {
            for (int row = 0; row < kGridCells; ++row) {
                const int strength = model.fire().strength({column, row});
                findings.require(strength >= 0 && strength <= model.constants().fireStrength, "fire strength ",
                                 strength, " at ", column, ",", row);
            }
        }

        findings.require(!model.won() || !model.running(), "a won game still running");
        findings.require(!model.won() || !paused->isVisible(), "a won game shown as paused");
        findings.require(!paused->isVisible() || !model.running(), "paused but running");
        findings.require(!paused->isVisible() || !loop.isRunning(), "paused but the frame loop runs");
        findings.require(!model.running() || loop.isRunning(), "running without a frame loop");
        // A stopped game may leave the loop running only partway through a frame, never about to
        // start a fresh one.
        findings.require(model.running() || !loop.isRunning() || loop.nextStep() != 0,
                         "the frame loop went on into a frame of a stopped game");
        findings.require(start->Caption() != QStringLiteral("Start the Game") || !model.running(),
                         "running while the button offers to start");
        // The pattern is compiled once, static across calls; text such as "0:5:07" matches, while
        // "5:07" fails.
        static const QRegularExpression clock(QStringLiteral("^\\d+:\\d{1,2}:\\d{1,2}$"));
        findings.require(clock.match(time->text()).hasMatch(), "clock shows ", time->text().toStdString());

        noteReached(model.running(), model.figure() != Position{kFigureStartX, kFigureStartY});
        // This flag only ever turns on, so it records a catch seen at any check of the run.
        if (model.caughtCount() > 0)
            sawCatch_ = true;
        return findings.text();
    }

    // Public and never reset by the adapter, so it still holds after the run for a test to read.
    bool sawCatch_ = false;
};

TEST(ZumpelSoak, RandomInputKeepsTheModelSoundAndTheWindowAnswering)
{
    expectArcadeSoak<ZumpelAdapter>("Zumpel", 0x2007, kArcadeMinimum);
}

// Replays seed 0x2007 for 1500 events in two fresh adapters and expects identical traces.
TEST(ZumpelSoak, ASeedReplaysTheRunExactly) { expectReplay<ZumpelAdapter>(0x2007, 1500); }

} // namespace
