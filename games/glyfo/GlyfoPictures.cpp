/*
 * Loads the letter tile strip once, with its key colour made transparent, and builds the empty
 * playfield picture by tiling a sky picture and laying ground pieces along the bottom.
 */
#include "GlyfoPictures.h"

#include "GlyfoBoard.h"
#include "Surfaces.h"

#include <QPainter>

namespace vandrel::glyfo {

namespace {

constexpr QRgb kTilesKey = qRgb(255, 174, 201);
constexpr int kGroundY = 464;
constexpr int kGroundPieceWidth = 162;

} // namespace

const QImage& LetterTiles()
{
    // The static local loads the strip on the first call only; later calls return the same image.
    static const QImage tiles = KeyedToAlpha(QImage(QStringLiteral(":/assets/glyfo_img.png")), kTilesKey);
    return tiles;
}

QImage BuildPlayfieldBackground(const QImage& sky, const QImage& ground)
{
    QImage field = MakeSurface(kFieldPixels, kFieldPixels);
    QPainter painter(&field);
    // Source mode copies pixels, alpha included, instead of blending them over the new surface.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Skipping a null sky also avoids loops whose step, a zero width or height, would never end.
    if (!sky.isNull())
        for (int top = 0; top < kFieldPixels; top += sky.height())
            for (int left = 0; left < kFieldPixels; left += sky.width())
                painter.drawImage(left, top, sky);
    for (int left = 0; left < kFieldPixels; left += kGroundPieceWidth)
        painter.drawImage(QPoint(left, kGroundY), ground, QRect(0, 0, kGroundPieceWidth, ground.height()));
    return field;
}

} // namespace vandrel::glyfo
