// The board frame: the three pictures the board window copies around its edge
// (the top and bottom rows share one) and the four strips that lay the Croatian
// names over the English ones. Everything is first laid out on one canvas the
// size of the window, in window pixels, so that the pieces meet exactly where the
// window puts them and the strips land on the names; then the pieces are cut out.
//
// A property of a side, seen from outside the board, holds from the outer edge
// in: its name (where the tokens stand), a white slot for the building strip,
// and the colour band, which holds the owner and mortgage marks and the flag.
// Facilities and utilities show a picture in the slot, having no houses.

#include "Assets.h"
#include "BoardArt.h"
#include "BoardFieldArt.h"
#include "Pixels.h"

#include "BoardData.h"
#include "FlagPlaces.h"

#include <QPainter>
#include <QRect>
#include <QString>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace assetgen {

namespace {

namespace vb = vandrel::board;

constexpr int kWindowSize = 682;

constexpr QRgb kLine = qRgb(44, 52, 62);
constexpr QRgb kNameInk = qRgb(16, 16, 16);
constexpr QRgb kFlagRim = qRgb(36, 36, 40);

// Where the window puts the frame pictures.
constexpr QRect kTopRow(1, 1, 680, 65);
constexpr QRect kBottomRow(1, 616, 680, 65);
constexpr QRect kLeftColumn(1, 66, 65, 549);
constexpr QRect kRightColumn(617, 66, 65, 549);

// Where the window lays the Croatian strips.
constexpr QRect kCroatianRight(668, 68, 13, 531);
constexpr QRect kCroatianTop(255, 3, 291, 20);
constexpr QRect kCroatianLeft(3, 75, 19, 475);
constexpr QRect kCroatianBottom(69, 667, 532, 12);

// The frame's lines. The right column is one pixel narrower than the others
// so that its outer line continues the one of the top and bottom rows.
constexpr int kOuterLeft = 1;
constexpr int kOuterTop = 1;
constexpr int kOuterRight = 680;
constexpr int kOuterBottom = 680;
constexpr int kInnerLeft = 65;
constexpr int kInnerTop = 65;
constexpr int kInnerRight = 617;
constexpr int kInnerBottom = 616;

// The 32 x 32 card squares: the window copies the squares of fields 8 and 37
// onto the other four card fields (mirrored for the far sides).
constexpr QRect kCardSourceTop(kTopRow.topLeft() + QPoint(447, 30), QSize(32, 32));     // field 8
constexpr QRect kCardSourceLeft(kLeftColumn.topLeft() + QPoint(28, 198), QSize(32, 32));  // field 37
constexpr std::array<QRect, 4> kCardCopies = {{
    {143, 30, 32, 32},   // field 3
    {509, 619, 32, 32},  // field 23, upside down
    {29, 447, 32, 32},   // field 34
    {621, 448, 32, 32},  // field 18, mirrored
}};

// Names sit in a 12-pixel row along the outer edge, baseline 3 pixels from the
// outer line (2 on the right side); in a field's upright canvas that is row 60.
constexpr int kNameBaseline = 60;
constexpr int kNameTop = -10;  // ink rows relative to the baseline: carons of capitals...
constexpr int kNameBottom = 1; // ...down to descenders
constexpr int kNameSize = 10;

BoardSide sideOf(int f)
{
    return static_cast<BoardSide>((f - 1) / vb::kFieldsPerSide);
}

bool isCorner(int f)
{
    return (f - 1) % vb::kFieldsPerSide == 0;
}

QRect rectBetween(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The inside of field f, without its lines.
QRect fieldCell(int f)
{
    switch (f) {
    case vb::kGoField:
        return rectBetween(kOuterLeft + 1, kOuterTop + 1, kInnerLeft - 1, kInnerTop - 1);
    case vb::kJailField:
        return rectBetween(kInnerRight + 1, kOuterTop + 1, kOuterRight - 1, kInnerTop - 1);
    case vb::kFreeStopField:
        return rectBetween(kInnerRight + 1, kInnerBottom + 1, kOuterRight - 1, kOuterBottom - 1);
    case vb::kGoToJailField:
        return rectBetween(kOuterLeft + 1, kInnerBottom + 1, kInnerLeft - 1, kOuterBottom - 1);
    default:
        break;
    }
    // The last field of each side also takes the pixels up to the next line.
    switch (sideOf(f)) {
    case BoardSide::Top: {
        const int left = vb::TopFieldLeft(f);
        return rectBetween(left, kOuterTop + 1, f == 10 ? kInnerRight - 1 : left + 59, kInnerTop - 1);
    }
    case BoardSide::Right: {
        const int top = vb::RightFieldTop(f);
        return rectBetween(kInnerRight + 1, top, kOuterRight - 1, f == 20 ? top + 60 : top + 59);
    }
    case BoardSide::Bottom: {
        const int left = vb::BottomFieldLeft(f);
        return rectBetween(left, kInnerBottom + 1, f == 22 ? kInnerRight - 1 : left + 59, kOuterBottom - 1);
    }
    case BoardSide::Left: {
        const int top = vb::LeftFieldTop(f);
        return rectBetween(kOuterLeft + 1, top, kInnerLeft - 1, f == 32 ? top + 60 : top + 59);
    }
    }
    throw std::logic_error("unknown side");
}

// ---- A field's upright canvas ----
//
// Each side field is drawn upright, as the player on its side reads it: x runs
// along the side from that player's left, y from the inner edge (row 0) out.

QSize canvasSize(BoardSide side, const QRect& cell)
{
    if (side == BoardSide::Left || side == BoardSide::Right)
        return {cell.height(), cell.width()};
    return cell.size();
}

QPoint toWindow(BoardSide side, const QRect& cell, QPoint local)
{
    switch (side) {
    case BoardSide::Bottom:
        return {cell.left() + local.x(), cell.top() + local.y()};
    case BoardSide::Top:
        return {cell.right() - local.x(), cell.bottom() - local.y()};
    case BoardSide::Right:
        return {cell.left() + local.y(), cell.bottom() - local.x()};
    case BoardSide::Left:
        return {cell.right() - local.y(), cell.top() + local.x()};
    }
    throw std::logic_error("unknown side");
}

QRect toWindow(BoardSide side, const QRect& cell, const QRect& local)
{
    return QRect(toWindow(side, cell, local.topLeft()), toWindow(side, cell, local.bottomRight())).normalized();
}

QRect toLocal(BoardSide side, const QRect& cell, const QRect& window)
{
    auto point = [&](QPoint p) -> QPoint {
        switch (side) {
        case BoardSide::Bottom:
            return {p.x() - cell.left(), p.y() - cell.top()};
        case BoardSide::Top:
            return {cell.right() - p.x(), cell.bottom() - p.y()};
        case BoardSide::Right:
            return {cell.bottom() - p.y(), p.x() - cell.left()};
        case BoardSide::Left:
            return {p.y() - cell.top(), cell.right() - p.x()};
        }
        throw std::logic_error("unknown side");
    };
    return QRect(point(window.topLeft()), point(window.bottomRight())).normalized();
}

// ---- What the window paints over the frame ----

int pixelsFromTwips(int twips)
{
    // Halves go to the even neighbour, like every conversion of the program.
    const int whole = twips / 15;
    const int rest = twips % 15;
    if (rest * 2 > 15 || (rest * 2 == 15 && whole % 2 != 0))
        return whole + 1;
    return whole;
}

QRect twipsSquare(int x, int y, int sizeTwips)
{
    const int size = sizeTwips / 15;
    return QRect(pixelsFromTwips(x), pixelsFromTwips(y), size, size);
}

QPoint ownerMarkTwips(int f)
{
    switch (sideOf(f)) {
    case BoardSide::Top:
        return {915 * f - 795, 705};
    case BoardSide::Right:
        return {9255, 915 * f - 9960 - (f == 13 ? 15 : 0)};
    case BoardSide::Bottom:
        return {29100 - 915 * f, 9255};
    case BoardSide::Left:
        return {735, 38220 - 915 * f};
    }
    throw std::logic_error("unknown side");
}

QRect ownerMark(int f)
{
    const QPoint at = ownerMarkTwips(f);
    return twipsSquare(at.x(), at.y(), 240);
}

QRect mortgageMark(int f)
{
    QPoint at = ownerMarkTwips(f);
    switch (sideOf(f)) {
    case BoardSide::Top:
        at.ry() -= 285;
        break;
    case BoardSide::Right:
        at.rx() += 285;
        break;
    case BoardSide::Bottom:
        at.ry() += 285;
        break;
    case BoardSide::Left:
        at.rx() -= 285;
        break;
    }
    return twipsSquare(at.x(), at.y(), 240);
}

QRect buildingStrip(int f)
{
    switch (sideOf(f)) {
    case BoardSide::Top:
        return QRect(pixelsFromTwips(915 * f - 495), pixelsFromTwips(405), 37, 8);
    case BoardSide::Right:
        return QRect(pixelsFromTwips(9690), pixelsFromTwips(915 * f - 9675), 8, 37);
    case BoardSide::Bottom:
        return QRect(pixelsFromTwips(28485 - 915 * f), pixelsFromTwips(9675), 37, 8);
    case BoardSide::Left:
        return QRect(pixelsFromTwips(450), pixelsFromTwips(37620 - 915 * f), 8, 37);
    }
    throw std::logic_error("unknown side");
}

std::array<QRect, vb::kMaxPlayers> tokenBoxes(int f)
{
    std::array<QRect, vb::kMaxPlayers> boxes{};
    for (int p = 1; p <= vb::kMaxPlayers; ++p) {
        const vb::Spot spot = vb::TokenSpot(p, f);
        boxes[static_cast<std::size_t>(p - 1)] =
            twipsSquare(spot.x - vb::kTokenDrawOffset.x, spot.y - vb::kTokenDrawOffset.y, 270);
    }
    return boxes;
}

QRect flagPlace(int f)
{
    const vb::PixelRect place = vb::FlagPlace(f);
    return QRect(place.x, place.y, place.width, place.height);
}

// ---- The parts of a property field ----

// The colour band at the inner edge. It holds the owner and mortgage marks in
// one part and the flag in the other; the building strip lies in a white slot
// between the flag part and the name.
struct Band {
    QRect markPart;
    QRect flagPart;
};

Band bandOf(int f)
{
    const QRect cell = fieldCell(f);
    switch (sideOf(f)) {
    case BoardSide::Top:
        return {rectBetween(cell.left(), 26, cell.left() + 20, cell.bottom()),
                rectBetween(cell.left(), 36, cell.right(), cell.bottom())};
    case BoardSide::Bottom:
        return {rectBetween(cell.left() + 42, cell.top(), cell.right(), 653),
                rectBetween(cell.left(), cell.top(), cell.right(), 643)};
    case BoardSide::Right:
        return {rectBetween(cell.left(), cell.top(), 653, cell.top() + 19),
                rectBetween(cell.left(), cell.top(), 643, cell.bottom())};
    case BoardSide::Left:
        return {rectBetween(28, cell.top() + 40, cell.right(), cell.bottom()),
                rectBetween(39, cell.top(), cell.right(), cell.bottom())};
    }
    throw std::logic_error("unknown side");
}

// Where facilities and utilities, which have no houses, show their picture:
// the white slot that countries keep for the building strip.
QRect facilityPictureBox(int f)
{
    const QRect cell = fieldCell(f);
    switch (sideOf(f)) {
    case BoardSide::Top:
        return QRect(cell.left() + 21, 26, 38, 10);
    case BoardSide::Bottom:
        return QRect(cell.left() + 2, 644, 38, 10);
    case BoardSide::Right:
        return QRect(644, cell.top() + 21, 12, 38);
    case BoardSide::Left:
        return QRect(29, cell.top() + 1, 10, 38);
    }
    throw std::logic_error("unknown side");
}

QRgb groupColour(int group)
{
    switch (group) {
    case 1:
        return qRgb(150, 84, 48);    // brown
    case 2:
        return qRgb(130, 206, 245);  // light blue
    case 3:
        return qRgb(214, 64, 156);   // pink
    case 4:
        return qRgb(246, 146, 30);   // orange
    case 5:
        return qRgb(224, 36, 36);    // red
    case 6:
        return qRgb(248, 216, 40);   // yellow
    case 7:
        return qRgb(30, 160, 80);    // green
    case 8:
        return qRgb(34, 70, 170);    // dark blue
    case vb::kFacilityGroup:
        return qRgb(178, 184, 196);  // steel grey: transport
    case vb::kUtilityGroup:
        return qRgb(170, 214, 214);  // pale teal: supplies
    default:
        throw std::invalid_argument("no colour for group " + std::to_string(group));
    }
}

QString nameOf(int f, int language)
{
    const std::string_view name = vb::PlainFieldName(f, language);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

const QRect& croatianStrip(BoardSide side)
{
    switch (side) {
    case BoardSide::Top:
        return kCroatianTop;
    case BoardSide::Right:
        return kCroatianRight;
    case BoardSide::Bottom:
        return kCroatianBottom;
    case BoardSide::Left:
        return kCroatianLeft;
    }
    throw std::logic_error("unknown side");
}

// The columns of a field's canvas where its name may lie: inside the field with a
// pixel to spare and, where the Croatian strip ends within the field, inside the strip.
std::pair<int, int> nameColumns(int f)
{
    const BoardSide side = sideOf(f);
    const QRect cell = fieldCell(f);
    const int last = canvasSize(side, cell).width() - 2;
    const QRect inStrip = croatianStrip(side).intersected(cell);
    if (inStrip.isEmpty())
        return {1, last};
    const QRect room = toLocal(side, cell, inStrip);
    return {std::max(1, room.left()), std::min(last, room.right())};
}

// Centres ink of the given extent in the allowed columns; returns the pen's x.
int centredPen(const InkBox& ink, std::pair<int, int> columns, int canvasWidth, int f)
{
    int left = (canvasWidth - ink.width()) / 2;
    left = std::clamp(left, columns.first, std::max(columns.first, columns.second - ink.width() + 1));
    if (left + ink.width() - 1 > columns.second)
        throw std::logic_error("the name of field " + std::to_string(f) + " is too long for its field");
    return left - ink.left;
}

void requireNameRows(const InkBox& ink, int f)
{
    if (ink.top < kNameTop || ink.bottom > kNameBottom)
        throw std::logic_error("the name of field " + std::to_string(f) + " leaves its row");
}

// ---- Drawing ----

void fillRect(QImage& image, const QRect& rect, QRgb colour)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.valid(x, y))
                image.setPixel(x, y, colour);
}

void drawFieldCanvas(QImage& board, int f)
{
    const BoardSide side = sideOf(f);
    const QRect cell = fieldCell(f);
    const QSize size = canvasSize(side, cell);
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(kFieldPaper);

    switch (vb::Kind(f)) {
    case vb::FieldKind::Country:
    case vb::FieldKind::Facility:
    case vb::FieldKind::Utility: {
        const QString name = nameOf(f, vb::kEnglish);
        const QFont font = boardFont(kNameSize, false);
        const InkBox ink = measureInk(name, font);
        requireNameRows(ink, f);
        drawBoardText(canvas, centredPen(ink, nameColumns(f), size.width(), f), kNameBaseline, name, font, kNameInk);
        if (!vb::IsCountry(f)) {
            const QRect box = toLocal(side, cell, facilityPictureBox(f));
            blit(canvas, drawFacilityPicture(f, box.width(), box.height()), box.left(), box.top());
        }
        break;
    }
    case vb::FieldKind::Card: {
        const QImage mark = drawQuestionMark(20, 24);
        blit(canvas, mark, (size.width() - mark.width()) / 2, size.height() - 3 - mark.height());
        const QRect source = side == BoardSide::Top ? kCardSourceTop : kCardSourceLeft;
        if (cell.contains(source)) {
            const QRect square = toLocal(side, cell, source);
            blit(canvas, drawCardPicture(), square.left(), square.top());
        }
        break;
    }
    case vb::FieldKind::PropertyTax:
    case vb::FieldKind::LuxuryTax: {
        const QImage picture = drawTaxPicture(f, 40, 30);
        blit(canvas, picture, (size.width() - picture.width()) / 2, 6);
        const QString amount = QString::number(f == vb::kPropertyTaxField ? vb::kPropertyTax : vb::kLuxuryTax);
        const QFont font = boardFont(11, true);
        const InkBox ink = measureInk(amount, font);
        drawBoardText(canvas, (size.width() - ink.width()) / 2 - ink.left, kNameBaseline, amount, font, qRgb(150, 20, 20));
        break;
    }
    default:
        throw std::logic_error("field " + std::to_string(f) + " is drawn as a corner");
    }

    blit(board, turnedForSide(canvas, side), cell.left(), cell.top());
}

void drawPropertyOverlays(QImage& board, int f)
{
    const Band band = bandOf(f);
    const QRgb colour = groupColour(vb::Group(f));
    fillRect(board, band.markPart, colour);
    fillRect(board, band.flagPart, colour);
    // Slots for what the window paints: they look the same before it does.
    fillRect(board, ownerMark(f), kMarkGrey);
    fillRect(board, mortgageMark(f), kMarkGrey);
    const QRect flag = flagPlace(f);
    fillRect(board, flag.adjusted(-1, -1, 1, 1), kFlagRim);
    blit(board, drawFlag(f), flag.left(), flag.top());
}

void drawLines(QImage& board)
{
    QPainter painter(&board);
    painter.setPen(Qt::NoPen);
    const QColor line = QColor::fromRgb(kLine);
    auto vertical = [&](int x) { painter.fillRect(QRect(x, kOuterTop, 1, kOuterBottom - kOuterTop + 1), line); };
    auto horizontal = [&](int y) { painter.fillRect(QRect(kOuterLeft, y, kOuterRight - kOuterLeft + 1, 1), line); };
    for (int x : {kOuterLeft, kInnerLeft, kInnerRight, kOuterRight})
        vertical(x);
    for (int y : {kOuterTop, kInnerTop, kInnerBottom, kOuterBottom})
        horizontal(y);
    // Lines between neighbouring fields, 61 pixels apart along every side.
    for (int k = 1; k <= 8; ++k) {
        const int at = kInnerLeft + 61 * k;
        painter.fillRect(QRect(at, kOuterTop, 1, kInnerTop - kOuterTop), line);
        painter.fillRect(QRect(at, kInnerBottom, 1, kOuterBottom - kInnerBottom), line);
        painter.fillRect(QRect(kOuterLeft, at, kInnerLeft - kOuterLeft, 1), line);
        painter.fillRect(QRect(kInnerRight, at, kOuterRight - kInnerRight, 1), line);
    }
}

// The Croatian label of a property: a patch of field paper over the English name
// with the Croatian name on it, both centred where the English one is.
void drawCroatianLabel(QImage& overlay, int f)
{
    const BoardSide side = sideOf(f);
    const QRect cell = fieldCell(f);
    const QSize size = canvasSize(side, cell);
    const QFont font = boardFont(kNameSize, false);
    const QString english = nameOf(f, vb::kEnglish);
    const QString croatian = nameOf(f, vb::kCroatian);
    const InkBox englishInk = measureInk(english, font);
    const InkBox croatianInk = measureInk(croatian, font);
    requireNameRows(croatianInk, f);
    const std::pair<int, int> columns = nameColumns(f);
    const int englishLeft = centredPen(englishInk, columns, size.width(), f) + englishInk.left;
    const int englishCentre2 = 2 * englishLeft + englishInk.width() - 1;  // twice the centre column
    int croatianLeft = (englishCentre2 - croatianInk.width() + 1) / 2;
    croatianLeft = std::clamp(croatianLeft, columns.first, std::max(columns.first, columns.second - croatianInk.width() + 1));
    const int inkLeft = std::min(englishLeft, croatianLeft);
    const int inkRight = std::max(englishLeft + englishInk.width(), croatianLeft + croatianInk.width()) - 1;
    const QRect patch = rectBetween(std::max(columns.first, inkLeft - 1), kNameBaseline + kNameTop,
                                    std::min(columns.second, inkRight + 1), kNameBaseline + kNameBottom);
    if (croatianLeft + croatianInk.width() - 1 > columns.second)
        throw std::logic_error("the Croatian name of field " + std::to_string(f) + " is too long for its field");

    QImage label(patch.size(), QImage::Format_RGB32);
    label.fill(kFieldPaper);
    drawBoardText(label, croatianLeft - croatianInk.left - patch.left(), kNameBaseline - patch.top(), croatian, font,
                  kNameInk);
    const QRect onWindow = toWindow(side, cell, patch);
    if (!croatianStrip(side).contains(onWindow))
        throw std::logic_error("the Croatian label of field " + std::to_string(f) + " leaves its strip");
    blit(overlay, turnedForSide(label, side), onWindow.left(), onWindow.top());
}

// The window paints owner and mortgage marks, building strips, flags and tokens
// over the frame; none of them may cover another or a name.
void checkPropertyLayout(int f)
{
    const QRect cell = fieldCell(f);
    const QRect flag = flagPlace(f);
    const QRect owner = ownerMark(f);
    const QRect mortgage = mortgageMark(f);
    const QRect strip = buildingStrip(f);
    const QRect nameRow = toWindow(sideOf(f), cell,
                                   rectBetween(0, kNameBaseline + kNameTop, canvasSize(sideOf(f), cell).width() - 1,
                                               kNameBaseline + kNameBottom));
    auto fail = [f](const char* what) {
        throw std::logic_error("field " + std::to_string(f) + ": " + what);
    };
    // The flag's dark rim may fall on the field's own lines, nowhere else outside it.
    if (!cell.contains(flag) || !cell.adjusted(-1, -1, 1, 1).contains(flag.adjusted(-1, -1, 1, 1)))
        fail("the flag leaves its field");
    for (const QRect& other : {owner, mortgage, strip, nameRow})
        if (flag.intersects(other))
            fail("the flag covers a mark, the building strip or the name");
    for (const QRect& token : tokenBoxes(f))
        if (flag.intersects(token))
            fail("the flag covers a token's spot");
    if (owner.intersects(mortgage) || owner.intersects(strip) || mortgage.intersects(strip))
        fail("the marks overlap");
    const Band band = bandOf(f);
    // On the right side the owner mark covers the inner line, hence the extra pixel.
    if (!band.flagPart.contains(flag) || !band.markPart.adjusted(-1, -1, 1, 1).contains(owner) ||
        !band.markPart.contains(mortgage) ||
        band.markPart.intersects(strip) || band.flagPart.intersects(strip))
        fail("the colour band does not hold the marks and the flag apart from the building strip");
    if (!vb::IsCountry(f)) {
        const QRect picture = facilityPictureBox(f);
        if (!cell.contains(picture) || picture.intersects(band.flagPart) || picture.intersects(band.markPart) ||
            picture.intersects(nameRow))
            fail("the facility picture does not fit");
        for (const QRect& token : tokenBoxes(f))
            if (picture.intersects(token))
                fail("the facility picture lies under a token's spot");
    }
}

}  // namespace

std::vector<Picture> drawBoardFrame()
{
    QImage board(kWindowSize, kWindowSize, QImage::Format_RGB32);
    board.fill(kWindowGrey);
    for (const QRect& piece : {kTopRow, kBottomRow, kLeftColumn, kRightColumn})
        fillRect(board, piece, kFieldPaper);

    drawGoCorner(board, fieldCell(vb::kGoField));
    drawJailCorner(board, fieldCell(vb::kJailField));
    drawFreeStopCorner(board, fieldCell(vb::kFreeStopField));
    drawGoToJailCorner(board, fieldCell(vb::kGoToJailField));
    for (int f = 1; f <= vb::kFieldCount; ++f) {
        if (isCorner(f))
            continue;
        drawFieldCanvas(board, f);
        if (vb::IsProperty(f)) {
            checkPropertyLayout(f);
            drawPropertyOverlays(board, f);
        }
    }
    for (const QRect& copy : kCardCopies)
        for (int y = copy.top(); y <= copy.bottom(); ++y)
            for (int x = copy.left(); x <= copy.right(); ++x)
                if (board.pixel(x, y) != kFieldPaper)
                    throw std::logic_error("a card field draws where the window copies the card picture");
    drawLines(board);
    // The column right of the right column's outer line is the window's own.
    fillRect(board, rectBetween(kOuterRight + 1, kRightColumn.top(), kRightColumn.right(), kRightColumn.bottom()),
             kWindowGrey);

    QImage overlay(kWindowSize, kWindowSize, QImage::Format_RGB32);
    overlay.fill(kCroatianKey);
    for (int f = 1; f <= vb::kFieldCount; ++f)
        if (vb::IsProperty(f) && nameOf(f, vb::kEnglish) != nameOf(f, vb::kCroatian))
            drawCroatianLabel(overlay, f);

    QImage topAndBottom(680, 130, QImage::Format_RGB32);
    QPainter painter(&topAndBottom);
    painter.drawImage(0, 0, board.copy(kTopRow));
    painter.drawImage(0, 65, board.copy(kBottomRow));
    painter.end();

    return {
        {"board_frame_top_bottom.png", topAndBottom, 680, 130},
        {"board_frame_left.png", board.copy(kLeftColumn), 65, 549},
        {"board_frame_right.png", board.copy(kRightColumn), 65, 549},
        {"board_hr_right.png", overlay.copy(kCroatianRight), 13, 531},
        {"board_hr_top.png", overlay.copy(kCroatianTop), 291, 20},
        {"board_hr_left.png", overlay.copy(kCroatianLeft), 19, 475},
        {"board_hr_bottom.png", overlay.copy(kCroatianBottom), 532, 12},
    };
}

}  // namespace assetgen
