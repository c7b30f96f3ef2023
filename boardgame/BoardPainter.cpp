/*
 * Draws the board window's pictures onto the widgets it is given; it only reads the pictures and
 * the state. The title bar is put together in a separate image at the screen's pixel ratio and
 * then handed to the caption label as a pixmap. The frame, the marks and the building strips are
 * painted straight into picBoard's own picture, and each call then marks the area it touched as
 * changed. Positions in the mark and building code are in twips and go through px; the frame code
 * uses pixels.
 */
#include "BoardPainter.h"

#include "BoardPictures.h"
#include "BoardState.h"
#include "BoardWidgets.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "Surfaces.h"
#include "Twips.h"
#include "WidgetText.h"

#include <QLabel>
#include <QPainter>

namespace vandrel::board {

namespace {

// Background of the title bar: it shows wherever the corner and middle pieces leave the bar
// uncovered.
const QColor kSalmon(255, 128, 128);
// Passed to KeyedToAlpha as the key colour of the four Croatian label strips.
const QColor kCroatianKey(136, 0, 21);

} // namespace

BoardPainter::BoardPainter(const BoardWidgets& widgets, const BoardPictures& pictures, const BoardState& state)
    : widgets_(widgets), pictures_(pictures), state_(state)
{
}

void BoardPainter::paintTitleBar()
{
    // image() gives an empty picture for any name that was not loaded, so a missing piece draws
    // nothing rather than failing.
    const QImage& ul = pictures_.image(QStringLiteral("skin_ul"));
    const QImage& um = pictures_.image(QStringLiteral("skin_um"));
    const QImage& minPicture = pictures_.image(QStringLiteral("skin_min"));
    const QImage& closPicture = pictures_.image(QStringLiteral("skin_clos"));
    const int width = widgets_.picSkin->width();
    // At the screen's own resolution, so the caption is as sharp as any label.
    const qreal ratio = widgets_.picSkin->window()->devicePixelRatioF();
    // Sized in device pixels; with the ratio set on the image, the painter below still works in
    // widget pixels.
    QImage bar(widgets_.picSkin->size() * ratio, QImage::Format_RGB32);
    bar.setDevicePixelRatio(ratio);
    bar.fill(kSalmon);
    {
        QPainter painter(&bar);
        // Placed at -1,-1 so the corner overlaps the bar's top and left edges by one pixel.
        painter.drawImage(-1, -1, ul);
        // The middle piece is stretched between the corners: with width 682 and a 20-pixel corner
        // it starts at 19 and is 643 wide.
        painter.drawImage(QRect(ul.width() - 1, 0, width - 2 * ul.width() + 1, ul.height()), um);
        // The same corner, mirrored left to right, closes the bar on the right; at x 660 in that
        // example.
        painter.drawImage(width - 2 - ul.width(), -1, ul.mirrored(true, false));
        painter.setFont(tahoma(9.75, true));
        painter.setPen(Qt::black);
        const QFontMetrics metrics(painter.font());
        // Black first, one pixel up and left of the white caption, so the black shows as a shadow.
        painter.drawText(ul.width() + 3, 1 + metrics.ascent(), QStringLiteral("Tervana INT"));
        painter.setPen(Qt::white);
        painter.drawText(ul.width() + 4, 2 + metrics.ascent(), QStringLiteral("Tervana INT"));
    }
    widgets_.picSkin->setPixmap(QPixmap::fromImage(bar));
    widgets_.clos->setPicture(QPixmap::fromImage(closPicture));
    // The close button sits inside the right corner: width 682, corner 20 and button 16 put it at
    // x 646, and the minimise button at 629.
    widgets_.clos->setGeometry(width - ul.width() - closPicture.width(), 2, closPicture.width(), closPicture.height());
    widgets_.min->setPicture(QPixmap::fromImage(minPicture));
    widgets_.min->setGeometry(widgets_.clos->x() - minPicture.width() - 1, 2, minPicture.width(), minPicture.height());
}

void BoardPainter::paintFrame()
{
    const QImage& top = pictures_.image(QStringLiteral("board_frame_top_bottom"));
    const QImage& left = pictures_.image(QStringLiteral("board_frame_left"));
    const QImage& right = pictures_.image(QStringLiteral("board_frame_right"));
    QPainter painter(&widgets_.picBoard->picture());
    // The top and bottom strips are stacked in one picture, 65 rows each: rows 0..64 go at y 1,
    // rows 65..129 at y 616.
    painter.drawImage(QPoint(1, 1), top, QRect(0, 0, 680, 65));
    painter.drawImage(QPoint(1, 616), top, QRect(0, 65, 680, 65));
    painter.drawImage(QPoint(1, 66), left);
    painter.drawImage(QPoint(617, 66), right);
    // The card picture onto the card fields whose frame leaves an empty square.
    const QImage topCard = top.copy(447, 30, 32, 32);
    painter.drawImage(QPoint(143, 30), topCard);
    // Flipped top to bottom for the bottom edge, ending at y 651.
    painter.drawImage(QPoint(509, 651 - 32), topCard.mirrored(false, true));
    const QImage leftCard = left.copy(28, 198, 32, 32);
    painter.drawImage(QPoint(29, 447), leftCard);
    // Flipped left to right for the right edge.
    painter.drawImage(QPoint(653 - 32, 448), leftCard.mirrored(true, false));
    if (state_.Language == kCroatian) {
        const std::array<std::pair<const char*, QPoint>, 4> strips = {{{"board_hr_right", {668, 68}},
                                                                        {"board_hr_bottom", {69, 667}},
                                                                        {"board_hr_left", {3, 75}},
                                                                        {"board_hr_top", {255, 3}}}};
        for (const auto& [name, place] : strips) {
            // The key colour is turned transparent so the frame shows round the lettering.
            const QImage strip = KeyedToAlpha(pictures_.image(QString::fromLatin1(name)), kCroatianKey.rgb());
            painter.drawImage(place, strip);
        }
    }
    // The frame covers every edge of the board, so the whole picture is marked.
    widgets_.picBoard->markAllChanged();
}

void BoardPainter::DrawOwnerMarks()
{
    QPainter painter(&widgets_.picBoard->picture());
    // 915 twips per field; each side's formula follows the order in which the fields run round the
    // board.
    for (int i = 1; i <= kFieldCount; ++i) {
        QPoint mark;
        QPoint outward;
        if (i <= 10) {
            mark = {915 * i - 795, 705};
            outward = {0, -285};
        } else if (i <= 20) {
            // Field 13's mark is raised by 15 twips; field 11 lands at y 105, field 13 at 1920.
            mark = {9255, 915 * i - 9960 - (i == 13 ? 15 : 0)};
            outward = {285, 0};
        } else if (i <= 30) {
            mark = {29100 - 915 * i, 9255};
            outward = {0, 285};
        } else {
            mark = {735, 38220 - 915 * i};
            outward = {-285, 0};
        }
        int owner = state_.Owner(i);
        // A field on offer still shows the bank's mark.
        if (owner == kOffered)
            owner = kBank;
        // Owners 0..4 draw their mark; kNotProperty draws none.
        if (owner < kOffered)
            painter.drawImage(px(mark.x()), px(mark.y()), pictures_.image(QStringLiteral("owner_%1").arg(owner)));
        const int mortgaged = state_.Mortgaged(i);
        // kNotProperty has no mortgage mark; 0 and 1 draw mortgage_0 or mortgage_1 over the same
        // spot, so each redraw replaces the other state's mark.
        if (mortgaged > 1)
            continue;
        const QPoint at = mark + outward;
        painter.drawImage(px(at.x()), px(at.y()), pictures_.image(QStringLiteral("mortgage_%1").arg(mortgaged)));
    }
    // The marks lie all round the board.
    widgets_.picBoard->markAllChanged();
}

void BoardPainter::DrawBuildings(int field)
{
    // Only fields of groups 1..8 take buildings; any other field returns without drawing.
    if (field < 1 || field > kFieldCount || Group(field) < 1 || Group(field) > 8)
        return;
    const int n = state_.Buildings(field);
    // Fields 1..10 and 21..30 lie along a horizontal side and use the horizontal strip.
    const bool across = field <= 10 || (field > 20 && field <= 30);
    QRect strip;
    // A 555 by 120 twip strip beside the field, turned to 120 by 555 on the vertical sides; field
    // 3 gives x 2250, y 405.
    if (field <= 10)
        strip = twipRect(915 * field - 495, 405, 555, 120);
    else if (field <= 20)
        strip = twipRect(9690, 915 * field - 9675, 120, 555);
    else if (field <= 30)
        strip = twipRect(28485 - 915 * field, 9675, 555, 120);
    else
        strip = twipRect(450, 37620 - 915 * field, 120, 555);
    const QImage& source = pictures_.image(across ? QStringLiteral("buildings_h") : QStringLiteral("buildings_v"));
    QPainter painter(&widgets_.picBoard->picture());
    // No buildings (or a count outside 1..5) clears the strip with the colour of buildings_h's
    // top-left pixel.
    if (n <= 0 || n > 5) {
        painter.fillRect(strip, QColor(pictures_.image(QStringLiteral("buildings_h")).pixel(0, 0)));
    } else {
        // Each count is a further 150 twips into the source picture: 1 building at 0, 3 at
        // px(300), the hotel at px(600).
        const QPoint from = across ? QPoint(0, px(150 * (n - 1))) : QPoint(px(150 * (n - 1)), 0);
        painter.drawImage(strip.topLeft(), source, QRect(from, strip.size()));
    }
    // Painting ends before the strip is marked, so the picture is finished when the change is
    // reported.
    painter.end();
    widgets_.picBoard->markChanged(strip);
}

// The picture DrawOwnerMarks, DrawBuildings and paintFrame paint into.
const QImage& BoardPainter::boardPicture() const { return widgets_.picBoard->image(); }

} // namespace vandrel::board
