#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

class QSocketNotifier;

namespace vandrel {

class PerformanceTimer;
class SteppedClock;

// Paces a game's frames on the application's one event loop.
//
// A frame is made of one or more steps (Zumpel uses 16). Step n of a frame runs
// when (n x step time) milliseconds have passed since the frame's start; after
// the last step the next frame starts once (steps x step time) have passed.
// Between two steps control returns to the event loop, so pending key, button
// and close events run there - never inside a step's work. Deadlines are
// absolute, measured from the frame's start, so a slow step is made up by the
// following ones; the wait itself sleeps in the event loop until the deadline.
class FrameLoop : public QObject {
    Q_OBJECT
public:
    using StepWork = std::function<void(int step)>;

    explicit FrameLoop(QObject* parent = nullptr);
    ~FrameLoop() override;

    // The stopwatch restarted at the start of every frame: the shared
    // FrameTimer unless another is given.
    void setFrameTimer(PerformanceTimer* timer) { frameTimer_ = timer; }

    // Starts the loop: the first frame starts after firstDelayMs (0: as soon as
    // control returns to the event loop).
    void start(double stepMs, int stepsPerFrame, StepWork work, int firstDelayMs = 0);
    void stop();
    bool isRunning() const { return running_; }

    // Changes the step time from the next wait on (Driving's speed changes).
    void setStepTime(double stepMs) { stepMs_ = stepMs; }
    double stepTime() const { return stepMs_; }

    // Runs the remaining steps of the current frame at once, then stops: a
    // pause completes the frame in progress without waiting.
    void finishFrameNow();

    // The step that runs next (0 when a frame is about to start).
    int nextStep() const { return nextStep_; }
    // When the next step is due, while the loop runs and waits for it.
    std::optional<std::chrono::steady_clock::time_point> nextStepDue() const
    {
        if (!running_ || inStep_)
            return std::nullopt;
        return deadline_;
    }

    // The wait before step n of a frame, as WaitFrame converts it: rounded half to even.
    static long long stepOffsetMs(double stepMs, int step);

    // A frame starting later than this (and later than a step) after its
    // deadline counts from when it starts; an earlier one from its deadline.
    static constexpr std::chrono::milliseconds kLongestCatchUp{25};

    // Steps run since the loop was made, a frame completed by finishFrameNow() included.
    long long stepsRun() const { return stepsRun_; }

signals:
    // A frame begins (before its first step's work); benchmarks time the pacing by it.
    void frameStarted();
    // A step begins, this long after its deadline (benchmarks measure every step's lateness).
    void stepStarted(double latenessMs);
    // Steps have run and control is about to go back to the event loop, or
    // the loop has stopped: work that waits for the steps can be done now,
    // in the same wake-up (a paint showing their changes).
    void stepsDone();

private:
    friend class SteppedClock;
    using Clock = std::chrono::steady_clock;

    static Clock::time_point now();
    void onTimeout();
    void scheduleNext();
    void disarm();

    // The deadline clock (a timerfd on steady_clock's own clock) wakes the
    // event loop once, at the deadline to the microsecond. Where there is none,
    // a precise timer covers the whole milliseconds and the rest is slept.
    int deadlineFd_ = -1;
    QSocketNotifier* deadlineWake_ = nullptr;
    QTimer timer_;
    StepWork work_;
    PerformanceTimer* frameTimer_ = nullptr;
    double stepMs_ = 0;
    int stepsPerFrame_ = 1;
    int nextStep_ = 0;
    bool running_ = false;
    bool inStep_ = false;
    unsigned generation_ = 0; // bumped by start/stop, so a step can tell it was superseded
    Clock::time_point frameStart_{};
    Clock::time_point deadline_{};
    long long stepsRun_ = 0;
    bool waitsForSteppedClock_ = false;
};

// Game time moved by hand, so that a run replays exactly whatever the machine's
// load: while one exists, every frame loop reads it instead of the steady clock
// and arms no timer; advance() runs the steps that fall due meanwhile, each at
// its own deadline, earliest first (loops made earlier first on a tie). Make it
// before the loops start; only one exists at a time.
class SteppedClock {
public:
    SteppedClock();
    ~SteppedClock();
    SteppedClock(const SteppedClock&) = delete;
    SteppedClock& operator=(const SteppedClock&) = delete;

    std::chrono::steady_clock::time_point now() const { return now_; }
    void advance(std::chrono::nanoseconds by);

private:
    std::chrono::steady_clock::time_point now_;
};

} // namespace vandrel
