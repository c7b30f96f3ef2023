#include "PictureBox.h"

#include "Differences.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace vandrel {

namespace {

PictureBox::Presentation currentPresentation = PictureBox::Presentation::Paced;

// Device pixels per side of a stale tile: fine enough that little beyond a
// change is scaled again, coarse enough that a 4K box has few tiles to scan.
constexpr int kTile = 16;

// Past this many changed rectangles waiting for a paint, the box keeps only
// their tiles: a region of so many costs more than the pixels it saves.
constexpr std::size_t kMostExactChanges = 2048;

// The union of many rectangles, built in halves: adding them one by one to a
// growing region costs the region's size each time.
QRegion unite(std::span<const QRect> rects)
{
    if (rects.empty())
        return {};
    if (rects.size() == 1)
        return QRegion(rects.front());
    const std::size_t half = rects.size() / 2;
    return unite(rects.first(half)).united(unite(rects.subspan(half)));
}

bool onWholeDevicePixels(const QRect& rect, double ratio)
{
    for (const int edge : {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1})
        if (edge * ratio != std::floor(edge * ratio))
            return false;
    return true;
}


// Each rectangle of a paint becomes a request of its own to the display
// server, with a cost of its own beside that of its pixels.
constexpr int kMostRectsPerPaint = 16;

// Stale tiles in the banded form a region keeps: bands of rows, each with
// the same runs of columns (both in tiles, ends included) on every row.
struct StaleBand {
    int top;
    int bottom;
    std::vector<std::pair<int, int>> runs;
};

int tileArea(const StaleBand& band)
{
    int columns = 0;
    for (const auto& [left, right] : band.runs)
        columns += right - left + 1;
    return columns * (band.bottom - band.top + 1);
}

// The runs either band has, as one band over both and the rows between.
StaleBand joined(const StaleBand& upper, const StaleBand& lower)
{
    StaleBand band{upper.top, lower.bottom, {}};
    std::vector<std::pair<int, int>> runs = upper.runs;
    runs.insert(runs.end(), lower.runs.begin(), lower.runs.end());
    std::sort(runs.begin(), runs.end());
    for (const auto& run : runs) {
        if (!band.runs.empty() && run.first <= band.runs.back().second + 1)
            band.runs.back().second = std::max(band.runs.back().second, run.second);
        else
            band.runs.push_back(run);
    }
    return band;
}

// Merges bands, or runs within a band, until at most `most` rectangles are
// left, each time taking the merge that adds the fewest tiles per rectangle
// it saves. The result stays banded, so the region keeps these rectangles.
// The best way to join each band with the next is kept between rounds: a
// merge changes only the pairs beside it.
void mergeToFewRects(std::vector<StaleBand>& bands, int most)
{
    int count = 0;
    for (const StaleBand& band : bands)
        count += int(band.runs.size());
    if (count <= most)
        return;
    struct Join {
        double cost = std::numeric_limits<double>::infinity();
        StaleBand merged{0, 0, {}};
    };
    const auto joinOf = [&](std::size_t b) {
        Join best;
        const StaleBand& upper = bands[b];
        const StaleBand& lower = bands[b + 1];
        // The two bands as one, with their runs as they are or as one box.
        const int apart = int(upper.runs.size() + lower.runs.size());
        const int before = tileArea(upper) + tileArea(lower);
        StaleBand both = joined(upper, lower);
        StaleBand box{both.top, both.bottom, {{both.runs.front().first, both.runs.back().second}}};
        for (StaleBand* merged : {&both, &box}) {
            const int saved = apart - int(merged->runs.size());
            if (saved <= 0)
                continue;
            const double cost = double(tileArea(*merged) - before) / saved;
            if (cost < best.cost) {
                best.cost = cost;
                best.merged = std::move(*merged);
            }
        }
        return best;
    };
    std::vector<Join> joins;
    joins.reserve(bands.size());
    for (std::size_t b = 0; b + 1 < bands.size(); ++b)
        joins.push_back(joinOf(b));
    while (count > most) {
        double bestCost = std::numeric_limits<double>::infinity();
        std::size_t bestBand = 0;
        std::size_t bestRun = 0;
        bool withinBand = false; // else the band joins the next one
        for (std::size_t b = 0; b < bands.size(); ++b) {
            const StaleBand& band = bands[b];
            const int height = band.bottom - band.top + 1;
            for (std::size_t r = 0; r + 1 < band.runs.size(); ++r) {
                const double cost = double((band.runs[r + 1].first - band.runs[r].second - 1) * height);
                if (cost < bestCost) {
                    bestCost = cost;
                    bestBand = b;
                    bestRun = r;
                    withinBand = true;
                }
            }
            if (b < joins.size() && joins[b].cost < bestCost) {
                bestCost = joins[b].cost;
                bestBand = b;
                withinBand = false;
            }
        }
        if (withinBand) {
            auto& runs = bands[bestBand].runs;
            runs[bestRun].second = runs[bestRun + 1].second;
            runs.erase(runs.begin() + std::ptrdiff_t(bestRun) + 1);
            count -= 1;
        } else {
            const int apart = int(bands[bestBand].runs.size() + bands[bestBand + 1].runs.size());
            bands[bestBand] = std::move(joins[bestBand].merged);
            bands.erase(bands.begin() + std::ptrdiff_t(bestBand) + 1);
            joins.erase(joins.begin() + std::ptrdiff_t(bestBand));
            count -= apart - int(bands[bestBand].runs.size());
        }
        // The pairs the changed band belongs to are weighed again.
        if (bestBand > 0)
            joins[bestBand - 1] = joinOf(bestBand - 1);
        if (bestBand + 1 < bands.size())
            joins[bestBand] = joinOf(bestBand);
    }
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    paceTimer_.setSingleShot(true);
    paceTimer_.setTimerType(Qt::PreciseTimer);
    connect(&paceTimer_, &QTimer::timeout, this, &PictureBox::paceTimerFired);
}

PictureBox::~PictureBox()
{
    // The box's own children go after its members: nothing may call back.
    for (QWidget* widget : std::as_const(watched_)) {
        widget->removeEventFilter(this);
        disconnect(widget, nullptr, this, nullptr);
    }
}

void PictureBox::setPresentation(Presentation presentation) { currentPresentation = presentation; }
PictureBox::Presentation PictureBox::presentation() { return currentPresentation; }

void PictureBox::setImage(const QImage& image)
{
    // The scaler reads 32-bit pixels; games draw in that format already.
    image_ = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                 || image.format() == QImage::Format_ARGB32_Premultiplied
             ? image
             : image.convertToFormat(QImage::Format_RGB32);
    // A state the drawer has yet to draw is older than this picture; the
    // buffer an earlier picture slid over is no longer wanted.
    outdated_ = false;
    slideBuffer_.reset();
    shownPicture_ = QImage();
    differingPixels_.reset();
    markAllChanged();
}

void PictureBox::markAllChanged()
{
    // Everything is scaled anew: nothing on screen needs moving first.
    pendingScroll_ = 0;
    markChanged(image_.rect());
    // Then the screen shows all of the picture, and the first scroll can be
    // marked by its differences (the window's own move of its pixels is
    // seldom worth it at such a scale).
    if (shownPicture_.isNull() && marksScrolls())
        keepShownPicture();
}

void PictureBox::markAllStale()
{
    pendingScroll_ = 0;
    if (!scaler_)
        return;
    markTiles(QRect(QPoint(0, 0), scaler_->device()), scaler_->device());
    if (marksScrolls())
        keepShownPicture();
}

void PictureBox::markRowsStale(int deviceTop, int deviceBottom)
{
    if (scaler_ && deviceTop <= deviceBottom)
        markTiles(QRect(0, deviceTop, scaler_->device().width(), deviceBottom - deviceTop + 1), scaler_->device());
}

void PictureBox::markTiles(const QRect& deviceRect, QSize device)
{
    // Marked without saying which pixels changed: markTilesOf says it after.
    changesExact_ = false;
    const QSize tiles((device.width() + kTile - 1) / kTile, (device.height() + kTile - 1) / kTile);
    if (tiles.width() != tileColumns_ || tiles.height() != tileRows_) {
        // A new size: everything is stale.
        tileColumns_ = tiles.width();
        tileRows_ = tiles.height();
        staleTiles_.assign(std::size_t(tileColumns_ * tileRows_), 1);
        staleBounds_ = QRect(0, 0, tileColumns_, tileRows_);
    }
    const QRect rect = deviceRect & QRect(QPoint(0, 0), device);
    if (rect.isEmpty())
        return;
    const QRect marked(QPoint(rect.left() / kTile, rect.top() / kTile), QPoint(rect.right() / kTile, rect.bottom() / kTile));
    for (int row = marked.top(); row <= marked.bottom(); ++row)
        std::fill_n(staleTiles_.begin() + row * tileColumns_ + marked.left(), marked.width(), 1);
    staleBounds_ |= marked;
}

void PictureBox::markChanged(const QRect& pictureRect) { markChanged(std::span<const QRect>(&pictureRect, 1)); }

void PictureBox::markChanged(const QRegion& pictureRegion)
{
    markChanged(std::span<const QRect>(pictureRegion.cbegin(), pictureRegion.cend()));
}

std::vector<QRect> PictureBox::markTilesOf(std::span<const QRect> pictureRects, Differing known)
{
    // Where the box knows what the screen shows, a change is cut down to the
    // pixels that differ from it: at such a scale each picture pixel costs
    // many device pixels, and a sprite moving a pixel or two changes well
    // under half of its place. A change of the whole picture stays whole.
    std::vector<QRect> differing;
    if (!shownPicture_.isNull() && shownPicture_.size() == image_.size()) {
        if (shownAheadOfScreen_)
            known = Differing::Already;
        const qsizetype pixelBytes = sizeof(QRgb);
        for (const QRect& rect : pictureRects) {
            const QRect inside = rect & image_.rect();
            if (inside.isEmpty())
                continue;
            if (known == Differing::Already || inside == image_.rect())
                differing.push_back(inside);
            else
                appendDifferingBoxes(image_, shownPicture_, inside, differing);
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                std::memcpy(shownPicture_.scanLine(y) + inside.left() * pixelBytes,
                            image_.constScanLine(y) + inside.left() * pixelBytes, inside.width() * pixelBytes);
        }
        pictureRects = differing;
    }
    std::vector<QRect> changed;
    // Without a size the box shows nothing yet; its first size marks it all stale.
    if (!ensureScaler())
        return changed;
    const QSize device = scaler_->device();
    changed.reserve(pictureRects.size());
    for (const QRect& rect : pictureRects)
        if (const QRect inside = rect & image_.rect(); !inside.isEmpty())
            changed.push_back(scaler_->deviceRectOf(inside));
    // With nothing stale (all painted, or scrolled away), these changes are
    // all the screen lacks.
    if (staleBounds_.isEmpty()) {
        changedExactly_.clear();
        changesExact_ = true;
    }
    const bool exact = changesExact_ && changedExactly_.size() + changed.size() <= kMostExactChanges;
    for (const QRect& rect : changed)
        markTiles(rect, device);
    changesExact_ = exact;
    if (exact)
        changedExactly_.insert(changedExactly_.end(), changed.begin(), changed.end());
    else
        changedExactly_.clear();
    return changed;
}

void PictureBox::markChanged(std::span<const QRect> pictureRects) { changesMarked(markTilesOf(pictureRects)); }

void PictureBox::changesMarked(const std::vector<QRect>& changed)
{
    if (drawing_ || paintQueued_ || (changed.empty() && staleBounds_.isEmpty()))
        return;
    if (currentPresentation == Presentation::EveryChange) {
        update();
        return;
    }
    if (paintRequested_) {
        // A paint is on its way: widen it, it will show this state too.
        if (const std::vector<QRect> widgetRects = toWidget(changed, devicePixelRatioF()); !widgetRects.empty())
            update(unite(widgetRects));
        return;
    }
    requestPaint();
}

void PictureBox::setDrawer(std::function<std::vector<QRect>(QImage&)> drawer)
{
    drawer_ = std::move(drawer);
    outdated_ = false;
}

void PictureBox::scrolled(int rows)
{
    if (rows == 0 || image_.isNull())
        return;
    // With a paint already on its way (its region fixed) the screen cannot
    // move first: that paint scales it all.
    if (std::abs(rows) >= image_.height() || currentPresentation == Presentation::EveryChange || paintRequested_
        || !ensureScaler()) {
        markAllChanged();
        if (paintRequested_)
            update();
        return;
    }
    // Marking costs the box a comparison of every picture pixel and the
    // scaling of the changed ones; moving costs the display server every
    // device pixel of the box. At large scales the server's part dominates.
    const bool large = marksScrolls();
    if (large && markDifferences())
        return;
    differingPixels_.reset();
    // What came in, and what else the scroll's state changed, is taken whole
    // until the paint: the picture kept below holds those changes before any
    // of them is marked, and the rows coming in are not what it shows there.
    shownAheadOfScreen_ = true;
    shiftStaleTiles(rows);
    pendingScroll_ += rows;
    markChanged(rows > 0 ? QRect(0, 0, image_.width(), rows) : QRect(0, image_.height() + rows, image_.width(), -rows));
    // Once the screen has moved, it shows the picture wherever no tile is stale.
    if (large)
        keepShownPicture();
    else
        shownPicture_ = QImage();
}

namespace {

using SlideShare = std::shared_ptr<std::vector<uchar>>;
void releaseSlideShare(void* share) { delete static_cast<SlideShare*>(share); }

} // namespace

void PictureBox::movePicture(int rows)
{
    if (image_.isNull())
        return;
    const int height = image_.height();
    const qsizetype line = image_.bytesPerLine();
    rows = std::clamp(rows, -height, height);
    const int kept = height - std::abs(rows);
    // The buffer's rows beyond the picture's: how far it slides between two copies.
    const int room = std::max(16, height / 6);
    // The picture slides only while nothing but itself views the buffer: a
    // copy of it, or of an earlier window, would see its pixels change.
    const bool sliding = slideBuffer_ && slideBuffer_.use_count() == 2 && image_.isDetached()
                         && image_.constBits() == slideBuffer_->data() + slideTop_ * line;
    if (sliding && slideTop_ - rows >= 0 && slideTop_ - rows <= room) {
        slideTop_ -= rows;
    } else {
        // The rows kept go to the buffer's far end, all its room ahead of
        // the move; into a new buffer when the picture is not in its own.
        const uchar* from = image_.constBits() + std::max(-rows, 0) * line;
        if (!sliding)
            slideBuffer_ = std::make_shared<std::vector<uchar>>(std::size_t(height + room) * std::size_t(line));
        slideTop_ = rows >= 0 ? room : 0;
        std::memmove(slideBuffer_->data() + (slideTop_ + std::max(rows, 0)) * line, from, std::size_t(kept * line));
    }
    image_ = QImage(slideBuffer_->data() + slideTop_ * line, image_.width(), height, line, image_.format(),
                    releaseSlideShare, new SlideShare(slideBuffer_));
}

bool PictureBox::marksScrolls() const
{
    return scaler_ && scaler_->device().height() >= kMarkScrollsFromScale * image_.height();
}

void PictureBox::keepShownPicture()
{
    if (shownPicture_.size() == image_.size() && shownPicture_.format() == image_.format())
        std::memcpy(shownPicture_.bits(), image_.constBits(), std::size_t(image_.sizeInBytes()));
    else
        shownPicture_ = image_.copy();
}

bool PictureBox::markDifferences()
{
    if (shownPicture_.size() != image_.size() || shownPicture_.format() != image_.format())
        return false;
    // Blocks of picture pixels, compared a row of blocks at a time; a run of
    // differing blocks along the row is one rectangle, cut down to the
    // pixels in it that differ (a thin line need not take its blocks whole).
    constexpr int kBlockWidth = 8;
    constexpr int kBlockHeight = 4;
    const int width = image_.width();
    const int height = image_.height();
    const int blocks = (width + kBlockWidth - 1) / kBlockWidth;
    const int wholeBlocks = width / kBlockWidth;
    // Past a third of the picture, moving the screen is cheaper.
    const qint64 most = qint64(width) * height / 3;
    qint64 area = 0;
    std::vector<QRect> differing;
    std::vector<quint32> blockDiffers(std::size_t(blocks) + 1);
    const auto* nowPixels = reinterpret_cast<const quint32*>(image_.constBits());
    const auto* shownPixels = reinterpret_cast<const quint32*>(std::as_const(shownPicture_).constBits());
    const qsizetype nowStride = image_.bytesPerLine() / qsizetype(sizeof(quint32));
    const qsizetype shownStride = shownPicture_.bytesPerLine() / qsizetype(sizeof(quint32));
    for (int top = 0; top < height; top += kBlockHeight) {
        const int rows = std::min(kBlockHeight, height - top);
        std::fill(blockDiffers.begin(), blockDiffers.end(), 0);
        for (int y = top; y < top + rows; ++y) {
            const quint32* now = nowPixels + y * nowStride;
            const quint32* shown = shownPixels + y * shownStride;
            // Whole blocks have a fixed width, which the compiler makes vector code of.
            for (int block = 0; block < wholeBlocks; ++block) {
                quint32 blockDiffer = 0;
                for (int i = 0; i < kBlockWidth; ++i)
                    blockDiffer |= now[block * kBlockWidth + i] ^ shown[block * kBlockWidth + i];
                blockDiffers[std::size_t(block)] |= blockDiffer;
            }
            for (int x = wholeBlocks * kBlockWidth; x < width; ++x)
                blockDiffers[std::size_t(wholeBlocks)] |= now[x] ^ shown[x];
        }
        // The extra block at the end, never differing, closes the last run.
        int runStart = -1;
        for (int block = 0; block <= blocks; ++block) {
            if (blockDiffers[std::size_t(block)] && runStart < 0) {
                runStart = block;
            } else if (!blockDiffers[std::size_t(block)] && runStart >= 0) {
                const int runLeft = runStart * kBlockWidth;
                const int runRight = std::min(block * kBlockWidth, width) - 1;
                // The run's rows make one group: one box, cut to the pixels that differ.
                appendDifferingBoxes(image_, shownPicture_, QRect(QPoint(runLeft, top), QPoint(runRight, top + rows - 1)),
                                     differing, kBlockHeight);
                area += qint64(differing.back().width()) * differing.back().height();
                runStart = -1;
            }
        }
        if (area > most)
            return false;
    }
    const std::vector<QRect> marked = markTilesOf(differing, Differing::Already);
    std::size_t pixels = 0;
    for (const QRect& rect : marked)
        pixels += std::size_t(rect.width()) * std::size_t(rect.height());
    differingPixels_ = pixels;
    changesMarked(marked);
    return true;
}

int PictureBox::deviceShift(int sourceRows, bool& whole) const
{
    const long long deviceRows = (long long)sourceRows * scaler_->device().height();
    whole = deviceRows % scaler_->source().height() == 0;
    return int(deviceRows / scaler_->source().height());
}

void PictureBox::shiftStaleTiles(int sourceRows)
{
    if (staleBounds_.isEmpty())
        return;
    changesExact_ = false;
    const QSize device = scaler_->device();
    std::vector<unsigned char> shifted(staleTiles_.size(), 0);
    int top = tileRows_;
    int bottom = -1;
    for (int row = staleBounds_.top(); row <= staleBounds_.bottom(); ++row) {
        const unsigned char* tiles = staleTiles_.data() + row * tileColumns_;
        if (std::none_of(tiles + staleBounds_.left(), tiles + staleBounds_.right() + 1, [](unsigned char t) { return t; }))
            continue;
        // The picture rows this row of tiles shows, where they are now.
        auto [first, last] = scaler_->sourceRowsOf(row * kTile, std::min((row + 1) * kTile, device.height()) - 1);
        first = std::max(first + sourceRows, 0);
        last = std::min(last + sourceRows, scaler_->source().height() - 1);
        if (first > last)
            continue; // moved out of the picture
        const QRect reach = scaler_->deviceRectOf(QRect(0, first, 1, last - first + 1));
        for (int to = reach.top() / kTile; to <= reach.bottom() / kTile; ++to) {
            unsigned char* target = shifted.data() + to * tileColumns_;
            for (int column = staleBounds_.left(); column <= staleBounds_.right(); ++column)
                target[column] |= tiles[column];
            top = std::min(top, to);
            bottom = std::max(bottom, to);
        }
    }
    staleTiles_.swap(shifted);
    staleBounds_ = bottom < 0 ? QRect() : QRect(staleBounds_.left(), top, staleBounds_.width(), bottom - top + 1);
}

std::vector<QRect> PictureBox::covers()
{
    std::vector<QRect> covered;
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    const auto cover = [&](QObject* object) {
        auto* other = qobject_cast<QWidget*>(object);
        if (!other || other->isWindow())
            return;
        watch(other);
        if (!other->isVisible())
            return;
        const QRect place = QRect(other->mapTo(window(), QPoint(0, 0)) - origin, other->size()) & rect();
        if (!place.isEmpty())
            covered.push_back(place);
    };
    for (QObject* child : children())
        cover(child);
    // Widgets stacked above the box: later siblings of it and of its ancestors.
    watch(this);
    for (QWidget* widget = this; !widget->isWindow() && widget->parentWidget(); widget = widget->parentWidget()) {
        watch(widget->parentWidget());
        const QObjectList& siblings = widget->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i)
            cover(siblings[i]);
    }
    return covered;
}

void PictureBox::watch(QWidget* widget)
{
    if (watched_.contains(widget))
        return;
    watched_.insert(widget);
    widget->installEventFilter(this);
    if (widget == this)
        return;
    connect(widget, &QObject::destroyed, this, [this, widget] {
        watched_.remove(widget);
        coversChanged_ = true;
    });
}

bool PictureBox::eventFilter(QObject* watched, QEvent* event)
{
    // Whatever a widget over the box drew there, and the box under a widget
    // that moved, is not the picture until the box paints it again.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
    case QEvent::ZOrderChange:
    case QEvent::ParentChange:
        coversChanged_ = true;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

QRect PictureBox::scrollBand()
{
    std::vector<std::pair<int, int>> covered; // rows, top and bottom
    for (const QRect& place : covers())
        covered.emplace_back(place.top(), place.bottom());
    std::sort(covered.begin(), covered.end());
    QRect best;
    int uncovered = 0; // the first row no cover seen so far reaches
    const auto consider = [&](int end) {
        if (end - uncovered > best.height())
            best = QRect(0, uncovered, width(), end - uncovered);
    };
    for (const auto& [top, bottom] : covered) {
        consider(top);
        uncovered = std::max(uncovered, bottom + 1);
    }
    consider(height());
    return best;
}

void PictureBox::applyScroll()
{
    const int rows = std::exchange(pendingScroll_, 0);
    if (rows == 0 || !scaler_)
        return;
    const QSize device = scaler_->device();
    const double ratio = devicePixelRatioF();
    bool whole = false;
    const int shift = deviceShift(rows, whole);
    const int widgetShift = int(std::lround(shift / ratio));
    const QRect band = isVisible() ? scrollBand() : QRect();
    if (!whole || widgetShift * ratio != shift || band.height() <= std::abs(widgetShift)
        || !onWholeDevicePixels(band, ratio)) {
        markAllStale();
        return;
    }
    scroll(0, widgetShift, band);
    movedElsewhere_ += band;
    const QRect deviceBand = toDevice(band, ratio) & QRect(QPoint(0, 0), device);
    // Rows outside the band stayed; the rows its edge let in hold nothing yet.
    markRowsStale(0, deviceBand.top() - 1);
    markRowsStale(deviceBand.bottom() + 1, device.height() - 1);
    const int movedTop = shift > 0 ? deviceBand.top() + shift : deviceBand.top();
    const int movedBottom = shift > 0 ? deviceBand.bottom() : deviceBand.bottom() + shift;
    if (shift > 0)
        markRowsStale(deviceBand.top(), movedTop - 1);
    else
        markRowsStale(movedBottom + 1, deviceBand.bottom());
    // A moved row is exact where it reads its picture rows as the row it came
    // from did: everywhere at a whole scale, all but the picture's edges at a
    // fractional one.
    for (int y = movedTop; y <= movedBottom; ++y)
        if (!scaler_->rowKeptByScroll(y, shift, rows))
            markRowsStale(y, y);
}

bool PictureBox::scrollMovesWhole() const
{
    // A scroll marked by its differences moves nothing.
    bool whole = true;
    if (differingPixels_)
        return whole;
    if (const int rows = pendingScroll_ + expectedScroll_; rows != 0 && scaler_)
        deviceShift(rows, whole);
    return whole;
}

std::size_t PictureBox::stalePixelsIfPaintedNow() const
{
    if (!scaler_)
        return 0;
    const QSize device = scaler_->device();
    std::size_t pixels = 0;
    if (const int rows = pendingScroll_ + expectedScroll_; rows != 0 && differingPixels_) {
        pixels += *differingPixels_;
    } else if (rows != 0) {
        bool whole = false;
        const int shift = deviceShift(rows, whole);
        if (!whole)
            return std::size_t(device.width()) * std::size_t(device.height());
        pixels += std::size_t(std::abs(shift)) * std::size_t(device.width());
    }
    for (int row = staleBounds_.top(); row <= staleBounds_.bottom(); ++row) {
        const unsigned char* tiles = staleTiles_.data() + row * tileColumns_;
        pixels += std::size_t(std::count(tiles + staleBounds_.left(), tiles + staleBounds_.right() + 1, 1)) * kTile * kTile;
    }
    return pixels;
}

void PictureBox::notePaintCost(Clock::duration cost, std::size_t pixels)
{
    const double ns = double(std::chrono::duration_cast<std::chrono::nanoseconds>(cost).count());
    const auto follow = [](double& estimate, double measured) {
        estimate = std::max(measured, 0.875 * estimate + 0.125 * measured);
    };
    // Small paints tell the overhead, large ones the time per pixel.
    constexpr std::size_t kSmallPaint = 16 * kTile * kTile;
    if (pixels < kSmallPaint)
        follow(paintOverheadNs_, ns);
    else
        follow(paintNsPerPixel_, std::max(0.0, ns - paintOverheadNs_) / double(pixels));
}

bool PictureBox::paintFitsBeforeNextStep() const
{
    const auto due = loop_ ? loop_->nextStepDue() : std::nullopt;
    if (!due)
        return true;
    // The loop keeps the steady clock; a clock a test gives the box times the paints.
    const double leftNs = double(std::chrono::duration_cast<std::chrono::nanoseconds>(*due - Clock::now()).count());
    return paintOverheadNs_ + paintNsPerPixel_ * double(stalePixelsIfPaintedNow()) <= leftNs;
}

void PictureBox::markOutdated(int scrolledRows)
{
    if (!drawer_)
        return;
    expectedScroll_ += scrolledRows;
    // The reference way draws and repaints every state; so does a step
    // coming after the paint was asked for, which that paint must show.
    if (currentPresentation == Presentation::EveryChange || paintRequested_) {
        drawNow();
        return;
    }
    outdated_ = true;
    requestPaint();
}

void PictureBox::drawNow()
{
    if (!drawer_)
        return;
    runDrawer();
    changesMarked({});
}

const QImage& PictureBox::drawnImage()
{
    if (outdated_)
        drawNow();
    return image_;
}

void PictureBox::drawOutdated()
{
    if (outdated_)
        runDrawer();
}

void PictureBox::runDrawer()
{
    outdated_ = false;
    expectedScroll_ = 0;
    drawing_ = true;
    const std::vector<QRect> changed = drawer_(image_);
    markTilesOf(changed);
    drawing_ = false;
}

std::vector<QRect> PictureBox::toWidget(std::span<const QRect> deviceRects, double ratio) const
{
    std::vector<QRect> widgetRects;
    widgetRects.reserve(deviceRects.size());
    for (const QRect& rect : deviceRects)
        if (const QRect widgetRect = toWidget(rect, ratio); !widgetRect.isEmpty())
            widgetRects.push_back(widgetRect);
    return widgetRects;
}

QRegion PictureBox::widgetRegionOf(const std::vector<QRect>& deviceRects) const
{
    const double ratio = devicePixelRatioF();
    const std::vector<QRect> rects = toWidget(deviceRects, ratio);
    if (rects.empty())
        return {};
    // When a tile is a whole number of widget pixels, the banded device
    // rectangles map to banded widget ones, which a region takes as they are.
    if (ratio == std::floor(ratio) && kTile % int(ratio) == 0) {
        QRegion region;
        region.setRects(rects.data(), int(rects.size()));
        return region;
    }
    return unite(rects);
}

void PictureBox::yieldTo(const FrameLoop* loop)
{
    if (loop_)
        disconnect(loop_, nullptr, this, nullptr);
    loop_ = loop;
    if (loop_)
        connect(loop_, &FrameLoop::stepsDone, this, &PictureBox::loopStepped);
    // A paint waiting for the old loop's step would wait for ever.
    if (std::exchange(waitingForStep_, false))
        requestPaint();
}

void PictureBox::requestPaint()
{
    if (waitingForStep_)
        return;
    const auto at = now();
    const auto interval = refreshInterval();
    if (loop_ && loop_->isRunning()) {
        // In a step (no deadline then) the step's end decides; between steps
        // the next one does, when it comes within a refresh.
        const auto due = loop_->nextStepDue();
        if (!due || *due - Clock::now() <= interval) {
            paceTimer_.stop();
            waitingForStep_ = true;
            return;
        }
    }
    const auto sinceLastPaint = at - lastPaint_;
    if (sinceLastPaint >= interval) {
        paceTimer_.stop();
        paintDue(When::NextPass);
        return;
    }
    if (!paceTimer_.isActive())
        paceTimer_.start(std::chrono::ceil<std::chrono::milliseconds>(interval - sinceLastPaint));
}

void PictureBox::paceTimerFired()
{
    const auto at = now();
    // By the box's own clock the refresh may not be over yet: wait out the rest.
    if (const auto rest = refreshInterval() - (at - lastPaint_); rest > Clock::duration::zero()) {
        paceTimer_.start(std::chrono::ceil<std::chrono::milliseconds>(rest));
        return;
    }
    if (!paintFitsBeforeNextStep()) {
        // The paint would delay the step: it comes after one instead.
        waitingForStep_ = true;
        return;
    }
    // The wait is over and nothing else is pending: painting now saves the
    // event loop a pass.
    paintDue(When::Now);
}

void PictureBox::loopStepped()
{
    if (!waitingForStep_)
        return;
    // A stopped loop may have stopped in the midst of a step's work, which is
    // not the time to paint: the paint is then asked for the usual way.
    const auto at = now();
    if (!loop_->isRunning() || at - lastPaint_ < refreshInterval()) {
        waitingForStep_ = false;
        requestPaint();
        return;
    }
    if (!paintFitsBeforeNextStep()) {
        if (!putOffSince_)
            putOffSince_ = at;
        // Past the limit, a step after which the screen's pixels can move is
        // still worth a while longer: any other scales the whole box.
        const auto waited = at - *putOffSince_;
        if (waited < kLongestPutOff * refreshInterval()
            || (!scrollMovesWhole() && waited < 2 * kLongestPutOff * refreshInterval()))
            return; // a later step may leave room
    }
    waitingForStep_ = false;
    paintDue(When::Now);
}

void PictureBox::paintDue(When when)
{
    if (when == When::NextPass && isVisible()) {
        // Until the pass comes, changes and scrolls join in as marked tiles.
        if (!std::exchange(paintQueued_, true))
            QMetaObject::invokeMethod(this, [this] { paintQueued(); }, Qt::QueuedConnection);
        return;
    }
    paintQueued_ = false;
    drawOutdated();
    const bool scrolls = pendingScroll_ != 0;
    applyScroll();
    if (when == When::Now && isVisible()) {
        StaleRects rects = staleRects(kMostRectsPerPaint);
        QRegion stale = widgetRegionOf(rects.merged);
        const std::vector<QRect> coverRects = covers();
        if (!coverRects.empty()) {
            // Qt leaves out what opaque widgets over the box cover, and in
            // banded form that cut splits every rectangle beside them at
            // their edges: the rectangles are counted as Qt hands them on.
            const QRegion reached = visibleRegion();
            for (int most = kMostRectsPerPaint - 1; most > 0 && (stale & reached).rectCount() > kMostRectsPerPaint;
                 --most) {
                rects.merged = staleRects(most).merged;
                stale = widgetRegionOf(rects.merged);
            }
        }
        // The merged rectangles take in pixels that did not change: the
        // window's backing store holds them already, so they are flushed
        // without being scaled again. Only where the box alone has drawn
        // there: nothing lies over it, and nothing over it came, went or
        // moved since the last paint (what it leaves is for Qt to repaint,
        // with this paint or before); not just after a scroll Qt might have
        // had to repaint instead of moving; and at whole scales.
        const double ratio = devicePixelRatioF();
        if (!std::exchange(coversChanged_, false) && !scrolls && ratio == std::floor(ratio)) {
            QRegion covered;
            for (const QRect& rect : coverRects)
                covered += rect;
            keptGood_ = stale - covered - movedElsewhere_;
            // Scaled as they are, never united: a region of hundreds of
            // overlapping rectangles costs more than scaling their overlaps twice.
            changedParts_ = toWidget(changesExact_ ? changedExactly_ : rects.changed, ratio);
        }
        const std::size_t pixels = stalePixelsIfPaintedNow();
        const auto start = now();
        ownRepaint_ = true;
        repaint(stale);
        ownRepaint_ = false;
        keptGood_ = QRegion();
        changedParts_.clear();
        notePaintCost(now() - start, pixels);
        return;
    }
    updateStale(widgetRegionOf(staleRects(kMostRectsPerPaint).merged));
}

void PictureBox::paintQueued()
{
    if (std::exchange(paintQueued_, false))
        paintDue(When::Now);
}

void PictureBox::updateStale(const QRegion& stale)
{
    if (stale.isEmpty())
        return;
    paintRequested_ = true;
    update(stale);
}

PictureBox::StaleRects PictureBox::staleRects(int most) const
{
    std::vector<StaleBand> bands;
    for (int row = staleBounds_.top(); row <= staleBounds_.bottom(); ++row) {
        const unsigned char* tiles = staleTiles_.data() + row * tileColumns_;
        StaleBand band{row, row, {}};
        for (int column = staleBounds_.left(); column <= staleBounds_.right();) {
            if (!tiles[column]) {
                ++column;
                continue;
            }
            const int start = column;
            while (column <= staleBounds_.right() && tiles[column])
                ++column;
            band.runs.emplace_back(start, column - 1);
        }
        if (band.runs.empty())
            continue;
        // A row with the same runs as the rows right above it joins their band.
        if (!bands.empty() && bands.back().bottom + 1 == row && bands.back().runs == band.runs)
            bands.back().bottom = row;
        else
            bands.push_back(std::move(band));
    }
    const QRect device(QPoint(0, 0), deviceSize());
    const auto rectsOf = [&] {
        std::vector<QRect> rects;
        for (const StaleBand& band : bands)
            for (const auto& [left, right] : band.runs)
                rects.push_back(QRect(left * kTile, band.top * kTile, (right - left + 1) * kTile,
                                      (band.bottom - band.top + 1) * kTile)
                                & device);
        return rects;
    };
    StaleRects rects;
    rects.changed = rectsOf();
    mergeToFewRects(bands, most);
    rects.merged = rectsOf();
    return rects;
}

void PictureBox::setClock(std::function<Clock::time_point()> clock, std::chrono::microseconds refreshInterval)
{
    clock_ = std::move(clock);
    fixedRefresh_ = refreshInterval;
}

PictureBox::Clock::time_point PictureBox::now() const { return clock_ ? clock_() : Clock::now(); }

std::chrono::microseconds PictureBox::refreshInterval() const
{
    if (fixedRefresh_.count() > 0)
        return fixedRefresh_;
    const QScreen* screen = this->screen();
    double hz = screen ? screen->refreshRate() : 0;
    if (!(hz >= 20 && hz <= 500))
        hz = 60;
    return std::chrono::microseconds(std::llround(1e6 / hz));
}

QPoint PictureBox::toImage(const QPointF& widgetPoint) const
{
    if (width() <= 0 || height() <= 0)
        return {};
    return QPoint(int(std::floor(widgetPoint.x() * image_.width() / width())),
                  int(std::floor(widgetPoint.y() * image_.height() / height())));
}

QSize PictureBox::deviceSize() const
{
    const double ratio = devicePixelRatioF();
    return QSize(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
}

bool PictureBox::ensureScaler()
{
    const QSize device = deviceSize();
    if (image_.isNull() || device.isEmpty())
        return false;
    if (!scaler_ || scaler_->device() != device || scaler_->source() != image_.size()) {
        scaler_.emplace(image_.size(), device);
        markAllStale();
    }
    return true;
}

QRect PictureBox::toWidget(const QRect& deviceRect, double ratio) const
{
    const QPoint topLeft(int(std::floor(deviceRect.left() / ratio)), int(std::floor(deviceRect.top() / ratio)));
    const QPoint bottomRight(int(std::ceil((deviceRect.right() + 1) / ratio)) - 1,
                             int(std::ceil((deviceRect.bottom() + 1) / ratio)) - 1);
    return QRect(topLeft, bottomRight) & rect();
}

QRect PictureBox::toDevice(const QRect& widgetRect, double ratio)
{
    return QRect(QPoint(int(std::floor(widgetRect.left() * ratio)), int(std::floor(widgetRect.top() * ratio))),
                 QPoint(int(std::ceil((widgetRect.right() + 1) * ratio)) - 1,
                        int(std::ceil((widgetRect.bottom() + 1) * ratio)) - 1));
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize device = deviceSize();
    pendingScroll_ = 0;
    markTiles(QRect(QPoint(0, 0), device), device);
}

namespace {

// The pixels a painter writes, when they are a plain 32-bit image it reaches
// without scaling or rotation (a widget's raster backing store, a grab's
// pixmap), and where the widget's device pixel (0, 0) lies on it.
struct DirectPixels {
    QRgb* first;
    qsizetype stride;
    QRect bounds; // the image's pixels, as device pixels of the widget

    QRgb* at(QPoint device) const { return first + device.y() * stride + device.x(); }
};

std::optional<DirectPixels> directPixels(QPainter& painter, double ratio)
{
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice()
        || engine->paintDevice()->devType() != QInternal::Image)
        return std::nullopt;
    auto* image = static_cast<QImage*>(engine->paintDevice());
    if ((image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied)
        || !image->isDetached())
        return std::nullopt;
    const QTransform transform = painter.deviceTransform();
    const QPoint offset(int(std::lround(transform.dx())), int(std::lround(transform.dy())));
    if (transform.type() > QTransform::TxScale || std::abs(transform.m11() - ratio) > 1e-9
        || std::abs(transform.m22() - ratio) > 1e-9 || std::abs(transform.dx() - offset.x()) > 1e-9
        || std::abs(transform.dy() - offset.y()) > 1e-9)
        return std::nullopt;
    const qsizetype stride = image->bytesPerLine() / qsizetype(sizeof(QRgb));
    return DirectPixels{reinterpret_cast<QRgb*>(image->bits()) + offset.y() * stride + offset.x(), stride,
                        image->rect().translated(-offset)};
}

} // namespace

void PictureBox::paintEvent(QPaintEvent* event)
{
    const auto start = now();
    paintRequested_ = false;
    shownAheadOfScreen_ = false;
    lastPaint_ = start;
    putOffSince_.reset();
    const bool scalable = ensureScaler();
    // A paint the box did not ask for, while the picture moved since the
    // screen did: what it paints is right only unmoved, so all is scaled anew.
    if (pendingScroll_ != 0)
        markAllStale();
    QPainter painter(this);
    if (!scalable) {
        painter.fillRect(rect(), palette().window());
    } else {
        // The asked-for part is scaled from the picture straight to where the
        // painter's pixels are; any other device gets it drawn piece by piece.
        const double ratio = devicePixelRatioF();
        const QRect device(QPoint(0, 0), deviceSize());
        const std::optional<DirectPixels> direct = directPixels(painter, ratio);
        // Pixels known good in the backing store are left as they are, so
        // long as this is the paint the box asked for, into that store.
        const QBackingStore* store = window()->backingStore();
        const bool sameStore = store == lastStore_ && store && store->size() == lastStoreSize_;
        const QRegion region = event->region();
        const bool keeps = ownRepaint_ && direct && sameStore && !keptGood_.isEmpty();
        const QRegion toScale = keeps ? region - keptGood_ : region;
        const auto scale = [&](const QRect& rect) {
            const QRect part = toDevice(rect, ratio) & device;
            if (part.isEmpty())
                return;
            // Written directly only when the edges fall on whole device pixels:
            // a rounded edge could overwrite an opaque widget lying over the box.
            if (direct && onWholeDevicePixels(rect, ratio) && direct->bounds.contains(part)) {
                scaler_->scale(image_, part, direct->at(part.topLeft()), direct->stride);
                return;
            }
            QImage piece(part.size(), QImage::Format_RGB32);
            scaler_->scale(image_, part, reinterpret_cast<QRgb*>(piece.bits()),
                           piece.bytesPerLine() / qsizetype(sizeof(QRgb)));
            painter.drawImage(QRectF(part.left() / ratio, part.top() / ratio, part.width() / ratio,
                                     part.height() / ratio),
                              piece);
        };
        for (const QRect& rect : toScale)
            scale(rect);
        if (keeps)
            for (const QRect& changed : changedParts_)
                for (const QRect& rect : region)
                    if (const QRect part = changed & rect; !part.isEmpty())
                        scale(part);
        clearPaintedTiles(event->region(), ratio);
        movedElsewhere_ -= toScale;
        lastStore_ = store;
        lastStoreSize_ = store ? store->size() : QSize();
    }
    lastPaintCost_ = now() - start;
    if (!ownRepaint_ && scalable) {
        std::size_t pixels = 0;
        for (const QRect& rect : event->region())
            pixels += std::size_t(toDevice(rect, devicePixelRatioF()).width())
                      * std::size_t(toDevice(rect, devicePixelRatioF()).height());
        notePaintCost(lastPaintCost_, pixels);
    }
    emit painted(std::chrono::duration<double, std::milli>(lastPaintCost_).count());
    // A paint of another part of the box (an expose, a control hidden over
    // it) leaves the changes waiting elsewhere stale: they come next.
    if (!staleBounds_.isEmpty())
        requestPaint();
}

void PictureBox::clearPaintedTiles(const QRegion& painted, double ratio)
{
    if (staleBounds_.isEmpty())
        return;
    const QSize device = deviceSize();
    const auto lastTile = [](int deviceExtent) { return (deviceExtent - 1) / kTile; };
    for (const QRect& rect : painted) {
        // Only the device pixels the rectangle covers whole were surely written.
        const int left = int(std::ceil(rect.left() * ratio));
        const int top = int(std::ceil(rect.top() * ratio));
        const int right = std::min(int(std::floor((rect.right() + 1) * ratio)), device.width()) - 1;
        const int bottom = std::min(int(std::floor((rect.bottom() + 1) * ratio)), device.height()) - 1;
        if (left > right || top > bottom)
            continue;
        // A tile is painted when all its pixels (clipped at the device's edge) are.
        const int firstColumn = (left + kTile - 1) / kTile;
        const int firstRow = (top + kTile - 1) / kTile;
        const int lastColumn = right == device.width() - 1 ? lastTile(device.width()) : (right + 1) / kTile - 1;
        const int lastRow = bottom == device.height() - 1 ? lastTile(device.height()) : (bottom + 1) / kTile - 1;
        for (int row = std::max(firstRow, staleBounds_.top()); row <= std::min(lastRow, staleBounds_.bottom()); ++row) {
            const int from = std::max(firstColumn, staleBounds_.left());
            const int to = std::min(lastColumn, staleBounds_.right());
            if (from <= to)
                std::fill_n(staleTiles_.begin() + row * tileColumns_ + from, to - from + 1, 0);
        }
    }
    shrinkStaleBounds();
    if (staleBounds_.isEmpty())
        return;
    // Qt leaves what opaque widgets cover (and what lies outside the parents)
    // out of every paint, so waiting for it would repaint the rest at every
    // refresh for ever. It is painted, from the picture then, when it shows.
    const QRegion unreachable = QRegion(rect()) - visibleRegion();
    if (unreachable.isEmpty())
        return;
    const QRegion done = painted + unreachable;
    for (int row = staleBounds_.top(); row <= staleBounds_.bottom(); ++row)
        for (int column = staleBounds_.left(); column <= staleBounds_.right(); ++column) {
            unsigned char& tile = staleTiles_[std::size_t(row * tileColumns_ + column)];
            const QRect deviceTile = QRect(column * kTile, row * kTile, kTile, kTile) & QRect(QPoint(0, 0), device);
            if (tile && (QRegion(toWidget(deviceTile, ratio)) - done).isEmpty())
                tile = 0;
        }
    shrinkStaleBounds();
}

void PictureBox::shrinkStaleBounds()
{
    int left = tileColumns_, top = tileRows_, right = -1, bottom = -1;
    for (int row = staleBounds_.top(); row <= staleBounds_.bottom(); ++row) {
        const unsigned char* tiles = staleTiles_.data() + row * tileColumns_;
        for (int column = staleBounds_.left(); column <= staleBounds_.right(); ++column) {
            if (!tiles[column])
                continue;
            left = std::min(left, column);
            right = std::max(right, column);
            top = std::min(top, row);
            bottom = row;
        }
    }
    staleBounds_ = right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace vandrel
