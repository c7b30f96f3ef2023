#pragma once

#include <QImage>
#include <QRect>

// The pictures inside the board's fields and corners. Field pictures are drawn
// upright, as the player on the field's side sees them; the frame turns them.
namespace assetgen {

inline constexpr QRgb kFieldPaper = 0xffffffffu;  // white, like an erased building strip

// The card fields' picture, 32 x 32 on field paper. It is the same when mirrored
// left to right, because the window puts mirrored copies of it on the far side.
QImage drawCardPicture();

// The big question mark of the card fields, on field paper.
QImage drawQuestionMark(int width, int height);

// The picture of a facility or utility field (6, 13, 16, 26, 29, 36) in the
// place where countries show their houses: road, rails, harbour water, runway,
// power line, water pipe.
QImage drawFacilityPicture(int field, int width, int height);

// The pictures of the two tax fields (5 and 39).
QImage drawTaxPicture(int field, int width, int height);

// The four corners, drawn straight onto the board canvas inside their cell.
void drawGoCorner(QImage& board, const QRect& cell);
void drawJailCorner(QImage& board, const QRect& cell);
void drawFreeStopCorner(QImage& board, const QRect& cell);
void drawGoToJailCorner(QImage& board, const QRect& cell);

}  // namespace assetgen
