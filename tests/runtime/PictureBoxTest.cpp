#include "FrameLoop.h"
#include "NoisePictures.h"
#include "OnScreen.h"
#include "PictureBox.h"
#include "Stage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using vandrel::PictureBox;
using vandrel::Stage;

namespace {

// A stage the picture's size with one picture box on it, shown, at the given scale.
struct ShownBox {
    Stage stage;
    PictureBox* box = new PictureBox(&stage);
    QList<QRegion> paints;

    explicit ShownBox(double scale, QImage picture) : stage(picture.size())
    {
        box->setImage(picture);
        stage.place(box, QRect(QPoint(0, 0), picture.size()));
        stage.setScale(scale);
        stage.show();
        QObject::connect(box, &PictureBox::painted, box, [] {});
        box->installEventFilter(&recorder);
        recorder.paints = &paints;
        settle();
    }

    // An opaque widget over the box, shown there, the box settled under it.
    QWidget* addCover(const QRect& place)
    {
        auto* cover = new QWidget(&stage);
        cover->setAutoFillBackground(true);
        stage.place(cover, place);
        cover->show();
        settle();
        return cover;
    }

    // A first paint of the box's own, of a change at place: until one, the
    // box knows nothing of what lies over it, and keeps no pixels.
    void paintOwnFirst(const QRect& place)
    {
        QPainter(&box->picture()).fillRect(place, Qt::blue);
        box->markChanged(place);
        settle();
    }

    // Writes a colour straight into the window's backing store at a device
    // pixel of the box; false when the window has no raster store.
    bool markStore(QPoint devicePixel, QRgb colour)
    {
        auto* store = dynamic_cast<QImage*>(box->window()->backingStore()->paintDevice());
        if (!store)
            return false;
        store->setPixel(box->mapTo(box->window(), QPoint(0, 0)) + devicePixel, colour);
        return true;
    }

    // All the paints recorded since paints was last cleared, as one region.
    QRegion painted() const
    {
        QRegion all;
        for (const QRegion& region : paints)
            all += region;
        return all;
    }

    void settle()
    {
        QEventLoop loop;
        QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(box->refreshInterval()) * 3, &loop,
                           &QEventLoop::quit);
        loop.exec();
    }

    struct PaintRecorder : QObject {
        QList<QRegion>* paints = nullptr;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                paints->append(static_cast<QPaintEvent*>(event)->region());
            return false;
        }
    } recorder;
};

// The box as it shows on screen, in device pixels: what its paints left in
// the window, not a fresh paint of the whole box.
QImage shown(PictureBox* box)
{
    QImage screen = onScreen(box);
    EXPECT_FALSE(screen.isNull()) << "no raster backing store to read";
    return screen;
}

// Lets a game, already started, step until it has made 120 steps changing
// the picture; then ends the changes and checks that the paints were paced:
// fewer than the steps, yet some, and no more than one per refresh. The steps
// are counted, not timed: a loaded machine only takes longer.
void expectPacedPaints(const PictureBox* box, const int& steps, const int& paints,
                       const std::function<void()>& stopChanging)
{
    const auto start = std::chrono::steady_clock::now();
    QElapsedTimer limit;
    limit.start();
    while (steps < 120 && limit.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    stopChanging();
    ASSERT_GE(steps, 120) << "the loop stopped stepping";
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double interval = double(box->refreshInterval().count()) / 1000.0;
    EXPECT_GT(steps, paints);
    EXPECT_GE(paints, 2);
    EXPECT_LE(paints, int(ms / interval) + 2);
}

// A clock the test moves by hand, and the refresh interval it paces with.
constexpr std::chrono::milliseconds kRefresh(16);
struct ManualClock {
    std::chrono::steady_clock::time_point at = std::chrono::steady_clock::now();
    void attach(PictureBox* box) { box->setClock([this] { return at; }, kRefresh); }
};

// Steps a game by hand, 2 ms of the manual clock each, letting the event loop
// run after each; records the clock's time at every paint.
std::vector<std::chrono::steady_clock::time_point> stepByHand(PictureBox* box, ManualClock& clock, int steps,
                                                              const std::function<void(int)>& step)
{
    std::vector<std::chrono::steady_clock::time_point> paints;
    const QMetaObject::Connection counting =
        QObject::connect(box, &PictureBox::painted, box, [&] { paints.push_back(clock.at); });
    for (int n = 0; n < steps; ++n) {
        clock.at += std::chrono::milliseconds(2);
        step(n);
        QCoreApplication::processEvents();
    }
    QObject::disconnect(counting);
    return paints;
}

// Paints were a refresh apart at least, and none came later than the first
// step after its refresh was over.
void expectOnePaintPerRefresh(const std::vector<std::chrono::steady_clock::time_point>& paints, int steps)
{
    ASSERT_FALSE(paints.empty());
    for (std::size_t i = 1; i < paints.size(); ++i) {
        EXPECT_GE(paints[i] - paints[i - 1], kRefresh) << "paint " << i;
        EXPECT_LE(paints[i] - paints[i - 1], kRefresh + std::chrono::milliseconds(2)) << "paint " << i;
    }
    EXPECT_GE(int(paints.size()), steps * 2 / int(kRefresh.count()));
}

} // namespace

TEST(PictureBox, MapsWidgetPointsToImagePixels)
{
    Stage stage(QSize(640, 480));
    auto* box = new PictureBox(&stage);
    box->setImage(QImage(480, 480, QImage::Format_RGB32));
    stage.place(box, QRect(0, 0, 480, 480));
    stage.setScale(2.0);
    EXPECT_EQ(box->toImage(QPointF(959.5, 3.9)), QPoint(479, 1));
}

// Drawing a sequence of changes piece by piece must leave on screen exactly
// what drawing the final picture whole shows, at whole and fractional scales.
class PictureBoxChanges : public testing::TestWithParam<double> {};

TEST_P(PictureBoxChanges, PiecewiseRepaintsShowWhatAWholeRepaintShows)
{
    const double scale = GetParam();
    ShownBox piecewise(scale, noisePicture(QSize(64, 48), 1));
    for (int step = 0; step < 6; ++step) {
        const QRect changed(step * 9 % 50, step * 7 % 36, 12, 10);
        QImage patch = noisePicture(changed.size(), 100 + quint32(step));
        QPainter(&piecewise.box->picture()).drawImage(changed.topLeft(), patch);
        piecewise.box->markChanged(changed);
        piecewise.settle();
    }
    ShownBox whole(scale, piecewise.box->image().copy());
    EXPECT_EQ(shown(piecewise.box), shown(whole.box));
}

INSTANTIATE_TEST_SUITE_P(Scales, PictureBoxChanges, testing::Values(1.0, 2.0, 2.25, 1.5));

TEST(PictureBox, WholeScalesMakeEveryPictureUnitAnEqualSquare)
{
    const QImage picture = noisePicture(QSize(64, 48), 2);
    ShownBox shownBox(3.0, picture);
    EXPECT_EQ(shown(shownBox.box), picture.scaled(picture.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// At 2.25 a plain nearest-neighbour scaling draws a one-pixel line two or three
// device pixels wide depending on where it lies; the line must keep the same
// weight wherever it is, upright (blended along rows) or lying (across rows).
TEST(PictureBox, FractionalScalesKeepThinLinesEvenWherever)
{
    for (const bool upright : {true, false}) {
        for (int at = 10; at < 20; ++at) {
            QImage picture(64, 48, QImage::Format_RGB32);
            picture.fill(Qt::white);
            QPainter(&picture).fillRect(upright ? QRect(at, 0, 1, 48) : QRect(0, at, 64, 1), Qt::black);
            ShownBox shownBox(2.25, picture);
            const QImage screen = shown(shownBox.box);
            double ink = 0;
            const int across = upright ? screen.width() : screen.height();
            for (int d = 0; d < across; ++d) {
                const QPoint pixel = upright ? QPoint(d, screen.height() / 2) : QPoint(screen.width() / 2, d);
                ink += 1.0 - qRed(screen.pixel(pixel)) / 255.0;
            }
            EXPECT_NEAR(ink, 2.25, 0.15) << (upright ? "upright" : "lying") << " line at " << at;
        }
    }
}

// The box scales straight into the pixels of a 32-bit target and draws piece
// by piece on anything else; both must show the same, only where asked, at
// the place asked.
TEST(PictureBox, PaintsTheSamePixelsOnEveryKindOfTarget)
{
    ShownBox shownBox(2.25, noisePicture(QSize(64, 48), 4));
    const QImage reference = shown(shownBox.box);
    const QRect asked(37, 11, 50, 29); // of the box, in its own pixels
    const QPoint at(5, 3);
    for (const QImage::Format format :
         {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32, QImage::Format_RGB888}) {
        QImage target(reference.size() + QSize(10, 10), format);
        target.fill(Qt::green);
        shownBox.box->render(&target, at + asked.topLeft(), QRegion(asked));
        const QImage result = target.convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(result.copy(QRect(at + asked.topLeft(), asked.size())), reference.copy(asked)) << format;
        QImage outside = result;
        QPainter(&outside).fillRect(QRect(at + asked.topLeft(), asked.size()), Qt::green);
        QImage allGreen(outside.size(), QImage::Format_RGB32);
        allGreen.fill(Qt::green);
        EXPECT_EQ(outside, allGreen) << format;
    }
}

TEST(PictureBox, RepaintsOnlyAroundTheChangedRectangle)
{
    ShownBox shownBox(2.0, noisePicture(QSize(64, 48), 3));
    shownBox.paints.clear();
    QPainter(&shownBox.box->picture()).fillRect(QRect(16, 8, 16, 16), Qt::red);
    shownBox.box->markChanged(QRect(16, 8, 16, 16));
    shownBox.settle();
    ASSERT_FALSE(shownBox.paints.isEmpty());
    const QRegion painted = shownBox.painted();
    // The changed pixels, scaled, and nothing beyond the 16-pixel tiles they touch.
    EXPECT_TRUE(painted.contains(QRect(32, 16, 32, 32)));
    EXPECT_EQ(painted.subtracted(QRegion(32, 0, 32, 64)), QRegion());
}

// However often a game changes the picture, the box paints at most once per
// refresh of its screen, and what it paints last is the newest picture.
TEST(PictureBox, PaintsAtMostOncePerRefreshAndShowsTheNewestState)
{
    ShownBox shownBox(1.0, noisePicture(QSize(64, 48), 4));
    ManualClock clock;
    clock.attach(shownBox.box);
    const auto paints = stepByHand(shownBox.box, clock, 150, [&](int step) {
        QPainter(&shownBox.box->picture()).fillRect(QRect(step % 60, 0, 4, 4), QColor::fromRgb(quint32(step * 977)));
        shownBox.box->markChanged(QRect(step % 60, 0, 4, 4));
    });
    expectOnePaintPerRefresh(paints, 150);
    clock.at += kRefresh;
    shownBox.settle();
    ShownBox reference(1.0, shownBox.box->image().copy());
    EXPECT_EQ(shown(shownBox.box), shown(reference.box));
}

// A box that yields to a game's frame loop still paints at most once per
// refresh while the steps change the picture, and when the steps stop
// changing it (the loop running on, as a game whose pieces stand still),
// the last change is painted all the same instead of waiting for ever.
TEST(PictureBox, YieldingToAFrameLoopStillPacesAndNeverStarvesTheLastChange)
{
    ShownBox shownBox(2.0, noisePicture(QSize(64, 48), 5));
    vandrel::FrameLoop loop;
    shownBox.box->yieldTo(&loop);
    int paints = 0;
    QObject::connect(shownBox.box, &PictureBox::painted, shownBox.box, [&] { ++paints; });
    int steps = 0;
    bool changing = true;
    loop.start(2, 4, [&](int) {
        if (!changing)
            return;
        QPainter(&shownBox.box->picture()).fillRect(QRect(steps % 60, 8, 4, 4), QColor::fromRgb(quint32(steps * 977)));
        shownBox.box->markChanged(QRect(steps % 60, 8, 4, 4));
        ++steps;
    });
    expectPacedPaints(shownBox.box, steps, paints, [&] { changing = false; });

    // One more change between steps, then steps that change nothing.
    QPainter(&shownBox.box->picture()).fillRect(QRect(30, 30, 6, 6), Qt::red);
    shownBox.box->markChanged(QRect(30, 30, 6, 6));
    shownBox.settle();
    EXPECT_TRUE(loop.isRunning());
    ShownBox reference(2.0, shownBox.box->image().copy());
    EXPECT_EQ(shown(shownBox.box), shown(reference.box));
    loop.stop();
}

// A game that hands the drawing to the box steps many times per refresh: the
// box draws once per paint, not per step, yet the screen ends on the newest
// state; drawNow() draws at once a state the next step would change.
TEST(PictureBox, ADrawerRunsOncePerPaintAndTheScreenShowsTheNewestState)
{
    ShownBox shownBox(2.25, noisePicture(QSize(64, 48), 6));
    PictureBox* box = shownBox.box;
    int state = 0;
    int drawn = -1;
    int draws = 0;
    // The state is a square whose place and colour follow the step count.
    const auto square = [](int step) { return QRect(step % 56, (step / 56) % 40, 8, 8); };
    box->setDrawer([&](QImage& picture) {
        ++draws;
        std::vector<QRect> changed;
        if (drawn == state)
            return changed;
        QPainter painter(&picture);
        if (drawn >= 0) {
            painter.fillRect(square(drawn), Qt::white);
            changed.push_back(square(drawn));
        }
        painter.fillRect(square(state), QColor::fromRgb(0xff000000u | quint32(state * 7919)));
        changed.push_back(square(state));
        drawn = state;
        return changed;
    });
    ManualClock clock;
    clock.attach(box);
    const auto paints = stepByHand(box, clock, 150, [&](int) {
        ++state;
        box->markOutdated();
    });
    expectOnePaintPerRefresh(paints, 150);
    EXPECT_LE(draws, int(paints.size()) + 1);
    clock.at += kRefresh;
    shownBox.settle();
    EXPECT_EQ(drawn, state);
    ShownBox reference(2.25, box->image().copy());
    EXPECT_EQ(shown(box), shown(reference.box));

    // Two steps at once after a quiet while: the first asks for a paint at
    // once, the second comes before that paint and must be in it.
    clock.at += kRefresh;
    ++state;
    box->markOutdated();
    ++state;
    box->markOutdated();
    clock.at += kRefresh;
    shownBox.settle();
    EXPECT_EQ(drawn, state);
    EXPECT_EQ(shown(box), shown(ShownBox(2.25, box->image().copy()).box));

    // drawNow() leaves the state drawn before the next step moves on.
    ++state;
    box->drawNow();
    EXPECT_EQ(drawn, state);
    clock.at += kRefresh;
    shownBox.settle();
    EXPECT_EQ(shown(box), shown(ShownBox(2.25, box->image().copy()).box));
}

// Changes made while a paint is already on its way join that paint, whatever
// their order and overlaps; every one of them must reach the screen.
TEST(PictureBox, ChangesJoiningAPendingPaintAllReachTheScreen)
{
    for (const double scale : {1.0, 2.0}) {
        ShownBox shownBox(scale, noisePicture(QSize(64, 48), 8));
        PictureBox* box = shownBox.box;
        // After a quiet while the first change asks for a paint at once.
        QPainter(&box->picture()).fillRect(QRect(50, 2, 6, 6), Qt::blue);
        box->markChanged(QRect(50, 2, 6, 6));
        // Before that paint: places out of order, overlapping, one inside another.
        const QRect places[] = {QRect(40, 30, 10, 10), QRect(5, 5, 20, 20), QRect(10, 10, 20, 20),
                                QRect(12, 12, 3, 3), QRect(0, 40, 64, 4)};
        QPainter painter(&box->picture());
        for (int i = 0; i < int(std::size(places)); ++i)
            painter.fillRect(places[i], QColor::fromRgb(0xff000000u | quint32((i + 1) * 0x3a5f17)));
        painter.end();
        box->markChanged(std::span<const QRect>(places));
        shownBox.settle();
        EXPECT_EQ(shown(box), shown(ShownBox(scale, box->image().copy()).box)) << scale;
    }
}

// A loop stepping faster than the screen refreshes carries the paints: each
// comes at the end of a step, before the event loop runs anything else, so no
// paint needs a wake-up of its own or can hold up a step. However the loop
// stops, from inside a step or from outside while a paint waits for the next
// step, the last change reaches the screen.
TEST(PictureBox, AFastLoopCarriesThePaintsAndStoppingItNeverDropsTheLastChange)
{
    for (const bool stopInsideAStep : {true, false}) {
        ShownBox shownBox(1.5, noisePicture(QSize(64, 48), 9));
        PictureBox* box = shownBox.box;
        vandrel::FrameLoop loop;
        box->yieldTo(&loop);
        // Set in each step and cleared by the event loop's next pass.
        bool stepJustEnded = false;
        int paints = 0;
        int paintsBetweenSteps = 0;
        QObject::connect(box, &PictureBox::painted, box, [&] {
            ++paints;
            paintsBetweenSteps += stepJustEnded ? 0 : 1;
        });
        int steps = 0;
        bool changing = true;
        const auto change = [&](const QRect& place, QColor colour) {
            QPainter(&box->picture()).fillRect(place, colour);
            box->markChanged(place);
        };
        loop.start(3, 1, [&](int) {
            stepJustEnded = true;
            QMetaObject::invokeMethod(box, [&] { stepJustEnded = false; }, Qt::QueuedConnection);
            if (!changing)
                return;
            change(QRect(steps % 60, 20, 4, 4), QColor::fromRgb(quint32(steps * 977)));
            ++steps;
        });
        expectPacedPaints(box, steps, paints, [&] { changing = false; });
        EXPECT_EQ(paintsBetweenSteps, 0);

        if (stopInsideAStep) {
            // The way a game ends: its last step changes the picture, then stops the loop.
            loop.start(3, 1, [&](int) {
                change(QRect(20, 30, 8, 8), Qt::red);
                loop.stop();
            });
        } else {
            // Steps that change nothing, a change between two of them, and a
            // stop before the step that would have carried its paint.
            shownBox.settle();
            change(QRect(20, 30, 8, 8), Qt::green);
            loop.stop();
        }
        shownBox.settle();
        EXPECT_FALSE(loop.isRunning());
        EXPECT_EQ(shown(box), shown(ShownBox(1.5, box->image().copy()).box)) << stopInsideAStep;
    }
}

// A box that stops yielding to a loop while a paint waits for that loop's next
// step must still paint: the loop's steps no longer reach it.
TEST(PictureBox, LeavingALoopWhileAPaintWaitsForItsStepStillPaints)
{
    ShownBox shownBox(2.0, noisePicture(QSize(64, 48), 10));
    PictureBox* box = shownBox.box;
    vandrel::FrameLoop loop;
    box->yieldTo(&loop);
    loop.start(3, 1, [](int) {});
    shownBox.settle();
    QPainter(&box->picture()).fillRect(QRect(10, 10, 8, 8), Qt::magenta);
    box->markChanged(QRect(10, 10, 8, 8));
    box->yieldTo(nullptr);
    shownBox.settle();
    EXPECT_TRUE(loop.isRunning());
    EXPECT_EQ(shown(box), shown(ShownBox(2.0, box->image().copy()).box));
    loop.stop();
}

// A paint of one part of the box (an expose, a control hidden or shown over
// it) must not drop a change waiting for the next refresh elsewhere in it:
// every stale place reaches the screen, at whole and fractional scales.
TEST(PictureBox, APartialPaintNeverDropsAChangeWaitingElsewhere)
{
    for (const double scale : {1.0, 2.0, 1.5}) {
        ShownBox shownBox(scale, noisePicture(QSize(64, 48), 11));
        PictureBox* box = shownBox.box;
        // The clock stands still until the end: the second change waits for the next refresh.
        ManualClock clock;
        clock.attach(box);
        QWidget* cover = shownBox.addCover(QRect(4, 4, 20, 10));

        box->picture() = noisePicture(QSize(64, 48), 12);
        box->markAllChanged();
        QCoreApplication::processEvents(); // the first change paints at once
        box->picture() = noisePicture(QSize(64, 48), 13);
        box->markAllChanged();
        // Only the part the cover leaves is painted before the waiting change.
        cover->hide();
        QCoreApplication::processEvents();
        clock.at += kRefresh;
        shownBox.settle();
        EXPECT_EQ(shown(box), shown(ShownBox(scale, box->image().copy()).box)) << scale;
    }
}

// A change partly under an opaque control: Qt leaves the part under it out of
// every paint event, so the box must not wait for that part to be painted, or
// it repaints the rest at every refresh for ever though nothing changes. When
// the control goes, what it hid is shown all the same.
TEST(PictureBox, AChangePartlyUnderAnOpaqueControlIsPaintedOnceNotAtEveryRefresh)
{
    for (const double scale : {1.0, 2.0, 1.5}) {
        ShownBox shownBox(scale, noisePicture(QSize(64, 48), 21));
        PictureBox* box = shownBox.box;
        ManualClock clock;
        clock.attach(box);
        QWidget* cover = shownBox.addCover(QRect(5, 7, 37, 23)); // its edges cut through tiles

        int paints = 0;
        QObject::connect(box, &PictureBox::painted, box, [&] { ++paints; });
        box->picture() = noisePicture(QSize(64, 48), 22);
        box->markAllChanged();
        for (int refresh = 0; refresh < 6; ++refresh) {
            clock.at += kRefresh;
            shownBox.settle();
        }
        EXPECT_EQ(paints, 1) << scale;

        // A paint of another part, asked for meanwhile, leaves a change away
        // from the cover waiting for its own paint.
        const QRect away(48, 34, 10, 8);
        QPainter(&box->picture()).fillRect(away, Qt::magenta);
        box->markChanged(away);
        box->repaint(QRect(2, 40, 4, 4));
        clock.at += kRefresh;
        shownBox.settle();

        cover->hide();
        clock.at += kRefresh;
        shownBox.settle();
        EXPECT_EQ(shown(box), shown(ShownBox(scale, box->image().copy()).box)) << scale;
    }
}

namespace {

qint64 areaOf(const QRegion& region)
{
    qint64 area = 0;
    for (const QRect& rect : region)
        area += qint64(rect.width()) * rect.height();
    return area;
}

} // namespace

// Moving the picture slides it over the box's buffer, and now and then
// copies it back to the buffer's far end: through moves of every length both
// ways its rows keep their pixels, and a copy of the picture taken on the way
// keeps its own, while the box draws on and after the box is gone.
TEST(PictureBox, AMovedPictureKeepsItsRowsAndACopyOfItNeverChanges)
{
    const QSize size(24, 40); // room for 16 rows of sliding between two copies
    auto box = std::make_unique<PictureBox>();
    QImage expected = noisePicture(size, 1);
    box->setImage(expected);
    std::vector<int> moves{0, 1, 3, 5, 16, 2, -4, 0, -20, 7, 39, 40, -40, -1, -15, -16, 25};
    moves.insert(moves.end(), 30, 2); // past the buffer's end again and again
    std::vector<std::pair<QImage, QImage>> copies; // a copy, and its pixels when taken
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const int rows = moves[i];
        box->movePicture(rows);
        QImage next(size, QImage::Format_RGB32);
        const QRect in = rows > 0 ? QRect(0, 0, size.width(), rows) : QRect(0, size.height() + rows, size.width(), -rows);
        const QImage fresh = noisePicture(in.size(), 100 + quint32(i));
        QPainter painter(&next);
        painter.drawImage(0, rows, expected);
        painter.drawImage(in.topLeft(), fresh);
        painter.end();
        const QRect kept = rows > 0 ? QRect(0, rows, size.width(), size.height() - rows)
                                    : QRect(0, 0, size.width(), size.height() + rows);
        if (!kept.isEmpty()) {
            ASSERT_EQ(box->image().copy(kept), next.copy(kept)) << "move " << i << " by " << rows;
        }
        // The rows that came in are drawn the way a game draws them.
        QPainter(&box->picture()).drawImage(in.topLeft(), fresh);
        expected = next;
        ASSERT_EQ(box->image(), expected) << "move " << i;
        if (i % 4 == 0)
            copies.emplace_back(box->image(), expected.copy());
    }
    box.reset();
    for (std::size_t c = 0; c < copies.size(); ++c)
        EXPECT_EQ(copies[c].first, copies[c].second) << "copy " << c;
}

// A scrolled picture moves the pixels on screen instead of scaling them
// again, wherever the move is exact: always at a whole scale, at a fractional
// one when the rows make whole device pixels. Scrolls of every length, two
// before one paint, changes marked before and after a scroll (those marked
// after it drawn before or after it, as a drawer does or a window may), and a
// widget lying over the box's top must all leave on screen what scaling the
// final picture shows.
class PictureBoxScrolls : public testing::TestWithParam<double> {};

TEST_P(PictureBoxScrolls, TheScreenMovesWithThePictureAndShowsWhatAWholeRepaintShows)
{
    const double scale = GetParam();
    ShownBox shownBox(scale, noisePicture(QSize(256, 192), 20));
    PictureBox* box = shownBox.box;
    QWidget* cover = shownBox.addCover(QRect(0, 0, 120, 5));
    shownBox.paints.clear();
    const int scrolls[] = {2, 1, 4, 2, 3, 2, 6, 2};
    for (int i = 0; i < int(std::size(scrolls)); ++i) {
        const QRect before(40 + i * 20, 80, 6, 6);
        QPainter(&box->picture()).fillRect(before, QColor::fromRgb(quint32(i * 0x2f1e3d)));
        box->markChanged(before);
        const QRect after(160 - i * 12, 120, 5, 7);
        const auto drawAfter = [&] { QPainter(&box->picture()).fillRect(after, QColor::fromRgb(quint32(i * 0x5a3c1b))); };
        // Drawn with the moved picture, before the box is told, where one scroll comes.
        const bool drawnFirst = i % 2 == 0 && i % 3 != 1;
        scrollPicture(box, scrolls[i], 30 + quint32(i));
        if (drawnFirst)
            drawAfter();
        box->scrolled(scrolls[i]);
        if (i % 3 == 1) { // a second scroll joins the first before the paint
            scrollPicture(box, 2, 60 + quint32(i));
            box->scrolled(2);
        }
        if (!drawnFirst)
            drawAfter();
        box->markChanged(after);
        shownBox.settle();
    }
    cover->hide();
    shownBox.settle();
    EXPECT_EQ(shown(box), shown(ShownBox(scale, box->image().copy()).box));
    // At a whole scale every paint but the last (the cover's place) scaled
    // far less than the box: the moved pixels stayed.
    if (scale == std::floor(scale)) {
        const qint64 whole = qint64(box->width()) * box->height();
        ASSERT_GE(shownBox.paints.size(), qsizetype(std::size(scrolls)));
        for (qsizetype i = 0; i + 1 < shownBox.paints.size(); ++i)
            EXPECT_LT(areaOf(shownBox.paints[i]), whole / 2) << "paint " << i;
    }
}

// 3: a scroll of noise changes every pixel; even where a scroll of few
// changed pixels is marked instead, this one moves the screen.
INSTANTIATE_TEST_SUITE_P(Scales, PictureBoxScrolls, testing::Values(1.0, 2.0, 1.5, 2.25, 3.0));

namespace {

// A road of even colours, taller than the view: flat ground, a band, and a
// few small marks; a view of it `offset` rows up from its bottom.
QImage roadWorld(QSize view, int extra)
{
    QImage world(view.width(), view.height() + extra, QImage::Format_RGB32);
    world.fill(QColor(60, 130, 60));
    QPainter painter(&world);
    painter.fillRect(QRect(20, 0, 24, world.height()), QColor(150, 200, 230));
    QRandomGenerator random(5);
    for (int y = 0; y < world.height(); y += 9)
        painter.fillRect(QRect(int(random.bounded(view.width() - 6)), y, 5, 3), QColor::fromRgb(random.generate()));
    return world;
}

void drawRoadView(QImage& picture, const QImage& world, int offset)
{
    QPainter(&picture).drawImage(0, 0, world, 0, world.height() - picture.height() - offset, picture.width(),
                                 picture.height());
}

} // namespace

// From three device pixels a picture pixel up, a scroll of a picture of even
// colours is shown by scaling the few pixels it changed, the screen's pixels
// left where they are: no paint, not even the first scroll's, takes in the
// whole rows a move brings in at the top. A car marked where it was and where
// it is, also moved between two scrolls, and a second scroll joining the
// first before a paint, must leave on screen what scaling the final picture shows.
class PictureBoxMarkedScrolls : public testing::TestWithParam<double> {};

TEST_P(PictureBoxMarkedScrolls, OnlyThePixelsAScrollChangedAreScaled)
{
    const double scale = GetParam();
    const QSize view(64, 48);
    const QImage world = roadWorld(view, 200);
    QImage first(view, QImage::Format_RGB32);
    drawRoadView(first, world, 0);
    ShownBox shownBox(scale, first);
    PictureBox* box = shownBox.box;
    int offset = 0;
    QRect car(30, 40, 4, 4);
    const auto drive = [&](int rows, int carX) {
        offset += rows;
        drawRoadView(box->picture(), world, offset);
        const QRect was = car;
        car.moveLeft(carX);
        QPainter(&box->picture()).fillRect(car, Qt::red);
        if (rows != 0)
            box->scrolled(rows);
        box->markChanged(QRegion(was) + car);
    };
    shownBox.paints.clear();
    const int scrolls[] = {1, 2, 1, 3, 0, 2, 4, 1, 2};
    for (int i = 0; i < int(std::size(scrolls)); ++i) {
        drive(scrolls[i], scrolls[i] == 0 ? 40 : 30);
        if (i == 6)
            drive(2, 30);
        shownBox.settle();
    }
    EXPECT_EQ(shown(box), shown(ShownBox(scale, box->image().copy()).box)) << scale;
    ASSERT_FALSE(shownBox.paints.isEmpty());
    const QRegion topRow(0, 0, box->width(), 1);
    for (qsizetype i = 0; i < shownBox.paints.size(); ++i)
        EXPECT_FALSE((topRow - shownBox.paints[i]).isEmpty()) << "paint " << i << " at " << scale;
}

INSTANTIATE_TEST_SUITE_P(Scales, PictureBoxMarkedScrolls, testing::Values(3.0, 4.0, 3.5));

// A scroll marked by its differences scales only the pixels that differ, not
// the whole of the blocks it compares: a thin line moving down one row
// changes one pixel at each end. A mark written into the window's backing
// store beside the line's old top, inside its tile, stays there; the pixel
// that changed shows the ground.
TEST(PictureBox, AScrollMarkedByItsDifferencesScalesOnlyThePixelsThatDiffer)
{
    const QRgb mark = qRgb(255, 0, 255);
    const QColor ground(60, 130, 60);
    for (const int scale : {3, 4}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(ground);
        const auto drawLine = [](QImage& on, int top) { QPainter(&on).fillRect(QRect(13, top, 1, 20), Qt::white); };
        drawLine(picture, 6);
        ShownBox shownBox(scale, picture);
        PictureBox* box = shownBox.box;
        shownBox.paintOwnFirst(QRect(56, 40, 2, 2));
        // The line's old top, and the first device pixel of its 16-pixel
        // tile, which shows a picture pixel that differs in nothing.
        const QPoint oldTop(13, 6);
        const QPoint markAt(oldTop.x() * scale / 16 * 16, oldTop.y() * scale / 16 * 16);
        ASSERT_NE(QPoint(markAt.x() / scale, markAt.y() / scale), oldTop);
        ASSERT_TRUE(shownBox.markStore(markAt, mark)) << "no raster backing store to write to";

        shownBox.paints.clear();
        QImage& moved = box->picture();
        moved.fill(ground);
        drawLine(moved, 7);
        QPainter(&moved).fillRect(QRect(56, 40, 2, 2), Qt::blue);
        box->scrolled(1);
        shownBox.settle();
        ASSERT_TRUE(shownBox.painted().contains(markAt)) << "the paint did not reach the mark's tile";
        const QImage after = shown(box);
        EXPECT_EQ(after.pixel(markAt), mark);
        EXPECT_EQ(after.pixel(oldTop * scale), ground.rgb());
        EXPECT_EQ(after.pixel(QPoint(13, 26) * scale), qRgb(255, 255, 255));
    }
}

// From kMarkScrollsFromScale up, a change is cut down to the pixels that
// differ from what the screen shows: a bar moving down one row changes its old
// top row and its new bottom row, not the rows between. A mark written into
// the window's backing store on the bar's second row, in the tile of its old
// top, stays there; both rows that changed show the new picture. Below that
// scale the place is scaled whole, and the mark is painted over.
TEST(PictureBox, AtLargeScalesAChangeScalesOnlyThePixelsThatDiffer)
{
    const QRgb mark = qRgb(255, 0, 255);
    const QColor ground(60, 130, 60);
    const auto drawBar = [](QImage& on, int top) { QPainter(&on).fillRect(QRect(13, top, 4, 20), Qt::white); };
    struct Case {
        int scale;
        bool cut;
    };
    for (const Case c : {Case{3, true}, Case{4, true}, Case{2, false}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale);
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(ground);
        drawBar(picture, 6);
        ShownBox shownBox(c.scale, picture);
        PictureBox* box = shownBox.box;
        shownBox.paintOwnFirst(QRect(56, 40, 2, 2));
        const QPoint markAt = QPoint(14, 7) * c.scale;
        ASSERT_EQ(markAt.y() / 16, 6 * c.scale / 16) << "the mark lies in the tile of the bar's old top";
        ASSERT_TRUE(shownBox.markStore(markAt, mark)) << "no raster backing store to write to";

        shownBox.paints.clear();
        QImage& moved = box->picture();
        moved.fill(ground);
        QPainter(&moved).fillRect(QRect(56, 40, 2, 2), Qt::blue);
        drawBar(moved, 7);
        box->markChanged(QRect(13, 6, 4, 21));
        shownBox.settle();
        ASSERT_TRUE(shownBox.painted().contains(markAt)) << "the paint did not reach the mark's tile";
        const QImage after = shown(box);
        EXPECT_EQ(after.pixel(markAt), c.cut ? mark : qRgb(255, 255, 255));
        EXPECT_EQ(after.pixel(QPoint(14, 6) * c.scale), ground.rgb());
        EXPECT_EQ(after.pixel(QPoint(14, 26) * c.scale), qRgb(255, 255, 255));
    }
}

// A paint that would still run when the loop's next step is due is not made
// in that step's wake-up: it waits for a step leaving room, for
// kLongestPutOff refreshes at most. What a paint costs the box learns from
// its clock, which the test moves on inside each paint.
TEST(PictureBox, APaintThatWouldOverrunTheNextStepIsNotMadeInThatStepsWakeUp)
{
    ShownBox shownBox(1.0, noisePicture(QSize(64, 48), 21));
    PictureBox* box = shownBox.box;
    ManualClock clock;
    clock.attach(box);
    struct CostlyPaints : QObject {
        ManualClock* clock = nullptr;
        std::chrono::milliseconds cost{0};
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                clock->at += cost;
            return false;
        }
    } costly;
    costly.clock = &clock;
    box->installEventFilter(&costly);

    vandrel::FrameLoop loop;
    box->yieldTo(&loop);
    bool stepJustEnded = false;
    int paintsInSteps = 0;
    int paintsBetweenSteps = 0;
    QObject::connect(box, &PictureBox::painted, box, [&] { ++(stepJustEnded ? paintsInSteps : paintsBetweenSteps); });
    int steps = 0;
    // 20 ms steps by the loop's clock; 5 ms each by the box's, so that a
    // refresh (16 ms) is over every fourth step and a paint is due.
    loop.start(20, 1, [&](int) {
        stepJustEnded = true;
        QMetaObject::invokeMethod(box, [&] { stepJustEnded = false; }, Qt::QueuedConnection);
        clock.at += std::chrono::milliseconds(5);
        QPainter(&box->picture()).fillRect(QRect(steps % 60, 10, 4, 4), QColor::fromRgb(quint32(steps * 977)));
        box->markChanged(QRect(steps % 60, 10, 4, 4));
        ++steps;
    });
    const auto stepsPass = [&](int count) {
        const int until = steps + count;
        return QTest::qWaitFor([&] { return steps >= until; }, 60000);
    };

    // Cheap paints fit between two steps: they ride on the steps.
    ASSERT_TRUE(stepsPass(12));
    EXPECT_GE(paintsInSteps, 2);
    // One paint of 50 ms: no later one fits before a step 20 ms away.
    costly.cost = std::chrono::milliseconds(50);
    const int cheapPaints = paintsInSteps;
    ASSERT_TRUE(QTest::qWaitFor([&] { return paintsInSteps > cheapPaints; }, 60000));
    const int paintsBefore = paintsInSteps + paintsBetweenSteps;
    // Twelve steps make 60 ms by the box's clock: three refreshes, each
    // with a paint due, none made.
    ASSERT_TRUE(stepsPass(12));
    EXPECT_EQ(paintsInSteps + paintsBetweenSteps, paintsBefore);
    // Past kLongestPutOff refreshes the paint is made all the same.
    ASSERT_TRUE(stepsPass(8));
    EXPECT_GT(paintsInSteps, paintsBefore);
    EXPECT_EQ(paintsBetweenSteps, 0);
    loop.stop();
    box->removeEventFilter(&costly);
    clock.at += kRefresh;
    shownBox.settle();
    EXPECT_EQ(shown(box), shown(ShownBox(1.0, box->image().copy()).box));
}

// Each rectangle of a paint is a request to the display server of its own:
// many scattered changes reach it as a handful of rectangles, yet not as
// one box over everything, and the screen shows all of them.
TEST(PictureBox, ScatteredChangesArePaintedAsAFewRectanglesNotMuchLargerThanThey)
{
    for (const double scale : {1.0, 2.0, 1.5}) {
        ShownBox shownBox(scale, noisePicture(QSize(256, 192), 22));
        shownBox.paints.clear();
        PictureBox* box = shownBox.box;
        QRandomGenerator random(23);
        std::vector<QRect> places;
        QPainter painter(&box->picture());
        for (int i = 0; i < 60; ++i) {
            places.emplace_back(random.bounded(250), random.bounded(186), 4, 4);
            painter.fillRect(places.back(), QColor::fromRgb(random.generate()));
        }
        painter.end();
        box->markChanged(std::span<const QRect>(places));
        // The tiles the changes touch: what a paint of exactly them would cover.
        QRegion tiles;
        for (const QRect& place : places) {
            // One more device pixel around: a fractional scale's smoothing.
            const QRect device = QRect(QPointF(place.left() * scale, place.top() * scale).toPoint(),
                                       QSizeF(place.width() * scale, place.height() * scale).toSize())
                                     .adjusted(-1, -1, 1, 1);
            tiles += QRect(QPoint(device.left() / 16 * 16, device.top() / 16 * 16),
                           QPoint(device.right() / 16 * 16 + 15, device.bottom() / 16 * 16 + 15));
        }
        // All in one paint: the first change after a quiet while paints with the next pass.
        shownBox.settle();
        ASSERT_EQ(shownBox.paints.size(), 1) << scale;
        const QRegion painted = shownBox.paints.front();
        EXPECT_LE(painted.rectCount(), 16) << scale;
        EXPECT_GT(painted.rectCount(), 1) << scale;
        EXPECT_LE(areaOf(painted), 3 * areaOf(tiles)) << scale;
        EXPECT_EQ(shown(box), shown(ShownBox(scale, box->image().copy()).box)) << scale;
    }
}

// Qt leaves out of a paint what an opaque control over the box covers, and in
// its banded form that cut splits every tall change beside the control at the
// control's edges: still no more than a handful of rectangles reach the server.
TEST(PictureBox, AControlOverTallChangesLeavesAPaintAFewRectangles)
{
    for (const double scale : {1.0, 2.0, 1.5}) {
        ShownBox shownBox(scale, noisePicture(QSize(256, 192), 24));
        QWidget* cover = shownBox.addCover(QRect(0, 40, 120, 30)); // over the first four columns, its edges inside tiles
        shownBox.paintOwnFirst(QRect(200, 180, 4, 4));
        shownBox.paints.clear();
        PictureBox* box = shownBox.box;
        std::vector<QRect> columns;
        QPainter painter(&box->picture());
        for (int i = 0; i < 8; ++i) {
            columns.emplace_back(8 + 32 * i, 0, 2, 150);
            painter.fillRect(columns.back(), QColor::fromRgb(quint32(0x204060 * (i + 1))));
        }
        painter.end();
        box->markChanged(std::span<const QRect>(columns));
        shownBox.settle();
        ASSERT_EQ(shownBox.paints.size(), 1) << scale;
        EXPECT_LE(shownBox.paints.front().rectCount(), 16) << scale;
        cover->hide();
        shownBox.settle();
        EXPECT_EQ(shown(box), shown(ShownBox(scale, box->image().copy()).box)) << scale;
    }
}

namespace {

// A shade drawn over the box, half see-through: painted twice over the same
// pixels it darkens them twice.
struct Shade : QWidget {
    explicit Shade(QWidget* parent) : QWidget(parent) {}
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 0, 160, 128)); }
};

Shade* shadeOver(Stage& stage, const QRect& place)
{
    auto* shade = new Shade(&stage);
    stage.place(shade, place);
    shade->show();
    return shade;
}

} // namespace

// A paint the box asks for flushes a few merged rectangles, and the pixels in
// them that did not change are left as the backing store holds them. Where a
// widget lies over the box, or lay there until now, those pixels are not the
// picture's: they are painted afresh, so a hidden panel leaves no trace and
// a shade drawn over the box is not drawn over its own last copy.
TEST(PictureBox, UnchangedPixelsAreKeptOnlyWhereTheBoxAloneDrewThem)
{
    const QSize size(256, 192);
    const QRect coverPlace(120, 88, 24, 16);
    for (const double scale : {1.0, 2.0}) {
        for (const bool hidePanel : {true, false}) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << (hidePanel ? ", a panel hidden" : ", a shade kept"));
            ShownBox shownBox(scale, noisePicture(size, 31));
            PictureBox* box = shownBox.box;
            QWidget* cover = nullptr;
            if (hidePanel) {
                cover = new QWidget(&shownBox.stage);
                cover->setAutoFillBackground(true);
                cover->setPalette(QPalette(Qt::red));
                shownBox.stage.place(cover, coverPlace);
                cover->show();
            } else {
                cover = shadeOver(shownBox.stage, coverPlace);
            }
            shownBox.settle();

            // Many small changes all around the cover and none near it: merged
            // into a few rectangles, they reach over it.
            QRandomGenerator random(32);
            const auto changeAround = [&] {
                std::vector<QRect> places;
                QPainter painter(&box->picture());
                while (places.size() < 300) {
                    const QRect place(random.bounded(size.width() - 4), random.bounded(size.height() - 4), 4, 4);
                    if (place.intersects(coverPlace.adjusted(-2, -2, 2, 2)))
                        continue;
                    places.push_back(place);
                    painter.fillRect(place, QColor::fromRgb(random.generate()));
                }
                painter.end();
                box->markChanged(std::span<const QRect>(places));
            };
            // A first paint of the box's own, with the cover as it was.
            changeAround();
            shownBox.settle();
            changeAround();
            // The box's paint comes first, the cover's own change joining it.
            if (hidePanel)
                cover->hide();
            else
                cover->update();
            shownBox.settle();

            ShownBox reference(scale, box->image().copy());
            if (!hidePanel) {
                shadeOver(reference.stage, coverPlace);
                reference.settle();
            }
            EXPECT_EQ(shown(box), shown(reference.box));
        }
    }
}

// A change scales again only the device pixels it reaches, not the whole of
// the tiles it touches, which its paint flushes. A mark written into the
// window's backing store inside such a tile, beside the change, stays there;
// a later change reaching the mark's pixel paints it over with the picture.
TEST(PictureBox, AChangeScalesOnlyThePixelsItReachesNotTheWholeOfItsTiles)
{
    const QRgb mark = qRgb(255, 0, 255);
    for (const double scale : {1.0, 2.0, 1.5}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        ShownBox shownBox(scale, noisePicture(QSize(64, 48), 43));
        PictureBox* box = shownBox.box;
        shownBox.paintOwnFirst(QRect(56, 4, 2, 2));
        // The change's first device pixel, and a pixel early in its tile
        // that neither the change nor its smoothing reaches.
        const QRect change(20, 20, 2, 2);
        const QPoint changeAt(int(std::floor(change.left() * scale)), int(std::floor(change.top() * scale)));
        const QPoint markAt(changeAt.x() / 16 * 16 + 1, changeAt.y() / 16 * 16 + 1);
        ASSERT_LT(markAt.x(), changeAt.x() - 1);
        ASSERT_TRUE(shownBox.markStore(markAt, mark)) << "no raster backing store to write to";

        shownBox.paints.clear();
        QPainter(&box->picture()).fillRect(change, Qt::red);
        box->markChanged(change);
        shownBox.settle();
        ASSERT_TRUE(shownBox.painted().contains(markAt)) << "the paint did not reach the mark's tile";
        const QImage after = shown(box);
        EXPECT_EQ(after.pixel(markAt), mark);
        EXPECT_EQ(after.pixel(changeAt + QPoint(1, 1)), qRgb(255, 0, 0));

        const QPoint markPicturePixel(int(markAt.x() / scale), int(markAt.y() / scale));
        QPainter(&box->picture()).fillRect(QRect(markPicturePixel, QSize(1, 1)), Qt::green);
        box->markChanged(QRect(markPicturePixel, QSize(1, 1)));
        shownBox.settle();
        EXPECT_EQ(shown(box), shown(ShownBox(scale, box->image().copy()).box));
    }
}

// The box watches the widgets over it, its own children among them; when it
// goes, they go after its members, and their last signals must find nothing
// of it listening.
TEST(PictureBox, ABoxWithChildrenGoesCleanlyAfterItsOwnPaints)
{
    ShownBox shownBox(1.0, noisePicture(QSize(64, 48), 41));
    QPointer<QWidget> child = new QWidget(shownBox.box);
    child->setGeometry(4, 4, 10, 10);
    child->show();
    shownBox.box->markChanged(QRect(30, 30, 4, 4));
    shownBox.settle();
    QPointer<PictureBox> box = shownBox.box;
    delete shownBox.box;
    EXPECT_TRUE(box.isNull());
    EXPECT_TRUE(child.isNull());
}
