/*
 * Checks the image helpers on coordinate-coded pictures: TileGround repeats a strip's first tile,
 * BuildBackground tiles a picture over a 400 x 400 target and lays the ground strip below it,
 * KeyedToAlpha clears exact magenta only, and MakeSurface sizes or refuses.
 */
#include "Surfaces.h"

#include <gtest/gtest.h>

using namespace vandrel;

namespace {

// A picture whose every pixel tells where it came from.
QImage coordinateImage(int width, int height, int tag)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x, y, tag));
    return image;
}

QImage tiledGround()
{
    QImage ground(350, 30, QImage::Format_RGB32);
    ground.fill(Qt::white);
    const QImage tile = coordinateImage(30, 30, 9);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            ground.setPixel(x, y, tile.pixel(x, y));
    // Only the first 30 x 30 tile is set; after tiling, pixel x shows tile column x mod 30.
    TileGround(ground);
    return ground;
}

TEST(Surfaces, TileGroundRepeatsTheFirstTileAcrossTheStrip)
{
    const QImage ground = tiledGround();
    const struct {
        int x, y;
        QRgb expected;
    } points[] = {{0, 0, qRgb(0, 0, 9)}, {31, 5, qRgb(1, 5, 9)}, {200, 29, qRgb(20, 29, 9)}, {349, 10, qRgb(19, 10, 9)}};
    for (const auto& p : points)
        EXPECT_EQ(ground.pixel(p.x, p.y), p.expected) << p.x << "," << p.y;
}

TEST(Surfaces, BuildBackgroundLaysCloudTilesThenTheGravelStrip)
{
    const QImage ground = tiledGround();
    const QImage sky = coordinateImage(162, 100, 1);
    QImage target;
    // The 162 x 100 sky repeats from the origin: (399, 399) lies 75 and 99 into the third tile of
    // its row and column.
    BuildBackground(target, sky, 2, 3, ground);
    ASSERT_EQ(target.size(), QSize(400, 400));
    const struct {
        int x, y;
        QRgb expected;
    } points[] = {
        {0, 0, qRgb(0, 0, 1)},         // first tile
        {170, 105, qRgb(8, 5, 1)},     // column 1, row 1
        {399, 399, qRgb(75, 99, 1)},   // third column, clipped at 400
        {330, 320, qRgb(6, 20, 1)},    // just above the strip
        {10, 321, qRgb(10, 0, 9)},     // strip starts at y 321
        {349, 350, qRgb(19, 29, 9)},   // strip's last pixel
        {350, 330, qRgb(26, 30, 1)},   // right of the 350-wide strip the clouds stay
    };
    for (const auto& p : points)
        EXPECT_EQ(target.pixel(p.x, p.y), p.expected) << p.x << "," << p.y;
}

TEST(Surfaces, BuildBackgroundWithRipplesLeavesTheUncoveredRest)
{
    const QImage ground = tiledGround();
    const QImage ripples = coordinateImage(58, 58, 2);
    QImage target;
    BuildBackground(target, ripples, 5, 5, ground);
    // 347 - 290 = 57 and 300 - 290 = 10, inside the sixth ripple tile.
    EXPECT_EQ(target.pixel(347, 300), qRgb(57, 10, 2));
    EXPECT_EQ(target.pixel(60, 60), qRgb(2, 2, 2));
    // 6 x 6 tiles cover 348 x 348: what lies beyond is not ripples.
    EXPECT_NE(qBlue(target.pixel(360, 100)), 2);
    // The strip starts at y 321, so y 330 is tile row 9, and x 100 mod 30 = 10.
    EXPECT_EQ(target.pixel(100, 330), qRgb(10, 9, 9));
}

TEST(Surfaces, KeyedToAlphaMakesOnlyMagentaTransparent)
{
    QImage sprite(2, 1, QImage::Format_RGB32);
    sprite.setPixel(0, 0, qRgb(255, 0, 255));
    // Red 254 misses the key by one and stays opaque.
    sprite.setPixel(1, 0, qRgb(254, 0, 255));
    const QImage keyed = KeyedToAlpha(sprite);
    EXPECT_EQ(qAlpha(keyed.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(keyed.pixel(1, 0)), 255);
}

TEST(Surfaces, MakeSurfaceHasTheAskedSize)
{
    EXPECT_EQ(MakeSurface(480, 480).size(), QSize(480, 480));
    // A negative width gives a null image.
    EXPECT_TRUE(MakeSurface(-1, 10).isNull());
}

} // namespace
