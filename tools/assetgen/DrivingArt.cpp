// The car game's pictures: the straight road piece and the right curve, the
// scenery (house, fir tree), the car in three frames, the obstacles (money bag,
// bomb, rabbit, tools) and the marks drawn over a hit obstacle (red cross,
// flame). Everything but the road pieces is on magenta; the road pieces are
// opaque with the grass of the window around the road.

#include "Assets.h"
#include "Pixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace assetgen {

namespace {

const QRgb kGrass = qRgb(204, 255, 204);
const QRgb kGrassShade = qRgb(160, 214, 160); // shadows cast on the grass
const QRgb kRoad = qRgb(192, 255, 255);
const QRgb kLaneMark = qRgb(132, 204, 214);
const QRgb kEdge = qRgb(0, 0, 0);
const QRgb kKerbRed = qRgb(222, 30, 30);
const QRgb kKerbWhite = qRgb(255, 255, 255);

// A picture of the given size, each pixel coloured by the function at its
// centre; a function returning magenta leaves the pixel transparent.
QImage paintPixels(int width, int height, const std::function<QRgb(double x, double y)>& colourAt)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, colourAt(x + 0.5, y + 0.5));
    return image;
}

double distanceToSegment(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax;
    const double dy = by - ay;
    const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

bool inEllipse(double x, double y, double cx, double cy, double rx, double ry)
{
    const double u = (x - cx) / rx;
    const double v = (y - cy) / ry;
    return u * u + v * v <= 1.0;
}

// The road across a row of a piece: `across` is a pixel's horizontal distance
// from the road's centre, `slope` how far the centre moves per row (so lane
// marks stay unbroken on a slant).
QRgb roadColour(double across, double y, double slope, bool kerbs)
{
    const double half = 80.0; // the 160-pixel surface
    const double distance = std::abs(across);
    if (distance > half + 10.0)
        return kGrass;
    if (distance > half) {
        if (!kerbs)
            return kEdge;
        return int(std::floor(y / 8.0)) % 2 == 0 ? kKerbRed : kKerbWhite;
    }
    // Dashed lines between the five lanes, 16 pixels on and 16 off, in step with the rows.
    const double phase = std::fmod(y, 32.0);
    if (phase >= 8.0 && phase < 24.0)
        for (const double lane : {-48.0, -16.0, 16.0, 48.0})
            if (std::abs(across - lane) <= 1.0 + std::abs(slope) / 2.0)
                return kLaneMark;
    return kRoad;
}

} // namespace

QImage drawStraightRoad()
{
    // Grass 0-21, edge 22-31, surface 32-191, edge 192-201, grass 202-223.
    return paintPixels(224, 32, [](double x, double y) { return roadColour(x - 112.0, y, 0.0, false); });
}

QImage drawRightCurve()
{
    // Every row holds the straight road's profile, moved right by a shift that
    // grows from 0 in the bottom rows to 96 in the top rows: steady in the
    // middle, eased in and out so it joins the straight pieces below and above.
    constexpr double kEase = 0.2;
    constexpr double kSteady = 1.0 / (1.0 - kEase);
    auto progress = [](double y) { return std::clamp((124.0 - y) / 120.0, 0.0, 1.0); };
    auto shiftAt = [&](double y) {
        const double t = progress(y);
        double f;
        if (t < kEase)
            f = kSteady * t * t / (2.0 * kEase);
        else if (t <= 1.0 - kEase)
            f = kSteady * (kEase / 2.0 + t - kEase);
        else
            f = 1.0 - kSteady * (1.0 - t) * (1.0 - t) / (2.0 * kEase);
        return 96.0 * f;
    };
    return paintPixels(320, 128, [&](double x, double y) {
        const double slope = shiftAt(y - 0.5) - shiftAt(y + 0.5);
        // Kerbs where the car comes in, plain edges where it leaves.
        return roadColour(x - 112.0 - shiftAt(y), y, slope, y > 64.0);
    });
}

namespace {

QImage drawHouse()
{
    // From above: a hipped roof of red tiles, its four faces meeting at a ridge,
    // lit from the upper left; a chimney, and the house's shadow on the grass.
    QImage image = paintPixels(32, 32, [](double x, double y) {
        constexpr double left = 4.0, right = 27.0, top = 6.0, bottom = 26.0;
        if (x >= left && x < right && y >= top && y < bottom) {
            if (x >= 19.0 && x < 23.0 && y >= 8.0 && y < 12.0)
                return x < 20.0 || y < 9.0 ? qRgb(150, 150, 158) : qRgb(96, 96, 104); // chimney
            // The face a pixel lies on is that of the nearest eave.
            const double toLeft = x - left;
            const double toRight = right - x;
            const double toTop = y - top;
            const double toBottom = bottom - y;
            const double nearest = std::min({toLeft, toRight, toTop, toBottom});
            QRgb tile;
            bool seam;
            if (nearest == toTop) {
                tile = qRgb(226, 104, 70);
                seam = std::fmod(toTop, 3.0) < 1.0;
            } else if (nearest == toBottom) {
                tile = qRgb(150, 52, 36);
                seam = std::fmod(toBottom, 3.0) < 1.0;
            } else if (nearest == toLeft) {
                tile = qRgb(200, 84, 56);
                seam = std::fmod(toLeft, 3.0) < 1.0;
            } else {
                tile = qRgb(172, 64, 44);
                seam = std::fmod(toRight, 3.0) < 1.0;
            }
            // Hips and ridge: where the two nearest eaves are about as near.
            std::array<double, 4> eaves{toLeft, toRight, toTop, toBottom};
            std::sort(eaves.begin(), eaves.end());
            if (eaves[1] - eaves[0] < 0.8)
                return qRgb(110, 36, 24);
            return seam ? scaled(tile, 0.85) : tile;
        }
        if (x >= right && x < right + 3.0 && y >= top + 3.0 && y < bottom + 3.0)
            return kGrassShade;
        if (x >= left + 3.0 && x < right + 3.0 && y >= bottom && y < bottom + 3.0)
            return kGrassShade;
        return kMagenta;
    });
    addOutline(image, 0.5);
    return image;
}

QImage drawFirTree()
{
    // From above: a star of branches in three rings, darker outside, the trunk's
    // tip in the middle, and its shadow on the grass.
    QImage image = paintPixels(32, 32, [](double x, double y) {
        const double cx = 15.5;
        const double cy = 15.0;
        const double dx = x - cx;
        const double dy = y - cy;
        const double angle = std::atan2(dy, dx);
        const double r = std::hypot(dx, dy);
        const double star = 11.0 + 2.5 * std::cos(8.0 * angle);
        if (r <= star) {
            if (r < 1.6)
                return qRgb(110, 70, 30);
            const double ring = r / star;
            const bool needle = std::fmod(angle * 8.0 / std::numbers::pi + 16.0, 2.0) < 0.35;
            QRgb green = ring > 0.72 ? qRgb(20, 110, 50) : ring > 0.4 ? qRgb(34, 140, 62) : qRgb(60, 170, 80);
            return needle ? scaled(green, 0.8) : green;
        }
        const double sx = x - 3.0;
        const double sy = y - 3.0;
        if (std::hypot(sx - cx, sy - cy) <= 11.0 + 2.5 * std::cos(8.0 * std::atan2(sy - cy, sx - cx)))
            return kGrassShade;
        return kMagenta;
    });
    return image;
}

// The red car from above, its nose up, turned by `degrees` (clockwise for a right turn).
QImage drawCar(double degrees)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    QImage image = paintPixels(32, 32, [&](double x, double y) {
        // Back into the car's own frame: u across (right positive), v along (nose negative).
        const double px = x - 16.0;
        const double py = y - 16.0;
        const double u = c * px + s * py;
        const double v = -s * px + c * py;
        const double au = std::abs(u);
        const double av = std::abs(v);
        if (au >= 6.5 && au < 8.5 && ((v > -11 && v < -5) || (v > 5 && v < 11)))
            return qRgb(30, 30, 34); // wheels
        // Body with rounded corners.
        const double cornerU = std::max(0.0, au - 4.0);
        const double cornerV = std::max(0.0, av - 11.0);
        if (au > 7.0 || av > 14.0 || cornerU * cornerU + cornerV * cornerV > 9.0)
            return kMagenta;
        if (v < -12.5 && au > 3.0 && au < 6.0)
            return qRgb(255, 240, 128); // headlights
        if (v > 12.8 && au > 3.5 && au < 6.3)
            return qRgb(255, 140, 40); // tail lights
        const double inset = v < 0 ? 5.5 - (v + 6.0) * 0.25 : 5.0;
        if (v > -7.0 && v < -2.5 && au < inset)
            return v < -5.5 && u < -1.0 ? qRgb(170, 200, 240) : qRgb(48, 70, 120); // windscreen
        if (v > 6.0 && v < 9.0 && au < 5.0)
            return qRgb(48, 70, 120); // rear window
        if (v >= -2.5 && v <= 6.0 && au < 5.0)
            return qRgb(196, 24, 24); // roof
        if (u < -4.5 && u > -6.0 && v > -10 && v < 10)
            return qRgb(250, 96, 84); // light along the left flank
        return qRgb(224, 36, 32);
    });
    addOutline(image, 0.45);
    return image;
}

QImage drawBomb()
{
    QImage image = paintPixels(32, 32, [](double x, double y) {
        const double cx = 15.0;
        const double cy = 19.0;
        const double r = std::hypot(x - cx, y - cy);
        // The spark at the fuse's end.
        const double sx = x - 25.0;
        const double sy = y - 4.5;
        const double spark = std::hypot(sx, sy);
        if (spark < 1.5)
            return qRgb(255, 255, 200);
        if (spark < 3.8 && (std::abs(sx) < 0.9 || std::abs(sy) < 0.9 || std::abs(std::abs(sx) - std::abs(sy)) < 0.9))
            return spark < 2.6 ? qRgb(255, 220, 60) : qRgb(255, 120, 20);
        // The fuse: a bent cord from the cap to the spark.
        if (distanceToSegment(x, y, 18.5, 8.5, 21.0, 6.0) < 1.0 || distanceToSegment(x, y, 21.0, 6.0, 24.0, 5.0) < 1.0)
            return qRgb(150, 110, 60);
        // The metal cap on top.
        if (x > 16.0 && x < 21.5 && y > 7.0 && y < 11.5 && distanceToSegment(x, y, 16.5, 11.0, 20.5, 7.5) < 2.6)
            return qRgb(150, 150, 160);
        if (r <= 10.5) {
            const double light = std::hypot(x - (cx - 4.0), y - (cy - 4.0));
            if (light < 2.2)
                return qRgb(230, 230, 240);
            if (light < 4.5)
                return qRgb(90, 90, 104);
            return r > 9.0 ? qRgb(10, 10, 14) : qRgb(40, 40, 50);
        }
        return kMagenta;
    });
    addOutline(image, 0.3);
    return image;
}

QImage drawTools()
{
    // A spanner from lower left to upper right, a screwdriver crossing it.
    QImage image = paintPixels(32, 32, [](double x, double y) {
        // Screwdriver: red handle at the lower right, steel shaft to the upper left.
        const double handle = distanceToSegment(x, y, 25.0, 26.0, 19.0, 20.0);
        if (handle < 3.0)
            return handle < 1.2 && x > 21.5 ? qRgb(255, 200, 60) : qRgb(210, 40, 30);
        if (distanceToSegment(x, y, 18.5, 19.5, 6.5, 7.5) < 1.1)
            return qRgb(200, 204, 214);
        if (distanceToSegment(x, y, 6.5, 7.5, 5.0, 6.0) < 0.8)
            return qRgb(120, 124, 134); // the blade
        // Spanner: a bar with an open jaw at the top right and a ring at the bottom left.
        const double jaw = std::hypot(x - 24.0, y - 8.0);
        if (jaw < 5.5) {
            // The jaw opens towards the upper right.
            const double along = ((x - 24.0) - (y - 8.0)) / std::sqrt(2.0);
            const double across = ((x - 24.0) + (y - 8.0)) / std::sqrt(2.0);
            if (along > -1.0 && std::abs(across) < 2.0)
                return kMagenta;
            return qRgb(150, 156, 170);
        }
        const double ring = std::hypot(x - 8.0, y - 24.0);
        if (ring < 4.5)
            return ring < 2.0 ? kMagenta : qRgb(150, 156, 170);
        if (distanceToSegment(x, y, 9.0, 23.0, 22.0, 10.0) < 1.9)
            return distanceToSegment(x, y, 9.0, 23.0, 22.0, 10.0) < 0.6 ? qRgb(196, 200, 212) : qRgb(150, 156, 170);
        return kMagenta;
    });
    addOutline(image, 0.35);
    return image;
}

QImage drawRedCross()
{
    QImage image = paintPixels(32, 32, [](double x, double y) {
        const double a = distanceToSegment(x, y, 5.0, 5.0, 27.0, 27.0);
        const double b = distanceToSegment(x, y, 27.0, 5.0, 5.0, 27.0);
        const double d = std::min(a, b);
        if (d < 2.2)
            return qRgb(255, 40, 30);
        if (d < 3.4)
            return qRgb(200, 0, 0);
        return kMagenta;
    });
    addOutline(image, 0.45);
    return image;
}

QImage drawFlame()
{
    // Three tongues of fire rising from a glowing base; hotter towards the middle.
    QImage image = paintPixels(32, 32, [](double x, double y) {
        auto tongue = [&](double cx, double baseY, double height, double width) {
            // 1 at the tongue's core, 0 at its edge, negative outside.
            if (y > baseY + width * 0.9 || y < baseY - height)
                return -1.0;
            const double t = (baseY - y) / height; // 0 at the base, 1 at the tip
            const double halfWidth = y > baseY
                ? width * std::sqrt(std::max(0.0, 1.0 - std::pow((y - baseY) / (width * 0.9), 2)))
                : width * (1.0 - t) * (1.0 - 0.3 * t) + 0.4;
            const double bend = 2.0 * std::sin(t * 3.0) * t;
            return 1.0 - std::abs(x - cx - bend) / halfWidth;
        };
        const double heat =
            std::max({tongue(16.0, 22.0, 20.0, 8.0), tongue(9.0, 24.0, 12.0, 5.0), tongue(23.5, 24.0, 14.0, 5.0)});
        if (heat < 0.0)
            return kMagenta;
        if (heat < 0.25)
            return qRgb(200, 30, 10);
        if (heat < 0.5)
            return qRgb(250, 110, 20);
        if (heat < 0.75)
            return qRgb(255, 200, 40);
        return qRgb(255, 250, 190);
    });
    addOutline(image, 0.4);
    return image;
}

QImage drawMoneyBag()
{
    QImage image = paintPixels(32, 32, [](double x, double y) {
        const QRgb cloth = qRgb(206, 164, 96);
        const QRgb shade = qRgb(164, 122, 64);
        const QRgb light = qRgb(236, 206, 146);
        // The tie around the neck.
        if (y >= 9.0 && y < 11.0 && std::abs(x - 16.0) < 4.5)
            return qRgb(120, 60, 30);
        // The gathered top above the tie, flaring out.
        if (y >= 3.0 && y < 9.0) {
            const double half = 2.5 + (9.0 - y) * 0.55;
            if (std::abs(x - 16.0) < half)
                return std::fmod(x - 16.0 + 20.0, 3.0) < 1.0 ? shade : cloth;
            return kMagenta;
        }
        if (!inEllipse(x, y, 16.0, 20.5, 11.0, 10.0)
            && !(y >= 11.0 && y < 14.0 && std::abs(x - 16.0) < 4.5 + (y - 11.0) * 1.5))
            return kMagenta;
        // A dollar sign in the middle of the bag.
        const double dx = x - 16.0;
        const double dy = y - 21.0;
        if (std::abs(dx) < 0.6 && std::abs(dy) < 7.0)
            return qRgb(40, 110, 40);
        const bool upperS = std::abs(std::hypot(dx, (dy + 2.5) * 1.15) - 3.0) < 0.8 && !(dx > 0 && dy > -3.0);
        const bool lowerS = std::abs(std::hypot(dx, (dy - 2.5) * 1.15) - 3.0) < 0.8 && !(dx < 0 && dy < 2.0);
        if (upperS || lowerS)
            return qRgb(40, 110, 40);
        if (inEllipse(x, y, 12.0, 16.0, 3.0, 2.5))
            return light;
        return x > 21.0 || y > 27.0 ? shade : cloth;
    });
    addOutline(image, 0.4);
    return image;
}

QImage drawRabbit()
{
    // A grey rabbit sitting, seen from the front: long ears, white belly.
    QImage image = paintPixels(32, 32, [](double x, double y) {
        const QRgb fur = qRgb(176, 164, 150);
        const QRgb dark = qRgb(130, 118, 106);
        const QRgb white = qRgb(250, 250, 246);
        const QRgb pink = qRgb(244, 160, 176);
        for (const double ex : {12.0, 20.0}) {
            if (inEllipse(x, y, ex, 5.5, 1.4, 4.2))
                return pink;
            if (inEllipse(x, y, ex, 5.5, 2.6, 5.5))
                return fur;
        }
        if (inEllipse(x, y, 16.0, 13.5, 6.5, 5.5)) {
            if (inEllipse(x, y, 13.3, 12.5, 1.0, 1.2) || inEllipse(x, y, 18.7, 12.5, 1.0, 1.2))
                return qRgb(20, 20, 24);
            if (inEllipse(x, y, 16.0, 15.3, 1.2, 0.8))
                return pink;
            if (inEllipse(x, y, 16.0, 16.8, 2.8, 1.6))
                return white;
            return fur;
        }
        if (inEllipse(x, y, 12.0, 28.8, 3.0, 1.8) || inEllipse(x, y, 20.0, 28.8, 3.0, 1.8))
            return white; // hind paws
        if (inEllipse(x, y, 16.0, 22.5, 9.0, 7.5)) {
            if (inEllipse(x, y, 16.0, 23.5, 4.5, 5.0))
                return white;
            return x > 21.5 ? dark : fur;
        }
        return kMagenta;
    });
    addOutline(image, 0.4);
    return image;
}

} // namespace

std::vector<Picture> drawDrivingPictures()
{
    QImage nature(64, 32, QImage::Format_RGB32);
    blit(nature, drawHouse(), 0, 0);
    blit(nature, drawFirTree(), 32, 0);
    QImage car(96, 32, QImage::Format_RGB32);
    blit(car, drawCar(0.0), 0, 0);
    blit(car, drawCar(15.0), 32, 0);
    blit(car, drawCar(-15.0), 64, 0);
    return {
        {"driving_straight.png", drawStraightRoad(), 224, 32},
        {"driving_right.png", drawRightCurve(), 320, 128},
        {"driving_nature.png", nature, 64, 32},
        {"driving_car.png", car, 96, 32},
        {"driving_bomb.png", drawBomb(), 32, 32},
        {"driving_tools.png", drawTools(), 32, 32},
        {"driving_cross.png", drawRedCross(), 32, 32},
        {"driving_flame.png", drawFlame(), 32, 32},
        {"money.png", drawMoneyBag(), 32, 32},
        {"bunny.png", drawRabbit(), 32, 32},
    };
}

} // namespace assetgen
