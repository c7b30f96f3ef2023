#include "BoardRulesFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vandrel::board {
namespace {

using testing::BoardRulesTest;
using Point = testing::RecordingBoardView::TokenPoint;
using Trail = std::vector<Point>;

class MoveAnimationTest : public BoardRulesTest {
protected:
    // Moves player p from field `from` to `to` and returns every point his token
    // was drawn at, one per frame, the arrival included.
    Trail walk(int p, int from, int to, int direction)
    {
        state.CurrentPlayer = p;
        standOn(p, from);
        view.tokenTrail.clear();
        if (direction > 0)
            turns.MoveForwardTo(to);
        else
            turns.MoveBackTo(to);
        frames = runMoves();
        return view.tokenTrail;
    }

    int frames = 0;
};

TEST_F(MoveAnimationTest, ATokenWalksInStepsOf192AndSnapsOntoTheNextSpot)
{
    // Along the top, field 6 to 7: one frame turns to the horizontal axis, four
    // steps of 192 leave 148 to go, which is snapped; the last frame lands.
    const Trail trail = walk(1, 6, 7, +1);
    const Trail expected = {{1, 5448, 288}, {1, 5640, 288}, {1, 5832, 288}, {1, 6024, 288}, {1, 6364, 288}, {1, 6364, 288}};
    EXPECT_EQ(trail, expected);
    EXPECT_EQ(frames, 6);
}

TEST_F(MoveAnimationTest, ATokenTurnsTheCornerOnTheOutside)
{
    // From field 10 into the jail corner: first along the top edge to the corner's
    // x, then down; never across the inside of the corner.
    const Trail trail = walk(1, 10, 11, +1);
    const Trail expected = {{1, 9304, 288}, {1, 9496, 288}, {1, 9698, 288}, {1, 9698, 480}, {1, 9698, 698}, {1, 9698, 698}};
    EXPECT_EQ(trail, expected);

    // Backward out of field 12 into the corner: first up the right edge, then left.
    const Trail back = walk(1, 12, 11, -1);
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(back.front(), (Point{1, 9986, 1592}));
    EXPECT_TRUE(std::find(back.begin(), back.end(), Point{1, 9986, 698}) != back.end());
}

// The corner of the two axis-parallel paths between two spots that lies farther
// from the centre of the board.
Spot OuterCorner(Spot from, Spot to)
{
    constexpr int centre = 10230 / 2;
    const auto distance = [](Spot s) {
        const long long dx = s.x - centre;
        const long long dy = s.y - centre;
        return dx * dx + dy * dy;
    };
    const Spot horizontalFirst{to.x, from.y};
    const Spot verticalFirst{from.x, to.y};
    return distance(horizontalFirst) >= distance(verticalFirst) ? horizontalFirst : verticalFirst;
}

bool OnSegment(const Point& p, Spot a, Spot b)
{
    if (a.x == b.x)
        return p.x == a.x && p.y >= std::min(a.y, b.y) && p.y <= std::max(a.y, b.y);
    if (a.y == b.y)
        return p.y == a.y && p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x);
    return false;
}

TEST_F(MoveAnimationTest, EveryStepOfALapKeepsToTheOuterRimForEveryPlayerBothWays)
{
    for (int p = 1; p <= kMaxPlayers; ++p) {
        for (int direction : {+1, -1}) {
            SCOPED_TRACE("player " + std::to_string(p) + (direction > 0 ? " forward" : " backward"));
            Trail lap = walk(p, 1, 21, direction);
            const Trail second = walk(p, 21, 1, direction);
            lap.insert(lap.end(), second.begin(), second.end());

            int field = 1;
            int next = direction > 0 ? 2 : 40;
            int spotsReached = 0;
            for (const Point& point : lap) {
                ASSERT_EQ(point.player, p);
                const Spot from = TokenSpot(p, field);
                const Spot to = TokenSpot(p, next);
                const Spot corner = OuterCorner(from, to);
                ASSERT_TRUE(OnSegment(point, from, corner) || OnSegment(point, corner, to))
                    << "(" << point.x << ", " << point.y << ") between fields " << field << " and " << next;
                if (point.x == to.x && point.y == to.y) {
                    field = next;
                    next = (next + direction + kFieldCount - 1) % kFieldCount + 1;
                    ++spotsReached;
                }
            }
            EXPECT_EQ(spotsReached, kFieldCount);
        }
    }
}

TEST_F(MoveAnimationTest, SidesTakeFiveFramesAFieldAndASevenFromGoAbout36)
{
    walk(1, 2, 7, +1);
    EXPECT_EQ(frames, 5 * 5 + 1); // five fields, then the landing frame

    walk(1, 1, 8, +1);
    EXPECT_EQ(frames - 1, 36);
}

TEST_F(MoveAnimationTest, TheMoveEndsOnTheExactSpotAndLeavesNothingArmed)
{
    for (int to : {2, 11, 20, 21, 30, 40}) {
        walk(3, 1, to, +1);
        EXPECT_EQ(state.TokenX(3), SpotX(3, to));
        EXPECT_EQ(state.TokenY(3), SpotY(3, to));
        EXPECT_EQ(view.tokenTrail.back(), (Point{3, SpotX(3, to), SpotY(3, to)}));
        EXPECT_FALSE(turns.moveInProgress());
        EXPECT_EQ(turns.moveFrame(), MoveFrameResult::Idle);
    }
}

} // namespace
} // namespace vandrel::board
