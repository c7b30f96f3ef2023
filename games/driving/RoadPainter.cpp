/*
 * Keeps an 800 x 640 picture of each road segment and turns a DrivingState into updates of an 800
 * x 600 view. A segment whose generation changed is drawn afresh from its art list; otherwise only
 * art appended since the last call, the hit marks, is painted onto it. drawChanges then either
 * redraws the whole view or shifts it by the rows the segments moved and copies in only the new
 * rows, the marks and the car's old and new places. shown_ holds the generations, art counts, tops
 * and car of the last drawing, which each call compares against.
 */
#include "RoadPainter.h"

#include "Surfaces.h"

#include <QPainter>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace vandrel::driving {

namespace {

const QColor kGrass(204, 255, 204);

QImage picture(const char* name) { return QImage(QStringLiteral(":/assets/") + QLatin1String(name)); }

// A generation no segment has: the surfaces have not been drawn yet.
constexpr unsigned kNeverDrawn = ~0u;

} // namespace

RoadPainter::RoadPainter()
{
    // Road pieces are converted to RGB32, which drops any alpha they had.
    sravno_ = picture("driving_straight.png").convertToFormat(QImage::Format_RGB32);
    sdesno_ = picture("driving_right.png").convertToFormat(QImage::Format_RGB32);
    // The left curve is the right one seen in a mirror.
    slijevo_ = sdesno_.mirrored(true, false);
    const QImage nature = picture("driving_nature.png");
    house_ = KeyedToAlpha(nature.copy(0, 0, kCell, kCell));
    firTree_ = KeyedToAlpha(nature.copy(kCell, 0, kCell, kCell));
    const QImage car = picture("driving_car.png");
    // Strip frame k is the picture drawn for CarFrame k.
    for (int frame = 0; frame < 3; ++frame)
        autic_[std::size_t(frame)] = KeyedToAlpha(car.copy(kCell * frame, 0, kCell, kCell));
    ometalo_[Money] = KeyedToAlpha(picture("money.png"));
    ometalo_[Bomb] = KeyedToAlpha(picture("driving_bomb.png"));
    ometalo_[Rabbit] = KeyedToAlpha(picture("bunny.png"));
    ometalo_[Tools] = KeyedToAlpha(picture("driving_tools.png"));
    nemaga_[0] = KeyedToAlpha(picture("driving_cross.png"));
    nemaga_[1] = KeyedToAlpha(picture("driving_flame.png"));

    for (QImage& surface : segSurface_)
        surface = MakeSurface(kScreenWidth, kSegmentHeight);
    shown_.generation.fill(kNeverDrawn);
}

void RoadPainter::drawArt(QPainter& painter, const PlacedArt& art) const
{
    const QImage* image = nullptr;
    switch (art.art) {
    case Art::Straight: image = &sravno_; break;
    case Art::RightCurve: image = &sdesno_; break;
    case Art::LeftCurve: image = &slijevo_; break;
    case Art::House: image = &house_; break;
    case Art::FirTree: image = &firTree_; break;
    case Art::Money: image = &ometalo_[Money]; break;
    case Art::Bomb: image = &ometalo_[Bomb]; break;
    case Art::Rabbit: image = &ometalo_[Rabbit]; break;
    case Art::Tools: image = &ometalo_[Tools]; break;
    case Art::Cross: image = &nemaga_[0]; break;
    case Art::Flame: image = &nemaga_[1]; break;
    }
    painter.drawImage(art.x, art.y, *image);
}

void RoadPainter::drawSegment(const Segment& segment, QImage& surface) const
{
    // Art is drawn in list order, so marks appended later cover the obstacle they mark.
    surface.fill(kGrass);
    QPainter painter(&surface);
    for (const PlacedArt& art : segment.art)
        drawArt(painter, art);
}

void RoadPainter::copyRows(QImage& view, const QRect& screenRect, const DrivingState& state) const
{
    // Segment s covers screen rows top to top + 639, read from surface row y - top.
    const QRect target = screenRect & view.rect();
    constexpr int kPixel = int(sizeof(QRgb));
    for (int s = 0; s < 2; ++s) {
        const int top = state.segments[std::size_t(s)].top;
        const QRect part = target & QRect(0, top, kScreenWidth, kSegmentHeight);
        if (part.isEmpty())
            continue;
        const QImage& surface = segSurface_[std::size_t(s)];
        if (part.width() == kScreenWidth) {
            // Whole rows lie one after the other: one copy for the lot.
            std::memcpy(view.scanLine(part.top()), surface.constScanLine(part.top() - top),
                        std::size_t(part.height()) * std::size_t(view.bytesPerLine()));
            continue;
        }
        const auto bytes = std::size_t(part.width() * kPixel);
        for (int y = part.top(); y <= part.bottom(); ++y)
            std::memcpy(view.scanLine(y) + part.left() * kPixel, surface.constScanLine(y - top) + part.left() * kPixel,
                        bytes);
    }
}

RoadPainter::ViewChanges RoadPainter::drawChanges(QImage& view, const DrivingState& state, const ViewMover& moveView)
{
    // Rows are copied from the segments as they lie in memory.
    Q_ASSERT(view.format() == segSurface_[0].format() && view.width() == kScreenWidth);
    // A segment shows when any of its rows lies in screen rows 0 to 599.
    const auto visible = [](int top) { return top < kScreenHeight && top + kSegmentHeight > 0; };
    QRegion marks;
    std::optional<int> moved; // how far the segments kept from the last drawing moved
    bool wholeView = !shown_.valid;
    std::array<bool, 2> fresh{};
    for (std::size_t s = 0; s < 2; ++s) {
        const Segment& segment = state.segments[s];
        fresh[s] = segment.generation != shown_.generation[s];
        if (fresh[s]) {
            drawSegment(segment, segSurface_[s]);
            shown_.generation[s] = segment.generation;
            shown_.art[s] = segment.art.size();
            // Its old picture was on screen, so every pixel it covered must be replaced.
            wholeView = wholeView || visible(shown_.top[s]);
        } else {
            if (segment.art.size() > shown_.art[s]) {
                // Marks over hit obstacles: drawn onto the segment where they lie.
                QPainter painter(&segSurface_[s]);
                for (std::size_t k = shown_.art[s]; k < segment.art.size(); ++k) {
                    const PlacedArt& art = segment.art[k];
                    drawArt(painter, art);
                    // Marks are placed in surface coordinates; adding the segment's top puts them
                    // on screen.
                    marks += QRect(art.x, art.y + segment.top, kCell, kCell);
                }
                shown_.art[s] = segment.art.size();
            }
            const int by = segment.top - shown_.top[s];
            // Kept segments must all have moved by the same amount, or the view cannot simply be
            // shifted.
            wholeView = wholeView || (moved && *moved != by);
            moved = by;
        }
    }
    const int scrolled = moved.value_or(0);
    // With no segment kept there is no shift to reuse, and a shift of the full height or more
    // keeps no rows.
    wholeView = wholeView || !moved || std::abs(scrolled) >= kScreenHeight;
    // A segment drawn afresh may show only in the rows the scroll brought in.
    for (std::size_t s = 0; s < 2; ++s) {
        const int top = state.segments[s].top;
        // Example: after a scroll of 1, a fresh segment at top -639 shows only row 0, which the
        // new strip covers anyway; at top -600 its bottom is at row 39 and the whole view is
        // redrawn.
        if (fresh[s] && visible(top) && (top > 0 || top + kSegmentHeight > scrolled))
            wholeView = true;
        shown_.top[s] = top;
    }

    ViewChanges changes;
    const QRect car(state.CarX, kCarTop, kCell, kCell);
    if (wholeView) {
        changes.changed = view.rect();
    } else {
        changes.scrolledRows = scrolled;
        changes.changed = marks;
        if (scrolled != 0 || state.CarX != shown_.carX || state.CarFrame != shown_.carFrame) {
            // The old car picture moved with the shifted rows, so it is erased where the shift put
            // it.
            changes.changed += QRect(shown_.carX, kCarTop + scrolled, kCell, kCell);
            changes.changed += car;
        }
        changes.changed &= view.rect();
    }
    QRegion redraw = changes.changed;
    if (const int rows = changes.scrolledRows; rows != 0) {
        if (moveView) {
            moveView(rows);
        } else {
            // With rows 1, view rows 0 to 598 move to 1 to 599; row 0 is copied from the segments
            // below.
            const int kept = kScreenHeight - std::abs(rows);
            std::memmove(view.scanLine(std::max(rows, 0)), view.constScanLine(std::max(-rows, 0)),
                         std::size_t(kept) * std::size_t(view.bytesPerLine()));
        }
        redraw += rows > 0 ? QRect(0, 0, kScreenWidth, rows) : QRect(0, kScreenHeight + rows, kScreenWidth, -rows);
    }
    if (redraw.isEmpty())
        return changes;
    // Rows come from the segment pictures, which hold no car; the car is painted over them next.
    for (const QRect& rect : redraw)
        copyRows(view, rect, state);
    if (redraw.intersects(car)) {
        QPainter painter(&view);
        // Clipped to the redrawn region, since the rest of the view keeps its pixels, car
        // included.
        painter.setClipRegion(redraw);
        painter.drawImage(car.topLeft(), autic_[std::size_t(state.CarFrame)]);
    }
    // Reached only when something was drawn; an empty redraw means the car and view had not
    // changed.
    shown_.carX = state.CarX;
    shown_.carFrame = state.CarFrame;
    shown_.valid = true;
    return changes;
}

} // namespace vandrel::driving
