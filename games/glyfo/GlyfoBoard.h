#pragma once

#include "SpriteFrames.h"

#include <array>
#include <string>
#include <vector>

// Geometry and pieces of the Glyfo playfield: 480 x 480 pixels, 30 columns of 16 pixels.
// A position is the top-left pixel of a 16 x 16 picture; y grows downwards and is
// negative while an object still waits above the field.

namespace vandrel::glyfo {

inline constexpr int kCellSize = 16;
inline constexpr int kColumns = 30;
inline constexpr int kFieldPixels = kColumns * kCellSize; // 480
inline constexpr int kMaxX = kFieldPixels - kCellSize;    // 464
inline constexpr int kFigureY = 456;
inline constexpr int kFigureStartX = 240;

// An object whose y passes this starts again at the top.
inline constexpr int kRespawnAfterY = 512;
// Where a caught symbol is put: out of sight, so its next step takes it back to the top.
inline constexpr int kCaughtY = 528;
// Objects are staggered up to this many rows above the field at a start.
inline constexpr int kStartRows = 32;
inline constexpr int kMaxDivisor = 4;

// The frame counter runs 1..12000 and wraps to 1; a start sets it to 0.
inline constexpr int kFrameCounterWrap = 12000;
// The catch check runs in every frame whose counter is a multiple of this, or after a move.
inline constexpr int kCheckEveryFrames = 4;

// The middle of the catch window: an object is on the figure when |y - divisor - 452|
// is below the tolerance of its sort.
inline constexpr int kCatchCentreY = 452;
inline constexpr int kSymbolTolerance = 16;
inline constexpr int kFoodTolerance = 15;

// Frames of the shared sprite strip.
inline constexpr int kFacingLeft = kStripFigureFacingLeft;
inline constexpr int kFacingRight = kStripFigureFacingRight;
inline constexpr int kFirstFoodFrame = kStripFirstFood; // 3..12
inline constexpr int kFoodKinds = kStripFoodKinds;

// Tiles of the letter and digit strip: 0..4 the blocks A..E, 5..9 the digits 1..5.
inline constexpr int kLetterCount = 5;
inline constexpr int kKinds = 6; // kind 0 is a digit, 1..5 the letters
inline constexpr int kDigitMax = 5;
inline constexpr std::array<char, kLetterCount> kLetters{'A', 'B', 'C', 'D', 'E'};

inline constexpr int kShortestSequence = 5;
inline constexpr int kSequenceLengths = 6; // 5..10
inline constexpr int kPointsPerLetter = 10;
inline constexpr int kWrongLetterPenalty = 10;

// Objects of each kind (symbols, food A, food B) by skill: Easy, Medium, Hard.
inline constexpr std::array<int, 3> kObjectCounts{22, 26, 32};
inline constexpr int kMediumSkill = 1;

inline constexpr int normalisedSkill(int skill)
{
    return skill >= 0 && skill < static_cast<int>(kObjectCounts.size()) ? skill : kMediumSkill;
}

// A falling letter block or digit.
struct Symbol {
    int x = 0;
    int y = 0;
    int divisor = 1; // falls one pixel in every frame whose counter is a multiple of it
    int kind = 0;    // 0 a digit, 1..5 the letter kLetters[kind - 1]
    int digit = 0;   // 1..5 when kind is 0

    bool isDigit() const { return kind == 0; }
    char letter() const { return kLetters[static_cast<std::size_t>(kind - 1)]; }
    // The tile of the letter and digit strip that shows it.
    int tile() const { return isDigit() ? kLetterCount - 1 + digit : kind - 1; }
    friend bool operator==(const Symbol&, const Symbol&) = default;
};

// A falling piece of food, drawn with a frame of the sprite strip.
struct FoodPiece {
    int x = 0;
    int y = 0;
    int divisor = 1;
    int frame = kFirstFoodFrame;
    friend bool operator==(const FoodPiece&, const FoodPiece&) = default;
};

struct GlyfoBoard {
    std::vector<Symbol> symbols;
    std::vector<FoodPiece> foodA;
    std::vector<FoodPiece> foodB;
    int figureX = kFigureStartX;
    int facing = kFacingLeft;
    int lastCheckedX = 0;
    int frameCounter = 0;
    std::string sequence;  // the letters to collect, in order
    std::string remaining; // the letters of the sequence still to catch
    int progress = 0;      // 10 per correct letter of the current attempt
    int bonus = 0;         // 10 x the length of the sequence
    int score = 0;
};

} // namespace vandrel::glyfo
