#pragma once

#include <cstdint>
#include <functional>

namespace vandrel {

// The system's millisecond counter, read as a signed 32-bit value that wraps
// after about 49.7 days. Injectable so the wrap cases can be tested.
using MillisecondClock = std::function<std::int32_t()>;

// Milliseconds since the system started, truncated to 32 bits.
std::int32_t systemMilliseconds();

// The shared stopwatch of every frame loop.
class PerformanceTimer {
public:
    explicit PerformanceTimer(MillisecondClock clock = systemMilliseconds);

    void StartTimer();

    // True once tinyTime milliseconds have passed since StartTimer. A counter
    // that wrapped (a negative or out-of-range difference) counts as passed,
    // so no wait can hang on a wrap.
    bool TimePassed(std::int32_t tinyTime) const;

    std::int32_t startTime() const { return startTime_; }

private:
    MillisecondClock clock_;
    std::int32_t startTime_ = 0;
};

} // namespace vandrel
