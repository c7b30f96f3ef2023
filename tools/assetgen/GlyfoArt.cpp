// Glyfo's letter and digit strip: ten 16 x 16 tiles on pink, tile k at x = 16 k.
// 0..4 toy blocks showing A..E, 5..9 the red digits 1..5.

#include "Assets.h"
#include "Pixels.h"

#include <array>
#include <cstddef>
#include <vector>

namespace assetgen {

namespace {

constexpr QRgb kPink = 0xffffaec9u; // the strip's key colour, RGB (255, 174, 201)

using Glyph = std::array<const char*, 12>;

// Bold capitals, 8 x 10, two-pixel strokes (the last two rows stay empty).
constexpr std::array<Glyph, 5> kLetterGlyphs{{
    {"..####..", ".##..##.", "##....##", "##....##", "##....##", "########", "##....##", "##....##", "##....##",
     "##....##", "", ""},
    {"######..", "##...##.", "##...##.", "##...##.", "######..", "##...##.", "##....##", "##....##", "##...##.",
     "######..", "", ""},
    {"..#####.", ".##...##", "##......", "##......", "##......", "##......", "##......", "##......", ".##...##",
     "..#####.", "", ""},
    {"#####...", "##..##..", "##...##.", "##....##", "##....##", "##....##", "##....##", "##...##.", "##..##..",
     "#####...", "", ""},
    {"########", "##......", "##......", "##......", "######..", "##......", "##......", "##......", "##......",
     "########", "", ""},
}};

// Digits 1..5, 8 x 12.
constexpr std::array<Glyph, 5> kDigitGlyphs{{
    {"...##...", "..###...", ".####...", "...##...", "...##...", "...##...", "...##...", "...##...", "...##...",
     "...##...", "...##...", ".######."},
    {"..####..", ".##..##.", "##....##", "......##", ".....##.", "....##..", "...##...", "..##....", ".##.....",
     "##......", "##......", "########"},
    {".######.", "##....##", "......##", "......##", ".....##.", "..####..", ".....##.", "......##", "......##",
     "......##", "##....##", ".######."},
    {".....##.", "....###.", "...####.", "..##.##.", ".##..##.", "##...##.", "##...##.", "########", ".....##.",
     ".....##.", ".....##.", ".....##."},
    {"########", "##......", "##......", "##......", "######..", ".....##.", "......##", "......##", "......##",
     "......##", "##...##.", ".#####.."},
}};

void stamp(QImage& image, const Glyph& glyph, int left, int top, QRgb colour)
{
    for (std::size_t row = 0; row < glyph.size(); ++row)
        for (int column = 0; glyph[row][column] != '\0'; ++column)
            if (glyph[row][column] == '#')
                image.setPixel(left + column, top + int(row), colour);
}

// A painted wooden block: dark rim with cut corners, a light top-left edge, a shaded
// bottom-right edge, and the letter in white with a dark drop shadow on the coloured face.
QImage letterBlock(const Glyph& glyph, QRgb face)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(face);
    const QRgb rim = scaled(face, 0.45);
    const QRgb light = mix(face, qRgb(255, 255, 255), 0.55);
    const QRgb shade = scaled(face, 0.7);
    for (int i = 0; i < 16; ++i) {
        image.setPixel(i, 0, rim);
        image.setPixel(i, 15, rim);
        image.setPixel(0, i, rim);
        image.setPixel(15, i, rim);
    }
    for (int i = 1; i < 15; ++i) {
        image.setPixel(i, 1, light);
        image.setPixel(1, i, light);
        image.setPixel(i, 14, shade);
        image.setPixel(14, i, shade);
    }
    image.setPixel(1, 14, mix(light, shade, 0.5));
    image.setPixel(14, 1, mix(light, shade, 0.5));
    for (QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)})
        image.setPixel(corner, kPink);
    stamp(image, glyph, 5, 4, scaled(face, 0.35));
    stamp(image, glyph, 4, 3, qRgb(255, 255, 250));
    return image;
}

// A red digit with a dark red rim, straight on the pink background.
QImage digit(const Glyph& glyph)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(kMagenta);
    stamp(image, glyph, 4, 2, qRgb(226, 22, 22));
    addOutline(image, 0.5);
    // The rim is drawn on magenta; the strip's key is pink.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (image.pixel(x, y) == kMagenta)
                image.setPixel(x, y, kPink);
    return image;
}

} // namespace

QImage drawGlyfoTiles()
{
    const std::array<QRgb, 5> faces{qRgb(214, 40, 40), qRgb(238, 140, 16), qRgb(36, 160, 56), qRgb(40, 92, 214),
                                    qRgb(150, 56, 190)};
    QImage strip(160, 16, QImage::Format_RGB32);
    strip.fill(kPink);
    for (std::size_t i = 0; i < faces.size(); ++i)
        blit(strip, letterBlock(kLetterGlyphs[i], faces[i]), 16 * int(i), 0);
    for (std::size_t i = 0; i < kDigitGlyphs.size(); ++i)
        blit(strip, digit(kDigitGlyphs[i]), 16 * int(5 + i), 0);
    return strip;
}

} // namespace assetgen
