#include "Random.h"

#include <gtest/gtest.h>
#include <set>

TEST(Random, ScriptedValuesComeBackInOrderThenTheLastRepeats)
{
    vandrel::ScriptedRandom random{0.1, 0.7};
    random.pushBelow(3, 4);
    EXPECT_DOUBLE_EQ(random.rnd(), 0.1);
    EXPECT_DOUBLE_EQ(random.rnd(), 0.7);
    EXPECT_EQ(random.below(4), 3);
    EXPECT_EQ(random.below(4), 3);
    EXPECT_EQ(random.drawn(), 4u);
}

TEST(Random, BelowCoversEveryFaceAndStaysInRange)
{
    vandrel::ClockSeededRandom random(12345);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const double value = random.rnd();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        seen.insert(random.below(4));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

TEST(Random, IntIsTheFloor)
{
    EXPECT_EQ(vandrel::Int(2.9), 2);
    EXPECT_EQ(vandrel::Int(-0.5), -1);
    EXPECT_EQ(vandrel::Int(3.0), 3);
}
