// The skin of the push buttons: a raised face (x 0..71) and a pressed face
// (x 72..143), each a rounded bar on magenta. A button is composed from a
// 15-pixel left end, repeated 15-pixel middle pieces and a 16-pixel right end,
// so each bar is straight and uniform between its rounded ends.

#include "Assets.h"
#include "Pixels.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

constexpr int kStripWidth = 144;
constexpr int kHeight = 24;

// A horizontal bar with semicircular ends, in pixel edges (right and bottom exclusive).
struct Bar {
    double left;
    double top;
    double right;
    double bottom;

    // How far the centre of pixel (x, y) lies inside the bar; not positive outside.
    double depth(int x, int y) const
    {
        const double radius = (bottom - top) / 2.0;
        const double cx = x + 0.5;
        const double cy = y + 0.5;
        const double midY = top + radius;
        double capX = cx;
        if (cx < left + radius)
            capX = left + radius;
        else if (cx > right - radius)
            capX = right - radius;
        if (capX == cx)
            return std::min(cy - top, bottom - cy);
        return radius - std::hypot(cx - capX, cy - midY);
    }
    bool contains(int x, int y) const { return depth(x, y) > 0.0; }
    bool onRim(int x, int y) const { return depth(x, y) > 0.0 && depth(x, y) <= 1.0; }
    Bar shifted(double dx, double dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
};

// Cool silver: a touch more blue than red.
QRgb silver(double level)
{
    return qRgb(toByte(level - 6), toByte(level - 3), toByte(level + 4));
}

// Body shade of the raised face by row: a bright band under the top edge,
// a brighter upper half and a darker lower half, like polished metal.
QRgb raisedRowColour(int y)
{
    if (y <= 1)
        return silver(253);
    if (y <= 10)
        return silver(246 - (y - 2) * 2.6);
    if (y <= 18)
        return silver(214 - (y - 11) * 3.6);
    return silver(178 - (y - 19) * 14);
}

void drawRaised(QImage& image, int originX)
{
    const Bar bar{originX + 0.0, 0.0, originX + 68.0, 22.0};
    const Bar nearShadow = bar.shifted(1, 1);
    const Bar farShadow = bar.shifted(2, 2);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = originX; x < originX + 72; ++x) {
            if (bar.onRim(x, y))
                image.setPixel(x, y, silver(104));
            else if (bar.contains(x, y))
                image.setPixel(x, y, raisedRowColour(y));
            else if (nearShadow.contains(x, y))
                image.setPixel(x, y, qRgb(112, 112, 120));
            else if (farShadow.contains(x, y))
                image.setPixel(x, y, qRgb(168, 168, 176));
        }
    }
}

void drawPressed(QImage& image, int originX)
{
    // The raised bar moved one pixel right and down: the caption moves with it.
    const Bar bar{originX + 1.0, 1.0, originX + 71.0, 23.0};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = originX; x < originX + 72; ++x) {
            if (bar.onRim(x, y))
                image.setPixel(x, y, qRgb(72, 72, 82));
            else if (bar.contains(x, y))
                image.setPixel(x, y, y == 2 ? qRgb(192, 192, 198) : qRgb(216, 216, 220));
        }
    }
}

// The middle pieces are repeated side by side; any change along x would show as stripes.
void requireUniform(const QImage& image, int fromX, int width)
{
    for (int x = fromX + 1; x < fromX + width; ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != image.pixel(fromX, y))
                throw std::logic_error("button skin: middle piece at x " + std::to_string(fromX) +
                                       " is not uniform");
}

}  // namespace

QImage drawButtonSkin()
{
    QImage image(kStripWidth, kHeight, QImage::Format_RGB32);
    image.fill(kMagenta);
    drawRaised(image, 0);
    drawPressed(image, 72);
    requireUniform(image, 15, 15);
    requireUniform(image, 83, 15);
    return image;
}

}  // namespace assetgen
