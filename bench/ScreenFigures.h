#pragma once

// What a game's window costs while it plays, on the screen it is shown on:
// process and display-server CPU, steps and paints per second, paint times,
// the rectangles a paint hands the display server (a request each), every
// step's lateness beside a plain loop sleeping to the same deadlines in the
// same run (the machine's own floor), and resident memory. A benchmark run
// with a mode (windowed or fullscreen) and the display server's process id
// prints one table row; bench/games_bench.sh runs every game on several
// screen sizes and prints the table.
#include "CpuTime.h"
#include "FrameLoop.h"
#include "PictureBox.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPaintEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <time.h>
#include <vector>

struct ScreenOptions {
    bool given = false; // a mode was asked for: the table row is printed
    bool fullScreen = false;
    long serverPid = 0;
};

// The options a benchmark's command line gave: [seconds] [windowed|fullscreen] [display server pid].
inline ScreenOptions& benchScreen()
{
    static ScreenOptions options;
    return options;
}

inline double percentile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(q * double(values.size())))];
}

// The peak resident memory of this process, in megabytes.
inline double peakResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

// A loop doing nothing but sleep to absolute deadlines one period apart, on a
// thread of its own: how late this machine wakes anything up right now.
class PlainLoop {
public:
    explicit PlainLoop(double periodMs)
        : thread_([this, periodMs] {
              using Clock = std::chrono::steady_clock;
              const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(periodMs));
              const double cpu0 = threadCpuSeconds();
              auto deadline = Clock::now() + period;
              while (!stop_) {
                  const auto at = deadline.time_since_epoch();
                  timespec when{time_t(std::chrono::duration_cast<std::chrono::seconds>(at).count()),
                                long((at - std::chrono::duration_cast<std::chrono::seconds>(at)).count())};
                  clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &when, nullptr);
                  latenessMs_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - deadline).count());
                  deadline += period;
              }
              ownCpuSeconds_ = threadCpuSeconds() - cpu0;
          })
    {
    }
    ~PlainLoop() { stop(); }
    // Ends the loop; its lateness figures are then complete.
    const std::vector<double>& stop()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        return latenessMs_;
    }
    // The processor time the loop itself used, once stopped: it shares the
    // game's process, and the game's figure must not carry it.
    double ownCpuSeconds() const { return ownCpuSeconds_; }

private:
    std::atomic<bool> stop_{false};
    double ownCpuSeconds_ = 0;
    std::vector<double> latenessMs_;
    std::thread thread_;
};

// Records a window's steps and paints between begin() and end().
class ScreenRecorder : public QObject {
public:
    // Every picture box of the window is watched, and the loop's steps;
    // stepMs stands for the loop's step time while it has none (not started).
    ScreenRecorder(QWidget* window, const vandrel::FrameLoop& loop, double stepMs = 0)
        : window_(window), loop_(loop), givenStepMs_(stepMs)
    {
        connect(&loop, &vandrel::FrameLoop::stepStarted, this, [this](double lateness) {
            if (measuring_)
                stepLatenessMs_.push_back(lateness);
        });
        for (vandrel::PictureBox* box : window->findChildren<vandrel::PictureBox*>()) {
            box->installEventFilter(this);
            connect(box, &vandrel::PictureBox::painted, this, [this](double ms) {
                if (measuring_)
                    paintMs_.push_back(ms);
            });
        }
    }

    void begin()
    {
        stepMs_ = double(vandrel::FrameLoop::stepOffsetMs(loop_.stepTime() > 0 ? loop_.stepTime() : givenStepMs_, 1));
        floor_ = std::make_unique<PlainLoop>(stepMs_);
        cpu0_ = cpuSeconds();
        server0_ = processCpuSeconds(benchScreen().serverPid);
        wall0_ = std::chrono::steady_clock::now();
        measuring_ = true;
    }
    void end()
    {
        measuring_ = false;
        wall_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0_).count();
        cpu_ = cpuSeconds() - cpu0_;
        server_ = processCpuSeconds(benchScreen().serverPid) - server0_;
        floorMs_ = floor_ ? floor_->stop() : std::vector<double>{};
        if (floor_)
            cpu_ -= floor_->ownCpuSeconds();
        if (const QScreen* screen = window_->screen()) {
            // In device pixels: a 4K screen at scale 2 is 3840 x 2160, not 1920 x 1080.
            screen_ = screen->size() * screen->devicePixelRatio();
            refreshRate_ = screen->refreshRate();
        }
        shown_ = window_->size();
    }

    // The figures under the benchmark's own lines; with a mode given, also
    // the table row: game, mode, screen, then the figures in the header's order.
    void print(const char* game) const
    {
        const double seconds = wall_ > 0 ? wall_ : 1;
        const double nominal = stepMs_ > 0 ? 1000.0 / stepMs_ : 0;
        std::printf("  on a %dx%d screen (%.0f Hz), window %dx%d:\n", screen_.width(), screen_.height(), refreshRate_,
                    shown_.width(), shown_.height());
        std::printf("    CPU %.1f %%   display server %.1f %%   steps %.1f/s (nominal %.1f)   paints %.1f/s\n",
                    100.0 * cpu_ / seconds, 100.0 * server_ / seconds, double(stepLatenessMs_.size()) / seconds,
                    nominal, double(paintMs_.size()) / seconds);
        std::printf("    paint p50 %.3f ms  p99 %.3f ms   rectangles a paint p50 %.0f  p99 %.0f\n",
                    percentile(paintMs_, 0.5), percentile(paintMs_, 0.99), percentile(paintRects_, 0.5),
                    percentile(paintRects_, 0.99));
        std::printf("    step lateness p50 %.3f ms  p99 %.3f ms   plain loop p50 %.3f ms  p99 %.3f ms   peak memory %.0f MB\n",
                    percentile(stepLatenessMs_, 0.5), percentile(stepLatenessMs_, 0.99), percentile(floorMs_, 0.5),
                    percentile(floorMs_, 0.99), peakResidentMegabytes());
        if (!benchScreen().given)
            return;
        std::printf("ROW %s %s %dx%d %.2f %.2f %.1f %.1f %.1f %.3f %.3f %.0f %.0f %.3f %.3f %.3f %.3f %.0f\n", game,
                    benchScreen().fullScreen ? "full" : "window", screen_.width(), screen_.height(),
                    100.0 * cpu_ / seconds, benchScreen().serverPid > 0 ? 100.0 * server_ / seconds : -1.0,
                    double(stepLatenessMs_.size()) / seconds, nominal, double(paintMs_.size()) / seconds,
                    percentile(paintMs_, 0.5), percentile(paintMs_, 0.99), percentile(paintRects_, 0.5),
                    percentile(paintRects_, 0.99), percentile(stepLatenessMs_, 0.5), percentile(stepLatenessMs_, 0.99),
                    percentile(floorMs_, 0.5), percentile(floorMs_, 0.99), peakResidentMegabytes());
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (measuring_ && event->type() == QEvent::Paint)
            paintRects_.push_back(double(static_cast<QPaintEvent*>(event)->region().rectCount()));
        return false;
    }

private:
    QWidget* window_;
    const vandrel::FrameLoop& loop_;
    double givenStepMs_;
    bool measuring_ = false;
    double stepMs_ = 0;
    std::unique_ptr<PlainLoop> floor_;
    double cpu0_ = 0, server0_ = 0, wall_ = 0, cpu_ = 0, server_ = 0, refreshRate_ = 0;
    std::chrono::steady_clock::time_point wall0_;
    std::vector<double> stepLatenessMs_, paintMs_, paintRects_, floorMs_;
    QSize screen_, shown_;
};
