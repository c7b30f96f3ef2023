// How well the shared frame loop keeps its frame period, and what it costs,
// next to the spinning wait the pack was first written with.
#include "FrameLoop.h"
#include "PacingReference.h"
#include "PerformanceTimer.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

using pacing::Clock;
using pacing::Figures;
using pacing::frameWork;
using pacing::measure;
using pacing::runSpinningWait;

namespace {

// Runs the shared loop for the given count of frames, recording each start, then measures
// start-to-start error against periodMs and the CPU share over the wall time.
Figures runFrameLoop(int periodMs, int frames)
{
    vandrel::PerformanceTimer timer;
    vandrel::FrameLoop loop;
    loop.setFrameTimer(&timer);
    std::vector<Clock::time_point> starts;
    starts.reserve(std::size_t(frames));
    const double cpu0 = cpuSeconds();
    const auto wall0 = Clock::now();
    // Step 1; the callback ends both the loop and the event loop on the last frame, so exec
    // returns.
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

void print(const char* name, int periodMs, const Figures& f)
{
    std::printf("%-22s %3d ms   p50 %.3f ms   p99 %.3f ms   max %.3f ms   CPU %5.1f %% of one core\n", name, periodMs,
                f.p50ErrorMs, f.p99ErrorMs, f.maxErrorMs, 100.0 * f.cpuShare);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Four seconds per run unless the command line gives another count.
    const double seconds = argc > 1 ? std::atof(argv[1]) : 4.0;
    std::printf("Frame period error (|period - target|) and CPU share, %.0f s per run\n", seconds);
    for (int period : {11, 25}) {
        // Frames from seconds: 4 s gives 363 frames at 11 ms and 160 at 25 ms.
        const int frames = int(seconds * 1000 / period);
        print("shared frame loop", period, runFrameLoop(period, frames));
        // The spinning wait runs the same frame count and period, for comparison.
        print("spinning wait (ref.)", period, runSpinningWait(period, frames));
    }
    return 0;
}
