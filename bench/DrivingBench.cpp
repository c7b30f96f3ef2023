// Driving at its fastest: the cost of one frame in gear 4 (rules and drawing),
// above all of the frames that generate a segment, and the pacing, CPU share
// and paints per second of the real window driving in gear 4 (3 ms frames).
// Run it on a display (X11 or Wayland): the offscreen platform's own repaints
// add stalls a desktop has not.
#include "AppGlobals.h"
#include "CpuTime.h"
#include "DrivingGame.h"
#include "FrameLoop.h"
#include "GameBench.h"
#include "LauncherSettings.h"
#include "PacingReference.h"
#include "PictureBox.h"
#include "Random.h"
#include "RoadPainter.h"
#include "ScreenFigures.h"
#include "Surfaces.h"
#include "ctrl_SkinableButton.h"
#include "frmDriving.h"
#include "frmVandrel.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace vandrel;
using namespace vandrel::driving;
using Clock = std::chrono::steady_clock;

namespace {

// Keeps the car in the middle lane of its row at full speed and undamaged, so a
// run never leaves the road or ends.
void autopilot(DrivingGame& game)
{
    DrivingState& st = game.editState();
    st.CarX = columnX(st.RoadCol[std::size_t(st.CarRow)] + 3);
    st.CarSpeed = 16;
    st.Damage = 0;
}

constexpr TimingColumns kColumns{.labelWidth = 34, .numberWidth = 6, .median = true};

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void benchFrame()
{
    ClockSeededRandom random(7);
    DrivingGame game(random, {});
    RoadPainter painter;
    QImage view = MakeSurface(kScreenWidth, kScreenHeight);
    game.newGame();
    game.start();

    // Ordinary frames: the road scrolls, the whole view is copied and the car drawn.
    const int frames = 20000;
    std::vector<double> rulesUs, drawingUs, totalUs;
    for (int frame = 0; frame < frames; ++frame) {
        autopilot(game);
        const auto t0 = Clock::now();
        const bool draw = game.frame();
        const auto t1 = Clock::now();
        if (draw)
            painter.drawChanges(view, game.state());
        const auto t2 = Clock::now();
        rulesUs.push_back(microseconds(t1 - t0));
        drawingUs.push_back(microseconds(t2 - t1));
        totalUs.push_back(microseconds(t2 - t0));
    }
    std::printf("One frame in gear 4 (%d frames):\n", frames);
    printMicroseconds("rules", rulesUs, kColumns);
    printMicroseconds("drawing (view and car)", drawingUs, kColumns);
    printMicroseconds("rules + drawing", totalUs, kColumns);

    // Frames that generate a segment: the other one has just reached the top.
    const int generations = 2000;
    std::vector<double> generatingUs;
    for (int i = 0; i < generations; ++i) {
        autopilot(game);
        DrivingState& st = game.editState();
        const int s = i % 2;
        st.segments[std::size_t(s)].top = kSegmentHeight;
        st.segments[std::size_t(1 - s)].top = 0;
        const auto t0 = Clock::now();
        game.frame();
        painter.drawChanges(view, game.state());
        generatingUs.push_back(microseconds(Clock::now() - t0));
    }
    std::printf("One frame in gear 4 generating a segment (%d frames):\n", generations);
    printMicroseconds("rules + segment + view + car", generatingUs, kColumns);
}

void benchWindow(double seconds)
{
    QTemporaryDir settingsDir;
    // At Hard the car never drives below gear 4.
    frmVandrel launcher(std::make_unique<LauncherSettings>(settingsDir.filePath(QStringLiteral("launcher.conf"))));
    launcher.chooseSkill(2);
    if (launcher.fullScreenChecked() != benchScreen().fullScreen)
        launcher.toggleFullScreen();
    QPointer<frmDriving> window =
        new frmDriving(std::make_unique<LauncherSettings>(settingsDir.filePath(QStringLiteral("bench.conf"))));
    RunningGame = 4;
    window->load();
    window->show();
    auto* box = window->findChild<PictureBox*>(QStringLiteral("picDisplay"));
    ScreenRecorder screen(window, window->frameLoop());

    std::vector<Clock::time_point> starts;
    // The step time each frame started with: a bump that drops a gear makes
    // one frame of the lower gear's length, which is the game, not pacing.
    std::vector<double> stepTimes;
    int paints = 0;
    bool measuring = false;
    QObject::connect(&window->frameLoop(), &FrameLoop::frameStarted, [&] {
        autopilot(window->game());
        if (measuring) {
            starts.push_back(Clock::now());
            stepTimes.push_back(window->frameLoop().stepTime());
        }
    });
    QObject::connect(box, &PictureBox::painted, [&](double) {
        if (measuring)
            ++paints;
    });
    double cpu0 = 0;
    Clock::time_point wall0;
    QTimer::singleShot(300, [&] {
        window->findChild<ctrl_SkinableButton*>(QStringLiteral("cmdStart"))->click();
        for (int i = 0; i < 3; ++i) {
            QKeyEvent w(QEvent::KeyPress, Qt::Key_W, Qt::NoModifier);
            QApplication::sendEvent(window, &w);
        }
    });
    // Measure once the loop has settled in gear 4.
    QTimer::singleShot(800, [&] {
        cpu0 = cpuSeconds();
        wall0 = Clock::now();
        measuring = true;
        screen.begin();
    });
    double frameMs = 0;
    QTimer::singleShot(800 + int(seconds * 1000), [&] {
        measuring = false;
        screen.end();
        frameMs = window->frameLoop().stepTime();
        QApplication::quit();
    });
    QApplication::exec();
    const double cpu = cpuSeconds() - cpu0;
    const double wall = std::chrono::duration<double>(Clock::now() - wall0).count();

    const double period = double(FrameLoop::stepOffsetMs(frameMs, 1));
    std::vector<double> errors;
    std::size_t otherGear = 0;
    for (std::size_t i = 1; i < starts.size(); ++i) {
        if (stepTimes[i - 1] != frameMs || stepTimes[i] != frameMs) {
            ++otherGear;
            continue;
        }
        errors.push_back(
            std::abs(std::chrono::duration<double, std::milli>(starts[i] - starts[i - 1]).count() - period));
    }
    const QScreen* display = QGuiApplication::primaryScreen();
    std::printf("The window driving at Hard in gear 4 for %.1f s (%zu frames of %.0f ms; %zu frames in a lower gear after a bump left out), on the %s platform:\n",
                wall, starts.size(), period, otherGear, qPrintable(QGuiApplication::platformName()));
    pacing::printWindowFigures(pacing::figuresOf(std::move(errors), cpu, wall), 34);
    std::printf("  paints                             %.1f per second (the screen refreshes %.0f times a second)\n",
                paints / wall, display ? display->refreshRate() : 0.0);
    screen.print("Driving");
    delete window.data();
}

} // namespace

int main(int argc, char** argv) { return runGameBench(argc, argv, {benchFrame}, benchWindow); }
