// The picture box on a real X server. There the window system may move a
// scrolled window's pixels in its own copy of the window only, leaving the
// program's backing store as it was: what the screen shows is read back from
// the server, not from the store (which the offscreen tests read).
#include "NoisePictures.h"
#include "PictureBox.h"
#include "ScreenShows.h"
#include "Stage.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <vector>

using vandrel::PictureBox;
using vandrel::Stage;

namespace {

// What the X server shows of a widget, in device pixels.
QImage onServer(const QWidget* widget)
{
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    return widget->screen()
        ->grabWindow(widget->window()->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

// A box shown alone in its window at a scale; waits for its paints by count.
struct BoxOnServer {
    Stage stage;
    PictureBox* box = new PictureBox(&stage);
    int paints = 0;

    BoxOnServer(double scale, const QImage& picture) : stage(picture.size())
    {
        box->setImage(picture);
        stage.place(box, QRect(QPoint(0, 0), picture.size()));
        stage.setScale(scale);
        QObject::connect(box, &PictureBox::painted, box, [this] { ++paints; });
        stage.show();
    }

    // Marks the change, lets the box paint it, and says whether it did.
    bool paintAfter(const std::function<void()>& change)
    {
        const int before = paints;
        change();
        return QTest::qWaitFor([&] { return paints > before; }, 5000);
    }

    int wrongPixels() const
    {
        const QImage shown = onServer(box);
        return differingPixels(shown, pictureScaledTo(box->image(), shown.size()));
    }
};

} // namespace

// A scroll moves the pixels on screen; a later paint of scattered changes,
// merged into a few rectangles, flushes pixels it did not scale again. Where
// the scroll moved them, the store's image may still hold the pixels from
// before the move, so those must be scaled again: the screen must show the
// picture everywhere, with no piece of the old one left standing.
class PictureBoxOnX11 : public testing::TestWithParam<double> {};

TEST_P(PictureBoxOnX11, ChangesAfterAScrollNeverBringBackThePixelsFromBeforeIt)
{
    const double scale = GetParam();
    BoxOnServer shown(scale, noisePicture(QSize(96, 64), 51));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.stage));
    // The window's first paint, so that no paint below is that one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.paints > 0; }, 5000));
    PictureBox* box = shown.box;
    // A first paint of the box's own, after which it knows what lies over it.
    ASSERT_TRUE(shown.paintAfter([&] {
        QPainter(&box->picture()).fillRect(QRect(90, 2, 2, 2), Qt::blue);
        box->markChanged(QRect(90, 2, 2, 2));
    }));
    // Two rows make whole device pixels at every scale here: the screen moves.
    ASSERT_TRUE(shown.paintAfter([&] {
        scrollPicture(box, 2, 52);
        box->scrolled(2);
    }));
    EXPECT_EQ(shown.wrongPixels(), 0) << "after the scroll";
    QRandomGenerator random(53);
    ASSERT_TRUE(shown.paintAfter([&] {
        std::vector<QRect> places;
        QPainter painter(&box->picture());
        for (int i = 0; i < 80; ++i) {
            places.emplace_back(random.bounded(94), 4 + random.bounded(58), 2, 2);
            painter.fillRect(places.back(), QColor::fromRgb(random.generate()));
        }
        painter.end();
        box->markChanged(std::span<const QRect>(places));
    }));
    EXPECT_EQ(shown.wrongPixels(), 0) << "after the changes";
}

// 4: a scroll of noise changes too many pixels to be marked: it moves the screen too.
INSTANTIATE_TEST_SUITE_P(Scales, PictureBoxOnX11, testing::Values(1.0, 2.0, 1.5, 4.0));
