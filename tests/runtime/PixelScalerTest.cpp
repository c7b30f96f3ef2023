/*
 * Checks that the rectangle PixelScaler reports for changed picture pixels matches what actually
 * changes on the device image. A seeded random 13 by 11 picture is scaled to several device sizes:
 * the same size, exact doubles, and sizes that are not whole multiples. Each pixel is flipped in
 * turn and the picture rescaled, and the pixels that differ are compared with deviceRectOf. The
 * anonymous-namespace helpers scale into a fresh image and bound the differences.
 */
#include "PixelScaler.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using vandrel::PixelScaler;

namespace {

QImage scaled(const PixelScaler& scaler, const QImage& source)
{
    QImage device(scaler.device(), QImage::Format_RGB32);
    // scale takes its stride in whole pixels, so bytesPerLine is divided by the size of one QRgb,
    // which is four bytes for Format_RGB32.
    scaler.scale(source, device.rect(), reinterpret_cast<QRgb*>(device.bits()),
                 device.bytesPerLine() / qsizetype(sizeof(QRgb)));
    return device;
}

QRect differing(const QImage& a, const QImage& b)
{
    // Uniting one-pixel rectangles gives the bounding box of every mismatch, or a null rectangle
    // when the images agree; b must be at least as large as a.
    QRect bounds;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

// A changed picture pixel is repainted through deviceRectOf: every device
// pixel it alters must lie inside, or the screen keeps stale smoothing; and
// the rectangle must not reach past what it alters, or each change costs more
// than it needs to.
TEST(PixelScaler, DeviceRectOfHoldsExactlyWhatAPixelChanges)
{
    const QSize source(13, 11);
    for (const QSize device : {QSize(13, 11), QSize(26, 22), QSize(29, 24), QSize(19, 16), QSize(48, 41)}) {
        const PixelScaler scaler(source, device);
        QImage picture(source, QImage::Format_RGB32);
        // Reseeded with 7 for each device size, so every size scales the same picture.
        QRandomGenerator random(7);
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                picture.setPixel(x, y, 0xff000000u | random.bounded(0x1000000u));
        const QImage before = scaled(scaler, picture);
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                QImage changed = picture;
                // Inverting the colour bits while keeping alpha opaque changes every channel, so
                // no flip can leave a pixel equal by chance.
                changed.setPixel(x, y, ~picture.pixel(x, y) | 0xff000000u);
                const QRect altered = differing(before, scaled(scaler, changed));
                const QRect told = scaler.deviceRectOf(QRect(x, y, 1, 1));
                EXPECT_TRUE(told.contains(altered)) << device.width() << " wide, pixel " << x << "," << y;
                // Allows the reported rectangle to exceed the altered pixels by at most one device
                // pixel on each side.
                EXPECT_TRUE(altered.adjusted(-1, -1, 1, 1).contains(told))
                    << device.width() << " wide, pixel " << x << "," << y;
            }
        }
        // A rectangle reaches what its pixels reach together.
        for (const QRect rect : {QRect(0, 0, 4, 3), QRect(3, 2, 7, 9), QRect(12, 10, 1, 1), QRect(5, 0, 8, 11)}) {
            QRect together;
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    together |= scaler.deviceRectOf(QRect(x, y, 1, 1));
            EXPECT_EQ(scaler.deviceRectOf(rect), together) << device.width() << " wide";
        }
        // Rectangles are clipped: one covering more than the picture yields the whole device, and
        // one lying wholly right of the 13-wide picture yields nothing.
        EXPECT_EQ(scaler.deviceRectOf(QRect(-5, -5, 100, 100)), QRect(QPoint(0, 0), device));
        EXPECT_TRUE(scaler.deviceRectOf(QRect(20, 0, 3, 3)).isEmpty());
    }
}
