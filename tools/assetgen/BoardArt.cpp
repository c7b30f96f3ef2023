/*
 * Helpers for the board game's pictures: quarter turns made by moving pixels, the board's Tahoma
 * font, text drawing, ink measuring and a star outline. measureInk draws through drawBoardText on
 * scratch paper and then scans it, so the box it reports matches what drawBoardText leaves on a
 * real canvas with the same font.
 */
#include "BoardArt.h"

#include <cmath>
#include <numbers>

#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace assetgen {

QImage turnedForSide(const QImage& upright, BoardSide side)
{
    const int w = upright.width();
    const int h = upright.height();
    const bool quarter = side == BoardSide::Left || side == BoardSide::Right;
    // Side turns swap width and height: a 24 x 16 upright picture becomes 16 x 24 for Left or
    // Right.
    QImage turned(quarter ? h : w, quarter ? w : h, upright.format());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = upright.pixel(x, y);
            switch (side) {
            case BoardSide::Bottom:
                turned.setPixel(x, y, pixel);
                break;
            case BoardSide::Top:
                turned.setPixel(w - 1 - x, h - 1 - y, pixel);
                break;
            case BoardSide::Left:  // clockwise: the picture's top edge faces right
                // With h = 16, the upright top-left pixel (0, 0) lands at (15, 0), the top-right
                // corner, which makes this a clockwise turn.
                turned.setPixel(h - 1 - y, x, pixel);
                break;
            case BoardSide::Right:  // counter-clockwise: the picture's top edge faces left
                turned.setPixel(y, w - 1 - x, pixel);
                break;
            }
        }
    }
    return turned;
}

QFont boardFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    // drawBoardText reads this style strategy to switch off text anti-aliasing as well.
    if (pixelSize < 12)
        font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

namespace {

constexpr QRgb kPaper = 0xffffffffu;
constexpr QRgb kInk = 0xff000000u;
constexpr int kScratchMargin = 32;

}  // namespace

InkBox measureInk(const QString& text, const QFont& font)
{
    // Two pixel sizes per character plus margins. For pixel size 10 and "ab", the scratch is 104 x
    // 94 with the baseline at row 52, leaving room for ascenders and descenders.
    const int width = static_cast<int>(text.size()) * font.pixelSize() * 2 + 2 * kScratchMargin;
    const int height = font.pixelSize() * 3 + 2 * kScratchMargin;
    QImage scratch(width, height, QImage::Format_RGB32);
    scratch.fill(kPaper);
    const int penX = kScratchMargin;
    const int baseline = kScratchMargin + font.pixelSize() * 2;
    drawBoardText(scratch, penX, baseline, text, font, kInk);
    // The box starts inverted, so the first inked pixel sets every edge. right stays -1 only when
    // nothing was drawn.
    InkBox box{width, -1, height, -1};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Any non-white pixel counts as ink, including blended fringes.
            if (scratch.pixel(x, y) == kPaper)
                continue;
            box.left = std::min(box.left, x - penX);
            box.right = std::max(box.right, x - penX);
            box.top = std::min(box.top, y - baseline);
            box.bottom = std::max(box.bottom, y - baseline);
        }
    }
    if (box.right < 0)
        throw std::logic_error("text without ink: " + text.toStdString());
    return box;
}

void drawBoardText(QImage& canvas, int x, int baseline, const QString& text, const QFont& font, QRgb colour)
{
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::TextAntialiasing, !(font.styleStrategy() & QFont::NoAntialias));
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(colour));
    painter.drawText(x, baseline, text);
}

QPolygonF starShape(QPointF centre, double outer, double inner, double turn)
{
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        // Even i gives the outer points and odd i the inner notches, 36 degrees apart. The start
        // angle of -90 degrees points up because y grows downwards.
        const double angle = -std::numbers::pi / 2 + turn + i * std::numbers::pi / 5;
        const double r = i % 2 == 0 ? outer : inner;
        points << QPointF(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
    }
    return points;
}

}  // namespace assetgen
