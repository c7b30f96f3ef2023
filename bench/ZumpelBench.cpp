// Zumpel at its heaviest: the cost of one sub-step at Hard with 70 foods and
// every cell burning (rules and the 480 x 480 picture), and the pacing and CPU
// share of the real window playing at Hard. Run it on a display (X11 or
// Wayland): the offscreen platform's own repaints add stalls a desktop has not.
#include "BundledFonts.h"
#include "GameWindowRun.h"
#include "PacingReference.h"
#include "Random.h"
#include "ZumpelGame.h"
#include "ZumpelPlayfieldComposer.h"
#include "frmZumpel.h"

#include <QApplication>
#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace vandrel;
using namespace vandrel::zumpel;
using Clock = std::chrono::steady_clock;

namespace {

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
            if (n == 0)
                game.beginFrame();
            game.moveSubStep(n);
            if (n == kSubSteps - 1)
                game.endFrame();
            const auto t1 = Clock::now();
            composer.compose(backBuffer, game);
            const auto t2 = Clock::now();
            modelUs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            pictureUs.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
        }
        game.setRunning(true);
    }
    auto report = [](const char* name, std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        double sum = 0;
        for (double x : v)
            sum += x;
        std::printf("  %-28s mean %7.1f us   p99 %7.1f us\n", name, sum / double(v.size()), v[v.size() * 99 / 100]);
    };
    std::printf("One sub-step at Hard, 70 foods, all 900 cells burning (%d sub-steps):\n", frames * kSubSteps);
    report("rules", modelUs);
    report("480 x 480 picture", pictureUs);
    std::vector<double> total(modelUs.size());
    for (std::size_t i = 0; i < total.size(); ++i)
        total[i] = modelUs[i] + pictureUs[i];
    report("rules + picture", total);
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
            if (n == 0)
                game.beginFrame();
            game.moveSubStep(n);
            if (n == kSubSteps - 1)
                game.endFrame();
            const auto t0 = Clock::now();
            places += composer.composeChanges(picture, game).size();
            us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        }
    }
    std::sort(us.begin(), us.end());
    double sum = 0;
    for (double x : us)
        sum += x;
    std::printf("Changes only, foods moving (%zu sub-steps, %.1f places each):\n", us.size(),
                double(places) / double(us.size()));
    std::printf("  %-28s mean %7.1f us   p99 %7.1f us\n", "picture", sum / double(us.size()), us[us.size() * 99 / 100]);
}

void benchWindow(double seconds)
{
    int stepTimeMs = 0;
    const GameWindowRun run = playAtHard<frmZumpel>(0, seconds, {}, [&](frmZumpel& window) {
        stepTimeMs = window.game().stepTimeMs();
    });
    const double period = double(FrameLoop::stepOffsetMs(stepTimeMs, kSubSteps));
    const pacing::Figures figures = pacing::measure(run.frameStarts, period, run.cpuSeconds, run.wallSeconds);
    std::printf("The window playing at Hard for %.1f s (%zu frames of %.0f ms, 16 sub-steps each), on the %s platform:\n",
                run.wallSeconds, run.frameStarts.size(), period, qPrintable(QGuiApplication::platformName()));
    std::printf("  frame period error           p50 %.3f ms   p99 %.3f ms   max %.3f ms\n", figures.p50ErrorMs,
                figures.p99ErrorMs, figures.maxErrorMs);
    std::printf("  CPU                          %.1f %% of one core\n", 100.0 * figures.cpuShare);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    registerBundledFonts();
    const double seconds = argc > 1 ? std::atof(argv[1]) : 15.0;
    benchSubStep();
    benchChanges();
    benchWindow(seconds);
    return 0;
}
