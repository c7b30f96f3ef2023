#pragma once

#include "HeldKeys.h"
#include "SpriteFrames.h"

#include <array>
#include <cstdint>

// Geometry and state of the Tumbla court: 21 x 21 cells of 16 x 16 pixels.

namespace vandrel::tumbla {

inline constexpr int kGridCells = 21;
inline constexpr int kLastCell = kGridCells - 1;
inline constexpr int kCellSize = 16;

// What a cell holds; the numbers are the grid codes.
enum class Content : std::uint8_t {
    Empty = 0,
    Square = 1,  // the falling square and the trail it leaves
    Flower = 2,  // pushable
    Present = 3, // fixed
    Bag = 4,     // collected for a point
};

// Frames of the shared sprite strip that show the figure.
inline constexpr int kFacingLeft = kStripFigureFacingLeft;
inline constexpr int kFacingRight = kStripFigureFacingRight;

struct Cell {
    int column = 0;
    int row = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

inline constexpr bool onCourt(Cell c) { return c.column >= 0 && c.column < kGridCells && c.row >= 0 && c.row < kGridCells; }

inline constexpr Cell kFigureStart{10, 16};

class Grid {
public:
    Content at(Cell c) const { return cells_[std::size_t(c.column)][std::size_t(c.row)]; }
    void set(Cell c, Content content) { cells_[std::size_t(c.column)][std::size_t(c.row)] = content; }
    void clear() { cells_ = {}; }
    friend bool operator==(const Grid&, const Grid&) = default;

private:
    std::array<std::array<Content, kGridCells>, kGridCells> cells_{}; // [column][row]
};

// What one cell of the court shows over its piece of the background, bottom to top.
struct CellLook {
    Content content = Content::Empty; // the picture of a grid code; none for Empty
    int figure = 0;                   // 0, or the facing frame of the figure standing here
    Content over = Content::Empty;    // drawn after the figure: the flower or present of a catch
    bool fire = false;                // a square reached the ground under this cell
    friend bool operator==(const CellLook&, const CellLook&) = default;
};

// The court's picture as the frame left it, cell by cell.
class CourtLook {
public:
    const CellLook& at(Cell c) const { return cells_[std::size_t(c.column)][std::size_t(c.row)]; }
    CellLook& at(Cell c) { return cells_[std::size_t(c.column)][std::size_t(c.row)]; }
    void clear() { cells_ = {}; }

private:
    std::array<std::array<CellLook, kGridCells>, kGridCells> cells_{}; // [column][row]
};

struct TumblaBoard {
    Grid grid;
    Cell figure = kFigureStart;
    Cell previous = kFigureStart; // where the figure stood when the current fall period began
    int facing = kFacingLeft;
    HeldKeys keys{kLastCell, kLastCell}; // the figure's movement keys, by cell
    Cell falling{0, 0};     // the falling square; a row above kLastCell has reached the ground
    int periodCounter = 0;  // 0 .. frames per row - 1
    int score = 0;
};

} // namespace vandrel::tumbla
