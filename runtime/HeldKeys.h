#pragma once

#include "GameKeys.h"

namespace vandrel {

// The bits of one axis' pair of keys.
inline constexpr int kKeyLessBit = 1; // K (left) or W (up)
inline constexpr int kKeyMoreBit = 2; // L (right) or S (down)

// The movement keys held for a figure that walks on two axes: K and L across,
// W and S up and down, each pair as two bits. Positions run from 0 to the
// axis' last position, given at construction.
class HeldKeys {
public:
    constexpr HeldKeys(int lastX, int lastY) : lastX_(lastX), lastY_(lastY) {}

    // A key is taken as held only if the figure at (x, y) is not already at
    // that key's edge; its auto-repeat takes it once the figure has left.
    void press(int key, int x, int y);
    void release(int key);
    // The window lost the keyboard: releases made elsewhere never reach it.
    void releaseAll()
    {
        horizontal_ = 0;
        vertical_ = 0;
    }

    int horizontal() const { return horizontal_; }
    int vertical() const { return vertical_; }
    bool any() const { return horizontal_ != 0 || vertical_ != 0; }

    // The step on each axis, -1, 0 or +1: only one key of a pair may be held,
    // and the figure never steps over an edge.
    int stepX(int x) const { return step(horizontal_, x, lastX_); }
    int stepY(int y) const { return step(vertical_, y, lastY_); }

    friend bool operator==(const HeldKeys&, const HeldKeys&) = default;

private:
    static int step(int keys, int position, int last);

    int lastX_;
    int lastY_;
    int horizontal_ = 0;
    int vertical_ = 0;
};

} // namespace vandrel
