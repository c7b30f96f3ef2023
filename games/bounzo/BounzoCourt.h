#pragma once

#include "HeldKeys.h"

#include <array>

// Geometry and pieces of the Bounzo court: 336 x 336 pixels, origin at the top
// left, y downwards. Every position is the top-left corner of a piece's picture.

namespace vandrel::bounzo {

inline constexpr int kCourtSize = 336;
inline constexpr int kPieceSize = 16;        // ball, obstacles, a square, a paddle half
inline constexpr int kPaddleWidth = 31;      // a half and its mirror image sharing one column
inline constexpr int kBallMax = 320;         // the ball's last position on either axis
inline constexpr int kPlayerMaxX = 304;
inline constexpr int kComputerMaxX = 288;
inline constexpr int kPaddleMaxY = 320;
inline constexpr int kPaddleStep = 4;
inline constexpr int kMaxRush = 6;
inline constexpr int kFrameMs = 25;

inline constexpr int kSquareCount = 21;
inline constexpr int kObstacleCount = 8;
inline constexpr int kMaxFlash = 15;
inline constexpr int kBallsPerSide = 3;

// Sound slots.
inline constexpr int kBounceSound = 1;  // a flower, or a diamond under a falling ball
inline constexpr int kPaddleSound = 2;
inline constexpr int kDiamondSound = 3; // a diamond sends a rising ball down
inline constexpr int kEndSound = 4;     // a ball lost, or the squares won
inline constexpr int kPaintSound = 5;   // the computer's ball at the top

// The ball's owner, which is also its picture: grey the player's, blue the computer's.
enum class BallColour : int { Grey = 0, Blue = 1, Dead = 2 };

inline constexpr BallColour swapped(BallColour colour)
{
    return colour == BallColour::Grey ? BallColour::Blue : BallColour::Grey;
}

struct Ball {
    int x = 0;
    int y = 0;
    int dirX = 1;  // -1 left, +1 right
    int dirY = -1; // -1 rising, +1 falling, 0 dead on the ground
    int s = 8;     // speed value: 8, 4 or 2
    int v = 8;     // vertical value: 32 / s after a paddle hit, 8 at a serve
    BallColour colour = BallColour::Grey;

    bool rising() const { return dirY < 0; }
    bool falling() const { return dirY > 0; }
    bool dead() const { return dirY == 0; }
    friend bool operator==(const Ball&, const Ball&) = default;
};

struct Paddle {
    int x = 0;
    int y = 0;
    int rush = 0; // consecutive frames (at most 6) in which it moved up
    friend bool operator==(const Paddle&, const Paddle&) = default;
};

enum class ObstacleKind { Flower, Diamond };

struct Obstacle {
    int x = 0;
    int step = 1;  // -1 or +1 pixel per frame
    int flash = 0; // 15 when struck, then one less each frame
    int drawnFlash = 0; // the flash it was drawn with this frame, before the ball struck it
    friend bool operator==(const Obstacle&, const Obstacle&) = default;
};

// Rows and kinds by obstacle number; even numbers move on the left half, odd on the right.
inline constexpr std::array<int, kObstacleCount> kObstacleRow = {64, 64, 160, 160, 112, 112, 0, 0};
inline constexpr std::array<ObstacleKind, kObstacleCount> kObstacleKind = {
    ObstacleKind::Flower,  ObstacleKind::Flower,  ObstacleKind::Flower,  ObstacleKind::Flower,
    ObstacleKind::Diamond, ObstacleKind::Diamond, ObstacleKind::Diamond, ObstacleKind::Diamond};
inline constexpr int kLeftObstacleMaxX = 144;
inline constexpr int kRightObstacleMinX = 160;
inline constexpr int kRightObstacleMaxX = 320;

// Squares along the top: 0 empty, 1 half yellow, 2 yellow.
inline constexpr int kSquareEmpty = 0;
inline constexpr int kSquareHalf = 1;
inline constexpr int kSquareYellow = 2;

// Squares that must be at least half yellow to win, by skill (Easy, Medium, Hard).
inline constexpr std::array<int, 3> kRequiredSquares = {10, 15, 21};

// Where a serve puts the pieces.
inline constexpr int kServeBallX = 152;
inline constexpr int kServeBallY = 224;
inline constexpr int kServePaddleX = 152;
inline constexpr int kServePlayerY = 256;
inline constexpr int kServeComputerY = 288;

} // namespace vandrel::bounzo
