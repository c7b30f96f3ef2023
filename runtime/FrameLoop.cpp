#include "FrameLoop.h"

#include "AppGlobals.h"
#include "PerformanceTimer.h"
#include "Rounding.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <type_traits>
#include <vector>

namespace vandrel {

namespace {

SteppedClock* steppedClock = nullptr;
// Every loop alive, oldest first: the stepped clock picks the next due step among them.
std::vector<FrameLoop*>& liveLoops()
{
    static std::vector<FrameLoop*> loops;
    return loops;
}

} // namespace

FrameLoop::FrameLoop(QObject* parent) : QObject(parent)
{
    liveLoops().push_back(this);
    // steady_clock reads CLOCK_MONOTONIC, so its deadlines arm the timerfd as they are.
    static_assert(std::is_same_v<Clock::duration, std::chrono::nanoseconds>);
    deadlineFd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (deadlineFd_ >= 0) {
        deadlineWake_ = new QSocketNotifier(deadlineFd_, QSocketNotifier::Read, this);
        connect(deadlineWake_, &QSocketNotifier::activated, this, [this] {
            std::uint64_t expirations = 0;
            // Nothing to read: the deadline was moved or cleared after it passed.
            if (read(deadlineFd_, &expirations, sizeof expirations) != sizeof expirations)
                return;
            onTimeout();
        });
    }
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FrameLoop::onTimeout);
}

FrameLoop::~FrameLoop()
{
    std::erase(liveLoops(), this);
    if (deadlineFd_ >= 0) {
        delete deadlineWake_;
        close(deadlineFd_);
    }
}

FrameLoop::Clock::time_point FrameLoop::now() { return steppedClock ? steppedClock->now() : Clock::now(); }

long long FrameLoop::stepOffsetMs(double stepMs, int step) { return roundHalfEven(stepMs * step); }

void FrameLoop::start(double stepMs, int stepsPerFrame, StepWork work, int firstDelayMs)
{
    stepMs_ = stepMs;
    stepsPerFrame_ = stepsPerFrame < 1 ? 1 : stepsPerFrame;
    work_ = std::move(work);
    nextStep_ = 0;
    running_ = true;
    ++generation_;
    deadline_ = now() + std::chrono::milliseconds(firstDelayMs > 0 ? firstDelayMs : 0);
    scheduleNext();
}

void FrameLoop::stop()
{
    const bool wasRunning = running_;
    running_ = false;
    ++generation_;
    disarm();
    if (wasRunning)
        emit stepsDone();
}

void FrameLoop::finishFrameNow()
{
    if (!running_)
        return;
    disarm();
    // A frame that has not started yet has nothing to complete.
    if (nextStep_ != 0 && !inStep_) {
        StepWork work = work_;
        while (nextStep_ < stepsPerFrame_) {
            const int step = nextStep_++;
            ++stepsRun_;
            work(step);
        }
    }
    nextStep_ = 0;
    running_ = false;
    ++generation_;
    emit stepsDone();
}

void FrameLoop::onTimeout()
{
    if (!running_)
        return;
    // The fallback timer wakes within the last millisecond before the
    // deadline; that fraction is slept here, so a frame starts on time to well
    // under a millisecond without spinning.
    const auto woken = now();
    if (woken < deadline_) {
        if (deadline_ - woken > std::chrono::milliseconds(2)) {
            scheduleNext();
            return;
        }
        std::this_thread::sleep_until(deadline_);
    }
    const auto late = now() - deadline_;
    emit stepStarted(std::chrono::duration<double, std::milli>(late).count());
    if (nextStep_ == 0) {
        // A frame counts from its deadline, so waking a little late does not
        // stretch every frame and slow the game down (at 3 ms steps a tenth of
        // a millisecond each time is three per cent): a short hold-up is made
        // up by the next steps coming sooner. A stall longer than a step and
        // than kLongestCatchUp starts afresh instead of rushing through the
        // frames it owes.
        const bool stalled = late >= std::max(std::chrono::duration<double, std::milli>(stepMs_),
                                              std::chrono::duration<double, std::milli>(kLongestCatchUp));
        frameStart_ = stalled ? now() : deadline_;
        if (PerformanceTimer* timer = frameTimer_ ? frameTimer_ : FrameTimer.get())
            timer->StartTimer();
        emit frameStarted();
    }
    const int step = nextStep_++;
    inStep_ = true;
    const unsigned generation = generation_;
    StepWork work = work_; // the work may restart the loop with other work
    ++stepsRun_;
    work(step);
    inStep_ = false;
    if (running_ && generation == generation_) {
        const long long offset = stepOffsetMs(stepMs_, nextStep_);
        deadline_ = frameStart_ + std::chrono::milliseconds(offset);
        if (nextStep_ >= stepsPerFrame_)
            nextStep_ = 0;
        scheduleNext();
    }
    emit stepsDone();
}

void FrameLoop::scheduleNext()
{
    using namespace std::chrono;
    if (steppedClock) {
        waitsForSteppedClock_ = true;
        return;
    }
    if (deadlineFd_ >= 0) {
        // A deadline already past is armed as the clock's first nanosecond:
        // it is due at once (an all-zero time would disarm instead).
        const auto at = std::max(deadline_.time_since_epoch(), Clock::duration(1));
        itimerspec when{};
        when.it_value.tv_sec = time_t(duration_cast<seconds>(at).count());
        when.it_value.tv_nsec = long((at - duration_cast<seconds>(at)).count());
        timerfd_settime(deadlineFd_, TFD_TIMER_ABSTIME, &when, nullptr);
        return;
    }
    const auto remaining = deadline_ - Clock::now();
    const auto ms = remaining <= Clock::duration::zero() ? milliseconds(0) : floor<milliseconds>(remaining);
    timer_.start(ms);
}

void FrameLoop::disarm()
{
    waitsForSteppedClock_ = false;
    if (deadlineFd_ >= 0) {
        const itimerspec never{};
        timerfd_settime(deadlineFd_, 0, &never, nullptr);
    }
    timer_.stop();
}

SteppedClock::SteppedClock() : now_(std::chrono::steady_clock::now()) { steppedClock = this; }

SteppedClock::~SteppedClock()
{
    steppedClock = nullptr;
    // A loop still waiting goes on by the real clock, its frame as far along as it was.
    const auto shift = std::chrono::steady_clock::now() - now_;
    for (FrameLoop* loop : liveLoops()) {
        if (!loop->waitsForSteppedClock_)
            continue;
        loop->waitsForSteppedClock_ = false;
        loop->frameStart_ += shift;
        loop->deadline_ += shift;
        loop->scheduleNext();
    }
}

void SteppedClock::advance(std::chrono::nanoseconds by)
{
    const auto until = now_ + by;
    for (;;) {
        FrameLoop* due = nullptr;
        for (FrameLoop* loop : liveLoops()) {
            if (loop->waitsForSteppedClock_ && loop->deadline_ <= until && (!due || loop->deadline_ < due->deadline_))
                due = loop;
        }
        if (!due)
            break;
        now_ = std::max(now_, due->deadline_);
        due->waitsForSteppedClock_ = false;
        due->onTimeout();
    }
    now_ = until;
}

} // namespace vandrel
