// How well the shared frame loop keeps its frame period, and what it costs,
// next to the spinning wait the pack was first written with.
#include "CpuTime.h"
#include "FrameLoop.h"
#include "PerformanceTimer.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <sched.h>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

struct Figures {
    double p50ErrorMs;
    double p99ErrorMs;
    double maxErrorMs;
    double cpuShare;
};

Figures measure(const std::vector<Clock::time_point>& starts, double periodMs, double cpu, double wall)
{
    std::vector<double> errors;
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const double period = std::chrono::duration<double, std::milli>(starts[i] - starts[i - 1]).count();
        errors.push_back(std::abs(period - periodMs));
    }
    std::sort(errors.begin(), errors.end());
    auto at = [&](double q) { return errors[std::min(errors.size() - 1, std::size_t(q * double(errors.size())))]; };
    return {at(0.5), at(0.99), errors.back(), cpu / wall};
}

// Trivial frame work: touch a little memory so the frame is not empty.
volatile int sink = 0;
void frameWork()
{
    for (int i = 0; i < 1000; ++i)
        sink = sink + i;
}

Figures runFrameLoop(int periodMs, int frames)
{
    vandrel::PerformanceTimer timer;
    vandrel::FrameLoop loop;
    loop.setFrameTimer(&timer);
    std::vector<Clock::time_point> starts;
    starts.reserve(std::size_t(frames));
    const double cpu0 = cpuSeconds();
    const auto wall0 = Clock::now();
    loop.start(periodMs, 1, [&](int) {
        starts.push_back(Clock::now());
        frameWork();
        if (int(starts.size()) == frames) {
            loop.stop();
            QCoreApplication::quit();
        }
    });
    QCoreApplication::exec();
    const double wall = std::chrono::duration<double>(Clock::now() - wall0).count();
    return measure(starts, periodMs, cpuSeconds() - cpu0, wall);
}

// The pacing the pack began with: restart the stopwatch, work, look at the queue, then
// yield the processor until the frame time has passed.
Figures runSpinningWait(int periodMs, int frames)
{
    vandrel::PerformanceTimer timer;
    std::vector<Clock::time_point> starts;
    starts.reserve(std::size_t(frames));
    const double cpu0 = cpuSeconds();
    const auto wall0 = Clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        timer.StartTimer();
        starts.push_back(Clock::now());
        frameWork();
        QCoreApplication::processEvents();
        do
            sched_yield();
        while (!timer.TimePassed(periodMs));
    }
    const double wall = std::chrono::duration<double>(Clock::now() - wall0).count();
    return measure(starts, periodMs, cpuSeconds() - cpu0, wall);
}

void print(const char* name, int periodMs, const Figures& f)
{
    std::printf("%-22s %3d ms   p50 %.3f ms   p99 %.3f ms   max %.3f ms   CPU %5.1f %% of one core\n", name, periodMs,
                f.p50ErrorMs, f.p99ErrorMs, f.maxErrorMs, 100.0 * f.cpuShare);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 4.0;
    std::printf("Frame period error (|period - target|) and CPU share, %.0f s per run\n", seconds);
    for (int period : {11, 25}) {
        const int frames = int(seconds * 1000 / period);
        print("shared frame loop", period, runFrameLoop(period, frames));
        print("spinning wait (ref.)", period, runSpinningWait(period, frames));
    }
    return 0;
}
