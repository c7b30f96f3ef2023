#pragma once

#include "OnScreen.h"
#include "PictureBox.h"
#include "PixelScaler.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QRegion>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>

// The part of a widget that other widgets lie over, in its own pixels: its
// visible descendants, and the visible widgets stacked above it (a later
// child of a common ancestor, as QObject::children() keeps the stacking).
inline QRegion coveredParts(const QWidget* widget)
{
    QRegion covered;
    const QWidget* window = widget->window();
    for (const QWidget* other : window->findChildren<const QWidget*>()) {
        if (other == widget || !other->isVisible() || other->isAncestorOf(widget))
            continue;
        bool above = widget->isAncestorOf(other);
        if (!above) {
            // The children of the nearest common ancestor that hold each.
            const QWidget* otherSide = other;
            while (otherSide->parentWidget() && !otherSide->parentWidget()->isAncestorOf(widget))
                otherSide = otherSide->parentWidget();
            const QWidget* common = otherSide->parentWidget();
            if (!common)
                continue;
            const QWidget* widgetSide = widget;
            while (widgetSide->parentWidget() != common)
                widgetSide = widgetSide->parentWidget();
            const QObjectList& order = common->children();
            above = order.indexOf(otherSide) > order.indexOf(widgetSide);
        }
        if (above)
            covered += QRect(other->mapTo(window, QPoint(0, 0)) - widget->mapTo(window, QPoint(0, 0)), other->size());
    }
    return covered & widget->rect();
}

// A picture scaled to a number of device pixels, the way a picture box shows it.
inline QImage pictureScaledTo(const QImage& picture, QSize device)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage scaled(device, QImage::Format_RGB32);
    vandrel::PixelScaler(source.size(), device)
        .scale(source, scaled.rect(), reinterpret_cast<QRgb*>(scaled.bits()),
               scaled.bytesPerLine() / qsizetype(sizeof(QRgb)));
    return scaled;
}

// Whether the screen shows a picture box's picture, scaled to its device
// pixels, wherever no other widget lies over the box: what its paints left in
// the window, so a change that never reached the screen shows up here.
inline testing::AssertionResult screenShowsPicture(const vandrel::PictureBox* box)
{
    const QImage screen = onScreen(box);
    if (screen.isNull())
        return testing::AssertionFailure() << "no raster backing store to read";
    const QImage expected = pictureScaledTo(box->image(), screen.size());
    const double ratio = box->devicePixelRatioF();
    QRegion covered;
    for (const QRect& rect : coveredParts(box))
        covered += QRect(QPointF(rect.left() * ratio, rect.top() * ratio).toPoint() - QPoint(1, 1),
                         QSizeF(rect.width() * ratio, rect.height() * ratio).toSize() + QSize(2, 2));
    int wrong = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (screen.pixel(x, y) != expected.pixel(x, y) && !covered.contains(QPoint(x, y))) {
                if (wrong++ == 0)
                    first = QPoint(x, y);
            }
    if (wrong == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << wrong << " device pixels of " << box->objectName().toStdString()
                                       << " differ from its picture, the first at (" << first.x() << ", " << first.y()
                                       << ")";
}

// Waits (two seconds at most) for the screen to show a box's picture, the
// last paint being perhaps still on its way; then says whether it does.
inline testing::AssertionResult screenComesToShowPicture(const vandrel::PictureBox* box)
{
    static_cast<void>(QTest::qWaitFor([&] { return bool(screenShowsPicture(box)); }, 2000));
    return screenShowsPicture(box);
}

// Stands a box's pacing clock still from a fresh paint of the whole box on:
// every change after it waits for the next refresh, which comes only once the
// clock runs again (release, or the end of the scope).
class StillClock {
public:
    explicit StillClock(vandrel::PictureBox* box) : box_(box)
    {
        const auto still = std::chrono::steady_clock::now();
        box_->setClock([still] { return still; });
        box_->repaint();
    }
    StillClock(const StillClock&) = delete;
    StillClock& operator=(const StillClock&) = delete;
    ~StillClock() { release(); }
    void release()
    {
        if (box_)
            box_->setClock({});
        box_ = nullptr;
    }

private:
    vandrel::PictureBox* box_;
};

// Presses a control the way assistive technology does: its Press action.
inline testing::AssertionResult pressThroughAccessibility(QWidget* control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    if (!accessible || !accessible->actionInterface())
        return testing::AssertionFailure() << control->objectName().toStdString() << " has no accessible actions";
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return testing::AssertionSuccess();
}
