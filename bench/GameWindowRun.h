#pragma once

// Plays a game's real window at Hard, windowed, as the launcher starts it, and records
// when each of its frames began: the pacing and CPU share of a game as it is played.
#include "AppGlobals.h"
#include "CpuTime.h"
#include "FrameLoop.h"
#include "LauncherSettings.h"
#include "ScreenFigures.h"
#include "ctrl_SkinableButton.h"
#include "frmVandrel.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

struct GameWindowRun {
    std::vector<std::chrono::steady_clock::time_point> frameStarts;
    double cpuSeconds = 0;
    double wallSeconds = 0;
};

// Shows the window (full screen when the command line asks), presses its
// cmdNewg 300 ms later and plays for `seconds`; eachFrame runs as every frame
// begins, atEnd just before the program quits. The screen figures of the
// second after the start on are printed under the game's name.
template <typename Window>
GameWindowRun playAtHard(int gameIndex, double seconds, const std::function<void(Window&)>& eachFrame = {},
                         const std::function<void(Window&)>& atEnd = {}, const char* game = "game")
{
    using Clock = std::chrono::steady_clock;
    QTemporaryDir settingsDir;
    vandrel::frmVandrel launcher(
        std::make_unique<vandrel::LauncherSettings>(settingsDir.filePath(QStringLiteral("bench.conf"))));
    launcher.chooseSkill(2);
    if (launcher.fullScreenChecked() != benchScreen().fullScreen)
        launcher.toggleFullScreen();
    vandrel::RunningGame = short(gameIndex);
    // Quitting closes the window, which deletes itself; the pointer notices.
    QPointer<Window> window = new Window;
    window->load();
    window->show();

    GameWindowRun run;
    QObject::connect(&window->frameLoop(), &vandrel::FrameLoop::frameStarted, [&] {
        run.frameStarts.push_back(Clock::now());
        if (eachFrame)
            eachFrame(*window);
    });
    ScreenRecorder screen(window, window->frameLoop());
    double cpu0 = 0;
    Clock::time_point wall0;
    QTimer::singleShot(300, [&] {
        cpu0 = cpuSeconds();
        wall0 = Clock::now();
        window->template findChild<vandrel::ctrl_SkinableButton*>(QStringLiteral("cmdNewg"))->click();
    });
    // The screen figures leave out the start: the first paints of a new game are whole.
    QTimer::singleShot(1300, [&] { screen.begin(); });
    QTimer::singleShot(300 + int(std::max(seconds, 1.5) * 1000), [&] {
        screen.end();
        if (atEnd)
            atEnd(*window);
        QApplication::quit();
    });
    QApplication::exec();
    run.cpuSeconds = cpuSeconds() - cpu0;
    run.wallSeconds = std::chrono::duration<double>(Clock::now() - wall0).count();
    screen.print(game);
    return run;
}
