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
    EXPECT_EQ(painter.drawChanges(view, game.state()), QRegion(view.rect()));
    // Segment 0's rows 0 .. 599 fill the view; the car is on top in lane 13.
    QImage expected = painter.segmentSurface(0).copy(0, 0, kScreenWidth, kScreenHeight);
    QPainter(&expected).drawImage(384, 544, painter.carPicture(kCarStraight));
    EXPECT_EQ(view, expected);
    // Nothing changed: nothing is drawn.
    EXPECT_TRUE(painter.drawChanges(view, game.state()).isEmpty());
}

TEST_F(RoadPainterTest, ChangesDrawnStepByStepEqualAFullDrawingAndStayInsideTheirRegion)
{
    DrivingState& st = game.editState();
    int wholeViews = 0;
    int partial = 0;
    for (int frame = 0; frame < 1000; ++frame) {
        // Gear 4 past a segment generation, then neutral with the car weaving from lane to lane.
        if (frame < 700) {
            st.CarSpeed = 16;
            st.CarX = columnX(st.RoadCol[std::size_t(st.CarRow)] + 3); // a lane on the road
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
        const QImage before = scrolling ? QImage() : view.copy();
        const QRegion changed = painter.drawChanges(view, game.state());
        if (scrolling) {
            // The road moved: the whole view is drawn anew.
            ASSERT_EQ(changed, QRegion(view.rect())) << "frame " << frame;
            ++wholeViews;
        } else {
            ASSERT_TRUE(changedOnlyIn(before, view, changed)) << "frame " << frame;
            if (!changed.isEmpty() && changed != QRegion(view.rect()))
                ++partial;
        }
        if (frame % (scrolling ? 25 : 10) == 0) {
            ASSERT_EQ(view, fullView()) << "frame " << frame;
        }
    }
    EXPECT_EQ(wholeViews, 700); // scrolling redraws the view
    EXPECT_GT(partial, 20);     // steering and marks in neutral only their places
    EXPECT_GE(game.state().MoneyCount, 5);
}

} // namespace
} // namespace vandrel::driving
