#pragma once

#include <cmath>

namespace vandrel {

// Fractions become integers by rounding half to even (10.5 -> 10, 11.5 -> 12),
// as the layouts and frame times expect.
inline long long roundHalfEven(double value) { return static_cast<long long>(std::nearbyint(value)); }

// Layouts are given in twips; the pack always works at 15 twips to a pixel.
inline constexpr int kTwipsPerPixel = 15;
inline double twipsToPixels(double twips) { return twips / kTwipsPerPixel; }
inline int twipsToPixelsRounded(double twips) { return static_cast<int>(roundHalfEven(twips / kTwipsPerPixel)); }

} // namespace vandrel
