// Tumbla at its heaviest: the cost of one frame at Hard with every cell of the
// grid taken (rules and the court picture), and the pacing and CPU share of
// the real window playing at Hard. Run it on a display (X11 or Wayland): the
// offscreen platform's own repaints add stalls a desktop has not.
#include "BundledFonts.h"
#include "CourtPainter.h"
#include "GameWindowRun.h"
#include "Random.h"
#include "TumblaGame.h"
#include "frmTumbla.h"

#include <QApplication>
#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace vandrel;
using namespace vandrel::tumbla;
using Clock = std::chrono::steady_clock;

namespace {

void report(const char* name, std::vector<double>& v)
{
    std::sort(v.begin(), v.end());
    double sum = 0;
    for (double x : v)
        sum += x;
    std::printf("  %-34s mean %7.1f us   p99 %7.1f us\n", name, sum / double(v.size()), v[v.size() * 99 / 100]);
}

// Every cell taken: flowers, presents, bags and trail squares in turn.
void fillGrid(TumblaGame& game)
{
    for (int column = 0; column < kGridCells; ++column)
        for (int row = 0; row < kGridCells; ++row)
            game.editBoard().grid.set({column, row}, static_cast<Content>(1 + (column + 2 * row) % 4));
}

void benchFrame()
{
    ClockSeededRandom random(7);
    TumblaGame game(random, [](int) {});
    game.setSkill(2);
    const QImage emptyCourt = EmptyCourt();
    CourtPainter changes(emptyCourt, CourtSprites::shared());
    CourtPainter whole(emptyCourt, CourtSprites::shared());
    QImage picture;
    QImage wholePicture;

    const int frames = 2000;
    std::vector<double> rulesUs, changesUs, wholeUs;
    static constexpr int kKeys[] = {kKeyL, kKeyW, kKeyK, kKeyS};
    for (int frame = 0; frame < frames; ++frame) {
        if (!game.running()) {
            game.reset();
            fillGrid(game);
            game.setRunning(true);
        }
        // The figure pushes and walks where it can; the held key turns now and then.
        if (frame % 7 == 0) {
            for (int key : kKeys)
                game.keyUp(key);
            game.keyDown(kKeys[(frame / 7) % 4]);
        }
        const auto t0 = Clock::now();
        game.frame();
        const auto t1 = Clock::now();
        changes.composeChanges(picture, game.court());
        const auto t2 = Clock::now();
        whole.forget();
        whole.composeChanges(wholePicture, game.court());
        const auto t3 = Clock::now();
        rulesUs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        changesUs.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
        wholeUs.push_back(std::chrono::duration<double, std::micro>(t3 - t2).count());
    }
    std::vector<double> total(rulesUs.size());
    for (std::size_t i = 0; i < total.size(); ++i)
        total[i] = rulesUs[i] + changesUs[i];
    std::printf("One frame at Hard with all 441 cells taken (%d frames):\n", frames);
    report("rules", rulesUs);
    report("court picture, changed cells", changesUs);
    report("rules + picture", total);
    report("(whole court redrawn, for scale)", wholeUs);
}

void benchWindow(double seconds)
{
    // A tireless player: the figure is under every square before it reaches the
    // ground, so the game never ends and every square is caught.
    int frameTimeMs = 0;
    int score = 0;
    const GameWindowRun run = playAtHard<frmTumbla>(
        2, seconds,
        [](frmTumbla& window) {
            TumblaBoard& board = window.game().editBoard();
            if (board.falling.row >= kLastCell - 1)
                board.figure = {board.falling.column, kLastCell};
        },
        [&](frmTumbla& window) {
            frameTimeMs = window.game().frameTimeMs();
            score = window.game().score();
        });
    const auto& starts = run.frameStarts;
    const double cpu = run.cpuSeconds;
    const double wall = run.wallSeconds;

    std::vector<double> errors;
    for (std::size_t i = 1; i < starts.size(); ++i)
        errors.push_back(
            std::abs(std::chrono::duration<double, std::milli>(starts[i] - starts[i - 1]).count() - frameTimeMs));
    std::sort(errors.begin(), errors.end());
    std::printf("The window playing at Hard for %.1f s (%zu frames of %d ms, %d squares caught), on the %s platform:\n",
                wall, starts.size(), frameTimeMs, score, qPrintable(QGuiApplication::platformName()));
    if (!errors.empty())
        std::printf("  frame period error                 p50 %.3f ms   p99 %.3f ms   max %.3f ms\n",
                    errors[errors.size() / 2], errors[errors.size() * 99 / 100], errors.back());
    std::printf("  CPU                                %.1f %% of one core\n", 100.0 * cpu / wall);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    registerBundledFonts();
    const double seconds = argc > 1 ? std::atof(argv[1]) : 15.0;
    benchFrame();
    benchWindow(seconds);
    return 0;
}
