// The board window's own title bar: a glossy salmon pill across the top of the
// board's centre. The window paints the left end-cap at (-1, -1), its mirror image
// as the right end-cap, and the middle piece stretched between them from y 0, so
// the end-cap's row r lies on the bar's row r - 1 and the middle piece's row r on
// row r. Both are shaded from the same bar rows, so they meet without a step.
// Outside the pill the pieces show the bar's own salmon, which is also what the
// bar shows where no piece is painted.

#include "Assets.h"
#include "Pixels.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

constexpr QRgb kSalmon = qRgb(255, 128, 128);
constexpr QRgb kRim = qRgb(184, 64, 64);
constexpr int kPieceHeight = 26;  // the end-cap covers bar rows -1..24
constexpr int kCapWidth = 12;
constexpr int kMiddleWidth = 4;
// Bar rows taken by the pill, rim included.
constexpr int kPillTop = 1;
constexpr int kPillBottom = 23;

// The pill's shading by bar row: a glaze over the upper half, the plain salmon
// below, a little darker towards the lower rim.
QRgb pillColour(int barRow)
{
    const int middle = (kPillTop + kPillBottom) / 2;
    if (barRow <= middle) {
        const double t = static_cast<double>(barRow - kPillTop) / (middle - kPillTop);
        return mix(kSalmon, qRgb(255, 255, 255), 0.42 - 0.34 * t);
    }
    const double t = static_cast<double>(barRow - middle) / (kPillBottom - middle);
    return mix(kSalmon, qRgb(200, 70, 70), 0.35 * t);
}

// What the middle of the bar shows on a row, rim and outside included.
QRgb barColour(int barRow)
{
    if (barRow == kPillTop || barRow == kPillBottom)
        return kRim;
    if (barRow > kPillTop && barRow < kPillBottom)
        return pillColour(barRow);
    return kSalmon;
}

QImage middlePiece()
{
    QImage image(kMiddleWidth, kPieceHeight, QImage::Format_RGB32);
    for (int row = 0; row < kPieceHeight; ++row)
        for (int x = 0; x < kMiddleWidth; ++x)
            image.setPixel(x, row, barColour(row));
    return image;
}

// The left end: the pill's rounded end with its rim, shaded like the middle piece.
QImage capPiece()
{
    QImage image(kCapWidth, kPieceHeight, QImage::Format_RGB32);
    image.fill(kSalmon);
    const double radius = (kPillBottom - kPillTop + 1) / 2.0;
    const double centreY = kPillTop + radius;
    // The cap's column 0 is hidden left of the bar; the rounding starts at column 1.
    const double centreX = 1.0 + radius;
    for (int row = 0; row < kPieceHeight; ++row) {
        const int barRow = row - 1;
        if (barRow < kPillTop || barRow > kPillBottom)
            continue;
        for (int x = 0; x < kCapWidth; ++x) {
            const double px = x + 0.5;
            const double py = barRow + 0.5;
            double depth;  // how far inside the pill's outline, in pixels
            if (px >= centreX)
                depth = std::min(py - kPillTop, kPillBottom + 1 - py);
            else
                depth = radius - std::hypot(px - centreX, py - centreY);
            if (depth <= 0.0)
                continue;
            if (depth < 1.0)
                image.setPixel(x, row, mix(kSalmon, kRim, depth));
            else if (depth < 2.0 && px < centreX)
                image.setPixel(x, row, mix(kRim, pillColour(barRow), depth - 1.0));
            else
                image.setPixel(x, row, barColour(barRow));
        }
    }
    return image;
}

// A small glossy button in the pill; `glyph` draws its white sign.
template <typename Glyph>
QImage button(int width, int height, int barRow, Glyph glyph)
{
    // The button lies on the bar from row barRow; behind its corners shows the pill.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, barColour(barRow + y));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient face(0, 0, 0, height);
    face.setColorAt(0.0, QColor(250, 150, 140));
    face.setColorAt(0.48, QColor(226, 82, 76));
    face.setColorAt(0.52, QColor(204, 56, 52));
    face.setColorAt(1.0, QColor(226, 90, 84));
    painter.setPen(QPen(QColor(120, 24, 24), 1.0));
    painter.setBrush(face);
    painter.drawRoundedRect(QRectF(0.5, 0.5, width - 1.0, height - 1.0), 3.5, 3.5);
    painter.setPen(QPen(QColor(255, 210, 200, 160), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(3.5, 1.5), QPointF(width - 3.5, 1.5));
    painter.setRenderHint(QPainter::Antialiasing, false);
    glyph(painter);
    return image;
}

}  // namespace

std::vector<Picture> drawTitleBarPieces()
{
    const QColor sign(255, 255, 255);
    const QColor signShadow(110, 20, 20);
    QImage minimise = button(20, 19, 2, [&](QPainter& painter) {
        painter.fillRect(QRect(6, 13, 8, 2), signShadow);
        painter.fillRect(QRect(5, 12, 8, 2), sign);
    });
    QImage close = button(19, 19, 2, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(signShadow, 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(6.5, 6.5), QPointF(13.5, 13.5));
        painter.drawLine(QPointF(13.5, 6.5), QPointF(6.5, 13.5));
        painter.setPen(QPen(sign, 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(5.5, 5.5), QPointF(12.5, 12.5));
        painter.drawLine(QPointF(12.5, 5.5), QPointF(5.5, 12.5));
    });
    return {
        {"skin_ul.png", capPiece(), kCapWidth, kPieceHeight},
        {"skin_um.png", middlePiece(), kMiddleWidth, kPieceHeight},
        {"skin_min.png", minimise, 20, 19},
        {"skin_clos.png", close, 19, 19},
    };
}

}  // namespace assetgen
