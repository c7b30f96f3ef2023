// Bounzo's own pictures, all 16 x 16: the grey and the blue ball, the two
// paddle halves (the window draws a half and its mirror image, sharing the
// middle column), the diamond obstacle on magenta, and the empty and half
// yellow squares of the strip above the court, opaque.

#include "Assets.h"
#include "Pixels.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// A ball lit from the upper left: a shaded disc with a small white glint and
// a dark rim, so it reads on the sky and on the gravel alike.
QImage drawBall(QRgb light, QRgb base, QRgb shade)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(kMagenta);
    const double centre = 8.0;
    const double radius = 6.9;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const double dx = (x + 0.5 - centre) / radius;
            const double dy = (y + 0.5 - centre) / radius;
            const double d2 = dx * dx + dy * dy;
            if (d2 > 1.0)
                continue;
            const double dz = std::sqrt(1.0 - d2);
            // Lambert light from the upper left and towards the viewer.
            const double lit = clamp01(-0.55 * dx - 0.6 * dy + 0.58 * dz);
            QRgb colour = lit > 0.5 ? mix(base, light, (lit - 0.5) * 2.0) : mix(shade, base, lit * 2.0);
            // The sphere's rim darkens a little: it rounds the silhouette.
            if (d2 > 0.78)
                colour = mix(colour, shade, 0.45);
            image.setPixel(x, y, colour);
        }
    }
    image.setPixel(4, 4, qRgb(255, 255, 255));
    image.setPixel(5, 4, qRgb(240, 244, 255));
    image.setPixel(4, 5, qRgb(240, 244, 255));
    addOutline(image, 0.35);
    return image;
}

// The left half of a rounded bar, 10 pixels high, with a light top edge, a
// dark underside and half of a gold stud in the middle; column 15 is the
// paddle's middle column, shared with the mirrored half.
QImage drawPaddleHalf(QRgb light, QRgb base, QRgb shade)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(kMagenta);
    constexpr int top = 2;
    constexpr int bottom = 11;
    const double endCentreX = 5.0;
    const double midY = (top + bottom) / 2.0;
    const double endRadius = (bottom - top + 1) / 2.0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < 16; ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            if (px < endCentreX && std::hypot(px - endCentreX, py - midY - 0.5) > endRadius)
                continue;
            // A cylinder lying along x: bright along the upper third.
            const double t = (py - top) / (bottom - top + 1);
            QRgb colour = t < 0.35 ? mix(light, base, t / 0.35) : mix(base, shade, (t - 0.35) / 0.65);
            if (y == top + 1 && x >= 3)
                colour = mix(colour, qRgb(255, 255, 255), 0.45);
            image.setPixel(x, y, colour);
        }
    }
    // The stud: three columns here, five once mirrored.
    const QRgb gold = qRgb(255, 214, 64);
    const QRgb goldDark = qRgb(196, 128, 16);
    const QRgb goldLight = qRgb(255, 246, 186);
    image.setPixel(15, 4, goldLight);
    image.setPixel(14, 5, goldLight);
    image.setPixel(15, 5, gold);
    image.setPixel(13, 6, gold);
    image.setPixel(14, 6, gold);
    image.setPixel(15, 6, gold);
    image.setPixel(14, 7, goldDark);
    image.setPixel(15, 7, gold);
    image.setPixel(15, 8, goldDark);
    addOutline(image, 0.3);
    return image;
}

// A cut gem seen from the front: a crown of three facets over a pointed
// pavilion, ruby red so it stands out against the sky.
QImage drawDiamond()
{
    QImage image = spriteFromRows(16, 16,
                                  {
                                      "................",
                                      "................",
                                      "................",
                                      "....wwwwwwww....",
                                      "...wLLwllwLLl...",
                                      "..wLLlwllwlLrr..",
                                      ".wLLllwllwllrrd.",
                                      ".rrrrrrrrrrrrdd.",
                                      "..rrlrrrrrrrdd..",
                                      "...rlrrrrrrdd...",
                                      "....rlrrrrdd....",
                                      ".....rrrrdd.....",
                                      "......rrdd......",
                                      ".......dd.......",
                                      "................",
                                      "................",
                                  },
                                  {
                                      {'w', qRgb(255, 214, 222)},
                                      {'L', qRgb(255, 150, 166)},
                                      {'l', qRgb(236, 84, 108)},
                                      {'r', qRgb(206, 28, 56)},
                                      {'d', qRgb(132, 10, 34)},
                                  });
    image.setPixel(4, 5, qRgb(255, 255, 255));
    addOutline(image, 0.32);
    return image;
}

// The bevelled tile of the squares strip, in the given colours: rim, lit
// edges, face and dark edges.
QImage drawTile(QRgb rim, QRgb lit, QRgb face, QRgb dark)
{
    QImage image(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            QRgb colour = face;
            if (x == 0 || y == 0 || x == 15 || y == 15)
                colour = rim;
            else if (x == 14 || y == 14)
                colour = dark;
            else if (x == 1 || y == 1)
                colour = lit;
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

QImage emptyTile()
{
    QImage image = drawTile(qRgb(40, 44, 58), qRgb(132, 140, 162), qRgb(92, 100, 122), qRgb(62, 68, 86));
    // A faint recess, so the square reads as a slot waiting to be filled.
    for (int y = 3; y <= 12; ++y)
        for (int x = 3; x <= 12; ++x)
            image.setPixel(x, y, mix(qRgb(92, 100, 122), qRgb(74, 80, 100), (y == 3 || x == 3) ? 0.9 : 0.35));
    return image;
}

}  // namespace

QImage drawBounzoBall(bool blue)
{
    if (blue)
        return drawBall(qRgb(170, 210, 255), qRgb(44, 112, 236), qRgb(14, 38, 120));
    return drawBall(qRgb(246, 246, 250), qRgb(164, 166, 176), qRgb(72, 74, 86));
}

QImage drawBounzoPaddleHalf(bool player)
{
    if (player)
        return drawPaddleHalf(qRgb(200, 236, 255), qRgb(110, 190, 250), qRgb(40, 120, 200));
    return drawPaddleHalf(qRgb(96, 120, 220), qRgb(30, 46, 150), qRgb(10, 18, 80));
}

QImage drawBounzoDiamond() { return drawDiamond(); }

QImage drawBounzoSquare(int state)
{
    QImage image = emptyTile();
    if (state == 0)
        return image;
    // Yellow fills the lower half of the recess, with a bright surface line.
    const QRgb yellow = qRgb(252, 210, 24);
    const QRgb yellowLow = qRgb(232, 178, 10);
    for (int y = 8; y <= 13; ++y) {
        for (int x = 2; x <= 13; ++x) {
            QRgb colour = mix(yellow, yellowLow, (y - 8) / 5.0);
            if (y == 8)
                colour = qRgb(255, 244, 150);
            else if (x == 13 || y == 13)
                colour = qRgb(200, 140, 0);
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

}  // namespace assetgen
