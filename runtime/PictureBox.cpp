#include "PictureBox.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace vandrel {

namespace {

PictureBox::Presentation currentPresentation = PictureBox::Presentation::Paced;

// Device pixels per side of a stale tile: fine enough that little beyond a
// change is scaled again, coarse enough that a 4K box has few tiles to scan.
constexpr int kTile = 16;

// The union of many rectangles, built in halves: adding them one by one to a
// growing region costs the region's size each time.
QRegion unite(std::span<const QRect> rects)
{
    if (rects.size() == 1)
        return QRegion(rects.front());
    const std::size_t half = rects.size() / 2;
    return unite(rects.first(half)).united(unite(rects.subspan(half)));
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    paceTimer_.setSingleShot(true);
    paceTimer_.setTimerType(Qt::PreciseTimer);
    connect(&paceTimer_, &QTimer::timeout, this, &PictureBox::paceTimerFired);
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
    // A state the drawer has yet to draw is older than this picture.
    outdated_ = false;
    markAllChanged();
}

void PictureBox::markAllChanged() { markChanged(image_.rect()); }

void PictureBox::markTiles(const QRect& deviceRect, QSize device)
{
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

std::vector<QRect> PictureBox::markTilesOf(std::span<const QRect> pictureRects)
{
    std::vector<QRect> changed;
    // Without a size the box shows nothing yet; its first size marks it all stale.
    if (!ensureScaler())
        return changed;
    const QSize device = scaler_->device();
    changed.reserve(pictureRects.size());
    for (const QRect& rect : pictureRects)
        if (const QRect inside = rect & image_.rect(); !inside.isEmpty())
            changed.push_back(scaler_->deviceRectOf(inside));
    for (const QRect& rect : changed)
        markTiles(rect, device);
    return changed;
}

void PictureBox::markChanged(std::span<const QRect> pictureRects)
{
    const std::vector<QRect> changed = markTilesOf(pictureRects);
    if (changed.empty())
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

void PictureBox::markOutdated()
{
    if (!drawer_)
        return;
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
    outdated_ = false;
    markChanged(drawer_(image_));
}

void PictureBox::drawOutdated()
{
    if (!outdated_)
        return;
    outdated_ = false;
    markTilesOf(drawer_(image_));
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

QRegion PictureBox::staleRegion() const
{
    const double ratio = devicePixelRatioF();
    const std::vector<QRect> rects = toWidget(staleRects(), ratio);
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
        if (!due || *due - at <= interval) {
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
    const auto due = loop_ ? loop_->nextStepDue() : std::nullopt;
    if (due) {
        // The loop may wake up to two milliseconds before its deadline.
        const auto needed = lastPaintCost_ + lastPaintCost_ / 2 + std::chrono::milliseconds(2);
        if (*due - at < needed) {
            // The paint would delay the step: it comes right after it instead.
            waitingForStep_ = true;
            return;
        }
    }
    // The wait is over and nothing else is pending: painting now saves the
    // event loop a pass.
    paintDue(When::Now);
}

void PictureBox::loopStepped()
{
    if (!std::exchange(waitingForStep_, false))
        return;
    // A stopped loop may have stopped in the midst of a step's work, which is
    // not the time to paint: the paint is then asked for the usual way.
    if (loop_->isRunning() && now() - lastPaint_ >= refreshInterval()) {
        paintDue(When::Now);
        return;
    }
    requestPaint();
}

void PictureBox::paintDue(When when)
{
    drawOutdated();
    const QRegion stale = staleRegion();
    if (when == When::Now && isVisible()) {
        repaint(stale);
        return;
    }
    paintRequested_ = true;
    update(stale);
}

std::vector<QRect> PictureBox::staleRects() const
{
    std::vector<QRect> rects;
    if (staleBounds_.isEmpty())
        return rects;
    const QRect device(QPoint(0, 0), deviceSize());
    // The band the rows above ended in: where its rectangles start, how many.
    std::size_t bandStart = 0;
    std::size_t bandSize = 0;
    for (int row = staleBounds_.top(); row <= staleBounds_.bottom(); ++row) {
        const std::size_t rowStart = rects.size();
        const unsigned char* tiles = staleTiles_.data() + row * tileColumns_;
        for (int column = staleBounds_.left(); column <= staleBounds_.right();) {
            if (!tiles[column]) {
                ++column;
                continue;
            }
            const int start = column;
            while (column <= staleBounds_.right() && tiles[column])
                ++column;
            rects.push_back(QRect(start * kTile, row * kTile, (column - start) * kTile, kTile) & device);
        }
        const std::size_t rowSize = rects.size() - rowStart;
        if (rowSize == 0)
            continue;
        const bool sameRunsAsBand = rowSize == bandSize && rects[bandStart].bottom() + 1 == rects[rowStart].top()
                                    && std::equal(rects.begin() + std::ptrdiff_t(rowStart), rects.end(),
                                                  rects.begin() + std::ptrdiff_t(bandStart),
                                                  [](const QRect& a, const QRect& b) {
                                                      return a.left() == b.left() && a.right() == b.right();
                                                  });
        if (sameRunsAsBand) {
            for (std::size_t i = 0; i < rowSize; ++i)
                rects[bandStart + i].setBottom(rects[rowStart + i].bottom());
            rects.resize(rowStart);
        } else {
            bandStart = rowStart;
            bandSize = rowSize;
        }
    }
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
        markTiles(QRect(QPoint(0, 0), device), device);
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

bool onWholeDevicePixels(const QRect& rect, double ratio)
{
    for (const int edge : {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1})
        if (edge * ratio != std::floor(edge * ratio))
            return false;
    return true;
}

} // namespace

void PictureBox::paintEvent(QPaintEvent* event)
{
    const auto start = now();
    paintRequested_ = false;
    lastPaint_ = start;
    const bool scalable = ensureScaler();
    QPainter painter(this);
    if (!scalable) {
        painter.fillRect(rect(), palette().window());
    } else {
        // The asked-for part is scaled from the picture straight to where the
        // painter's pixels are; any other device gets it drawn piece by piece.
        const double ratio = devicePixelRatioF();
        const QRect device(QPoint(0, 0), deviceSize());
        const std::optional<DirectPixels> direct = directPixels(painter, ratio);
        for (const QRect& rect : event->region()) {
            const QRect part = toDevice(rect, ratio) & device;
            if (part.isEmpty())
                continue;
            // Written directly only when the edges fall on whole device pixels:
            // a rounded edge could overwrite an opaque widget lying over the box.
            if (direct && onWholeDevicePixels(rect, ratio) && direct->bounds.contains(part)) {
                scaler_->scale(image_, part, direct->at(part.topLeft()), direct->stride);
                continue;
            }
            QImage piece(part.size(), QImage::Format_RGB32);
            scaler_->scale(image_, part, reinterpret_cast<QRgb*>(piece.bits()),
                           piece.bytesPerLine() / qsizetype(sizeof(QRgb)));
            painter.drawImage(QRectF(part.left() / ratio, part.top() / ratio, part.width() / ratio,
                                     part.height() / ratio),
                              piece);
        }
        clearPaintedTiles(event->region(), ratio);
    }
    lastPaintCost_ = now() - start;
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
