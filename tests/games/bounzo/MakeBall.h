#pragma once

#include "BounzoCourt.h"

namespace vandrel::bounzo::testing {

inline constexpr int kLeft = -1;
inline constexpr int kRight = 1;
inline constexpr int kUp = -1;
inline constexpr int kDown = 1;

// A ball at (x, y) flying the given ways; speed value s and vertical value v as at a serve unless given.
inline Ball makeBall(int x, int y, int dirX, int dirY, BallColour colour, int s = 8, int v = 8)
{
    Ball ball;
    ball.x = x;
    ball.y = y;
    ball.dirX = dirX;
    ball.dirY = dirY;
    ball.colour = colour;
    ball.s = s;
    ball.v = v;
    return ball;
}

} // namespace vandrel::bounzo::testing
