#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QRgb>
#include <QString>

// Helpers shared by the board game's pictures: the sides of the board, exact
// quarter turns, crisp small text and the few colours several pictures agree on.
namespace assetgen {

// The four sides of the board, each read upright by a player sitting on that side.
enum class BoardSide { Top, Right, Bottom, Left };

// The colours the marks, the frame and the window share.
inline constexpr QRgb kMarkGrey = 0xffc0c0c0u;     // plain owner and mortgage squares
inline constexpr QRgb kWindowGrey = 0xffe0e0e0u;   // the board window's background
inline constexpr QRgb kCroatianKey = 0xff880015u;  // transparent parts of the Croatian label strips

// A picture drawn upright for the player on `side`, turned the way it lies on the
// window: the bottom side unchanged, the left a quarter turn clockwise, the top a
// half turn, the right a quarter turn counter-clockwise. Pixels are moved, never resampled.
QImage turnedForSide(const QImage& upright, BoardSide side);

// Tahoma at a pixel size. Sizes below 12 px are drawn without anti-aliasing so the
// letters stay sharp and never leave blended fringes on a key colour.
QFont boardFont(int pixelSize, bool bold);

// Where a text's ink lies relative to its pen position and baseline: columns
// left..right, rows top..bottom (top is negative, above the baseline).
struct InkBox {
    int left;
    int right;
    int top;
    int bottom;
    int width() const { return right - left + 1; }
};
InkBox measureInk(const QString& text, const QFont& font);

// Draws the text with its pen at (x, baseline). Crisp fonts give only `colour` pixels.
void drawBoardText(QImage& canvas, int x, int baseline, const QString& text, const QFont& font, QRgb colour);

// A five-pointed star: points on the outer radius, notches on the inner one,
// the first point straight up, turned by `turn` radians.
QPolygonF starShape(QPointF centre, double outer, double inner, double turn = 0.0);

}  // namespace assetgen
