/*
 * Implements the shared drawing helpers. Random feeds PeriodicNoise lattices, and PeriodicFbm
 * stacks those into octaves. The colour helpers all round and clamp through toByte. spriteFromRows
 * turns text rows into magenta-keyed images, addOutline rings those shapes, and blit copies them
 * into larger images. Each draw advances the generator's state, so the order in which objects take
 * values from a shared Random fixes what they produce.
 */
#include "Pixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace assetgen {

std::uint64_t Random::next()
{
    // Every call adds the same constant to the state and then mixes a copy, so a given seed always
    // yields the same sequence.
    state_ += 0x9e3779b97f4a7c15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

double Random::uniform()
{
    // Keeps the top 53 bits and divides by 2^53, so the result is below 1 and can be 0.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

double Random::uniform(double lo, double hi)
{
    return lo + (hi - lo) * uniform();
}

int Random::below(int n)
{
    // Truncates toward zero, and uniform() stays below 1, so for n = 6 a draw of 0.999 gives 5.994
    // and then 5.
    return static_cast<int>(uniform() * n);
}

PeriodicNoise::PeriodicNoise(Random& rng, int cellsX, int cellsY)
    : cellsX_(cellsX), cellsY_(cellsY), values_(static_cast<std::size_t>(cellsX * cellsY))
{
    // Fills the lattice row by row, taking cellsX * cellsY draws from rng.
    for (double& value : values_)
        value = rng.uniform();
}

double PeriodicNoise::lattice(int x, int y) const
{
    // Wraps negative indices too: with cellsX = 4, x = -1 gives (-1 + 4) % 4 = 3.
    x = ((x % cellsX_) + cellsX_) % cellsX_;
    y = ((y % cellsY_) + cellsY_) % cellsY_;
    return values_[static_cast<std::size_t>(y * cellsX_ + x)];
}

double PeriodicNoise::at(double u, double v) const
{
    // With u = 1, fx equals cellsX, which lattice() wraps back to column 0.
    const double fx = u * cellsX_;
    const double fy = v * cellsY_;
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    // Quintic fade: no visible lattice creases where the slope would jump.
    auto fade = [](double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); };
    const double tx = fade(fx - x0);
    const double ty = fade(fy - y0);
    // Blends the four corners, weighted by the faded fractions, first along x and then along y.
    const double top = lattice(x0, y0) + (lattice(x0 + 1, y0) - lattice(x0, y0)) * tx;
    const double bottom = lattice(x0, y0 + 1) + (lattice(x0 + 1, y0 + 1) - lattice(x0, y0 + 1)) * tx;
    return top + (bottom - top) * ty;
}

PeriodicFbm::PeriodicFbm(Random& rng, int cellsX, int cellsY, int octaves, double persistence)
{
    double weight = 1.0;
    double total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave doubles the lattice, so cells of 4 give 4, 8 and 16 across three octaves.
        octaves_.emplace_back(rng, cellsX << i, cellsY << i);
        weights_.push_back(weight);
        total += weight;
        weight *= persistence;
    }
    // Normalises the weights to sum to 1, keeping the blend in [0, 1]: with persistence 0.5 over
    // three octaves, 1, 0.5 and 0.25 become about 0.571, 0.286 and 0.143.
    for (double& w : weights_)
        w /= total;
}

double PeriodicFbm::at(double u, double v) const
{
    double sum = 0.0;
    for (std::size_t i = 0; i < octaves_.size(); ++i)
        sum += weights_[i] * octaves_[i].at(u, v);
    return sum;
}

double clamp01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

double smoothstep(double edge0, double edge1, double value)
{
    const double t = clamp01((value - edge0) / (edge1 - edge0));
    // Cubic ease: t = 0.5 gives 0.5, and the slope is flat at 0 and 1.
    return t * t * (3.0 - 2.0 * t);
}

int toByte(double value)
{
    // Rounds before clamping: 255.6 becomes 256 and then 255.
    return std::clamp(static_cast<int>(std::lround(value)), 0, 255);
}

QRgb mix(QRgb a, QRgb b, double t)
{
    // Interpolates each channel on its own, alpha included: from 0 to 200 at t = 0.25 gives 50.
    auto channel = [t](int from, int to) { return toByte(from + (to - from) * t); };
    return qRgba(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)), channel(qBlue(a), qBlue(b)),
                 channel(qAlpha(a), qAlpha(b)));
}

QRgb scaled(QRgb colour, double factor)
{
    // Alpha is kept; only the three colour channels are scaled.
    return qRgba(toByte(qRed(colour) * factor), toByte(qGreen(colour) * factor), toByte(qBlue(colour) * factor),
                 qAlpha(colour));
}

double luminance(QRgb colour)
{
    return 0.299 * qRed(colour) + 0.587 * qGreen(colour) + 0.114 * qBlue(colour);
}

QImage spriteFromRows(int width, int height, const std::vector<const char*>& rows,
                      std::initializer_list<PaletteEntry> palette)
{
    // Fewer rows than the height is allowed; the missing rows keep the magenta fill.
    if (static_cast<int>(rows.size()) > height)
        throw std::invalid_argument("sprite has more rows than its height");
    QImage image(width, height, QImage::Format_RGB32);
    // Filling first makes every '.' and every cell past a short row the key colour.
    image.fill(kMagenta);
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        const char* row = rows[static_cast<std::size_t>(y)];
        const int length = static_cast<int>(std::strlen(row));
        if (length > width)
            throw std::invalid_argument("sprite row " + std::to_string(y) + " is too long: " + row);
        for (int x = 0; x < length; ++x) {
            if (row[x] == '.')
                continue;
            const auto entry = std::find_if(palette.begin(), palette.end(),
                                            [c = row[x]](const PaletteEntry& e) { return e.key == c; });
            if (entry == palette.end())
                throw std::invalid_argument(std::string("sprite uses an unknown colour '") + row[x] + "'");
            image.setPixel(x, y, entry->colour);
        }
    }
    return image;
}

void addOutline(QImage& sprite, double darkness, std::initializer_list<QRgb> thin)
{
    // Reads from a snapshot, so ring pixels written during the scan never count as drawn and
    // cannot grow a second ring.
    const QImage source = sprite.copy();
    const int w = source.width();
    const int h = source.height();
    auto drawn = [&](int x, int y) {
        // Compares RGB only, so a magenta pixel counts as empty whatever its alpha byte.
        return x >= 0 && y >= 0 && x < w && y < h && (source.pixel(x, y) & 0xffffffu) != (kMagenta & 0xffffffu);
    };
    auto ringed = [&](int x, int y) {
        // Forces alpha to opaque before the lookup, so the pixel matches qRgb values in `thin`.
        return drawn(x, y) && std::find(thin.begin(), thin.end(), source.pixel(x, y) | 0xff000000u) == thin.end();
    };
    static constexpr int kSteps[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (drawn(x, y))
                continue;
            bool found = false;
            QRgb darkest = 0;
            for (const auto& step : kSteps) {
                const int nx = x + step[0];
                const int ny = y + step[1];
                if (!ringed(nx, ny))
                    continue;
                const QRgb neighbour = source.pixel(nx, ny);
                // Strict less-than: on a luminance tie the first neighbour in kSteps order (up,
                // left, right, down) wins.
                if (!found || luminance(neighbour) < luminance(darkest))
                    darkest = neighbour;
                found = true;
            }
            if (found)
                sprite.setPixel(x, y, scaled(darkest, darkness));
        }
    }
}

void blit(QImage& dst, const QImage& src, int x, int y)
{
    for (int sy = 0; sy < src.height(); ++sy)
        for (int sx = 0; sx < src.width(); ++sx)
            if (dst.valid(x + sx, y + sy))
                dst.setPixel(x + sx, y + sy, src.pixel(sx, sy) | 0xff000000u);
}

}  // namespace assetgen
