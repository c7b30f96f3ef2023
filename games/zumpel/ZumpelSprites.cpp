#include "ZumpelSprites.h"

#include "Surfaces.h"
#include "ZumpelBoard.h"

#include <QPainter>

namespace vandrel::zumpel {

const QImage& SpriteStrip()
{
    static const QImage strip = KeyedToAlpha(QImage(QStringLiteral(":/assets/bp.png")));
    return strip;
}

void DrawSprite(QPainter& painter, int frame, int x, int y)
{
    painter.drawImage(QPoint(x, y), SpriteStrip(), QRect(frame * kCellSize, 0, kCellSize, kCellSize));
}

} // namespace vandrel::zumpel
