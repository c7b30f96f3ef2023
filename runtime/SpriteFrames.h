#pragma once

// The frames of the sprite strip `bp`, left to right, each a 16 x 16 square.
// The games' boards name the frames they draw by these, so the layout is
// written down once.

namespace vandrel {

inline constexpr int kStripFrameSize = 16;

inline constexpr int kStripFire = 0;
inline constexpr int kStripFigureFacingLeft = 1;
inline constexpr int kStripFigureFacingRight = 2;
inline constexpr int kStripFirstFood = 3; // foods 3..12
inline constexpr int kStripFoodKinds = 10;
inline constexpr int kStripPenguinFacingLeft = 13;
inline constexpr int kStripPenguinFacingRight = 14;
inline constexpr int kStripFrames = 15;

} // namespace vandrel
