#include "FrameLoop.h"
#include "PerformanceTimer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>
#include <chrono>
#include <utility>
#include <vector>

using vandrel::FrameLoop;

namespace {

// Runs the event loop until the loop stops (or a generous time-out).
void runUntilStopped(const FrameLoop& loop)
{
    QElapsedTimer guard;
    guard.start();
    while (loop.isRunning() && guard.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

TEST(FrameLoop, StepOffsetsRoundHalfToEvenLikeTheFrameWait)
{
    EXPECT_EQ(FrameLoop::stepOffsetMs(10.5, 1), 10);
    EXPECT_EQ(FrameLoop::stepOffsetMs(11.5, 1), 12);
    EXPECT_EQ(FrameLoop::stepOffsetMs(9, 16), 144);
    EXPECT_EQ(FrameLoop::stepOffsetMs(45.0 / 16, 1), 3);
}

TEST(FrameLoop, RunsStepsInOrderAndKeepsTheirDeadlines)
{
    FrameLoop loop;
    std::vector<int> steps;
    QElapsedTimer clock;
    clock.start();
    loop.start(4, 3, [&](int step) {
        steps.push_back(step);
        if (steps.size() == 9)
            loop.stop();
    });
    runUntilStopped(loop);
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 0, 1, 2, 0, 1, 2}));
    // Two whole frames of 12 ms and two steps of the third went by before the last step.
    EXPECT_GE(clock.elapsed(), 2 * 12 + 8);
}

// Every wake-up is made late by a handler that holds the event loop past the
// next deadline. A little late, the frames keep their own length from their
// deadlines, so the game keeps its speed (a few steps late, the next ones come
// sooner); stalled longer than the catch-up limit, the next frame counts from
// the late start instead of running the owed frames back to back.
TEST(FrameLoop, ALateWakeUpNeitherStretchesTheFramesNorRushesThem)
{
    using namespace std::chrono;
    struct Case {
        const char* what;
        double stepMs;
        milliseconds heldPast;
        bool fallsBehind;
    };
    for (const Case& c : {Case{"late by less than a step", 40, 3ms, false},
                          Case{"late by a few steps", 4, 9ms, false},
                          Case{"stalled", 4, FrameLoop::kLongestCatchUp + 5ms, true}}) {
        SCOPED_TRACE(c.what);
        FrameLoop loop;
        std::vector<double> lateness;
        std::vector<steady_clock::time_point> deadlines;
        QObject::connect(&loop, &FrameLoop::stepStarted, [&](double ms) { lateness.push_back(ms); });
        QObject::connect(&loop, &FrameLoop::stepsDone, [&] {
            const auto due = loop.nextStepDue();
            if (!due)
                return;
            deadlines.push_back(*due);
            while (steady_clock::now() < *due + c.heldPast) {
            }
        });
        loop.start(c.stepMs, 1, [&](int) {
            if (lateness.size() == 6)
                loop.stop();
        });
        runUntilStopped(loop);
        ASSERT_EQ(deadlines.size(), 5u);
        int anchored = 0;
        for (std::size_t k = 1; k < deadlines.size(); ++k) {
            // Wake-up k + 1 set deadline k; the held loop makes each at least heldPast late.
            const double late = lateness[k];
            ASSERT_GE(late, double(c.heldPast.count()));
            const double apart = duration<double, std::milli>(deadlines[k] - deadlines[k - 1]).count();
            if (late < std::max(c.stepMs, double(FrameLoop::kLongestCatchUp.count()))) {
                ++anchored;
                EXPECT_DOUBLE_EQ(apart, c.stepMs) << "frame " << k;
            } else {
                EXPECT_GE(apart, late + c.stepMs - 0.001) << "frame " << k;
            }
        }
        if (!c.fallsBehind) {
            EXPECT_GT(anchored, 0) << "the machine held the loop too long for this case to check anything";
        }
    }
}

TEST(FrameLoop, InputPostedDuringAStepIsHandledBeforeTheNextStep)
{
    FrameLoop loop;
    QObject receiver;
    bool handled = false;
    std::vector<bool> handledAtStep;
    loop.start(2, 4, [&](int step) {
        handledAtStep.push_back(handled);
        if (step == 0)
            QTimer::singleShot(0, &receiver, [&] { handled = true; });
        if (step == 1)
            loop.stop();
    });
    runUntilStopped(loop);
    EXPECT_EQ(handledAtStep, (std::vector<bool>{false, true}));
}

TEST(FrameLoop, AHandlerThatStopsTheLoopEndsItBeforeTheNextStep)
{
    FrameLoop loop;
    QObject receiver;
    int stepsRun = 0;
    loop.start(2, 16, [&](int step) {
        ++stepsRun;
        if (step == 2)
            QTimer::singleShot(0, &receiver, [&] { loop.stop(); });
    });
    runUntilStopped(loop);
    EXPECT_EQ(stepsRun, 3);
}

TEST(FrameLoop, FinishFrameNowCompletesTheFrameAtOnceAndStops)
{
    FrameLoop loop;
    QObject receiver;
    std::vector<int> steps;
    loop.start(50, 16, [&](int step) {
        steps.push_back(step);
        if (step == 1)
            QTimer::singleShot(0, &receiver, [&] { loop.finishFrameNow(); });
    });
    QElapsedTimer clock;
    clock.start();
    runUntilStopped(loop);
    EXPECT_EQ(steps.size(), 16u);
    EXPECT_EQ(steps.back(), 15);
    EXPECT_FALSE(loop.isRunning());
    // Without waiting: far less than the 14 remaining steps of 50 ms.
    EXPECT_LT(clock.elapsed(), 400);
}

// A pause that comes between two frames has no frame to complete: it stops the
// loop without running a step.
TEST(FrameLoop, FinishFrameNowBetweenFramesRunsNoStep)
{
    constexpr int kSteps = 4;
    struct Case {
        const char* when;
        int wholeFramesBefore;
    };
    for (const Case& c : {Case{"before the first step", 0}, Case{"after a whole frame", 1}}) {
        SCOPED_TRACE(c.when);
        FrameLoop loop;
        QObject receiver;
        int stepsRun = 0;
        loop.start(5, kSteps, [&](int step) {
            ++stepsRun;
            // Posted from the frame's last step, so it runs before the next frame begins.
            if (step == kSteps - 1 && stepsRun == c.wholeFramesBefore * kSteps)
                QTimer::singleShot(0, &receiver, [&] { loop.finishFrameNow(); });
        });
        if (c.wholeFramesBefore == 0)
            loop.finishFrameNow();
        runUntilStopped(loop);
        EXPECT_FALSE(loop.isRunning());
        EXPECT_EQ(stepsRun, c.wholeFramesBefore * kSteps);
        EXPECT_EQ(loop.nextStep(), 0);
    }
}

TEST(FrameLoop, RestartsTheSharedStopwatchAtEveryFrameStart)
{
    std::int32_t now = 100;
    vandrel::PerformanceTimer timer([&] { return now; });
    FrameLoop loop;
    loop.setFrameTimer(&timer);
    std::vector<std::int32_t> starts;
    loop.start(1, 2, [&](int step) {
        if (step == 0)
            starts.push_back(timer.startTime());
        now += 7;
        if (starts.size() == 3 && step == 1)
            loop.stop();
    });
    runUntilStopped(loop);
    EXPECT_EQ(starts, (std::vector<std::int32_t>{100, 114, 128}));
}

TEST(FrameLoop, AFirstDelayPostponesTheFirstFrame)
{
    FrameLoop loop;
    QElapsedTimer clock;
    qint64 firstStepAt = -1;
    clock.start();
    loop.start(25, 1, [&](int) {
        firstStepAt = clock.elapsed();
        loop.stop();
    }, 50);
    runUntilStopped(loop);
    EXPECT_GE(firstStepAt, 49);
}

// A deadline that passed while nothing ran the event loop is still owed when
// the loop is stopped and started again: the new start must not run it.
TEST(FrameLoop, ARestartDropsADeadlinePassedWhileBusy)
{
    FrameLoop loop;
    int oldSteps = 0;
    loop.start(1, 1, [&](int) { ++oldSteps; }, 2);
    QElapsedTimer busy;
    busy.start();
    while (busy.elapsed() < 10) {
    }
    loop.stop();
    QElapsedTimer clock;
    clock.start();
    qint64 firstStepAt = -1;
    loop.start(25, 1, [&](int) {
        firstStepAt = clock.elapsed();
        loop.stop();
    }, 40);
    runUntilStopped(loop);
    EXPECT_EQ(oldSteps, 0);
    EXPECT_GE(firstStepAt, 39);
}

// Under a stepped clock nothing runs by itself: each step runs inside
// advance(), at its own deadline, two loops' steps interleaved by their
// deadlines (the older loop first on a tie), and a frame keeps its offsets.
TEST(SteppedClock, RunsTheStepsThatFallDueInDeadlineOrderAndNothingElse)
{
    using namespace std::chrono_literals;
    vandrel::PerformanceTimer ownStopwatch;
    vandrel::SteppedClock clock;
    const auto start = clock.now();
    FrameLoop zumpelLike;
    FrameLoop drivingLike;
    zumpelLike.setFrameTimer(&ownStopwatch);
    drivingLike.setFrameTimer(&ownStopwatch);
    std::vector<std::pair<char, long long>> ran; // which loop, at how many ms of stepped time
    const auto at = [&] { return std::chrono::duration_cast<std::chrono::milliseconds>(clock.now() - start).count(); };
    zumpelLike.start(4.5, 2, [&](int) { ran.emplace_back('a', at()); });
    drivingLike.start(3, 1, [&](int) { ran.emplace_back('b', at()); }, 6);

    QCoreApplication::processEvents();
    QElapsedTimer realTime;
    realTime.start();
    while (realTime.elapsed() < 30)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_TRUE(ran.empty()) << "a step ran by the real clock";

    clock.advance(12ms);
    // a: frames of 9 ms (steps at 0 and 4, rounded half to even from 4.5); b from 6 ms on, every 3 ms.
    const std::vector<std::pair<char, long long>> expected{{'a', 0}, {'a', 4}, {'b', 6}, {'a', 9},
                                                           {'b', 9}, {'b', 12}};
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(at(), 12);
    EXPECT_EQ(zumpelLike.stepsRun(), 3);
    EXPECT_EQ(drivingLike.stepsRun(), 3);

    drivingLike.stop();
    ran.clear();
    zumpelLike.finishFrameNow();
    EXPECT_EQ(ran, (std::vector<std::pair<char, long long>>{{'a', 12}})) << "the frame begun at 9 ms completed";
    EXPECT_EQ(zumpelLike.stepsRun(), 4);
    clock.advance(100ms);
    EXPECT_EQ(ran.size(), 1U) << "a stopped loop stepped";
}

// A loop still waiting when the stepped clock goes resumes on the real one.
TEST(SteppedClock, ALoopWaitingWhenTheClockGoesRunsOnByTheRealClock)
{
    vandrel::PerformanceTimer ownStopwatch;
    FrameLoop loop;
    loop.setFrameTimer(&ownStopwatch);
    int steps = 0;
    {
        vandrel::SteppedClock clock;
        loop.start(2, 1, [&](int) {
            if (++steps == 5)
                loop.stop();
        });
        clock.advance(std::chrono::milliseconds(2));
        EXPECT_EQ(steps, 2);
    }
    runUntilStopped(loop);
    EXPECT_EQ(steps, 5);
}

} // namespace
