// Pictures inside the board's fields and corners. They lie on opaque paper, so
// smooth (anti-aliased) shapes are fine here; only small text stays crisp.

#include "BoardFieldArt.h"

#include "BoardArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>

namespace assetgen {

namespace {

// Returns an opaque RGB32 canvas filled with one colour. Every field picture here starts from it,
// so no pixel is left transparent.
QImage paper(int width, int height, QRgb colour = kFieldPaper)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void smooth(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
}

// Copies the left half onto the right half, mirrored, so the picture is exactly
// symmetric whatever the rasteriser did with the pixel centres.
void mirrorLeftHalf(QImage& image)
{
    // Each row copies columns 0 to w/2 - 1 onto w - 1 down to w - w/2. With an odd width the
    // middle column keeps what was drawn. Example: w = 32 copies column 0 to 31 and column 15 to
    // 16, so every pixel of the right half is replaced.
    const int w = image.width();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < w / 2; ++x)
            image.setPixel(w - 1 - x, y, image.pixel(x, y));
}

// Draws a rounded card the size of box, turned by degrees around the box's centre. The shape is
// built around the origin after translating to that centre, and save/restore keeps the turn from
// reaching later drawing.
void card(QPainter& painter, const QRectF& box, double degrees, QColor face, QColor rim)
{
    painter.save();
    painter.translate(box.center());
    painter.rotate(degrees);
    const QRectF shape(-box.width() / 2, -box.height() / 2, box.width(), box.height());
    painter.setPen(QPen(rim, 1.0));
    painter.setBrush(face);
    painter.drawRoundedRect(shape, 2.5, 2.5);
    painter.restore();
}

// A house as the property tax's picture: the field the tax is levied on.
QImage drawPropertyTax(int width, int height)
{
    QImage image = paper(width, height);
    QPainter painter(&image);
    smooth(painter);
    // Everything is placed from the horizontal centre and from base, 2.5 px above the bottom edge,
    // so the house stands on the bottom whatever the height. When the width is even, the
    // half-pixel offsets put the 1 px outlines on pixel centres.
    const double cx = width / 2.0;
    const double base = height - 2.5;
    // Walls and door.
    painter.setPen(QPen(QColor(90, 60, 40), 1.0));
    painter.setBrush(QColor(246, 222, 170));
    painter.drawRect(QRectF(cx - 10.5, base - 13, 21, 13));
    painter.setBrush(QColor(150, 90, 50));
    painter.drawRect(QRectF(cx - 2.5, base - 8, 5, 8));
    painter.setBrush(QColor(150, 210, 250));
    painter.drawRect(QRectF(cx - 8.5, base - 10, 4, 4));
    painter.drawRect(QRectF(cx + 4.5, base - 10, 4, 4));
    // Roof.
    painter.setBrush(QColor(200, 48, 40));
    painter.setPen(QPen(QColor(110, 24, 20), 1.0));
    // The eaves start at base - 12.5, half a pixel below the wall top at base - 13, and reach 3.5
    // px past each wall, so the roof overlaps the top edge of the walls.
    painter.drawPolygon(QPolygonF({QPointF(cx - 14, base - 12.5), QPointF(cx, base - 25), QPointF(cx + 14, base - 12.5)}));
    // A gold coin leaning on the wall: the money the tax takes.
    painter.setPen(QPen(QColor(150, 100, 0), 1.0));
    painter.setBrush(QColor(255, 200, 40));
    // The coin's centre is 12.5 px right of centre, so with radius 5 it reaches past the wall's
    // right edge at 10.5. The inner ring is a second, smaller outline drawn in a darker gold.
    painter.drawEllipse(QPointF(cx + 12.5, base - 4.5), 5.0, 5.0);
    painter.setPen(QPen(QColor(190, 130, 0), 1.0));
    painter.drawEllipse(QPointF(cx + 12.5, base - 4.5), 2.6, 2.6);
    return image;
}

// A cut gem as the luxury tax's picture.
QImage drawLuxuryTax(int width, int height)
{
    QImage image = paper(width, height);
    QPainter painter(&image);
    smooth(painter);
    const double cx = width / 2.0;
    // top is 10 px above the vertical centre and the tip is 21 px below top, so the gem is centred
    // to within half a pixel. Example: height 30 gives top 5 and tip 26.
    const double top = height / 2.0 - 10.0;
    const QPointF leftTop(cx - 8, top), rightTop(cx + 8, top);
    const QPointF leftMid(cx - 14, top + 7), rightMid(cx + 14, top + 7);
    const QPointF tip(cx, top + 21);
    const QColor edge(20, 70, 120);
    painter.setPen(QPen(edge, 1.0));
    painter.setBrush(QColor(120, 210, 250));
    // Fills the whole outline first, then draws a light facet on the upper left and a dark one on
    // the lower right over it. The lines after these redraw the facet edges with no brush.
    painter.drawPolygon(QPolygonF({leftTop, rightTop, rightMid, tip, leftMid}));
    painter.setBrush(QColor(200, 240, 255));
    painter.drawPolygon(QPolygonF({leftTop, QPointF(cx, top), QPointF(cx - 4, top + 7), leftMid}));
    painter.setBrush(QColor(60, 160, 225));
    painter.drawPolygon(QPolygonF({QPointF(cx + 4, top + 7), rightMid, tip}));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(leftMid, rightMid);
    painter.drawLine(QPointF(cx - 4, top + 7), tip);
    painter.drawLine(QPointF(cx + 4, top + 7), tip);
    painter.drawLine(QPointF(cx, top), QPointF(cx - 4, top + 7));
    painter.drawLine(QPointF(cx, top), QPointF(cx + 4, top + 7));
    // Sparkles.
    painter.setPen(QPen(QColor(255, 200, 40), 1.2));
    // Each sparkle is a plus sign 5 px across: one by the upper right corner of the gem and one by
    // its lower left.
    for (const QPointF& at : {QPointF(cx + 13, top + 1), QPointF(cx - 14, top + 16)}) {
        painter.drawLine(at - QPointF(2.5, 0), at + QPointF(2.5, 0));
        painter.drawLine(at - QPointF(0, 2.5), at + QPointF(0, 2.5));
    }
    return image;
}

QImage drawRoad(int width, int height)
{
    // Grass lies above and below a band of asphalt, and each grass strip is height/5 rows.
    // Example: height 20 gives asphalt on rows 4 to 15, white edge lines on rows 4 and 15, and the
    // yellow dashes on row 9.
    QImage image = paper(width, height, qRgb(118, 190, 84));
    QPainter painter(&image);
    const int asphaltTop = height / 5;
    const int asphaltBottom = height - 1 - height / 5;
    painter.fillRect(QRect(0, asphaltTop, width, asphaltBottom - asphaltTop + 1), QColor(96, 100, 108));
    painter.fillRect(QRect(0, asphaltTop, width, 1), QColor(232, 232, 232));
    painter.fillRect(QRect(0, asphaltBottom, width, 1), QColor(232, 232, 232));
    const int middle = (asphaltTop + asphaltBottom) / 2;
    // Dashes are 4 px long and start every 7 px from x = 1, so each gap is 3 px. Painting past the
    // image edge is clipped, so the last dash may be cut short.
    for (int x = 1; x < width; x += 7)
        painter.fillRect(QRect(x, middle, 4, 1), QColor(250, 220, 60));
    return image;
}

QImage drawRails(int width, int height)
{
    // Sleepers 2 px wide every 4 px leave the first and last row as ballast. The two rails are
    // drawn over them, each with a light row above as its top face. railA and railB mirror each
    // other: height 20 puts them on rows 5 and 14.
    QImage image = paper(width, height, qRgb(196, 184, 160));
    QPainter painter(&image);
    for (int x = 1; x < width; x += 4)
        painter.fillRect(QRect(x, 1, 2, height - 2), QColor(120, 78, 44));
    const int railA = height / 4;
    const int railB = height - 1 - height / 4;
    painter.fillRect(QRect(0, railA, width, 1), QColor(60, 60, 66));
    painter.fillRect(QRect(0, railB, width, 1), QColor(60, 60, 66));
    painter.fillRect(QRect(0, railA - 1, width, 1), QColor(170, 170, 178));
    painter.fillRect(QRect(0, railB - 1, width, 1), QColor(170, 170, 178));
    return image;
}

QImage drawHarbour(int width, int height)
{
    QImage image = paper(width, height, qRgb(196, 228, 250));
    QPainter painter(&image);
    // Water covers the lower two fifths, and integer division sets the line: height 20 gives row
    // 12, height 22 gives row 13.
    const int waterline = height * 3 / 5;
    painter.fillRect(QRect(0, waterline, width, height - waterline), QColor(40, 110, 200));
    smooth(painter);
    // A small steamer: dark hull, white deckhouse, red funnel.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 50));
    // The boat's x positions are fixed pixel values from the left edge, while its y positions
    // follow the waterline, so the hull dips 1.5 px into the water.
    painter.drawPolygon(QPolygonF({QPointF(5, waterline - 3.5), QPointF(27, waterline - 3.5), QPointF(24, waterline + 1.5),
                                   QPointF(8, waterline + 1.5)}));
    painter.setBrush(QColor(250, 250, 250));
    painter.drawRect(QRectF(10, waterline - 6.5, 11, 3));
    painter.setBrush(QColor(220, 40, 36));
    painter.drawRect(QRectF(15, waterline - 9.5, 3, 3));
    // Antialiasing is switched off again so the wave dashes land on whole pixels. Each dash is 3
    // px long, and every second one is shifted 2 px right because (x / 6) % 2 alternates between 0
    // and 1.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int x = 0; x < width; x += 6)
        painter.fillRect(QRect(x + ((x / 6) % 2) * 2, height - 2, 3, 1), QColor(150, 200, 250));
    return image;
}

QImage drawRunway(int width, int height)
{
    QImage image = paper(width, height, qRgb(118, 190, 84));
    QPainter painter(&image);
    // The asphalt leaves one grass row at the top and one at the bottom. Centre-line dashes, 3 px
    // every 6 px, start at x = 7 and stop before width - 7. This keeps them clear of the threshold
    // stripes at x 1 to 4 and width - 5 to width - 2.
    painter.fillRect(QRect(0, 1, width, height - 2), QColor(70, 72, 80));
    const int middle = height / 2;
    for (int x = 7; x < width - 7; x += 6)
        painter.fillRect(QRect(x, middle, 3, 1), QColor(250, 250, 250));
    // Threshold stripes at both ends.
    for (int y = 2; y < height - 2; y += 2) {
        // Stripes go on every second row from row 2, so they stay on the asphalt and alternate
        // with it.
        painter.fillRect(QRect(1, y, 4, 1), QColor(250, 250, 250));
        painter.fillRect(QRect(width - 5, y, 4, 1), QColor(250, 250, 250));
    }
    return image;
}

// A cable ending in a plug: electricity.
QImage drawPowerLine(int width, int height)
{
    QImage image = paper(width, height, qRgb(250, 236, 150));
    QPainter painter(&image);
    smooth(painter);
    const double middle = height / 2.0;
    // The cable is a 2 px round-capped curve from the left edge to width - 15. There the plug
    // body, x width - 15.5 to width - 6.5, covers its end. Its control points make the cable sag
    // and rise around the middle row.
    painter.setPen(QPen(QColor(30, 30, 30), 2.0, Qt::SolidLine, Qt::RoundCap));
    QPainterPath cable(QPointF(1.0, middle + 1.5));
    cable.cubicTo(QPointF(width * 0.3, middle - 3.0), QPointF(width * 0.45, middle + 4.0), QPointF(width - 15.0, middle));
    painter.drawPath(cable);
    painter.setPen(QPen(QColor(20, 20, 20), 1.0));
    painter.setBrush(QColor(70, 72, 80));
    painter.drawRoundedRect(QRectF(width - 15.5, middle - 4.0, 9, 8), 2.0, 2.0);
    // The brass prongs are filled with antialiasing off, so they are two crisp 2-row bars, one
    // above and one below the middle row. They stick 5 px out of the plug toward the right edge.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor brass(230, 180, 40);
    painter.fillRect(QRect(width - 6, static_cast<int>(middle) - 3, 5, 2), brass);
    painter.fillRect(QRect(width - 6, static_cast<int>(middle) + 1, 5, 2), brass);
    return image;
}

// A water pipe with its tap, dripping.
QImage drawWaterPipe(int width, int height)
{
    QImage image = paper(width, height, qRgb(220, 238, 252));
    QPainter painter(&image);
    const QColor metal(130, 140, 156);
    const QColor edge(60, 66, 80);
    // The pipe lies along the top: rows 1 to 4 are metal, with a light first row and a dark row 5
    // under it. It stops 9 px short of the right edge, where the tap takes over.
    const int pipeTop = 1;
    painter.fillRect(QRect(0, pipeTop, width - 9, 4), metal);
    painter.fillRect(QRect(0, pipeTop + 4, width - 9, 1), edge);
    painter.fillRect(QRect(0, pipeTop, width - 9, 1), QColor(190, 198, 210));
    // The tap: body, spout pointing down, red wheel on top.
    painter.fillRect(QRect(width - 10, pipeTop - 1, 5, 7), edge);
    painter.fillRect(QRect(width - 9, pipeTop, 3, 5), metal);
    painter.fillRect(QRect(width - 8, pipeTop + 6, 2, 1), edge);
    painter.fillRect(QRect(width - 12, 0, 9, 1), QColor(200, 40, 40));
    // Drops under the spout.
    const QColor drop(40, 120, 230);
    // One drop hangs two rows under the spout and one lies on the bottom row, both in the spout's
    // two columns. The pale dashes on the row above the bottom stop before width - 12, clear of
    // the drops.
    painter.fillRect(QRect(width - 8, pipeTop + 8, 2, 1), drop);
    painter.fillRect(QRect(width - 8, height - 1, 2, 1), drop);
    for (int x = 2; x < width - 12; x += 6)
        painter.fillRect(QRect(x, height - 2, 3, 1), QColor(120, 180, 240));
    return image;
}

}  // namespace

QImage drawCardPicture()
{
    // The card picture has a fixed size of 32 x 32, unlike the other pictures, which take their
    // size from the caller.
    QImage image = paper(32, 32);
    QPainter painter(&image);
    smooth(painter);
    // A fanned hand of three cards; the front one shows a star.
    const QColor face(255, 250, 236);
    const QColor rim(110, 40, 20);
    // The two back cards have centres (13, 17) and (19, 17) and are turned -20 and 20 degrees. The
    // loop then paints their blue backs turned the same way about the same centres, so each back
    // sits 2 px inside its card's rim.
    card(painter, QRectF(5.5, 6.5, 15, 21), -20.0, face, rim);
    card(painter, QRectF(11.5, 6.5, 15, 21), 20.0, face, rim);
    for (double turn : {-20.0, 20.0}) {
        painter.save();
        painter.translate(turn < 0 ? 13.0 : 19.0, 17.0);
        painter.rotate(turn);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(60, 140, 220));
        painter.drawRoundedRect(QRectF(-5.5, -8.5, 11, 17), 1.5, 1.5);
        painter.restore();
    }
    // The front card is upright, centred at (16, 16), and drawn over the back cards. An orange
    // rounded rect and a face-coloured one 1 px smaller on each side then leave a 1 px orange
    // border inside it.
    card(painter, QRectF(8.5, 4.5, 15, 23), 0.0, face, rim);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(236, 110, 20));
    painter.drawRoundedRect(QRectF(10.0, 6.0, 12, 20), 1.5, 1.5);
    painter.setBrush(face);
    painter.drawRoundedRect(QRectF(11.0, 7.0, 10, 18), 1.0, 1.0);
    painter.setPen(QPen(QColor(150, 70, 0), 0.8));
    painter.setBrush(QColor(255, 205, 40));
    painter.drawPolygon(starShape(QPointF(16.0, 16.2), 5.6, 2.4));
    // The painter must end before mirrorLeftHalf reads and writes pixels directly, so that every
    // painted shape is already in the image. The mirror then shows the left half, with the -20
    // degree card, on both sides.
    painter.end();
    mirrorLeftHalf(image);
    return image;
}

QImage drawQuestionMark(int width, int height)
{
    QImage image = paper(width, height);
    QPainter painter(&image);
    smooth(painter);
    // Drawn as strokes rather than from a font: a thick hook reads better this small.
    const double cx = width / 2.0;
    // Sizes scale with the width: the hook radius is 27 % of it and the stroke 21 %. hookCentre
    // puts the top of the arc 3 px below the top edge. Example: width 20 gives radius 5.4, stroke
    // 4.2, and the arc's centre at y 8.4.
    const double radius = width * 0.27;
    const double hookCentre = radius + 3.0;
    QPainterPath hook;
    hook.arcMoveTo(QRectF(cx - radius, hookCentre - radius, 2 * radius, 2 * radius), 180.0);
    // The path starts at the arc's left point (180 degrees) and sweeps -230 degrees: clockwise
    // over the top and down the right side to 50 degrees below the horizontal. It then runs
    // straight to the stem's end 8.5 px above the bottom, and the dot lies 5 px below that.
    hook.arcTo(QRectF(cx - radius, hookCentre - radius, 2 * radius, 2 * radius), 180.0, -230.0);
    hook.lineTo(cx, height - 8.5);
    const QPointF dot(cx, height - 3.5);
    const double stroke = width * 0.21;
    // The first pass uses the dark colour with a stroke 2 px wider, and the orange pass then draws
    // the plain stroke on top. This leaves a 1 px dark edge round the hook and the dot. Each dot's
    // radius is half its pass's stroke plus 0.3, so the dot is a little wider than the stem.
    for (const auto& [colour, extra] : {std::pair{QColor(110, 45, 0), 2.0}, std::pair{QColor(250, 140, 20), 0.0}}) {
        painter.setPen(QPen(colour, stroke + extra, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(hook);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(dot, (stroke + extra) / 2 + 0.3, (stroke + extra) / 2 + 0.3);
    }
    return image;
}

// Each of the six field numbers maps to its picture. Any other number throws
// std::invalid_argument, so callers must pass only facility or utility fields.
QImage drawFacilityPicture(int field, int width, int height)
{
    switch (field) {
    case 6:
        return drawRoad(width, height);
    case 16:
        return drawRails(width, height);
    case 26:
        return drawHarbour(width, height);
    case 36:
        return drawRunway(width, height);
    case 13:
        return drawPowerLine(width, height);
    case 29:
        return drawWaterPipe(width, height);
    default:
        throw std::invalid_argument("field " + std::to_string(field) + " is no facility or utility");
    }
}

QImage drawTaxPicture(int field, int width, int height)
{
    // Only fields 5 and 39 have tax pictures; any other field falls through to the throw below.
    if (field == 5)
        return drawPropertyTax(width, height);
    if (field == 39)
        return drawLuxuryTax(width, height);
    throw std::invalid_argument("field " + std::to_string(field) + " is no tax field");
}

void drawGoCorner(QImage& board, const QRect& cell)
{
    QPainter painter(&board);
    // Fills the cell itself, and everything after is placed relative to cell, so the corner can
    // sit anywhere on the board canvas.
    painter.fillRect(cell, QColor(222, 244, 214));
    const QFont title = boardFont(13, true);
    // The word is centred by its measured ink, not by its advance: subtracting start.left centres
    // the visible glyphs rather than the text origin. The painter ends before drawBoardText is
    // handed the same image, so this function's painter is not active on it during that call.
    const InkBox start = measureInk(QStringLiteral("START"), title);
    painter.end();
    drawBoardText(board, cell.left() + (cell.width() - start.width()) / 2 - start.left, cell.top() + 14,
                  QStringLiteral("START"), title, qRgb(20, 110, 40));
    // The arrow shows the way round the board: along the top to the right.
    painter.begin(&board);
    smooth(painter);
    // The shaft is 8 px thick, centred on top + 31.5, and starts 5.5 px inside the left edge. The
    // head is 13 px long and 20 px tall and ends 3.5 px inside the right edge.
    const double y = cell.top() + 31.5;
    const double left = cell.left() + 5.5;
    const double right = cell.right() - 3.5;
    painter.setPen(QPen(QColor(130, 10, 10), 1.0));
    painter.setBrush(QColor(225, 40, 30));
    painter.drawPolygon(QPolygonF({QPointF(left, y - 4), QPointF(right - 13, y - 4), QPointF(right - 13, y - 10), QPointF(right, y),
                                   QPointF(right - 13, y + 10), QPointF(right - 13, y + 4), QPointF(left, y + 4)}));
    painter.end();
    // The bonus line is centred on its ink box in the same way as the title, and its y is measured
    // from the cell's bottom edge.
    const QFont amount = boardFont(11, true);
    const InkBox bonus = measureInk(QStringLiteral("+200"), amount);
    drawBoardText(board, cell.left() + (cell.width() - bonus.width()) / 2 - bonus.left, cell.bottom() - 6,
                  QStringLiteral("+200"), amount, qRgb(20, 110, 40));
}

void drawJailCorner(QImage& board, const QRect& cell)
{
    QPainter painter(&board);
    painter.fillRect(cell, QColor(250, 226, 180));
    // Bricks of the prison wall.
    for (int row = 0; row * 6 < cell.height(); ++row) {
        const int y = cell.top() + row * 6;
        painter.fillRect(QRect(cell.left(), y, cell.width(), 1), QColor(226, 190, 140));
        for (int x = cell.left() + (row % 2) * 6; x <= cell.right(); x += 12)
            painter.fillRect(QRect(x, y, 1, 6), QColor(226, 190, 140));
    }
    // A barred window.
    const QRect window(cell.left() + 9, cell.top() + 9, cell.width() - 18, cell.height() - 18);
    // The window leaves a 9 px wall margin on each side: a 2 px dark frame around a lighter inner
    // pane.
    painter.fillRect(window, QColor(40, 40, 56));
    painter.fillRect(window.adjusted(2, 2, -2, -2), QColor(70, 80, 110));
    const QColor bar(200, 204, 214);
    const QColor barShade(110, 114, 124);
    for (int i = 1; i <= 5; ++i) {
        // Five bars divide the window into six parts. Bar i starts 1 px before i/6 of the width,
        // is 2 px wide, and has a 1 px shade on its right. Example: width 30 puts bars at left +
        // 4, 9, 14, 19 and 24.
        const int x = window.left() + i * window.width() / 6 - 1;
        painter.fillRect(QRect(x, window.top(), 2, window.height()), bar);
        painter.fillRect(QRect(x + 2, window.top(), 1, window.height()), barShade);
    }
    // The cross bar covers the centre row and the row above it, with its shade row below. It is
    // drawn after the upright bars so it crosses over them.
    painter.fillRect(QRect(window.left(), window.center().y() - 1, window.width(), 2), bar);
    painter.fillRect(QRect(window.left(), window.center().y() + 1, window.width(), 1), barShade);
    painter.setPen(QColor(90, 60, 30));
    painter.setBrush(Qt::NoBrush);
    // The rect is grown one pixel up and left. A 1 px outline of a QRect reaches one pixel past
    // its right and bottom edges, so the frame lies just outside the window on all four sides.
    painter.drawRect(window.adjusted(-1, -1, 0, 0));
}

void drawFreeStopCorner(QImage& board, const QRect& cell)
{
    QPainter painter(&board);
    painter.fillRect(cell, QColor(214, 232, 250));
    smooth(painter);
    // A parking sign on its post.
    const double cx = cell.left() + cell.width() / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 124, 132));
    // The post starts 40 px below the cell's top, under the sign, and stops 4 px above the bottom
    // edge.
    painter.drawRect(QRectF(cx - 1.5, cell.top() + 40, 3, cell.height() - 44));
    painter.setPen(QPen(QColor(250, 250, 250), 2.0));
    painter.setBrush(QColor(30, 90, 190));
    // The sign is 34 x 36 and starts 5 px below the top. It has a 2 px white rim, then a dark
    // outline 1.5 px outside it with corners one pixel rounder.
    const QRectF sign(cx - 17, cell.top() + 5, 34, 36);
    painter.drawRoundedRect(sign, 5, 5);
    painter.setPen(QPen(QColor(20, 50, 110), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(sign.adjusted(-1.5, -1.5, 1.5, 1.5), 6, 6);
    QPainterPath letter;
    // The letter becomes a path with its baseline at the origin. Translating by the sign's centre
    // minus the path's bounding-box centre centres the glyph's actual outline on the sign, not its
    // font box. The translation comes last, so nothing drawn earlier moves.
    letter.addText(0, 0, boardFont(30, true), QStringLiteral("P"));
    const QRectF bounds = letter.boundingRect();
    painter.translate(sign.center() - bounds.center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255));
    painter.drawPath(letter);
}

void drawGoToJailCorner(QImage& board, const QRect& cell)
{
    QPainter painter(&board);
    painter.fillRect(cell, QColor(252, 218, 212));
    smooth(painter);
    // Handcuffs in the lower left: two steel rings joined by a short chain...
    const QColor steel(160, 166, 180);
    const QColor steelEdge(60, 64, 76);
    const QPointF ringA(cell.left() + 11.5, cell.bottom() - 24.5);
    const QPointF ringB(cell.left() + 30.5, cell.bottom() - 10.5);
    const double ringRadius = 6.5;
    // along is the unit vector from ringA to ringB. (19, 14) has a length of about 23.6, so the
    // rings' near edges lie 6.5 and 17.1 px along. The two links sit 9.5 and 14 px along, between
    // them.
    const QPointF along = (ringB - ringA) / std::hypot(ringB.x() - ringA.x(), ringB.y() - ringA.y());
    painter.setBrush(Qt::NoBrush);
    for (int link = 0; link < 2; ++link) {
        const QPointF centre = ringA + along * (ringRadius + 3.0 + link * 4.5);
        painter.setPen(QPen(steelEdge, 1.6));
        painter.drawEllipse(centre, 2.4, 2.4);
    }
    // The links are drawn first so the rings overlap their ends. Each ring is a 5 px dark stroke
    // overdrawn by a 3 px steel one, leaving a 1 px dark edge inside and outside.
    for (const QPointF& ring : {ringA, ringB}) {
        painter.setPen(QPen(steelEdge, 5.0));
        painter.drawEllipse(ring, ringRadius, ringRadius);
        painter.setPen(QPen(steel, 3.0));
        painter.drawEllipse(ring, ringRadius, ringRadius);
    }
    // ...and an arrow across the board to the jail in the opposite corner.
    painter.translate(cell.left() + 40.0, cell.top() + 22.0);
    painter.rotate(-45.0);
    painter.setPen(QPen(QColor(130, 10, 10), 1.0));
    painter.setBrush(QColor(225, 40, 30));
    painter.drawPolygon(QPolygonF({QPointF(-16, -3.5), QPointF(4, -3.5), QPointF(4, -9), QPointF(16, 0), QPointF(4, 9),
                                   QPointF(4, 3.5), QPointF(-16, 3.5)}));
}

}  // namespace assetgen
