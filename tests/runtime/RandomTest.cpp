/*
 * Tests the random sources. ScriptedRandom replays given values. A fixed-seed ClockSeededRandom
 * stays in [0,1) and its below(4) reaches every result from 0 to 3. Int floors. A saved state text
 * restores exactly, while malformed text is refused and leaves the generator unchanged.
 */
#include "Random.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

TEST(Random, ScriptedValuesComeBackInOrderThenTheLastRepeats)
{
    vandrel::ScriptedRandom random{0.1, 0.7};
    // The queued below value comes after both rnd values, and once spent it keeps coming back.
    // drawn counts all four calls.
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
    // -0.5 gives -1, not 0, so Int floors rather than truncating toward zero.
    EXPECT_EQ(vandrel::Int(-0.5), -1);
    EXPECT_EQ(vandrel::Int(3.0), 3);
}

TEST(Random, AGeneratorTakesOnlyAStateItCouldHaveWritten)
{
    vandrel::ClockSeededRandom first(99);
    // One draw first, so the restored generator must carry on from a position past the fresh seed.
    first.rnd();
    const std::string state = first.stateText();
    vandrel::ClockSeededRandom second(5);
    ASSERT_TRUE(second.restoreState(state));
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(second.rnd(), first.rnd());

    vandrel::ClockSeededRandom untouched(5);
    const std::string before = untouched.stateText();
    // Cutting at the last blank keeps the words but drops the trailing position, so the variants
    // below can append a bad one.
    const std::size_t lastBlank = state.rfind(' ');
    const std::vector<std::string> wrong = {
        "",
        "12 34",
        state + " 1",                               // a word too many
        state.substr(0, lastBlank) + " 313",        // a position past the words
        state.substr(0, lastBlank) + " -1",
        " " + state,
        state + " ",
        "18446744073709551616" + state.substr(state.find(' ')), // a word beyond 64 bits
        "x" + state.substr(1),
        [] { // zero words give zero for ever
            std::string zeros;
            // This text differs from a well-formed one only in its values, so the refusal rests on
            // their content.
            for (int i = 0; i < 312; ++i)
                zeros += "0 ";
            return zeros + "312";
        }(),
    };
    for (const std::string& text : wrong) {
        EXPECT_FALSE(untouched.restoreState(text)) << text.substr(0, 40);
        // Each refusal is compared with the untouched text, so a partial restore before failing
        // would show.
        EXPECT_TRUE(untouched.stateText() == before) << "a refused state changed the generator";
    }
}
