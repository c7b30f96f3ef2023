#pragma once

#include <QBackingStore>
#include <QImage>
#include <QWidget>

// What the screen shows of a widget: its part of the window's backing store,
// in device pixels, as 32-bit RGB. QWidget::grab() paints the widget afresh,
// so it cannot tell whether the widget's own paints reached every pixel; this
// holds only what they left there. Empty when the window has no raster store.
inline QImage onScreen(const QWidget* widget)
{
    QBackingStore* store = widget->window()->backingStore();
    const auto* device = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
    if (!device)
        return {};
    const double ratio = widget->devicePixelRatioF();
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    const QRect area(QPointF(at.x() * ratio, at.y() * ratio).toPoint(), widget->size() * ratio);
    return device->copy(area).convertToFormat(QImage::Format_RGB32);
}
