#pragma once

#include <optional>
#include <vector>

namespace vandrel {

struct DisplayMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int refreshRate = 0;
    bool operator==(const DisplayMode&) const = default;
};

// The mode a full-screen game asks for: the first colour depth, counting up
// from the requested one in steps of 8 (at most 64), that offers the requested
// size wins; within it the highest refresh rate, the first listed among equals.
// A refresh rate of 0 is never chosen. Returns the index into modes.
std::optional<std::size_t> ChooseDisplayMode(const std::vector<DisplayMode>& modes, int width, int height, int bits);

} // namespace vandrel
