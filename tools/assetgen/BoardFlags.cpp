// The 28 pictures a player clicks to pick a property: a national flag for each
// country and an icon for each facility and utility, 24 x 16, fully opaque.
// Stripes and crosses are placed on whole pixels; emblems are small enough that
// they are drawn pixel by pixel or, where round, smoothed onto the flag.

#include "Assets.h"
#include "BoardArt.h"
#include "Pixels.h"

#include "BoardData.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

namespace {

// Every flag and icon is 24 x 16; drawBoardFlags stores this size with each picture.
constexpr int kWidth = 24;
constexpr int kHeight = 16;

// Returns an opaque RGB32 image in one colour; every flag starts from one.
QImage blank(QRgb colour)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Fills a rectangle pixel by pixel. image.valid skips pixels outside the image, so a rectangle may
// overhang the edge, and a zero or negative width or height paints nothing.
void fill(QImage& image, int x, int y, int w, int h, QRgb colour)
{
    for (int row = y; row < y + h; ++row)
        for (int column = x; column < x + w; ++column)
            if (image.valid(column, row))
                image.setPixel(column, row, colour);
}

// Stacks bands from the top, each the given number of rows, on an image that starts black. The
// rows must add up to exactly 16 or it throws std::logic_error; {5, 6, 5}, for example, passes.
QImage horizontalBands(std::initializer_list<std::pair<int, QRgb>> bands)
{
    QImage image = blank(0xff000000u);
    int y = 0;
    for (const auto& [rows, colour] : bands) {
        fill(image, 0, y, kWidth, rows, colour);
        y += rows;
    }
    if (y != kHeight)
        throw std::logic_error("flag bands do not add up to the flag's height");
    return image;
}

// The right colour fills the whole flag first, then the left and middle columns are painted over
// it. The defaults give three 8 px columns; Canada passes 6 and 12, which leaves 6 px of the right
// colour.
QImage verticalBands(QRgb left, QRgb middle, QRgb right, int leftWidth = 8, int middleWidth = 8)
{
    QImage image = blank(right);
    fill(image, 0, 0, leftWidth, kHeight, left);
    fill(image, leftWidth, 0, middleWidth, kHeight, middle);
    return image;
}

// Paints a small emblem written as text rows at (x, y); '.' leaves the flag showing.
void stamp(QImage& image, int x, int y, const std::vector<const char*>& rows, std::initializer_list<PaletteEntry> palette)
{
    // The stamp's size comes from its rows: height is the number of rows and width the longest
    // row, so rows may differ in length.
    int height = static_cast<int>(rows.size());
    int width = 0;
    for (const char* row : rows)
        width = std::max(width, static_cast<int>(std::strlen(row)));
    const QImage sprite = spriteFromRows(width, height, rows, palette);
    // Copies every sprite pixel whose RGB differs from kMagenta, comparing with the alpha byte
    // masked off; magenta pixels are left unpainted. Pixels go to (x + column, y + row), so
    // callers place each emblem inside the 24 x 16 flag.
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            if ((sprite.pixel(column, row) & 0xffffffu) != (kMagenta & 0xffffffu))
                image.setPixel(x + column, y + row, sprite.pixel(column, row));
}

// A smoothing painter for the round parts.
struct Smooth {
    // The painter works on image from construction until Smooth is destroyed or painter.end() is
    // called. With no pen set, shapes are only filled, so any outline needs a pen set first.
    explicit Smooth(QImage& image) : painter(&image)
    {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
    }
    QPainter painter;
};

// The Nordic cross: the upright bar nearer the hoist.
QImage nordicCross(QRgb field, QRgb cross)
{
    // The upright bar covers columns 7 and 8 and the crossbar rows 7 and 8, so the cross is
    // centred top to bottom but sits left of the middle.
    QImage image = blank(field);
    fill(image, 7, 0, 2, kHeight, cross);
    fill(image, 0, 7, kWidth, 2, cross);
    return image;
}

// The Union Flag in the rectangle (x, y, w, h): used whole by the UK and as Australia's canton.
void unionFlag(QImage& image, QRectF box)
{
    Smooth smooth(image);
    QPainter& painter = smooth.painter;
    // The clip keeps the thick diagonals, drawn from corner to corner, from spilling past box when
    // it covers only part of the flag.
    painter.setClipRect(box);
    painter.fillRect(box, QColor(1, 33, 105));
    // All widths scale with thin, one sixteenth of the box height: 1 for the whole 24 x 16 flag
    // and 0.5 for the 12 x 8 canton.
    const double thin = box.height() / 16.0;
    painter.setPen(QPen(QColor(255, 255, 255), 3.4 * thin));
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.bottomLeft(), box.topRight());
    // The red diagonals are offset from the white ones, each in its own quarter.
    painter.setPen(QPen(QColor(200, 16, 46), 1.2 * thin));
    const QPointF centre = box.center();
    // Each red half-diagonal is shifted 0.7 thin up or down, with the direction swapping between
    // quarters, so it lies to one side of the white diagonal's centre line.
    const QPointF shift(0.0, 0.7 * thin);
    painter.drawLine(box.topLeft() + shift, centre + shift);
    painter.drawLine(centre - shift, box.bottomRight() - shift);
    painter.drawLine(box.bottomLeft() - shift, centre - shift);
    painter.drawLine(centre + shift, box.topRight() + shift);
    // The upright cross is drawn aliased on whole pixels, after the diagonals so it covers them.
    // std::lround rounds halves away from zero, with minimums of 2 and 1. Whole flag: 2.5 rounds
    // to 3, giving a 6 px white cross, and 1.5 rounds to 2, giving a 4 px red one. Canton: 1.25
    // and 0.75 both round to 1, so white is 4 px and red 2 px.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int cx = static_cast<int>(std::lround(centre.x()));
    const int cy = static_cast<int>(std::lround(centre.y()));
    const int whiteHalf = std::max(2, static_cast<int>(std::lround(2.5 * thin)));
    const int redHalf = std::max(1, static_cast<int>(std::lround(1.5 * thin)));
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRect(static_cast<int>(box.left()), cy - whiteHalf, static_cast<int>(box.width()), 2 * whiteHalf),
                     QColor(255, 255, 255));
    painter.fillRect(QRect(cx - whiteHalf, static_cast<int>(box.top()), 2 * whiteHalf, static_cast<int>(box.height())),
                     QColor(255, 255, 255));
    painter.fillRect(QRect(static_cast<int>(box.left()), cy - redHalf, static_cast<int>(box.width()), 2 * redHalf),
                     QColor(200, 16, 46));
    painter.fillRect(QRect(cx - redHalf, static_cast<int>(box.top()), 2 * redHalf, static_cast<int>(box.height())),
                     QColor(200, 16, 46));
}

QImage haiti()
{
    QImage image = horizontalBands({{8, qRgb(0, 32, 159)}, {8, qRgb(210, 16, 52)}});
    // A white panel 8 px wide on rows 5 to 10 spans the band boundary at row 8. The 6 px emblem at
    // x 9 to 14 is centred inside it.
    fill(image, 8, 5, 8, 6, qRgb(255, 255, 255));
    // The palm of the arms over a green mound.
    stamp(image, 9, 5,
          {
              "gg..gg",
              ".gggg.",
              "g.bb.g",
              "..bb..",
              ".GGGG.",
          },
          {{'g', qRgb(30, 140, 50)}, {'G', qRgb(60, 160, 60)}, {'b', qRgb(120, 80, 40)}});
    return image;
}

QImage brazil()
{
    QImage image = blank(qRgb(0, 156, 59));
    Smooth smooth(image);
    smooth.painter.setBrush(QColor(255, 223, 0));
    // The diamond touches x 2 and 22 and y 1.5 and 14.5 around the flag's centre (12, 8), where
    // the disc of radius 4.2 sits.
    smooth.painter.drawPolygon(QPolygonF({QPointF(2, 8), QPointF(12, 1.5), QPointF(22, 8), QPointF(12, 14.5)}));
    smooth.painter.setBrush(QColor(0, 39, 118));
    smooth.painter.drawEllipse(QPointF(12, 8), 4.2, 4.2);
    smooth.painter.setPen(QPen(QColor(255, 255, 255), 1.0));
    smooth.painter.setBrush(Qt::NoBrush);
    // QPainter arc angles are in sixteenths of a degree, so the band starts at 60 degrees and
    // sweeps 75 degrees counter-clockwise across the disc.
    smooth.painter.drawArc(QRectF(6.0, 7.0, 13.0, 10.0), 60 * 16, 75 * 16);
    return image;
}

QImage egypt()
{
    QImage image = horizontalBands({{5, qRgb(206, 17, 38)}, {6, qRgb(255, 255, 255)}, {5, qRgb(0, 0, 0)}});
    // The golden eagle of Saladin.
    stamp(image, 10, 5,
          {
              "..o.",
              "oooo",
              "oooo",
              ".oo.",
              ".o.o",
          },
          {{'o', qRgb(192, 147, 0)}});
    return image;
}

QImage mexico()
{
    QImage image = verticalBands(qRgb(0, 104, 71), qRgb(255, 255, 255), qRgb(206, 17, 38));
    // The eagle on a cactus.
    stamp(image, 9, 4,
          {
              "..bb..",
              ".bbbb.",
              "bb.bbb",
              "..bb..",
              ".gggg.",
              "..gg..",
          },
          {{'b', qRgb(130, 80, 30)}, {'g', qRgb(40, 130, 60)}});
    return image;
}

QImage japan()
{
    QImage image = blank(qRgb(255, 255, 255));
    Smooth smooth(image);
    smooth.painter.setBrush(QColor(188, 0, 45));
    // The disc is centred at (12, 8), the middle of the flag, with a radius of 4.8 px.
    smooth.painter.drawEllipse(QPointF(12.0, 8.0), 4.8, 4.8);
    return image;
}

QImage israel()
{
    QImage image = blank(qRgb(255, 255, 255));
    const QRgb blue = qRgb(0, 56, 184);
    // The blue stripes on rows 1-2 and 13-14 each leave one white row at the edge. The 9 x 9 star
    // at (8, 4) fills rows 4 to 12 and columns 8 to 16 between them.
    fill(image, 0, 1, kWidth, 2, blue);
    fill(image, 0, 13, kWidth, 2, blue);
    stamp(image, 8, 4,
          {
              "....b....",
              "...b.b...",
              "bbbbbbbbb",
              ".b.....b.",
              "..b...b..",
              ".b.....b.",
              "bbbbbbbbb",
              "...b.b...",
              "....b....",
          },
          {{'b', blue}});
    return image;
}

QImage turkey()
{
    QImage image = blank(qRgb(227, 10, 23));
    Smooth smooth(image);
    smooth.painter.setBrush(QColor(255, 255, 255));
    smooth.painter.drawEllipse(QPointF(9.0, 8.0), 4.6, 4.6);
    smooth.painter.setBrush(QColor(227, 10, 23));
    // The crescent is a white disc partly covered by a red disc 1.3 px to the right and 0.9 px
    // smaller. end() finishes the smooth painting before stamp writes the star's pixels directly
    // at x 13 to 17.
    smooth.painter.drawEllipse(QPointF(10.3, 8.0), 3.7, 3.7);
    smooth.painter.end();
    stamp(image, 13, 6, {"..w..", "wwwww", ".www.", ".w.w."}, {{'w', qRgb(255, 255, 255)}});
    return image;
}

QImage kenya()
{
    const QRgb white = qRgb(255, 255, 255);
    // The band rows add up to 4 + 1 + 6 + 1 + 4 = 16, as horizontalBands requires. The 8 x 12
    // shield at (8, 1) spans rows 1 to 12, across all the bands.
    QImage image = horizontalBands(
        {{4, qRgb(0, 0, 0)}, {1, white}, {6, qRgb(187, 0, 0)}, {1, white}, {4, qRgb(0, 102, 0)}});
    // The Maasai shield with its crossed spears.
    stamp(image, 8, 1,
          {
              "w......w",
              ".w.kk.w.",
              "..kkkk..",
              "..krrk..",
              ".kkwwkk.",
              ".krwwrk.",
              ".krwwrk.",
              ".kkwwkk.",
              "..krrk..",
              "..kkkk..",
              ".w.kk.w.",
              "w......w",
          },
          {{'k', qRgb(0, 0, 0)}, {'r', qRgb(187, 0, 0)}, {'w', white}});
    return image;
}

QImage india()
{
    QImage image = horizontalBands({{5, qRgb(255, 153, 51)}, {6, qRgb(255, 255, 255)}, {5, qRgb(19, 136, 8)}});
    // The wheel of law.
    stamp(image, 9, 5,
          {
              ".nnnn.",
              "n....n",
              "n.nn.n",
              "n.nn.n",
              "n....n",
              ".nnnn.",
          },
          {{'n', qRgb(0, 0, 128)}});
    return image;
}

QImage china()
{
    QImage image = blank(qRgb(238, 28, 37));
    Smooth smooth(image);
    smooth.painter.setBrush(QColor(255, 222, 0));
    // One large star is drawn smoothly near the upper hoist corner. The painter then ends so the
    // four small stars can be set directly as single yellow pixels at x 9 and 11.
    smooth.painter.drawPolygon(starShape(QPointF(4.6, 4.8), 3.4, 1.4));
    smooth.painter.end();
    const QRgb yellow = qRgb(255, 222, 0);
    for (const auto& [x, y] : {std::pair{9, 1}, {11, 3}, {11, 6}, {9, 8}})
        fill(image, x, y, 1, 1, yellow);
    return image;
}

QImage spain()
{
    // The bands are 4 + 8 + 4 rows, so the yellow middle is twice as tall as each red band. The 5
    // x 6 arms at (4, 4) lie in it, rows 4 to 9, toward the hoist.
    QImage image = horizontalBands({{4, qRgb(198, 11, 30)}, {8, qRgb(255, 196, 0)}, {4, qRgb(198, 11, 30)}});
    // The arms near the hoist: crown over a red and gold shield between pillars.
    stamp(image, 4, 4,
          {
              ".ooo.",
              "s.r.s",
              "srrrs",
              "srors",
              "s.r.s",
              "..r..",
          },
          {{'o', qRgb(170, 120, 0)}, {'r', qRgb(173, 21, 25)}, {'s', qRgb(150, 150, 160)}});
    return image;
}

QImage australia()
{
    QImage image = blank(qRgb(0, 0, 139));
    // The Union Flag fills the top-left quarter, 12 x 8, where thin is 0.5.
    unionFlag(image, QRectF(0, 0, 12, 8));
    const QRgb white = qRgb(255, 255, 255);
    // The Commonwealth star under the canton and the Southern Cross.
    stamp(image, 4, 9, {"..w..", ".www.", "wwwww", ".www.", "..w.."}, {{'w', white}});
    // Each small star is a 3 x 3 plus. Together with the single pixel at (19, 10), they all stay
    // in the right half, clear of the canton.
    for (const auto& [x, y] : {std::pair{17, 2}, {20, 6}, {14, 7}, {17, 12}})
        stamp(image, x, y, {".w.", "www", ".w."}, {{'w', white}});
    fill(image, 19, 10, 1, 1, white);
    return image;
}

QImage canada()
{
    QImage image = verticalBands(qRgb(230, 20, 30), qRgb(255, 255, 255), qRgb(230, 20, 30), 6, 12);
    // The leaf at (7, 2) spans x 7 to 15 and rows 2 to 11, centred in the white column, x 6 to 17.
    stamp(image, 7, 2,
          {
              "....r....",
              "...rrr...",
              ".r.rrr.r.",
              ".rrrrrrr.",
              "rrrrrrrrr",
              ".rrrrrrr.",
              "..rrrrr..",
              "...rrr...",
              "....r....",
              "....r....",
          },
          {{'r', qRgb(230, 20, 30)}});
    fill(image, 10, 12, 3, 1, qRgb(255, 255, 255));
    return image;
}

QImage usa()
{
    QImage image = blank(qRgb(255, 255, 255));
    const QRgb red = qRgb(178, 34, 52);
    // Thirteen stripes over sixteen rows: the boundaries fall on whole rows.
    for (int y = 0; y < kHeight; ++y)
        if ((y * 13 / kHeight) % 2 == 0)
            fill(image, 0, y, kWidth, 1, red);
    // Row y takes stripe y * 13 / 16 and is red when that stripe is even. Rows 0, 1, 3, 6, 8, 10,
    // 11, 13 and 15 come out red, so both edge rows are red. The canton covers columns 0 to 9 and
    // rows 0 to 8. Stars go on every second pixel of rows 1 to 7, shifted one column on even rows.
    fill(image, 0, 0, 10, 9, qRgb(60, 59, 110));
    for (int y = 1; y < 8; ++y)
        for (int x = 1 + (y % 2 == 0 ? 1 : 0); x < 10; x += 2)
            fill(image, x, y, 1, 1, qRgb(255, 255, 255));
    return image;
}

QImage croatia()
{
    QImage image = horizontalBands({{5, qRgb(255, 0, 0)}, {6, qRgb(255, 255, 255)}, {5, qRgb(23, 23, 150)}});
    // The chequered shield under its crown of five small blue arms.
    const QRgb red = qRgb(255, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    // The one-row crown goes on row 1, above the 4 x 5 chequer of 2 px squares at x 8 to 15, rows
    // 2 to 11, whose top-left square is red.
    stamp(image, 8, 1,
          {
              ".bBbBbB.",
          },
          {{'b', qRgb(60, 120, 220)}, {'B', qRgb(23, 23, 150)}});
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 4; ++column)
            fill(image, 8 + 2 * column, 2 + 2 * row, 2, 2, (row + column) % 2 == 0 ? red : white);
    // Pixels set to the blue band's colour cut the corners on rows 11 to 13. The red and white
    // rows between them continue the chequer, so the shield narrows toward a point.
    fill(image, 8, 11, 1, 1, qRgb(23, 23, 150));
    fill(image, 15, 11, 1, 1, qRgb(23, 23, 150));
    fill(image, 10, 12, 4, 1, red);
    fill(image, 11, 13, 2, 1, white);
    fill(image, 8, 12, 2, 1, qRgb(23, 23, 150));
    fill(image, 14, 12, 2, 1, qRgb(23, 23, 150));
    fill(image, 10, 13, 1, 1, qRgb(23, 23, 150));
    fill(image, 13, 13, 1, 1, qRgb(23, 23, 150));
    return image;
}

// ---- Facilities and utilities ----

QImage highway()
{
    QImage image = blank(qRgb(150, 205, 250));
    Smooth smooth(image);
    QPainter& painter = smooth.painter;
    // Sky lies above row 6 and grass below. The road is a trapezoid 3 px wide at the horizon and
    // nearly the full width on the bottom row.
    painter.fillRect(QRectF(0, 6, kWidth, 10), QColor(90, 170, 70));
    painter.setBrush(QColor(80, 84, 92));
    painter.drawPolygon(QPolygonF({QPointF(10.5, 6), QPointF(13.5, 6), QPointF(23, 16), QPointF(1, 16)}));
    // The centre-line dashes are drawn aliased. They are 1, 2 and 3 rows long from the top down,
    // so they grow toward the viewer.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(11, 7, 2, 1), QColor(250, 250, 250));
    painter.fillRect(QRect(11, 9, 2, 2), QColor(250, 250, 250));
    painter.fillRect(QRect(11, 13, 2, 3), QColor(250, 250, 250));
    // A far hill on the horizon.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(QColor(60, 140, 60));
    // The hill's ellipse runs to x 28, past the 24 px edge, where it is clipped.
    painter.drawEllipse(QRectF(16, 3.5, 12, 5));
    return image;
}

QImage railway()
{
    QImage image = blank(qRgb(170, 215, 250));
    const QRgb body = qRgb(30, 110, 60);
    // The train, 21 px at its widest, is stamped at (2, 2) and so reaches column 22 on rows 2 to
    // 11. Rows 12 to 15 below are then painted with rail, ground and sleepers.
    stamp(image, 2, 2,
          {
              "..kk..........cccccc",
              "..kk..........cwwwwc",
              ".kkkk.........cwwwwc",
              "gggggggggggggcccccccc",
              "ggyygggggggggccccccc.",
              "ggggggggggggggcccccc.",
              "ggggggggggggggcccccc.",
              "kkkkkkkkkkkkkkkkkkkkk",
              ".rRr..rRr....rRRr....",
              "..r....r......rr.....",
          },
          {{'k', qRgb(30, 30, 34)}, {'c', qRgb(20, 80, 40)}, {'w', qRgb(200, 230, 250)}, {'g', body},
           {'y', qRgb(250, 220, 60)}, {'r', qRgb(200, 30, 30)}, {'R', qRgb(240, 90, 80)}});
    fill(image, 0, 12, kWidth, 1, qRgb(110, 110, 118));
    fill(image, 0, 13, kWidth, 3, qRgb(150, 120, 90));
    for (int x = 1; x < kWidth; x += 4)
        fill(image, x, 13, 2, 2, qRgb(100, 70, 40));
    return image;
}

QImage harbour()
{
    QImage image = blank(qRgb(170, 215, 250));
    // Water covers the bottom four rows, with light dashes on row 14. The anchor at (6, 1) covers
    // rows 1 to 12, so its foot lies in the water.
    fill(image, 0, 12, kWidth, 4, qRgb(40, 110, 200));
    stamp(image, 6, 1,
          {
              "....kk....",
              "...k..k...",
              "....kk....",
              "..kkkkkk..",
              "....kk....",
              "....kk....",
              "....kk....",
              "k...kk...k",
              "kk..kk..kk",
              ".kk.kk.kk.",
              "..kkkkkk..",
              "....kk....",
          },
          {{'k', qRgb(20, 40, 80)}});
    for (int x = 0; x < kWidth; x += 4)
        fill(image, x + 1, 14, 2, 1, qRgb(150, 200, 250));
    return image;
}

QImage airport()
{
    QImage image = blank(qRgb(120, 185, 245));
    // The aeroplane is 21 px wide at its widest rows and 13 rows high, so placed at (2, 1) it
    // spans x 2 to 22 and rows 1 to 13.
    stamp(image, 2, 1,
          {
              "..........kk........",
              "..........kwk.......",
              "...........kwk......",
              "kk..........kwk.....",
              "kwk.........kwwk....",
              ".kwkkkkkkkkkkkwwwkkk.",
              ".kwwwwwwwwwwwwwwwwwwk",
              ".kwkkkkkkkkkkkwwwkkk.",
              "kwk.........kwwk....",
              "kk..........kwk.....",
              "...........kwk......",
              "..........kwk.......",
              "..........kk........",
          },
          {{'k', qRgb(40, 50, 70)}, {'w', qRgb(250, 250, 250)}});
    return image;
}

QImage current()
{
    QImage image = blank(qRgb(30, 40, 90));
    Smooth smooth(image);
    smooth.painter.setPen(QPen(QColor(120, 60, 0), 1.0));
    smooth.painter.setBrush(QColor(255, 214, 0));
    // The bolt is one filled polygon with a 1 px outline, running from its top edge at x 14.5 to
    // 15.5 down to the point at (9, 15.5).
    smooth.painter.drawPolygon(QPolygonF({QPointF(14.5, 0.5), QPointF(7.5, 9), QPointF(11.5, 9), QPointF(9, 15.5),
                                          QPointF(16.5, 6.5), QPointF(12.5, 6.5), QPointF(15.5, 0.5)}));
    return image;
}

QImage water()
{
    QImage image = blank(qRgb(225, 240, 252));
    Smooth smooth(image);
    QPainter& painter = smooth.painter;
    // The drop is four cubic segments, mirrored about x = 12. They run from the tip at row 1 down
    // the right side to the bottom at row 15.2 and back up the left side.
    QPainterPath drop(QPointF(12, 1));
    drop.cubicTo(QPointF(15, 6), QPointF(17.5, 8.5), QPointF(17.5, 10.5));
    drop.cubicTo(QPointF(17.5, 13.5), QPointF(15, 15.2), QPointF(12, 15.2));
    drop.cubicTo(QPointF(9, 15.2), QPointF(6.5, 13.5), QPointF(6.5, 10.5));
    drop.cubicTo(QPointF(6.5, 8.5), QPointF(9, 6), QPointF(12, 1));
    painter.setPen(QPen(QColor(10, 60, 150), 1.0));
    painter.setBrush(QColor(40, 130, 235));
    painter.drawPath(drop);
    painter.setPen(QPen(QColor(200, 230, 255), 1.2));
    // The highlight is a pale arc on the drop's lower left, starting at 100 degrees and sweeping
    // 80, given in sixteenths of a degree.
    painter.drawArc(QRectF(8.5, 8.5, 5, 5), 100 * 16, 80 * 16);
    return image;
}

}  // namespace

QImage drawFlag(int field)
{
    // Facility and utility fields get the icons drawn above in place of flags. Any field not
    // listed throws std::invalid_argument.
    switch (field) {
    case 2: return haiti();
    case 4: return brazil();
    case 6: return highway();
    case 7: return egypt();
    case 9: return mexico();
    case 10: return japan();
    case 12: return nordicCross(qRgb(200, 16, 46), qRgb(255, 255, 255));
    case 13: return current();
    case 14: return nordicCross(qRgb(0, 106, 167), qRgb(254, 204, 0));
    case 15: return israel();
    case 16: return railway();
    case 17: return turkey();
    case 19: return kenya();
    case 20: return verticalBands(qRgb(0, 146, 70), qRgb(255, 255, 255), qRgb(206, 43, 55));
    case 22: return india();
    case 24: return china();
    case 25: return horizontalBands({{5, qRgb(0, 0, 0)}, {6, qRgb(221, 0, 0)}, {5, qRgb(255, 206, 0)}});
    case 26: return harbour();
    case 27: return horizontalBands({{5, qRgb(255, 255, 255)}, {6, qRgb(0, 57, 166)}, {5, qRgb(213, 43, 30)}});
    case 28: return spain();
    case 29: return water();
    case 30: return verticalBands(qRgb(0, 35, 149), qRgb(255, 255, 255), qRgb(237, 41, 57));
    case 32: {
        // The full-size box gives thin = 1, and unionFlag's blue fill covers the black start
        // colour completely.
        QImage image = blank(0xff000000u);
        unionFlag(image, QRectF(0, 0, kWidth, kHeight));
        return image;
    }
    case 33: return australia();
    case 35: return canada();
    case 36: return airport();
    case 38: return usa();
    case 40: return croatia();
    default:
        throw std::invalid_argument("field " + std::to_string(field) + " has no flag");
    }
}

std::vector<Picture> drawBoardFlags()
{
    std::vector<Picture> flags;
    // Fields 1 to kFieldCount are tried in order, and only those IsProperty accepts are drawn, so
    // drawFlag must handle each such field or it throws. Each entry is named flag_<field>.png and
    // carries the 24 x 16 size.
    for (int f = 1; f <= vandrel::board::kFieldCount; ++f)
        if (vandrel::board::IsProperty(f))
            flags.push_back({"flag_" + std::to_string(f) + ".png", drawFlag(f), kWidth, kHeight});
    return flags;
}

}  // namespace assetgen
