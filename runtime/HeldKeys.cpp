/*
 * Keeps each axis' held keys as two bits, set on a press only away from that key's edge and
 * cleared on release; step turns them into a move of one position.
 */
#include "HeldKeys.h"

namespace vandrel {

void HeldKeys::press(int key, int x, int y)
{
    switch (key) {
    case kKeyK:
        // At x 0 a K press is dropped, so a figure at the left edge holds nothing.
        if (x > 0)
            horizontal_ |= kKeyLessBit;
        break;
    case kKeyL:
        if (x < lastX_)
            horizontal_ |= kKeyMoreBit;
        break;
    case kKeyW:
        if (y > 0)
            vertical_ |= kKeyLessBit;
        break;
    case kKeyS:
        if (y < lastY_)
            vertical_ |= kKeyMoreBit;
        break;
    default:
        break;
    }
}

void HeldKeys::release(int key)
{
    switch (key) {
    case kKeyK: horizontal_ &= ~kKeyLessBit; break;
    case kKeyL: horizontal_ &= ~kKeyMoreBit; break;
    case kKeyW: vertical_ &= ~kKeyLessBit; break;
    case kKeyS: vertical_ &= ~kKeyMoreBit; break;
    default: break;
    }
}

int HeldKeys::step(int keys, int position, int last)
{
    // With both bits set (3), neither test matches and the figure stands still.
    if (keys == kKeyLessBit && position > 0)
        return -1;
    if (keys == kKeyMoreBit && position < last)
        return 1;
    return 0;
}

} // namespace vandrel
