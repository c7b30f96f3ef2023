#pragma once

#include "HeldKeys.h"
#include "SpriteFrames.h"

#include <array>

// Geometry and pieces of the Zumpel playfield: 30 x 30 cells of 16 x 16 pixels.
// Positions are the top-left pixel of a 16 x 16 sprite; between frames they sit on the cell grid.

namespace vandrel::zumpel {

inline constexpr int kCellSize = 16;
inline constexpr int kGridCells = 30;
inline constexpr int kFieldPixels = kGridCells * kCellSize;   // 480
inline constexpr int kMaxPosition = kFieldPixels - kCellSize; // 464, the last valid position on an axis
inline constexpr int kSubSteps = 16;                          // one pixel per sub-step, one cell per frame
inline constexpr int kMaxFoods = 70;

// Frames of the shared sprite strip.
inline constexpr int kFireFrame = kStripFire;
inline constexpr int kFigureFacingLeft = kStripFigureFacingLeft;
inline constexpr int kFigureFacingRight = kStripFigureFacingRight;
inline constexpr int kFirstFoodKind = kStripFirstFood; // kinds 3..12 are also their frames
inline constexpr int kFoodKinds = kStripFoodKinds;
inline constexpr int kPenguinFacingLeft = kStripPenguinFacingLeft;
inline constexpr int kPenguinFacingRight = kStripPenguinFacingRight;

inline constexpr int kFigureStartX = 224; // column 14
inline constexpr int kFigureStartY = 256; // row 16

struct Position {
    int x = 0;
    int y = 0;
    friend bool operator==(const Position&, const Position&) = default;
};

struct Cell {
    int column = 0;
    int row = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

inline constexpr Cell cellOf(Position p) { return {p.x / kCellSize, p.y / kCellSize}; }

// The numbering is the die's: Int(Rnd * 4) gives 0..3 directly.
enum class Direction : int { Down = 0, Right = 1, Up = 2, Left = 3, Held = 5 };

struct Food {
    Position position;
    Direction direction = Direction::Held;
    int kind = kFirstFoodKind;
    bool caught = false;
};

// Fire strengths, 0 where nothing burns. Cells outside the grid read as not burning and
// ignore writes, so a stray position can never write past the grid.
class FireGrid {
public:
    static constexpr bool inside(Cell c)
    {
        return c.column >= 0 && c.column < kGridCells && c.row >= 0 && c.row < kGridCells;
    }
    int strength(Cell c) const { return inside(c) ? cells_[c.column][c.row] : 0; }
    bool burns(Cell c) const { return strength(c) >= 1; }
    void set(Cell c, int strength)
    {
        if (inside(c))
            cells_[c.column][c.row] = strength;
    }
    void lower(Cell c)
    {
        if (burns(c))
            --cells_[c.column][c.row];
    }
    void clear() { cells_ = {}; }
    friend bool operator==(const FireGrid&, const FireGrid&) = default;

private:
    std::array<std::array<int, kGridCells>, kGridCells> cells_{}; // [column][row]
};

struct Penguin {
    Position position;
    Position step;                   // pixels per sub-step on each axis: -1, 0 or +1
    int facing = kPenguinFacingLeft;
    bool alternate = false;          // flips once per frame; fire is lowered every second frame
};

struct ZumpelBoard {
    Position figure{kFigureStartX, kFigureStartY};
    Position figureOld{kFigureStartX, kFigureStartY}; // where the figure stood when the frame began
    Position figureStep;                               // pixels per sub-step for the current frame
    int figureFacing = kFigureFacingLeft;
    HeldKeys keys{kMaxPosition, kMaxPosition}; // the figure's movement keys
    std::array<Food, kMaxFoods> foods{};
    int foodCount = 0;      // foods 0 .. foodCount - 1 are in play
    FireGrid fire;
    Penguin penguin;
    int caughtCount = 0;
};

} // namespace vandrel::zumpel
