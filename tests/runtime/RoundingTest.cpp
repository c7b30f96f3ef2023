/*
 * Checks that halves round to the even neighbour and that twips convert at fifteen to a pixel:
 * 2175 gives 145, and 3675 gives 245.
 */
#include "Rounding.h"

#include <gtest/gtest.h>

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    const struct {
        double value;
        long long rounded;
    } cases[] = {{10.5, 10}, {11.5, 12}, {-2.5, -2}, {2.49, 2}, {9.67, 10}, {28.67, 29}, {0.5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(vandrel::roundHalfEven(c.value), c.rounded) << c.value;
}

TEST(Rounding, TwipsAreFifteenToAPixel)
{
    EXPECT_DOUBLE_EQ(vandrel::twipsToPixels(2175), 145.0);
    EXPECT_NEAR(vandrel::twipsToPixels(670), 44.667, 0.001);
    EXPECT_EQ(vandrel::twipsToPixelsRounded(3675), 245);
    // 1395 / 15 is exactly 93.
    EXPECT_EQ(vandrel::twipsToPixelsRounded(1395), 93);
}
