/*
 * Checks PerformanceTimer, which records a start time from a millisecond clock and answers whether
 * a given number of milliseconds has passed since then. A FakeClock hands the timer a lambda that
 * reads its now field. Each test sets now before StartTimer and again before TimePassed. The cases
 * fix the rules: a wait of zero or less always passes, and elapsed time is counted across the
 * 32-bit wrap. A difference beyond 32 bits, or a clock that went back, counts as passed.
 */
#include "PerformanceTimer.h"

#include <gtest/gtest.h>
#include <limits>

using vandrel::PerformanceTimer;

namespace {

// A millisecond counter the test moves by hand.
struct FakeClock {
    std::int32_t now = 0;
    vandrel::MillisecondClock function()
    {
        // The lambda captures this, so the FakeClock must outlive any timer given it; every test
        // keeps both in one scope.
        return [this] { return now; };
    }
};

struct WrapCase {
    const char* name;
    std::int32_t start;
    std::int32_t now;
    std::int32_t asked;
    bool passed;
};

class TimePassedCases : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TimePassedCases, FollowsTheWrapRules)
{
    const WrapCase& c = GetParam();
    FakeClock clock;
    PerformanceTimer timer(clock.function());
    clock.now = c.start;
    timer.StartTimer();
    clock.now = c.now;
    // E.g. start 1000, now 1025, asked 25: 25 ms have elapsed, so the expected result is true.
    EXPECT_EQ(timer.TimePassed(c.asked), c.passed) << c.name;
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

INSTANTIATE_TEST_SUITE_P(
    PerformanceTimer, TimePassedCases,
    ::testing::Values(WrapCase{"zero is always passed", 1000, 1000, 0, true},
                      WrapCase{"a negative wait is always passed", 1000, 1000, -5, true},
                      WrapCase{"just started, 25 not passed", 1000, 1000, 25, false},
                      WrapCase{"24 ms later still not passed", 1000, 1024, 25, false},
                      WrapCase{"25 ms later passed", 1000, 1025, 25, true},
                      // The counter read as signed: -16 just before the unsigned wrap, 5 after it.
                      WrapCase{"elapsed 21 across the wrap is not yet 22", -16, 5, 22, false},
                      WrapCase{"elapsed 21 across the wrap reaches 21", -16, 5, 21, true},
                      WrapCase{"a difference beyond 32 bits counts as passed", kMax - 3, kMin + 2, kMax, true},
                      WrapCase{"a clock that went back counts as passed", 5000, 4000, 1000000, true}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Before StartTimer the start is 0, so with the clock at 40 a wait of 40 has passed and a wait of
// 41 has not.
TEST(PerformanceTimer, StartsAtZeroUntilStarted)
{
    FakeClock clock;
    clock.now = 40;
    PerformanceTimer timer(clock.function());
    EXPECT_EQ(timer.startTime(), 0);
    EXPECT_TRUE(timer.TimePassed(40));
    EXPECT_FALSE(timer.TimePassed(41));
}

// Uses the default system clock: a wait of 60000 ms asked right after starting must not have
// passed.
TEST(PerformanceTimer, SystemCounterAdvances)
{
    PerformanceTimer timer;
    timer.StartTimer();
    EXPECT_FALSE(timer.TimePassed(60000));
}

} // namespace
