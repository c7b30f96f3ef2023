// Glyfo at its heaviest: one frame at Hard with all 96 objects on the field (rules and
// the 480 x 480 picture), and the pacing and CPU share of the real window playing at
// Hard, beside the spinning wait the pack began with. Run it on a display (X11 or
// Wayland): the offscreen platform's own repaints add stalls a desktop has not.
#include "AppGlobals.h"
#include "BundledFonts.h"
#include "CpuTime.h"
#include "GlyfoGame.h"
#include "GlyfoPlayfield.h"
#include "LauncherSettings.h"
#include "PacingReference.h"
#include "Random.h"
#include "SharedPictures.h"
#include "ctrl_SkinableButton.h"
#include "frmGlyfo.h"
#include "frmVandrel.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace vandrel;
using namespace vandrel::glyfo;
using pacing::Clock;

namespace {

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void report(const char* name, std::vector<double>& v)
{
    std::sort(v.begin(), v.end());
    double sum = 0;
    for (double x : v)
        sum += x;
    std::printf("  %-28s mean %7.1f us   p50 %7.1f us   p99 %7.1f us\n", name, sum / double(v.size()), v[v.size() / 2],
                v[v.size() * 99 / 100]);
}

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
    PlayfieldComposer composer(BuildPlayfieldBackground(Pictures().picSky, Pictures().picGround));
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
    report("rules", rulesUs);
    report("480 x 480 picture", pictureUs);
    report("rules + picture", total);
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
    QTemporaryDir settingsDir;
    frmVandrel launcher(std::make_unique<LauncherSettings>(settingsDir.filePath(QStringLiteral("bench.conf"))));
    launcher.chooseSkill(2);
    if (launcher.fullScreenChecked())
        launcher.toggleFullScreen();
    RunningGame = 1;
    // Quitting closes the window, which deletes itself; the pointer notices.
    QPointer<frmGlyfo> window = new frmGlyfo;
    window->load();
    window->show();

    std::vector<Clock::time_point> starts;
    QObject::connect(&window->frameLoop(), &FrameLoop::frameStarted, [&] {
        starts.push_back(Clock::now());
        keepFoodOffTheFigure(window->game());
    });
    double cpu0 = 0;
    Clock::time_point wall0;
    QTimer::singleShot(300, [&] {
        cpu0 = cpuSeconds();
        wall0 = Clock::now();
        window->findChild<ctrl_SkinableButton*>(QStringLiteral("cmdNewg"))->click();
    });
    bool ended = false;
    QTimer::singleShot(300 + int(seconds * 1000), [&] {
        ended = window->game().over();
        QApplication::quit();
    });
    QApplication::exec();
    const double cpu = cpuSeconds() - cpu0;
    const double wall = std::chrono::duration<double>(Clock::now() - wall0).count();

    const pacing::Figures window11 = pacing::measure(starts, kFrameTimeMs, cpu, wall);
    std::printf("The window playing at Hard for %.1f s (%zu frames of %d ms), on the %s platform%s:\n", wall,
                starts.size(), kFrameTimeMs, qPrintable(QGuiApplication::platformName()),
                ended ? " - the game ended early" : "");
    const auto print = [](const char* name, const pacing::Figures& f) {
        std::printf("  %-22s period error p50 %.3f ms   p99 %.3f ms   max %.3f ms   CPU %5.1f %% of one core\n", name,
                    f.p50ErrorMs, f.p99ErrorMs, f.maxErrorMs, 100.0 * f.cpuShare);
    };
    print("Glyfo window", window11);
    std::fflush(stdout);
    print("spinning wait (ref.)", pacing::runSpinningWait(kFrameTimeMs, int(starts.size())));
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
