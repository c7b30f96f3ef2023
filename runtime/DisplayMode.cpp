/*
 * Returns the index of the mode matching the requested size, trying colour depths upward from
 * bits.
 */
#include "DisplayMode.h"

namespace vandrel {

std::optional<std::size_t> ChooseDisplayMode(const std::vector<DisplayMode>& modes, int width, int height, int bits)
{
    int bestRate = 0;
    std::optional<std::size_t> chosen;
    // A match sets bestRate above 0 and ends the climb: asking for 16 bits when the size is listed
    // only at 32 tries 16 and 24, then picks at 32.
    for (int depth = bits; depth <= 64 && bestRate == 0; depth += 8) {
        for (std::size_t i = 0; i < modes.size(); ++i) {
            const DisplayMode& mode = modes[i];
            if (mode.width == width && mode.height == height && mode.bitsPerPixel == depth && mode.refreshRate > bestRate) {
                bestRate = mode.refreshRate;
                chosen = i;
            }
        }
    }
    return chosen;
}

} // namespace vandrel
