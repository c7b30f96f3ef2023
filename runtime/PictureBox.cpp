#include "PictureBox.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace vandrel {

namespace {

PictureBox::Presentation currentPresentation = PictureBox::Presentation::Paced;

constexpr double kEpsilon = 1e-9;

// Draws the part of target inside targetRect as source scaled to all of target.
// The whole source is mapped and the painter clipped, so a pixel comes out the
// same whichever rectangle it is drawn in.
void drawScaled(QImage& target, const QImage& source, const QRect& targetRect, bool smooth)
{
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setClipRect(targetRect);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.scale(double(target.width()) / source.width(), double(target.height()) / source.height());
    painter.drawImage(0, 0, source);
}

// The smallest rectangle of a picture scaled by (sx, sy) covering rect, grown by margin.
QRect scaledOut(const QRect& rect, double sx, double sy, int margin, const QSize& bounds)
{
    const int left = int(std::floor(rect.x() * sx + kEpsilon)) - margin;
    const int top = int(std::floor(rect.y() * sy + kEpsilon)) - margin;
    const int right = int(std::ceil((rect.x() + rect.width()) * sx - kEpsilon)) + margin;
    const int bottom = int(std::ceil((rect.y() + rect.height()) * sy - kEpsilon)) + margin;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & QRect(QPoint(0, 0), bounds);
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    paceTimer_.setSingleShot(true);
    paceTimer_.setTimerType(Qt::PreciseTimer);
    connect(&paceTimer_, &QTimer::timeout, this, &PictureBox::paintDue);
}

void PictureBox::setPresentation(Presentation presentation) { currentPresentation = presentation; }
PictureBox::Presentation PictureBox::presentation() { return currentPresentation; }

void PictureBox::setImage(const QImage& image)
{
    image_ = image;
    markAllChanged();
}

void PictureBox::markAllChanged() { markChanged(image_.rect()); }

void PictureBox::markChanged(const QRect& pictureRect) { markChanged(QRegion(pictureRect)); }

void PictureBox::markChanged(const QRegion& pictureRegion)
{
    const QRegion changed = pictureRegion & image_.rect();
    if (changed.isEmpty())
        return;
    if (currentPresentation == Presentation::EveryChange) {
        stale_ = image_.rect();
        update();
        return;
    }
    stale_ += changed;
    if (paintRequested_) {
        // A paint is on its way: widen it, it will show this state too.
        for (const QRect& rect : changed)
            update(toWidget(rect));
        return;
    }
    if (paceTimer_.isActive())
        return;
    const auto sinceLastPaint = Clock::now() - lastPaint_;
    const auto interval = refreshInterval();
    if (sinceLastPaint >= interval) {
        paintDue();
        return;
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(interval - sinceLastPaint);
    paceTimer_.start(wait);
}

void PictureBox::paintDue()
{
    paintRequested_ = true;
    for (const QRect& rect : stale_)
        update(toWidget(rect));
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

QRect PictureBox::toWidget(const QRect& pictureRect) const
{
    if (image_.isNull())
        return rect();
    const double sx = double(width()) / image_.width();
    const double sy = double(height()) / image_.height();
    // Smoothing at fractional factors reaches a little past the changed pixels.
    const bool whole = std::abs(sx - std::round(sx)) < kEpsilon && std::abs(sy - std::round(sy)) < kEpsilon
                       && std::abs(devicePixelRatioF() - std::round(devicePixelRatioF())) < kEpsilon;
    return scaledOut(pictureRect, sx, sy, whole ? 0 : 2, size());
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    stale_ = image_.rect();
}

void PictureBox::refreshScaled()
{
    const QSize device = deviceSize();
    if (image_.isNull() || device.isEmpty())
        return;
    const double ratio = devicePixelRatioF();
    if (scaled_.size() != device || scaledRatio_ != ratio) {
        scaled_ = QImage(device, QImage::Format_RGB32);
        scaledRatio_ = ratio;
        stale_ = image_.rect();
    }
    if (stale_.isEmpty())
        return;

    const double sx = double(device.width()) / image_.width();
    const double sy = double(device.height()) / image_.height();
    const int wholeX = std::max(1, int(std::floor(sx + kEpsilon)));
    const int wholeY = std::max(1, int(std::floor(sy + kEpsilon)));
    const bool whole = std::abs(sx - wholeX) < kEpsilon && std::abs(sy - wholeY) < kEpsilon;
    if (whole) {
        for (const QRect& rect : stale_)
            drawScaled(scaled_, image_, scaledOut(rect, sx, sy, 0, device), false);
        stale_ = QRegion();
        return;
    }
    // Fractional: enlarge by the whole part without smoothing, then smooth the rest.
    const QImage* enlarged = &image_;
    if (wholeX > 1 || wholeY > 1) {
        const QSize enlargedSize(image_.width() * wholeX, image_.height() * wholeY);
        if (enlarged_.size() != enlargedSize) {
            enlarged_ = QImage(enlargedSize, QImage::Format_RGB32);
            stale_ = image_.rect();
        }
        for (const QRect& rect : stale_)
            drawScaled(enlarged_, image_, scaledOut(rect, wholeX, wholeY, 0, enlargedSize), false);
        enlarged = &enlarged_;
    }
    for (const QRect& rect : stale_)
        drawScaled(scaled_, *enlarged, scaledOut(rect, sx, sy, 2, device), true);
    stale_ = QRegion();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    const auto start = Clock::now();
    paintRequested_ = false;
    lastPaint_ = start;
    QPainter painter(this);
    if (image_.isNull()) {
        painter.fillRect(rect(), palette().window());
    } else {
        refreshScaled();
        const double sx = double(scaled_.width()) / width();
        const double sy = double(scaled_.height()) / height();
        for (const QRect& rect : event->region())
            painter.drawImage(QRectF(rect), scaled_,
                              QRectF(rect.x() * sx, rect.y() * sy, rect.width() * sx, rect.height() * sy));
    }
    emit painted(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
}

} // namespace vandrel
