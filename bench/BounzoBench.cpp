// Bounzo: the cost of one frame (the computer's decision, the rules and the
// court's picture drawn where it changed) over whole games, and the pacing
// and CPU share of the real window playing. Run it on a display (X11 or
// Wayland): the offscreen platform's own repaints add stalls a desktop has not.
//
//   bounzo_bench [seconds of play in the window, default 15]
#include "AppGlobals.h"
#include "BounzoGame.h"
#include "CourtComposer.h"
#include "CpuTime.h"
#include "GameBench.h"
#include "LauncherSettings.h"
#include "PacingReference.h"
#include "Random.h"
#include "SharedPictures.h"
#include "ctrl_SkinableButton.h"
#include "frmBounzo.h"
#include "frmVandrel.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace vandrel;
using namespace vandrel::bounzo;
using Clock = std::chrono::steady_clock;

namespace {

constexpr TimingColumns kColumns{.worst = true};

// Keeps a rally going: the player's paddle goes under its grey ball.
void steer(BounzoGame& game)
{
    for (int key : {kKeyK, kKeyL, kKeyW, kKeyS})
        game.keyUp(key);
    const Ball& ball = game.ball();
    const Paddle& paddle = game.player();
    if (ball.colour != BallColour::Grey)
        return;
    if (paddle.x + 12 < ball.x - 4)
        game.keyDown(kKeyL);
    else if (paddle.x + 12 > ball.x + 4)
        game.keyDown(kKeyK);
    if (paddle.y < 280)
        game.keyDown(kKeyS);
}

void benchFrame()
{
    ClockSeededRandom random(2003);
    BounzoGame game(random, nullptr);
    game.setSkill(2);
    CourtComposer composer;
    composer.setCourt(Pictures().picBounzoBck);
    QImage picture;
    game.newGame();
    composer.drawServe(picture, game);

    const int frames = 20000;
    std::vector<double> rulesUs, pictureUs, totalUs;
    for (int frame = 0; frame < frames; ++frame) {
        if (!game.running()) {
            if (game.over())
                game.newGame();
            game.continuePlay();
            composer.drawServe(picture, game);
        }
        steer(game);
        const auto t0 = Clock::now();
        game.frame();
        const auto t1 = Clock::now();
        if (game.won())
            composer.drawWinFires(picture, game);
        else
            composer.drawFrame(picture, game);
        const auto t2 = Clock::now();
        rulesUs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        pictureUs.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
        totalUs.push_back(std::chrono::duration<double, std::micro>(t2 - t0).count());
    }
    std::printf("One frame at Hard over whole games (%d frames):\n", frames);
    printMicroseconds("computer and rules", rulesUs, kColumns);
    printMicroseconds("court drawn where it changed", pictureUs, kColumns);
    printMicroseconds("one frame", totalUs, kColumns);
}

void benchWindow(double seconds)
{
    QTemporaryDir settingsDir;
    frmVandrel launcher(std::make_unique<LauncherSettings>(settingsDir.filePath(QStringLiteral("bench.conf"))));
    launcher.chooseSkill(2);
    if (launcher.fullScreenChecked() != benchScreen().fullScreen)
        launcher.toggleFullScreen();
    RunningGame = 3;
    // Quitting closes the window, which deletes itself; the pointer notices.
    QPointer<frmBounzo> window = new frmBounzo;
    window->load();
    window->show();
    auto* cont = window->findChild<ctrl_SkinableButton*>(QStringLiteral("cmdCont"));
    auto* newGame = window->findChild<ctrl_SkinableButton*>(QStringLiteral("cmdNewg"));

    // Frame starts, one list per run of the loop: the wait for Continue is no frame period.
    std::vector<std::vector<Clock::time_point>> runs;
    QObject::connect(&window->frameLoop(), &FrameLoop::frameStarted, [&] {
        runs.back().push_back(Clock::now());
        steer(window->game());
    });
    // Serves again whenever the ball has dropped, and starts anew when a game is over.
    QTimer keepPlaying;
    QObject::connect(&keepPlaying, &QTimer::timeout, [&] {
        if (!window || window->frameLoop().isRunning())
            return;
        if (cont->isHidden())
            newGame->click();
        runs.emplace_back();
        cont->click();
    });
    ScreenRecorder screen(window, window->frameLoop());
    double cpu0 = 0;
    Clock::time_point wall0;
    QTimer::singleShot(300, [&] {
        cpu0 = cpuSeconds();
        wall0 = Clock::now();
        keepPlaying.start(20);
    });
    QTimer::singleShot(1300, [&] { screen.begin(); });
    QTimer::singleShot(300 + int(std::max(seconds, 1.5) * 1000), [&] {
        screen.end();
        QApplication::quit();
    });
    QApplication::exec();
    const double cpu = cpuSeconds() - cpu0;
    const double wall = std::chrono::duration<double>(Clock::now() - wall0).count();

    std::vector<double> errors;
    std::size_t frames = 0;
    for (const auto& starts : runs) {
        frames += starts.size();
        const std::vector<double> serve = pacing::periodErrors(starts, kFrameMs);
        errors.insert(errors.end(), serve.begin(), serve.end());
    }
    std::printf("The window playing at Hard for %.1f s (%zu frames of %d ms in %zu serves), on the %s platform:\n",
                wall, frames, kFrameMs, runs.size(), qPrintable(QGuiApplication::platformName()));
    pacing::printWindowFigures(pacing::figuresOf(std::move(errors), cpu, wall), 28);
    screen.print("Bounzo");
}

} // namespace

int main(int argc, char** argv) { return runGameBench(argc, argv, {benchFrame}, benchWindow); }
