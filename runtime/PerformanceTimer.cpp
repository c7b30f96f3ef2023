/*
 * Reads the monotonic clock as 32-bit milliseconds and measures the time elapsed since StartTimer
 * took its start.
 */
#include "PerformanceTimer.h"

#include <ctime>
#include <limits>

namespace vandrel {

std::int32_t systemMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const auto ms = static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
    // Only the low 32 bits are kept; read as signed, the value goes negative past 2^31 ms.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

PerformanceTimer::PerformanceTimer(MillisecondClock clock) : clock_(std::move(clock)) {}

void PerformanceTimer::StartTimer() { startTime_ = clock_(); }

bool PerformanceTimer::TimePassed(std::int32_t tinyTime) const
{
    // Widened to 64 bits so the subtraction cannot overflow: a start of 2147483600 and a clock of
    // -2147483600 give -4294967200, out of range, which counts as passed.
    const std::int64_t elapsed = static_cast<std::int64_t>(clock_()) - startTime_;
    if (elapsed > std::numeric_limits<std::int32_t>::max() || elapsed < std::numeric_limits<std::int32_t>::min())
        return true;
    if (elapsed < 0)
        return true;
    return elapsed >= tinyTime;
}

} // namespace vandrel
