/*
 * Checks the two pictures built here: the 480×480 playfield background made from a sky and a
 * ground image, and the strip of ten letter tiles with their transparent key.
 */
#include "GlyfoPictures.h"
#include "PatternedPicture.h"

#include <gtest/gtest.h>

namespace vandrel::glyfo {
namespace {

TEST(GlyfoPictures, BackgroundRepeatsTheSkyAndLaysTheGroundAlongTheBottom)
{
    const QImage sky = patterned(162, 100, 0);
    const QImage ground = patterned(350, 30, 91);
    const QImage field = BuildPlayfieldBackground(sky, ground);
    ASSERT_EQ(field.size(), QSize(480, 480));
    struct Probe {
        QPoint at;
        QRgb expected;
    };
    // Both images repeat every 162 columns, so x 479 reads column 479 − 324 = 155. The sky repeats
    // every 100 rows, so row 463 reads row 63. The ground, though 30 rows tall, fills rows 464–479
    // from its rows 0–15.
    const Probe probes[] = {
        {{0, 0}, sky.pixel(0, 0)},           {{161, 99}, sky.pixel(161, 99)},     {{162, 100}, sky.pixel(0, 0)},
        {{479, 463}, sky.pixel(479 - 324, 63)}, {{0, 464}, ground.pixel(0, 0)},  {{161, 479}, ground.pixel(161, 15)},
        {{162, 464}, ground.pixel(0, 0)},    {{479, 470}, ground.pixel(479 - 324, 6)},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(::testing::Message() << p.at.x() << ", " << p.at.y());
        EXPECT_EQ(field.pixel(p.at), p.expected);
    }
}

TEST(GlyfoPictures, LetterTilesAreTenTilesOnATransparentKey)
{
    const QImage& tiles = LetterTiles();
    ASSERT_EQ(tiles.size(), QSize(160, 16));
    for (int tile = 0; tile < 10; ++tile) {
        SCOPED_TRACE(tile);
        int opaque = 0;
        int clear = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                (qAlpha(tiles.pixel(tile * 16 + x, y)) == 255 ? opaque : clear) += 1;
        EXPECT_GT(opaque, 40);
        EXPECT_GT(clear, 0) << "the pink key shows through";
    }
    // The digits are red.
    const QRgb middleOfOne = tiles.pixel(5 * 16 + 7, 8);
    // The probe at tile 5, column 7, row 8 must be strongly red with little green.
    EXPECT_GT(qRed(middleOfOne), 180);
    EXPECT_LT(qGreen(middleOfOne), 60);
}

} // namespace
} // namespace vandrel::glyfo
