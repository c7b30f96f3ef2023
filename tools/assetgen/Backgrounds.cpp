// Backgrounds that the launcher repeats over the courts: every one of them is
// periodic in both directions, so the copies meet without a seam.

#include "Assets.h"
#include "Pixels.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <vector>

namespace assetgen {

namespace {

// Shortest offset from a to b on a ring of the given length.
double wrapped(double a, double b, double length)
{
    double d = b - a;
    if (d > length / 2)
        d -= length;
    if (d < -length / 2)
        d += length;
    return d;
}

}  // namespace

QImage drawSky()
{
    constexpr int kWidth = 162;
    constexpr int kHeight = 100;
    Random rng(0x5c1e5u);
    constexpr double kSmoothness = 9.0;
    const PeriodicFbm fluff(rng, 6, 4, 4, 0.6);
    const PeriodicFbm haze(rng, 2, 2, 2, 0.5);

    // Each cloud is a row of round puffs over a flat base, like a fair-weather
    // cumulus. Positions wrap around the tile, so a cloud may cross its edge.
    struct Puff {
        double x;
        double y;
        double radius;
    };
    struct Cloud {
        double x;
        double baseY;
        double width;
        double size;
    };
    const Cloud clouds[] = {
        {46, 50, 88, 19}, {128, 90, 64, 15}, {128, 32, 36, 10}, {66, 98, 26, 7},
    };
    std::vector<Puff> puffs;
    std::vector<double> bases;
    for (const Cloud& cloud : clouds) {
        const int count = static_cast<int>(cloud.width / cloud.size) + 2;
        for (int i = 0; i < count; ++i) {
            const double t = (i + 0.5) / count;
            // Taller puffs in the middle, smaller ones towards the ends.
            const double bulge = std::sin(t * std::numbers::pi);
            const double radius = cloud.size * (0.45 + 0.75 * bulge) * rng.uniform(0.7, 1.3);
            const double x = cloud.x - cloud.width / 2 + t * cloud.width + rng.uniform(-2.0, 2.0);
            const double y = cloud.baseY - radius * rng.uniform(0.25, 0.85);
            puffs.push_back({x, y, radius});
            bases.push_back(cloud.baseY);
        }
    }

    // Cloud thickness at a point: a smooth union of the puffs (no creases
    // where two puffs meet), ragged by noise at the edges. Also reports the base
    // of the nearest cloud.
    auto density = [&](double px, double py, double* base) {
        double sum = 0.0;
        double best = -1e9;
        for (std::size_t i = 0; i < puffs.size(); ++i) {
            const double dx = wrapped(puffs[i].x, px, kWidth);
            const double dy = wrapped(puffs[i].y, py, kHeight);
            double value = 1.0 - std::sqrt(dx * dx + dy * dy) / puffs[i].radius;
            // Flatten the underside at the cloud's base.
            const double belowBase = wrapped(bases[i], py, kHeight);
            if (belowBase > 0)
                value -= belowBase * 0.16;
            sum += std::exp(kSmoothness * value);
            if (value > best) {
                best = value;
                if (base != nullptr)
                    *base = bases[i];
            }
        }
        const double smooth = std::log(sum) / kSmoothness;
        return smooth + (fluff.at(px / kWidth, py / kHeight) - 0.5) * 0.6;
    };

    const QRgb skyHigh = qRgb(60, 128, 216);
    const QRgb skyLow = qRgb(100, 160, 230);
    const QRgb cloudBase = qRgb(170, 182, 206);
    const QRgb cloudLit = qRgb(255, 255, 255);

    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            double base = 0.0;
            const double d = density(px, py, &base);
            const QRgb sky = mix(skyHigh, skyLow, haze.at(px / kWidth, py / kHeight));
            const double cover = smoothstep(0.0, 0.28, d);
            if (cover <= 0.0) {
                image.setPixel(x, y, sky);
                continue;
            }
            // Sunlight from above: bright where the cloud thins upwards (its
            // lit tops), grey towards the flat base.
            const double rise = d - density(px, py - 3.0, nullptr);
            const double aboveBase = clamp01(-wrapped(base, py, kHeight) / 18.0);
            const double texture = (fluff.at(px / kWidth * 2.0, py / kHeight * 2.0) - 0.5) * 0.5;
            const double light = clamp01(0.4 + 0.6 * aboveBase + 1.6 * rise + texture);
            image.setPixel(x, y, mix(sky, mix(cloudBase, cloudLit, light), cover));
        }
    }
    return image;
}

QImage drawGround()
{
    constexpr int kSize = 30;
    constexpr int kGrid = 6;  // pebbles on a jittered 6 x 6 grid, 3 to 7 pixels across
    constexpr double kCell = static_cast<double>(kSize) / kGrid;
    Random rng(0x6a7e1u);

    struct Pebble {
        double x;
        double y;
        double radius;
        QRgb colour;
    };
    const QRgb pebbleColours[] = {
        qRgb(176, 78, 56), qRgb(190, 100, 70), qRgb(150, 60, 46), qRgb(204, 118, 86), qRgb(162, 86, 62),
        qRgb(132, 54, 42), qRgb(186, 70, 52), qRgb(170, 110, 92), qRgb(210, 134, 100), qRgb(144, 76, 58),
    };
    std::vector<Pebble> pebbles;
    for (int gy = 0; gy < kGrid; ++gy)
        for (int gx = 0; gx < kGrid; ++gx)
            pebbles.push_back({(gx + rng.uniform(0.2, 0.8)) * kCell, (gy + rng.uniform(0.2, 0.8)) * kCell,
                               rng.uniform(2.0, 3.5), pebbleColours[rng.below(std::size(pebbleColours))]});

    // Which pebble covers a pixel, if any: the nearest one relative to its size,
    // kept apart from its neighbour by a thin gap.
    struct Hit {
        const Pebble* pebble;
        double dx;
        double dy;
    };
    auto pebbleAt = [&](int x, int y) -> Hit {
        const double px = ((x % kSize) + kSize) % kSize + 0.5;
        const double py = ((y % kSize) + kSize) % kSize + 0.5;
        double nearest = 1e9;
        double second = 1e9;
        Hit hit{nullptr, 0, 0};
        for (const Pebble& pebble : pebbles) {
            const double dx = wrapped(pebble.x, px, kSize);
            const double dy = wrapped(pebble.y, py, kSize);
            const double d = std::sqrt(dx * dx + dy * dy) / pebble.radius;
            if (d < nearest) {
                second = nearest;
                nearest = d;
                hit = {&pebble, dx, dy};
            } else if (d < second) {
                second = d;
            }
        }
        if (nearest > 1.0 || second - nearest < 0.3)
            hit.pebble = nullptr;
        return hit;
    };

    const QRgb earth = qRgb(92, 42, 32);
    const QRgb shadow = qRgb(58, 26, 20);
    QImage image(kSize, kSize, QImage::Format_RGB32);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Hit hit = pebbleAt(x, y);
            const double grain = rng.uniform(-0.06, 0.06);
            if (hit.pebble == nullptr) {
                // Pebbles cast a short shadow to the lower right.
                const bool shaded = pebbleAt(x - 1, y - 1).pebble != nullptr;
                image.setPixel(x, y, scaled(shaded ? shadow : earth, 1.0 + grain));
                continue;
            }
            // A rounded stone lit from the upper left.
            const double nx = hit.dx / hit.pebble->radius;
            const double ny = hit.dy / hit.pebble->radius;
            const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
            const double lit = (-0.55 * nx - 0.6 * ny + 0.58 * nz);
            image.setPixel(x, y, scaled(hit.pebble->colour, 0.72 + 0.5 * lit + grain));
        }
    }
    return image;
}

QImage drawRipples()
{
    constexpr int kSize = 58;
    constexpr double kTwoPi = 2.0 * std::numbers::pi;
    Random rng(0x71bb1e5u);
    const PeriodicFbm bend(rng, 2, 2, 3, 0.5);
    const PeriodicFbm bendCross(rng, 3, 3, 2, 0.5);
    const PeriodicFbm tint(rng, 2, 2, 2, 0.5);

    const QRgb deep = qRgb(18, 70, 164);
    const QRgb mid = qRgb(40, 112, 206);
    const QRgb light = qRgb(110, 176, 240);
    const QRgb crest = qRgb(206, 236, 255);

    QImage image(kSize, kSize, QImage::Format_RGB32);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double u = (x + 0.5) / kSize;
            const double v = (y + 0.5) / kSize;
            // Wavy bands of ripples: whole numbers of waves across the tile and a
            // periodic bend keep the tile seamless.
            const double main = std::sin(kTwoPi * (4 * v + u) + 2.6 * kTwoPi * (bend.at(u, v) - 0.5));
            const double cross = std::sin(kTwoPi * (2 * u - 3 * v) + 2.0 * kTwoPi * (bendCross.at(u, v) - 0.5));
            const double h = 0.72 * main + 0.28 * cross;  // -1 .. 1
            QRgb colour = h < 0 ? mix(deep, mid, h + 1.0) : mix(mid, light, h);
            colour = mix(colour, crest, smoothstep(0.66, 0.94, h));
            colour = scaled(colour, 0.94 + 0.12 * tint.at(u, v));
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

}  // namespace assetgen
