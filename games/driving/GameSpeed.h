#pragma once

#include "Rounding.h"

#include <optional>

namespace vandrel::driving {

// The game speed is kept as the menu's scroll bar value v (1 .. 500): the top of
// the bar is the fastest. The player sees 501 - v; a frame lasts 4500 / (501 - v)
// milliseconds at speed 1.
inline constexpr int kSpeedValueMin = 1;
inline constexpr int kSpeedValueMax = 500;
inline constexpr int kDefaultSpeedValue = 401; // shows "100", 45 ms

inline constexpr int shownSpeed(int value) { return 501 - value; }
inline int baseFrameTimeFor(int value) { return static_cast<int>(roundHalfEven(4500.0 / (501 - value))); }

// A stored value is used only when it lies on the scroll bar.
inline std::optional<int> usableSpeedValue(std::optional<int> stored)
{
    if (stored && *stored >= kSpeedValueMin && *stored <= kSpeedValueMax)
        return stored;
    return std::nullopt;
}

} // namespace vandrel::driving
