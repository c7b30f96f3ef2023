#include "FrameLoop.h"

#include "AppGlobals.h"
#include "PerformanceTimer.h"
#include "Rounding.h"

#include <thread>

namespace vandrel {

FrameLoop::FrameLoop(QObject* parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FrameLoop::onTimeout);
}

long long FrameLoop::stepOffsetMs(double stepMs, int step) { return roundHalfEven(stepMs * step); }

void FrameLoop::start(double stepMs, int stepsPerFrame, StepWork work, int firstDelayMs)
{
    stepMs_ = stepMs;
    stepsPerFrame_ = stepsPerFrame < 1 ? 1 : stepsPerFrame;
    work_ = std::move(work);
    nextStep_ = 0;
    running_ = true;
    ++generation_;
    deadline_ = Clock::now() + std::chrono::milliseconds(firstDelayMs > 0 ? firstDelayMs : 0);
    timer_.start(std::chrono::milliseconds(firstDelayMs > 0 ? firstDelayMs : 0));
}

void FrameLoop::stop()
{
    running_ = false;
    ++generation_;
    timer_.stop();
}

void FrameLoop::finishFrameNow()
{
    if (!running_)
        return;
    timer_.stop();
    // A frame that has not started yet has nothing to complete.
    if (nextStep_ != 0 && !inStep_) {
        StepWork work = work_;
        while (nextStep_ < stepsPerFrame_) {
            const int step = nextStep_++;
            work(step);
        }
    }
    nextStep_ = 0;
    running_ = false;
    ++generation_;
}

void FrameLoop::onTimeout()
{
    if (!running_)
        return;
    // The timer is armed for the whole milliseconds before the deadline; the
    // last fraction is slept here, so a frame starts on time to well under a
    // millisecond without spinning.
    const auto woken = Clock::now();
    if (woken < deadline_) {
        if (deadline_ - woken > std::chrono::milliseconds(2)) {
            scheduleNext();
            return;
        }
        std::this_thread::sleep_until(deadline_);
    }
    if (nextStep_ == 0) {
        frameStart_ = Clock::now();
        if (PerformanceTimer* timer = frameTimer_ ? frameTimer_ : FrameTimer.get())
            timer->StartTimer();
        emit frameStarted();
    }
    const int step = nextStep_++;
    inStep_ = true;
    const unsigned generation = generation_;
    StepWork work = work_; // the work may restart the loop with other work
    work(step);
    inStep_ = false;
    if (!running_ || generation != generation_)
        return;
    const long long offset = stepOffsetMs(stepMs_, nextStep_);
    deadline_ = frameStart_ + std::chrono::milliseconds(offset);
    if (nextStep_ >= stepsPerFrame_)
        nextStep_ = 0;
    scheduleNext();
}

void FrameLoop::scheduleNext()
{
    using namespace std::chrono;
    const auto remaining = deadline_ - Clock::now();
    const auto ms = remaining <= Clock::duration::zero() ? milliseconds(0) : floor<milliseconds>(remaining);
    timer_.start(ms);
}

} // namespace vandrel
