#pragma once

#include <QImage>

namespace vandrel::zumpel {

// The sprite strip `bp`: fifteen 16 x 16 frames side by side (fire, the
// figure facing left and right, ten foods, the penguin facing left and right),
// its magenta key already turned into transparency. Glyfo and Tumbla draw
// with it too, so it is shared rather than owned by the Zumpel window.
const QImage& SpriteStrip();

// Draws frame k of the strip with its top-left corner at (x, y).
void DrawSprite(class QPainter& painter, int frame, int x, int y);

} // namespace vandrel::zumpel
