/*
 * Prepares off-screen images: black surfaces, sprites whose key colour is turned into
 * transparency, and the tiled backgrounds built over a ground strip.
 */
#include "Surfaces.h"

#include <QPainter>

namespace vandrel {

QImage MakeSurface(int width, int height)
{
    // Negative sizes are clamped to zero, which gives an empty image.
    QImage surface(qMax(width, 0), qMax(height, 0), QImage::Format_RGB32);
    surface.fill(Qt::black);
    return surface;
}

QImage KeyedToAlpha(const QImage& picture, QRgb key)
{
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    // Forcing the alpha bits on in both values makes the key match whatever alpha the source pixel
    // carried.
    const QRgb opaqueKey = key | 0xff000000u;
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if ((line[x] | 0xff000000u) == opaqueKey)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    // Keyed pixels are all zeros, which is already correct in premultiplied form.
    return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void TileGround(QImage& ground)
{
    constexpr int tile = 30;
    const QImage source = ground.copy(0, 0, tile, tile);
    QPainter painter(&ground);
    // Source mode copies the tile unblended; 13 copies start at x 0 to 360, which covers a strip
    // up to 390 pixels wide.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 0; i <= 12; ++i)
        painter.drawImage(tile * i, 0, source);
}

void BuildBackground(QImage& target, const QImage& tile, int lastColumn, int lastRow, const QImage& ground)
{
    target = QImage(400, 400, QImage::Format_RGB32);
    target.fill(Qt::black);
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int tw = tile.width();
    const int th = tile.height();
    for (int row = 0; row <= lastRow; ++row)
        for (int column = 0; column <= lastColumn; ++column)
            painter.drawImage(tw * column, th * row, tile);
    // The ground is drawn last, so from row 321 down it covers the tiles.
    painter.drawImage(0, 321, ground);
}

} // namespace vandrel
