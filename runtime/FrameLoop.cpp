#include "FrameLoop.h"

#include "AppGlobals.h"
#include "PerformanceTimer.h"
#include "Rounding.h"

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
    // A precise timer may wake a fraction of a millisecond early.
    const auto now = Clock::now();
    if (now < deadline_ - std::chrono::microseconds(200)) {
        scheduleNext();
        return;
    }
    if (nextStep_ == 0) {
        frameStart_ = now;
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
    // Round the sleep up to whole milliseconds: QTimer cannot sleep finer, and
    // waking late by under a millisecond is better than spinning.
    const auto ms = remaining <= Clock::duration::zero() ? milliseconds(0) : ceil<milliseconds>(remaining);
    timer_.start(ms);
}

} // namespace vandrel
