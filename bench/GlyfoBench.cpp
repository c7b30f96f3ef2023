// Glyfo at its heaviest: one frame at Hard with all 96 objects on the field (rules and
// the 480 x 480 picture), and the pacing and CPU share of the real window playing at
// Hard, beside the spinning wait the pack began with. Run it on a display (X11 or
// Wayland): the offscreen platform's own repaints add stalls a desktop has not.
#include "GameBench.h"
#include "GameWindowRun.h"
#include "GlyfoGame.h"
#include "GlyfoPictures.h"
#include "GlyfoPlayfieldComposer.h"
#include "PacingReference.h"
#include "Random.h"
#include "SharedPictures.h"
#include "frmGlyfo.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <vector>

using namespace vandrel;
using namespace vandrel::glyfo;
using pacing::Clock;

namespace {

constexpr TimingColumns kColumns{.median = true};

void benchFrame()
{
    ClockSeededRandom random(7);
    GlyfoGame game(random, nullptr);
    game.setSkill(2);
    game.load();
    game.pressNewGame();
    // Every object in sight, high enough that none reaches the figure during the run.
    const int frames = 300;
    GlyfoBoard& board = game.editBoard();
    for (std::size_t i = 0; i < board.symbols.size(); ++i) {
        board.symbols[i].y = random.below(kFigureY - frames - 20);
        board.foodA[i].y = random.below(kFigureY - frames - 20);
        board.foodB[i].y = random.below(kFigureY - frames - 20);
    }
    GlyfoPlayfieldComposer composer(BuildPlayfieldBackground(Pictures().picSky, Pictures().picGround));
    QImage picture;
    composer.composeAll(picture, game);

    std::vector<double> pictureUs, rulesUs;
    const double cpu0 = threadCpuSeconds();
    for (int frame = 0; frame < frames; ++frame) {
        const auto t0 = Clock::now();
        composer.compose(picture, game);
        const auto t1 = Clock::now();
        game.frame();
        const auto t2 = Clock::now();
        pictureUs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        rulesUs.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    }
    const double cpuPerFrameUs = (threadCpuSeconds() - cpu0) * 1e6 / frames;
    if (game.over())
        std::printf("  (the game ended during the run: the figures are too low)\n");
    std::printf("One frame at Hard, %zu objects on the field (%d frames):\n", 3 * board.symbols.size(), frames);
    std::vector<double> total(rulesUs.size());
    for (std::size_t i = 0; i < total.size(); ++i)
        total[i] = rulesUs[i] + pictureUs[i];
    printMicroseconds("rules", rulesUs, kColumns);
    printMicroseconds("480 x 480 picture", pictureUs, kColumns);
    printMicroseconds("rules + picture", total, kColumns);
    // On a busy machine the wall times include time other processes had the core.
    std::printf("  %-28s mean %7.1f us\n", "rules + picture, CPU time", cpuPerFrameUs);
}

// Food about to reach the figure steps aside, so the game plays on for the whole run.
void keepFoodOffTheFigure(GlyfoGame& game)
{
    GlyfoBoard& board = game.editBoard();
    for (auto* foods : {&board.foodA, &board.foodB})
        for (FoodPiece& food : *foods)
            if (food.x == board.figureX && food.y > 400)
                food.x = (food.x + 2 * kCellSize) % kFieldPixels;
}

void benchWindow(double seconds)
{
    bool ended = false;
    const GameWindowRun run = playAtHard<frmGlyfo>(
        1, seconds, [](frmGlyfo& window) { keepFoodOffTheFigure(window.game()); },
        [&](frmGlyfo& window) { ended = window.game().over(); }, "Glyfo");
    std::printf("The window playing at Hard for %.1f s (%zu frames of %d ms), on the %s platform%s:\n", run.wallSeconds,
                run.frameStarts.size(), kFrameTimeMs, qPrintable(QGuiApplication::platformName()),
                ended ? " - the game ended early" : "");
    const auto print = [](const char* name, const pacing::Figures& f) {
        std::printf("  %-22s period error p50 %.3f ms   p99 %.3f ms   max %.3f ms   CPU %5.1f %% of one core\n", name,
                    f.p50ErrorMs, f.p99ErrorMs, f.maxErrorMs, 100.0 * f.cpuShare);
    };
    print("Glyfo window", pacing::measure(run.frameStarts, kFrameTimeMs, run.cpuSeconds, run.wallSeconds));
    std::fflush(stdout);
    print("spinning wait (ref.)", pacing::runSpinningWait(kFrameTimeMs, int(run.frameStarts.size())));
}

} // namespace

int main(int argc, char** argv) { return runGameBench(argc, argv, {benchFrame}, benchWindow); }
