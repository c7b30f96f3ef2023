#pragma once

// Frame-period figures, and the pacing the pack began with as the reference every
// frame-loop benchmark is printed beside.
#include "CpuTime.h"
#include "PerformanceTimer.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <sched.h>
#include <vector>

namespace pacing {

using Clock = std::chrono::steady_clock;

struct Figures {
    double p50ErrorMs;
    double p99ErrorMs;
    double maxErrorMs;
    double cpuShare;
    std::size_t periods = 0; // how many frame periods the errors were taken over
};

// |period - target| over consecutive frame starts.
inline std::vector<double> periodErrors(const std::vector<Clock::time_point>& starts, double periodMs)
{
    std::vector<double> errors;
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const double period = std::chrono::duration<double, std::milli>(starts[i] - starts[i - 1]).count();
        errors.push_back(std::abs(period - periodMs));
    }
    return errors;
}

// The percentiles of the period errors, and the CPU share over the wall time.
inline Figures figuresOf(std::vector<double> errors, double cpu, double wall)
{
    if (errors.empty())
        return {0, 0, 0, cpu / wall};
    std::sort(errors.begin(), errors.end());
    auto at = [&](double q) { return errors[std::min(errors.size() - 1, std::size_t(q * double(errors.size())))]; };
    return {at(0.5), at(0.99), errors.back(), cpu / wall, errors.size()};
}

inline Figures measure(const std::vector<Clock::time_point>& starts, double periodMs, double cpu, double wall)
{
    return figuresOf(periodErrors(starts, periodMs), cpu, wall);
}

// A game window's pacing as its benchmark prints it, under the line that says
// what was played: the frame period error (where two frames or more began) and
// the CPU share, their labels in a column labelWidth wide.
inline void printWindowFigures(const Figures& figures, int labelWidth)
{
    if (figures.periods > 0)
        std::printf("  %-*s p50 %.3f ms   p99 %.3f ms   max %.3f ms\n", labelWidth, "frame period error",
                    figures.p50ErrorMs, figures.p99ErrorMs, figures.maxErrorMs);
    std::printf("  %-*s %.1f %% of one core\n", labelWidth, "CPU", 100.0 * figures.cpuShare);
}

// Trivial frame work: touch a little memory so the frame is not empty.
inline volatile int sink = 0;
inline void frameWork()
{
    for (int i = 0; i < 1000; ++i)
        sink = sink + i;
}

// The pacing the pack began with: restart the stopwatch, work, look at the queue, then
// yield the processor until the frame time has passed.
inline Figures runSpinningWait(int periodMs, int frames)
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

} // namespace pacing
