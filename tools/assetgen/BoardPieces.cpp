// The board game's small pieces: the players' tokens, the owner and mortgage
// marks, the two building strips and the six dice faces.

#include "Assets.h"
#include "BoardArt.h"
#include "Pixels.h"

#include <QPainter>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

namespace {

// ---- Tokens: smiling faces, hard-edged on the magenta key ----

QImage drawToken(QRgb face)
{
    // The face is drawn pixel by pixel rather than with QPainter, so it stays hard-edged: each
    // pixel is either the face or the magenta key, with no blended fringe.
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(kMagenta);
    // A pixel belongs to the disc when its centre lies within 7.6 of (8, 8). For example, (0, 8)
    // has its centre at offset (-7.5, 0.5), which gives 56.5 against 57.76, so it is inside; (-1,
    // 8) is outside, so (0, 8) becomes rim.
    auto inside = [](int x, int y) {
        const double dx = x + 0.5 - 8.0;
        const double dy = y + 0.5 - 8.0;
        return dx * dx + dy * dy <= 7.6 * 7.6;
    };
    // Rim pixels are those inside the disc with at least one of their four neighbours outside it.
    // They form a one-pixel outline in the face colour darkened to 42 %.
    const QRgb rim = scaled(face, 0.42);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (!inside(x, y))
                continue;
            const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            if (edge) {
                image.setPixel(x, y, rim);
                continue;
            }
            // Light from the upper left: a bright spot, darker towards the lower right.
            const double light = std::hypot(x - 5.0, y - 4.5);
            // Pixels within 2.2 of (5, 4.5) get the highlight. Pixels not highlighted whose x + y
            // is at least 19 lie below the diagonal from (3, 16) to (16, 3) and take the shade.
            // The highlight test runs first, so it wins where both would apply.
            QRgb colour = face;
            if (light < 2.2)
                colour = mix(face, qRgb(255, 255, 255), 0.55);
            else if (x + y >= 19)
                colour = scaled(face, 0.82);
            image.setPixel(x, y, colour);
        }
    }
    const QRgb ink = qRgb(30, 24, 20);
    // The four pixels at x 5 and 10, rows 5 and 6, are the eyes. The rest trace the smile, rising
    // from row 11 up to its corners at row 9. They are set last, so they overwrite highlight and
    // shade.
    for (const auto& [x, y] : {std::pair{5, 5}, {5, 6}, {10, 5}, {10, 6}, {4, 9}, {11, 9}, {5, 10}, {10, 10},
                               {6, 11}, {7, 11}, {8, 11}, {9, 11}})
        image.setPixel(x, y, ink);
    return image;
}

// ---- Owner and mortgage marks: 16 x 16 on plain grey ----

QImage greySquare()
{
    // The plain grey square on its own is both the "no owner" and the "not mortgaged" picture.
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(kMarkGrey);
    return image;
}

QImage ownerDisc(QRgb colour, QRgb outline)
{
    // The disc is antialiased, so its edge blends into the mark grey rather than into a key
    // colour.
    QImage image = greySquare();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor::fromRgb(outline), 1.0));
    painter.setBrush(QColor::fromRgb(colour));
    painter.drawEllipse(QPointF(8.0, 8.0), 5.6, 5.6);
    return image;
}

QImage mortgaged()
{
    QImage image = greySquare();
    // Cells of the letter that are not 'k' are skipped by the magenta test below, so the mark grey
    // shows through them.
    const QImage letter = spriteFromRows(8, 10,
                                         {
                                             "kk....kk",
                                             "kk....kk",
                                             "kk....kk",
                                             "kk....kk",
                                             "kkkkkkkk",
                                             "kkkkkkkk",
                                             "kk....kk",
                                             "kk....kk",
                                             "kk....kk",
                                             "kk....kk",
                                         },
                                         {{'k', qRgb(0, 0, 0)}});
    // The 8 x 10 letter is offset by (4, 3), which leaves 4 columns on each side and 3 rows above
    // and below in the 16 x 16 square.
    for (int y = 0; y < letter.height(); ++y)
        for (int x = 0; x < letter.width(); ++x)
            if (letter.pixel(x, y) != kMagenta)
                image.setPixel(4 + x, 3 + y, letter.pixel(x, y));
    return image;
}

// ---- Building strips ----

constexpr int kStripLength = 37;
// Strips are stacked every kStripPitch pixels, so the 8-pixel strips are separated by 2-pixel rows
// of paper.
constexpr int kStripThickness = 8;
constexpr int kStripPitch = 10;
// Opaque white as an ARGB value. It is compared with pixel() below, and both are 0xff-alpha values
// in Format_RGB32.
constexpr QRgb kStripPaper = 0xffffffffu;

const QImage& house()
{
    static const QImage picture = spriteFromRows(8, 8,
                                                 {
                                                     "...rr...",
                                                     "..rrrr..",
                                                     ".rrrrrr.",
                                                     "rrrrrrrr",
                                                     ".wwwwww.",
                                                     ".wywwdw.",
                                                     ".wwwwdw.",
                                                     ".wwwwdw.",
                                                 },
                                                 {{'r', qRgb(16, 100, 30)},
                                                  {'w', qRgb(60, 186, 60)},
                                                  {'y', qRgb(210, 245, 200)},
                                                  {'d', qRgb(14, 70, 20)}});
    return picture;
}

const QImage& hotel()
{
    static const QImage picture = spriteFromRows(21, 8,
                                                 {
                                                     "..RRRRRRRRRRRRRRRRR..",
                                                     ".RRRRRRRRRRRRRRRRRRR.",
                                                     ".rrrrrrrrrrrrrrrrrrr.",
                                                     ".ryyryyryyryyryyryyr.",
                                                     ".rrrrrrrrrrrrrrrrrrr.",
                                                     ".ryyryyrrdddrryyryyr.",
                                                     ".rrrrrrrrdddrrrrrrrr.",
                                                     ".rrrrrrrrdddrrrrrrrr.",
                                                 },
                                                 {{'R', qRgb(120, 10, 10)},
                                                  {'r', qRgb(220, 36, 30)},
                                                  {'y', qRgb(255, 230, 150)},
                                                  {'d', qRgb(90, 10, 10)}});
    return picture;
}

// Pixels at the magenta key are left out, so the strip's white shows around the roofs. The sprite
// must lie wholly inside the image, since setPixel is called without a range check.
void paste(QImage& image, const QImage& sprite, int left, int top)
{
    for (int y = 0; y < sprite.height(); ++y)
        for (int x = 0; x < sprite.width(); ++x)
            if (sprite.pixel(x, y) != kMagenta)
                image.setPixel(left + x, top + y, sprite.pixel(x, y));
}

// One strip: 1..4 houses side by side, or the hotel, centred on white.
QImage buildingStrip(int buildings)
{
    QImage strip(kStripLength, kStripThickness, QImage::Format_RGB32);
    strip.fill(kStripPaper);
    // Five buildings means the hotel. It is 21 wide and starts at (37 - 21) / 2 = 8.
    if (buildings == 5) {
        paste(strip, hotel(), (kStripLength - hotel().width()) / 2, 0);
        return strip;
    }
    // Houses stand with one blank column between them. Four houses take 4 * 9 - 1 = 35 columns
    // starting at column 1 (houses at 1, 10, 19 and 28); one house starts at column 14.
    const int width = buildings * (house().width() + 1) - 1;
    for (int i = 0; i < buildings; ++i)
        paste(strip, house(), (kStripLength - width) / 2 + i * (house().width() + 1), 0);
    return strip;
}

QImage buildingsHorizontal()
{
    // The picture is 38 wide, one column more than a strip; that column keeps the paper. Strip n
    // starts at row 10 * (n - 1), so row 0 holds one house and row 40 holds the hotel.
    QImage image(38, 50, QImage::Format_RGB32);
    image.fill(kStripPaper);
    for (int n = 1; n <= 5; ++n)
        blit(image, buildingStrip(n), 0, kStripPitch * (n - 1));
    return image;
}

// The same strips standing upright, their roofs towards the board's centre when
// seen on the right side.
QImage buildingsVertical()
{
    // The transposed layout of the horizontal picture: strip n starts at column 10 * (n - 1).
    QImage image(50, 38, QImage::Format_RGB32);
    image.fill(kStripPaper);
    for (int n = 1; n <= 5; ++n)
        blit(image, turnedForSide(buildingStrip(n), BoardSide::Right), kStripPitch * (n - 1), 0);
    return image;
}

// ---- Dice ----

constexpr QRgb kDiceSurround = 0xffc0c0c0u;  // the grey of the turn area behind the dice

QImage dice(int pips)
{
    QImage image(33, 33, QImage::Format_RGB32);
    image.fill(kDiceSurround);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The body shades from light yellow at the top left to deeper yellow at the bottom right.
    QLinearGradient body(0, 0, 33, 33);
    body.setColorAt(0.0, QColor(255, 244, 120));
    body.setColorAt(1.0, QColor(240, 196, 20));
    painter.setPen(QPen(QColor(96, 70, 0), 1.0));
    painter.setBrush(body);
    // Half-pixel offsets put the one-pixel pens on pixel centres. The dark outline covers the
    // outer edge and the pale highlight runs one pixel inside it.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 32, 32), 6.5, 6.5);
    painter.setPen(QPen(QColor(255, 252, 210), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(1.5, 1.5, 30, 30), 5.5, 5.5);
    static constexpr double kLow = 9.0;
    static constexpr double kMid = 16.5;
    static constexpr double kHigh = 24.0;
    std::vector<QPointF> spots;
    // Pips build up in layers. An odd count adds the centre. Two or more add the rising diagonal,
    // bottom left and top right. Four or more add the other two corners, and six adds the middle
    // of the left and right columns. For example, 5 gives the centre and four corners, and 6 gives
    // four corners and two middles.
    if (pips % 2 == 1)
        spots.emplace_back(kMid, kMid);
    if (pips >= 2) {
        spots.emplace_back(kLow, kHigh);
        spots.emplace_back(kHigh, kLow);
    }
    if (pips >= 4) {
        spots.emplace_back(kLow, kLow);
        spots.emplace_back(kHigh, kHigh);
    }
    if (pips == 6) {
        spots.emplace_back(kLow, kMid);
        spots.emplace_back(kHigh, kMid);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 16, 10));
    for (const QPointF& spot : spots)
        painter.drawEllipse(spot, 2.9, 2.9);
    return image;
}

}  // namespace

std::vector<Picture> drawBoardPieces()
{
    std::vector<Picture> pieces;
    // Token p takes colour p - 1. Each owner disc below uses a similar hue, so a player's mark
    // matches their token.
    const std::array<QRgb, 4> tokenColours = {qRgb(40, 224, 250), qRgb(255, 228, 30), qRgb(60, 196, 60),
                                              qRgb(168, 168, 172)};
    for (int p = 1; p <= 4; ++p)
        pieces.push_back({"token_" + std::to_string(p) + ".png", drawToken(tokenColours[static_cast<std::size_t>(p - 1)]),
                          16, 16});

    // The numbers after each image repeat its width and height.
    pieces.push_back({"owner_0.png", greySquare(), 16, 16});
    pieces.push_back({"owner_1.png", ownerDisc(qRgb(150, 250, 255), qRgb(40, 140, 160)), 16, 16});
    pieces.push_back({"owner_2.png", ownerDisc(qRgb(255, 240, 40), qRgb(150, 120, 0)), 16, 16});
    pieces.push_back({"owner_3.png", ownerDisc(qRgb(60, 200, 60), qRgb(20, 100, 20)), 16, 16});
    pieces.push_back({"owner_4.png", ownerDisc(qRgb(224, 224, 224), qRgb(0, 0, 0)), 16, 16});
    pieces.push_back({"mortgage_0.png", greySquare(), 16, 16});
    pieces.push_back({"mortgage_1.png", mortgaged(), 16, 16});

    const QImage horizontal = buildingsHorizontal();
    const QImage vertical = buildingsVertical();
    // An empty strip is painted with the top-left pixel, so it must be the paper.
    if (horizontal.pixel(0, 0) != kStripPaper || vertical.pixel(0, 0) != kStripPaper)
        throw std::logic_error("building strips: the top-left pixel must stay white");
    pieces.push_back({"buildings_h.png", horizontal, 38, 50});
    pieces.push_back({"buildings_v.png", vertical, 50, 38});

    for (int pips = 1; pips <= 6; ++pips)
        pieces.push_back({"dice_" + std::to_string(pips) + ".png", dice(pips), 33, 33});
    return pieces;
}

}  // namespace assetgen
