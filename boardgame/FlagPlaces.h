#pragma once

// Where the clickable flag of each property lies on the board window, in window
// pixels. The board frame pictures leave a coloured slot at exactly this place
// (clear of the field's name, its owner and mortgage marks, its building strip and
// the spots where tokens stand), so the generator of those pictures and the window
// both read it from here.

#include "BoardData.h"

#include <stdexcept>

namespace vandrel::board {

struct PixelRect {
    int x;
    int y;
    int width;
    int height;
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

inline constexpr int kFlagWidth = 24;
inline constexpr int kFlagHeight = 16;

// A field of the board's sides is 61 pixels long (915 twips); these are the
// first pixel rows and columns of field f, counted along its side.
constexpr int TopFieldLeft(int f) { return 66 + 61 * (f - 2); }
constexpr int RightFieldTop(int f) { return 66 + 61 * (f - 12); }
constexpr int BottomFieldLeft(int f) { return 66 + 61 * (30 - f); }
constexpr int LeftFieldTop(int f) { return 66 + 61 * (40 - f); }

// The flag sits in the field's colour band at the inner edge, beside the owner mark.
constexpr PixelRect FlagPlace(int f)
{
    if (!IsField(f) || !IsProperty(f))
        throw std::out_of_range("only the 28 properties have a flag");
    switch ((f - 1) / kFieldsPerSide) {
    case 0:
        return {TopFieldLeft(f) + 28, 47, kFlagWidth, kFlagHeight};
    case 1:
        return {619, RightFieldTop(f) + 32, kFlagWidth, kFlagHeight};
    case 2:
        return {BottomFieldLeft(f) + 10, 617, kFlagWidth, kFlagHeight};
    default:
        return {40, LeftFieldTop(f) + 12, kFlagWidth, kFlagHeight};
    }
}

} // namespace vandrel::board
