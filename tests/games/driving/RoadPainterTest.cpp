#include "DrivingGame.h"
#include "RoadPainter.h"
#include "Surfaces.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace vandrel::driving {
namespace {

// True when every pixel in which after differs from before lies in region.
bool changedOnlyIn(const QImage& before, const QImage& after, const QRegion& region)
{
    QImage patched = before;
    QPainter painter(&patched);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setClipRegion(region);
    painter.drawImage(0, 0, after);
    painter.end();
    return patched == after;
}

// The view with its rows moved down, the rows left at the top as they were.
QImage movedDown(const QImage& view, int rows)
{
    QImage moved = view.copy();
    QPainter painter(&moved);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, rows, view);
    return moved;
}

class RoadPainterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.newGame();
        game.start();
    }
    // A fresh painter's whole view of the game as it stands.
    QImage fullView()
    {
        RoadPainter fresh;
        QImage view = MakeSurface(kScreenWidth, kScreenHeight);
        fresh.drawChanges(view, game.state());
        return view;
    }

    ClockSeededRandom random{424242};
    DrivingGame game{random, {}};
    RoadPainter painter;
    QImage view = MakeSurface(kScreenWidth, kScreenHeight);
};

TEST_F(RoadPainterTest, FirstDrawingShowsTheSegmentsRowsAndTheCar)
{
    game.frame(); // segment 1 generated above the screen
    const RoadPainter::ViewChanges first = painter.drawChanges(view, game.state());
    EXPECT_EQ(first.changed, QRegion(view.rect()));
    EXPECT_EQ(first.scrolledRows, 0);
    // Segment 0's rows 0 .. 599 fill the view; the car is on top in lane 13.
    QImage expected = painter.segmentSurface(0).copy(0, 0, kScreenWidth, kScreenHeight);
    QPainter(&expected).drawImage(384, 544, painter.carPicture(kCarStraight));
    EXPECT_EQ(view, expected);
    // Nothing changed: nothing is drawn.
    const RoadPainter::ViewChanges none = painter.drawChanges(view, game.state());
    EXPECT_TRUE(none.changed.isEmpty());
    EXPECT_EQ(none.scrolledRows, 0);
}

// While the road scrolls, a drawing reports the rows moved and, beside the
// rows that came in, only the car's places: a segment drawn afresh above the
// view comes in with the scroll.
TEST_F(RoadPainterTest, ChangesDrawnStepByStepEqualAFullDrawingAndStayInsideTheirRegion)
{
    DrivingState& st = game.editState();
    int scrolledViews = 0;
    int partial = 0;
    painter.drawChanges(view, game.state());
    for (int frame = 0; frame < 1000; ++frame) {
        // Gear 4 past a segment generation, then neutral with the car weaving from lane to lane.
        if (frame < 700) {
            st.CarSpeed = 16;
            // A lane on the road, another every 30 frames (a frame whose pixels are compared).
            st.CarX = columnX(st.RoadCol[std::size_t(st.CarRow)] + 2 + (frame / 30) % 3);
        } else if (frame == 700) {
            st.CarSpeed = kNeutral;
        }
        if (frame >= 700 && frame % 30 == 0)
            game.handleKey(frame % 60 == 0 ? kKeyK : kKeyL);
        st.Damage = 0; // never over
        if (frame >= 700 && frame % 45 == 5)
            st.ObstacleCol[Money][std::size_t((st.CarRow + 1) % kRingRows)] = st.CarX / kCell + 1; // a mark ahead
        if (!game.frame())
            continue;
        const bool scrolling = frame < 700;
        // Comparing pixels costs: one scrolled frame in three has its pixels compared.
        const bool compared = !scrolling || frame % 3 == 0;
        const QImage before = compared ? view.copy() : QImage();
        const RoadPainter::ViewChanges changes = painter.drawChanges(view, game.state());
        if (scrolling) {
            ASSERT_EQ(changes.scrolledRows, 1) << "frame " << frame;
            if (compared) {
                ASSERT_TRUE(changedOnlyIn(movedDown(before, 1), view, changes.changed + QRect(0, 0, kScreenWidth, 1)))
                    << "frame " << frame;
            }
            // The car's two places (the road scrolled under it) and a mark at most.
            int area = 0;
            for (const QRect& rect : changes.changed)
                area += rect.width() * rect.height();
            ASSERT_LE(area, 3 * kCell * kCell) << "frame " << frame;
            ++scrolledViews;
        } else {
            ASSERT_EQ(changes.scrolledRows, 0) << "frame " << frame;
            ASSERT_TRUE(changedOnlyIn(before, view, changes.changed)) << "frame " << frame;
            if (!changes.changed.isEmpty() && changes.changed != QRegion(view.rect()))
                ++partial;
        }
        if (frame % (scrolling ? 25 : 10) == 0) {
            ASSERT_EQ(view, fullView()) << "frame " << frame;
        }
    }
    EXPECT_EQ(scrolledViews, 700); // a segment generated on the way included
    EXPECT_GT(partial, 20);     // steering and marks in neutral only their places
    EXPECT_GE(game.state().MoneyCount, 5);
}

} // namespace
} // namespace vandrel::driving
