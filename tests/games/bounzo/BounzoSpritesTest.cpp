#include "BounzoSprites.h"
#include "SharedPictures.h"

#include <QColor>
#include <gtest/gtest.h>

#include <cstdlib>

namespace vandrel::bounzo {
namespace {

TEST(BounzoSprites, PicturesHaveTheirSizesAndObstaclesSwellWithTheirFlash)
{
    const BounzoSprites& sprites = BounzoSprites::get();
    EXPECT_EQ(sprites.ball[0].size(), QSize(16, 16));
    EXPECT_EQ(sprites.ball[1].size(), QSize(16, 16));
    EXPECT_EQ(sprites.computerPaddle.size(), QSize(31, 16));
    EXPECT_EQ(sprites.playerPaddle.size(), QSize(31, 16));
    for (int flash = 0; flash <= kMaxFlash; ++flash) {
        EXPECT_EQ(sprites.flower[std::size_t(flash)].size(), QSize(16 + flash, 16 + flash));
        EXPECT_EQ(sprites.diamond[std::size_t(flash)].size(), QSize(16 + flash, 16 + flash));
    }
    // A paddle is symmetric: the half and its mirror image share the middle column.
    const QImage& paddle = sprites.playerPaddle;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 15; ++x)
            ASSERT_EQ(paddle.pixel(x, y), paddle.pixel(30 - x, y)) << x << ", " << y;
    // The squares are opaque, the yellow one the launcher's picture.
    for (const QImage& square : sprites.square) {
        EXPECT_EQ(square.size(), QSize(16, 16));
        EXPECT_FALSE(square.hasAlphaChannel());
    }
    EXPECT_EQ(sprites.square[2].pixel(8, 8), Pictures().imgSquare.pixel(8, 8));
    // The balls differ in colour: the blue one is blue at its middle.
    const QColor blue = sprites.ball[1].pixelColor(8, 9);
    EXPECT_GT(blue.blue(), blue.red() + 60);
    const QColor grey = sprites.ball[0].pixelColor(8, 9);
    EXPECT_LT(std::abs(grey.blue() - grey.red()), 30);
}

} // namespace
} // namespace vandrel::bounzo
