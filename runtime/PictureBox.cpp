#include "PictureBox.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace vandrel {

namespace {

PictureBox::Presentation currentPresentation = PictureBox::Presentation::Paced;

// Sprites are 16 x 16: a tile that size is as fine as the bookkeeping needs to be.
constexpr int kTile = 16;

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
    markAllChanged();
}

void PictureBox::markAllChanged() { markChanged(image_.rect()); }

void PictureBox::markTiles(const QRect& pictureRect)
{
    const QSize tiles((image_.width() + kTile - 1) / kTile, (image_.height() + kTile - 1) / kTile);
    if (tiles.width() != tileColumns_ || tiles.height() != tileRows_) {
        tileColumns_ = tiles.width();
        tileRows_ = tiles.height();
        staleTiles_.assign(std::size_t(tileColumns_ * tileRows_), 1);
        anyStale_ = true;
    }
    const QRect rect = pictureRect & image_.rect();
    if (rect.isEmpty())
        return;
    for (int row = rect.top() / kTile; row <= rect.bottom() / kTile; ++row)
        for (int column = rect.left() / kTile; column <= rect.right() / kTile; ++column)
            staleTiles_[std::size_t(row * tileColumns_ + column)] = 1;
    anyStale_ = true;
}

void PictureBox::markChanged(const QRect& pictureRect) { markChanged(std::span<const QRect>(&pictureRect, 1)); }

void PictureBox::markChanged(const QRegion& pictureRegion)
{
    markChanged(std::span<const QRect>(pictureRegion.cbegin(), pictureRegion.cend()));
}

void PictureBox::markChanged(std::span<const QRect> pictureRects)
{
    std::vector<QRect> changed;
    changed.reserve(pictureRects.size());
    for (const QRect& rect : pictureRects)
        if (const QRect inside = rect & image_.rect(); !inside.isEmpty())
            changed.push_back(inside);
    if (changed.empty())
        return;
    if (currentPresentation == Presentation::EveryChange) {
        markTiles(image_.rect());
        update();
        return;
    }
    for (const QRect& rect : changed)
        markTiles(rect);
    if (paintRequested_) {
        // A paint is on its way: widen it, it will show this state too.
        update(toWidget(changed));
        return;
    }
    requestPaint();
}

namespace {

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

QRegion PictureBox::toWidget(std::span<const QRect> pictureRects)
{
    std::vector<QRect> widgetRects;
    widgetRects.reserve(pictureRects.size());
    for (const QRect& rect : pictureRects)
        if (const QRect widgetRect = toWidget(rect); !widgetRect.isEmpty())
            widgetRects.push_back(widgetRect);
    return widgetRects.empty() ? QRegion() : unite(widgetRects);
}

void PictureBox::requestPaint()
{
    const auto sinceLastPaint = Clock::now() - lastPaint_;
    const auto interval = refreshInterval();
    if (sinceLastPaint >= interval) {
        paceTimer_.stop();
        paintDue();
        return;
    }
    if (!paceTimer_.isActive())
        paceTimer_.start(std::chrono::ceil<std::chrono::milliseconds>(interval - sinceLastPaint));
}

void PictureBox::paceTimerFired()
{
    const auto due = loop_ && !deferred_ ? loop_->nextStepDue() : std::nullopt;
    if (due) {
        // The loop may wake up to two milliseconds before its deadline.
        const auto needed = lastPaintCost_ + lastPaintCost_ / 2 + std::chrono::milliseconds(2);
        const auto now = Clock::now();
        if (*due > now && *due - now < needed) {
            // Should the step change nothing, the paint comes just after it,
            // whatever the following step's deadline: it waits once only.
            deferred_ = true;
            paceTimer_.start(std::chrono::ceil<std::chrono::milliseconds>(*due - now) + std::chrono::milliseconds(1));
            return;
        }
    }
    paintDue();
}

void PictureBox::paintDue()
{
    deferred_ = false;
    paintRequested_ = true;
    update(toWidget(staleRects()));
}

std::vector<QRect> PictureBox::staleRects() const
{
    std::vector<QRect> rects;
    if (!anyStale_)
        return rects;
    // Runs of stale tiles along each row, then runs equal to the one above merged into it.
    std::vector<std::size_t> previousRow;
    for (int row = 0; row < tileRows_; ++row) {
        std::vector<std::size_t> thisRow;
        for (int column = 0; column < tileColumns_;) {
            if (!staleTiles_[std::size_t(row * tileColumns_ + column)]) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < tileColumns_ && staleTiles_[std::size_t(row * tileColumns_ + column)])
                ++column;
            const QRect run(start * kTile, row * kTile, (column - start) * kTile, kTile);
            auto above = std::find_if(previousRow.begin(), previousRow.end(), [&](std::size_t i) {
                return rects[i].left() == run.left() && rects[i].right() == run.right();
            });
            if (above != previousRow.end()) {
                rects[*above].setBottom(run.bottom());
                thisRow.push_back(*above);
            } else {
                thisRow.push_back(rects.size());
                rects.push_back(run);
            }
        }
        previousRow = std::move(thisRow);
    }
    for (QRect& rect : rects)
        rect &= image_.rect();
    return rects;
}

std::chrono::microseconds PictureBox::refreshInterval() const
{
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

bool PictureBox::showsOneToOne() const { return deviceSize() == image_.size(); }

bool PictureBox::ensureScaler()
{
    const QSize device = deviceSize();
    if (image_.isNull() || device.isEmpty())
        return false;
    if (!scaler_ || scaler_->device() != device || scaler_->source() != image_.size()) {
        scaler_.emplace(image_.size(), device);
        scaled_ = QImage(device, QImage::Format_RGB32);
        markTiles(image_.rect());
    }
    return true;
}

QRect PictureBox::toWidget(const QRect& pictureRect)
{
    if (showsOneToOne())
        return pictureRect;
    if (!ensureScaler())
        return rect();
    const QRect device = scaler_->deviceRectOf(pictureRect);
    const double ratio = devicePixelRatioF();
    const QPoint topLeft(int(std::floor(device.left() / ratio)), int(std::floor(device.top() / ratio)));
    const QPoint bottomRight(int(std::ceil((device.right() + 1) / ratio)) - 1,
                             int(std::ceil((device.bottom() + 1) / ratio)) - 1);
    return QRect(topLeft, bottomRight) & rect();
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    markTiles(image_.rect());
}

void PictureBox::refreshScaled()
{
    if (!ensureScaler() || !anyStale_)
        return;
    for (const QRect& rect : staleRects())
        scaler_->scale(image_, scaled_, scaler_->deviceRectOf(rect));
    std::fill(staleTiles_.begin(), staleTiles_.end(), 0);
    anyStale_ = false;
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    const auto start = Clock::now();
    paintRequested_ = false;
    lastPaint_ = start;
    QPainter painter(this);
    if (image_.isNull()) {
        painter.fillRect(rect(), palette().window());
    } else if (showsOneToOne()) {
        // Nothing to scale: the picture is what the screen shows.
        std::fill(staleTiles_.begin(), staleTiles_.end(), 0);
        anyStale_ = false;
        for (const QRect& rect : event->region())
            painter.drawImage(rect.topLeft(), image_, rect);
    } else {
        refreshScaled();
        const double ratio = double(scaled_.width()) / width();
        for (const QRect& rect : event->region()) {
            const QRectF device(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio);
            painter.drawImage(QRectF(rect), scaled_, device);
        }
    }
    lastPaintCost_ = Clock::now() - start;
    emit painted(std::chrono::duration<double, std::milli>(lastPaintCost_).count());
}

} // namespace vandrel
