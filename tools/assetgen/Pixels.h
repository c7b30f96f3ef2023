#pragma once

#include <QImage>
#include <QRgb>

#include <cstdint>
#include <initializer_list>
#include <vector>

// Small drawing helpers shared by the asset families: a seeded random source,
// tileable noise, colour arithmetic and pixel-art sprites written as text rows.
namespace assetgen {

inline constexpr QRgb kMagenta = 0xffff00ffu;  // the key colour of sprites and skins

// SplitMix64: tiny, fast and the same on every platform, unlike the
// distributions of <random>, whose output the standard leaves open.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform();          // [0, 1)
    double uniform(double lo, double hi);
    int below(int n);          // 0 .. n - 1

private:
    std::uint64_t state_;
};

// Value noise on a lattice that wraps around, so a tile built from it repeats
// without seams. Coordinates are in tile units: (0, 0) and (1, 1) are the same point.
class PeriodicNoise {
public:
    PeriodicNoise(Random& rng, int cellsX, int cellsY);
    double at(double u, double v) const;  // [0, 1]

private:
    double lattice(int x, int y) const;
    int cellsX_;
    int cellsY_;
    std::vector<double> values_;
};

// Octaves of PeriodicNoise, each doubling the lattice, normalised to [0, 1].
class PeriodicFbm {
public:
    PeriodicFbm(Random& rng, int cellsX, int cellsY, int octaves, double persistence);
    double at(double u, double v) const;

private:
    std::vector<PeriodicNoise> octaves_;
    std::vector<double> weights_;
};

double clamp01(double value);
double smoothstep(double edge0, double edge1, double value);
int toByte(double value);  // rounds and clamps to 0 .. 255
QRgb mix(QRgb a, QRgb b, double t);
QRgb scaled(QRgb colour, double factor);
double luminance(QRgb colour);

struct PaletteEntry {
    char key;
    QRgb colour;
};

// Builds a sprite from text rows: '.' is magenta, every other character is
// looked up in the palette. Rows shorter than the width are padded with magenta.
// Throws std::invalid_argument on an unknown character or a row that is too long.
QImage spriteFromRows(int width, int height, const std::vector<const char*>& rows,
                      std::initializer_list<PaletteEntry> palette);

// Rings every shape of a magenta-keyed sprite with a one-pixel line: each magenta
// pixel that touches a drawn pixel (4-neighbourhood) takes a darkened copy of its
// darkest drawn neighbour. A shape touching the image border stays open there.
// Pixels of the colours in `thin` (stems, bones' shadows...) get no ring of their own.
void addOutline(QImage& sprite, double darkness = 0.38, std::initializer_list<QRgb> thin = {});

// Copies src onto dst at (x, y), all pixels opaque.
void blit(QImage& dst, const QImage& src, int x, int y);

}  // namespace assetgen
