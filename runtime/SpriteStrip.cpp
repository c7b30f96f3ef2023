/*
 * Loads the sprite strip once, keyed to alpha, and draws one frame of it by moving a 16 x 16
 * source square frame times 16 pixels along.
 */
#include "SpriteStrip.h"

#include "Surfaces.h"

#include <QPainter>

namespace vandrel {

const QImage& SpriteStrip()
{
    static const QImage strip = KeyedToAlpha(QImage(QStringLiteral(":/assets/bp.png")));
    return strip;
}

void DrawSprite(QPainter& painter, int frame, int x, int y)
{
    painter.drawImage(QPoint(x, y), SpriteStrip(),
                      QRect(frame * kStripFrameSize, 0, kStripFrameSize, kStripFrameSize));
}

} // namespace vandrel
