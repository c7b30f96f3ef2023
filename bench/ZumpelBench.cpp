// Zumpel at its heaviest: the cost of one sub-step at Hard with 70 foods and
// every cell burning (rules and the 480 x 480 picture), and the pacing and CPU
// share of the real window playing at Hard. Run it on a display (X11 or
// Wayland): the offscreen platform's own repaints add stalls a desktop has not.
#include "GameBench.h"
#include "GameWindowRun.h"
#include "PacingReference.h"
#include "Random.h"
#include "ZumpelGame.h"
#include "ZumpelPlayfieldComposer.h"
#include "frmZumpel.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <vector>

using namespace vandrel;
using namespace vandrel::zumpel;
using Clock = std::chrono::steady_clock;

namespace {

// One sub-step as the window makes it: the first begins the frame, the last ends it.
void subStep(ZumpelGame& game, int n)
{
    if (n == 0)
        game.beginFrame();
    game.moveSubStep(n);
    if (n == kSubSteps - 1)
        game.endFrame();
}

void benchSubStep()
{
    ClockSeededRandom random(7);
    ZumpelGame game(random, [] { return 0.0; }, [](int) {});
    game.setSkill(2);
    game.setPenguinEnabled(true);
    game.startRun();
    ZumpelBoard& board = game.editBoard();
    for (int column = 0; column < kGridCells; ++column)
        for (int row = 0; row < kGridCells; ++row)
            board.fire.set({column, row}, 1000000); // never burns out during the run
    QImage field(480, 480, QImage::Format_RGB32);
    field.fill(QColor(192, 255, 255));
    QImage backBuffer(480, 480, QImage::Format_RGB32);
    ZumpelPlayfieldComposer composer(field);

    const int frames = 300;
    std::vector<double> modelUs, pictureUs;
    for (int frame = 0; frame < frames; ++frame) {
        for (int n = 0; n < kSubSteps; ++n) {
            const auto t0 = Clock::now();
            subStep(game, n);
            const auto t1 = Clock::now();
            composer.compose(backBuffer, game);
            const auto t2 = Clock::now();
            modelUs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            pictureUs.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
        }
        game.setRunning(true);
    }
    std::printf("One sub-step at Hard, 70 foods, all 900 cells burning (%d sub-steps):\n", frames * kSubSteps);
    printMicroseconds("rules", modelUs);
    printMicroseconds("480 x 480 picture", pictureUs);
    std::vector<double> total(modelUs.size());
    for (std::size_t i = 0; i < total.size(); ++i)
        total[i] = modelUs[i] + pictureUs[i];
    printMicroseconds("rules + picture", total);
}

// What a step of the window costs for its picture: only the places that
// changed redrawn, foods free to move (no fire holds them).
void benchChanges()
{
    ClockSeededRandom random(7);
    ZumpelGame game(random, [] { return 0.0; }, [](int) {});
    game.setSkill(2);
    game.setPenguinEnabled(true);
    game.startRun();
    QImage field(480, 480, QImage::Format_RGB32);
    field.fill(QColor(192, 255, 255));
    QImage picture(480, 480, QImage::Format_RGB32);
    ZumpelPlayfieldComposer composer(field);
    composer.composeChanges(picture, game);

    const int frames = 300;
    std::vector<double> us;
    std::size_t places = 0;
    for (int frame = 0; frame < frames && game.running(); ++frame) {
        for (int n = 0; n < kSubSteps; ++n) {
            subStep(game, n);
            const auto t0 = Clock::now();
            places += composer.composeChanges(picture, game).size();
            us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        }
    }
    std::printf("Changes only, foods moving (%zu sub-steps, %.1f places each):\n", us.size(),
                double(places) / double(us.size()));
    printMicroseconds("picture", us);
}

void benchWindow(double seconds)
{
    int stepTimeMs = 0;
    const GameWindowRun run = playAtHard<frmZumpel>(
        0, seconds, {}, [&](frmZumpel& window) { stepTimeMs = window.game().stepTimeMs(); }, "Zumpel");
    const double period = double(FrameLoop::stepOffsetMs(stepTimeMs, kSubSteps));
    const pacing::Figures figures = pacing::measure(run.frameStarts, period, run.cpuSeconds, run.wallSeconds);
    std::printf("The window playing at Hard for %.1f s (%zu frames of %.0f ms, 16 sub-steps each), on the %s platform:\n",
                run.wallSeconds, run.frameStarts.size(), period, qPrintable(QGuiApplication::platformName()));
    pacing::printWindowFigures(figures, 28);
}

} // namespace

int main(int argc, char** argv) { return runGameBench(argc, argv, {benchSubStep, benchChanges}, benchWindow); }
