/*
 * Checks that ChooseDisplayMode, asked for 640x480 at 16 bits, returns the index of the mode a
 * full-screen game would get. Per the expected results, lower depths are tried first, a higher
 * rate wins within a depth, ties keep the earlier entry, and a rate of 0 is skipped.
 */
#include "DisplayMode.h"

#include <gtest/gtest.h>

using vandrel::ChooseDisplayMode;
using vandrel::DisplayMode;

namespace {

struct ModeCase {
    const char* name;
    std::vector<DisplayMode> modes;
    // Index into modes of the expected pick; nullopt means the display is left unswitched.
    std::optional<std::size_t> chosen;
};

class ModeSearch : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ModeSearch, ChoosesTheModeAFullScreenGameGets)
{
    const ModeCase& c = GetParam();
    EXPECT_EQ(ChooseDisplayMode(c.modes, 640, 480, 16), c.chosen) << c.name;
}

// Tests are named case0, case1 and so on, because gtest names may hold only letters, digits and
// underscores, and the descriptions have spaces and colons.
INSTANTIATE_TEST_SUITE_P(
    DisplayMode, ModeSearch,
    ::testing::Values(
        ModeCase{"only 32 bits offered: 24 has no match, 32 wins",
                 {{800, 600, 16, 60}, {640, 480, 32, 60}, {1024, 768, 32, 60}},
                 1},
        ModeCase{"75 Hz beats 60 Hz", {{640, 480, 16, 60}, {640, 480, 16, 75}}, 1},
        ModeCase{"equal rates: the first listed", {{640, 480, 16, 75}, {640, 480, 16, 75}}, 0},
        ModeCase{"a lower depth wins over a better rate at a higher one",
                 {{640, 480, 32, 120}, {640, 480, 24, 60}},
                 1},
        ModeCase{"a refresh rate of 0 is never chosen", {{640, 480, 16, 0}, {640, 480, 32, 60}}, 1},
        ModeCase{"no mode of the size: no switch", {{800, 600, 16, 60}, {1024, 768, 32, 75}}, std::nullopt},
        ModeCase{"nothing listed", {}, std::nullopt},
        ModeCase{"depths above 64 are not searched", {{640, 480, 72, 60}}, std::nullopt}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

} // namespace
