#pragma once

#include "SpriteFrames.h"

#include <QImage>

class QPainter;

namespace vandrel {

// The sprite strip `bp` (frames in SpriteFrames.h), its magenta key already
// turned into transparency. Zumpel, Glyfo and Tumbla all draw with it, so it
// lives below the games rather than in one of them.
const QImage& SpriteStrip();

// Draws frame k of the strip with its top-left corner at (x, y).
void DrawSprite(QPainter& painter, int frame, int x, int y);

} // namespace vandrel
