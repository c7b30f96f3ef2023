// The application icon: a red die showing six pips, one for each game of the
// pack. Every small size is drawn pixel by pixel on its own grid, so edges,
// corners and pips fall on whole pixels instead of being a blurred scale of
// one master; the large sizes are the 64 px drawing with each pixel made a
// square of 2, 4 or 8, which keeps the pixel-art look.

#include "Assets.h"
#include "Pixels.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {

namespace {

// One size's grid, in pixels. The die's front face is a rounded square; its
// body is that square pushed `depth` pixels down and to the right, so two
// sides show below and to the right of the face.
struct IconLayout {
    int size;
    int outline;  // thickness of the dark rim around the body
    int face;     // side of the front face
    int depth;
    int corner;   // radius of the face's rounded corners
    int pip;      // side of one pip
    int margin;   // from the face's edge to the outer pips
};

// Each face leaves (face - pip) even, so the middle row of pips sits exactly
// halfway, with the same gap above and below it.
constexpr IconLayout kLayouts[] = {
    {16, 1, 12, 2, 2, 2, 2},
    {24, 1, 19, 3, 3, 3, 3},
    {32, 1, 24, 4, 4, 4, 4},
    {48, 2, 36, 6, 6, 6, 6},
    {64, 2, 48, 8, 8, 8, 8},
};

constexpr QRgb kFace = qRgb(220, 52, 50);
constexpr QRgb kFaceLight = qRgb(250, 124, 106);
constexpr QRgb kRightSide = qRgb(166, 30, 40);
constexpr QRgb kBottomSide = qRgb(126, 18, 32);
constexpr QRgb kOutline = qRgb(54, 8, 18);
constexpr QRgb kPip = qRgb(255, 252, 246);
constexpr QRgb kPipShade = qRgb(222, 190, 190);

// Whether pixel (x, y) of a square at (0, 0) with this side lies inside it
// once its corners are rounded with this radius (judged at the pixel centre).
bool insideRounded(int x, int y, int side, int radius)
{
    if (x < 0 || y < 0 || x >= side || y >= side)
        return false;
    const double cx = x + 0.5;
    const double cy = y + 0.5;
    const double nearX = std::clamp(cx, double(radius), double(side - radius));
    const double nearY = std::clamp(cy, double(radius), double(side - radius));
    return std::hypot(cx - nearX, cy - nearY) <= radius;
}

// A pip of side p: a square for 2, a disc from 4 up. At 3 the square's
// corners are half red, which reads as round at that size.
bool insidePip(int x, int y, int p)
{
    if (x < 0 || y < 0 || x >= p || y >= p)
        return false;
    if (p <= 3)
        return true;
    return std::hypot(x + 0.5 - p / 2.0, y + 0.5 - p / 2.0) <= p / 2.0;
}

QRgb pipColour(int x, int y, int p)
{
    if (p == 3)
        return (x != 1 && y != 1) ? mix(kPip, kFace, 0.5) : kPip;
    // A larger pip is sunk into the face: its top-left rim lies in shadow.
    const bool rim = p >= 4 && (!insidePip(x - 1, y, p) || !insidePip(x, y - 1, p));
    return rim ? kPipShade : kPip;
}

QImage drawDie(const IconLayout& layout)
{
    const int n = layout.size;
    const int total = 2 * layout.outline + layout.face + layout.depth;
    if (total > n || (layout.face - layout.pip) % 2 != 0)
        throw std::logic_error("the icon layout for " + std::to_string(n) + " px does not fit");
    const int origin = layout.outline + (n - total) / 2;  // of the face
    const int f = layout.face;

    auto inFace = [&](int x, int y) {
        return insideRounded(x - origin, y - origin, f, layout.corner);
    };
    auto inBody = [&](int x, int y) {
        for (int d = 0; d <= layout.depth; ++d)
            if (inFace(x - d, y - d))
                return true;
        return false;
    };

    QImage image(n, n, QImage::Format_ARGB32);
    image.fill(Qt::transparent);

    // The body: the sides first, split along the face's diagonal.
    const double centre = origin + f / 2.0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (inBody(x, y))
                image.setPixel(x, y, (x - centre) > (y - centre) ? kRightSide : kBottomSide);

    // The face, lit along its top and left edges.
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (!inFace(x, y))
                continue;
            bool edge = false;
            for (int k = 1; k <= layout.outline; ++k)
                edge = edge || !inFace(x - k, y) || !inFace(x, y - k);
            image.setPixel(x, y, edge ? kFaceLight : kFace);
        }
    }

    // Six pips in two columns of three.
    const int p = layout.pip;
    const int columns[] = {layout.margin, f - layout.margin - p};
    const int rows[] = {layout.margin, (f - p) / 2, f - layout.margin - p};
    for (int column : columns) {
        for (int row : rows) {
            for (int y = 0; y < p; ++y) {
                for (int x = 0; x < p; ++x) {
                    if (insidePip(x, y, p))
                        image.setPixel(origin + column + x, origin + row + y, pipColour(x, y, p));
                }
            }
        }
    }

    // The dark rim, grown one ring at a time around everything drawn so far.
    for (int ring = 0; ring < layout.outline; ++ring) {
        const QImage drawn = image;
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                if (qAlpha(drawn.pixel(x, y)) != 0)
                    continue;
                bool touches = false;
                for (int dy = -1; dy <= 1 && !touches; ++dy)
                    for (int dx = -1; dx <= 1 && !touches; ++dx)
                        touches = drawn.rect().contains(x + dx, y + dy) && qAlpha(drawn.pixel(x + dx, y + dy)) != 0;
                if (touches)
                    image.setPixel(x, y, kOutline);
            }
        }
    }
    return image;
}

}  // namespace

std::vector<Picture> drawIcons()
{
    std::vector<Picture> icons;
    QImage largest;
    for (int size : kIconSizes) {
        QImage image;
        for (const IconLayout& layout : kLayouts)
            if (layout.size == size)
                image = drawDie(layout);
        if (image.isNull()) {
            // Past the drawn sizes: whole-pixel enlargements of the largest drawing.
            if (largest.isNull() || size % largest.width() != 0)
                throw std::logic_error("no icon drawing for " + std::to_string(size) + " px");
            image = largest.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        } else {
            largest = image;
        }
        icons.push_back({"icon_" + std::to_string(size) + ".png", image, size, size});
    }
    return icons;
}

QByteArray drawScalableIcon()
{
    const IconLayout& largest = kLayouts[std::size(kLayouts) - 1];
    const QImage image = drawDie(largest);
    // Each row's runs of one colour become one rectangle; crisp edges keep
    // the whole pixels whole at any size.
    QByteArray svg = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")
                     + "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + QByteArray::number(largest.size)
                     + "\" height=\"" + QByteArray::number(largest.size) + "\" viewBox=\"0 0 "
                     + QByteArray::number(largest.size) + " " + QByteArray::number(largest.size)
                     + "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < image.height(); ++y) {
        int x = 0;
        while (x < image.width()) {
            const QRgb colour = image.pixel(x, y);
            int end = x + 1;
            while (end < image.width() && image.pixel(end, y) == colour)
                ++end;
            if (qAlpha(colour) != 0)
                svg += "<rect x=\"" + QByteArray::number(x) + "\" y=\"" + QByteArray::number(y) + "\" width=\""
                       + QByteArray::number(end - x) + "\" height=\"1\" fill=\""
                       + QColor(colour).name().toLatin1() + "\"/>\n";
            x = end;
        }
    }
    return svg + "</svg>\n";
}

}  // namespace assetgen
