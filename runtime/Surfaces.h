#pragma once

#include <QImage>
#include <QRgb>

namespace vandrel {

inline constexpr QRgb kMagentaKey = qRgb(255, 0, 255);

// An off-screen surface to compose frames in, in the screen's colour format.
// Its owner keeps it for as long as the window lives. Starts black.
QImage MakeSurface(int width, int height);

// A sprite picture with its key colour turned into transparency, done once at
// load so frames can be drawn with plain alpha blending.
QImage KeyedToAlpha(const QImage& picture, QRgb key = kMagentaKey);

// Repeats the 30 x 30 tile at the left of the ground strip across the strip.
void TileGround(QImage& ground);

// Sizes target to 400 x 400, covers it with (lastColumn + 1) x (lastRow + 1)
// copies of tile from the top left, then lays the ground strip at y 321.
void BuildBackground(QImage& target, const QImage& tile, int lastColumn, int lastRow, const QImage& ground);

} // namespace vandrel
