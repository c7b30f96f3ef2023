#include "DrivingGame.h"
#include "FrameLoop.h"
#include "GameSpeed.h"
#include "ScriptedRoad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace vandrel::driving {
namespace {

using testing::kQuietRoad;
using testing::pushSegment;
using testing::ScriptedItem;
using testing::SegmentScript;
using Phase = DrivingGame::Phase;

class DrivingGameTest : public ::testing::Test {
protected:
    void SetUp() override { game.newGame(); } // nothing scripted: every throw is 0, no scenery

    // Ready -> driving, as the start button does.
    void startDriving()
    {
        game.start();
        ASSERT_EQ(game.phase(), Phase::Driving);
    }
    // Driving with the first segment generated on a quiet road, the car at rest in
    // lane column 13 of a straight road at column 10.
    void driveOnQuietRoad(int skill = 0)
    {
        game.setSkill(skill);
        game.newGame();
        random.push(kQuietRoad);
        startDriving();
        game.frame();
    }
    // Puts an obstacle of a kind at ring row `row`, screen column `column`.
    void place(int kind, int row, int column)
    {
        game.editState().ObstacleCol[std::size_t(kind)][std::size_t(row)] = column;
    }
    DrivingState& st() { return game.editState(); }
    int tops(int s) const { return game.state().segments[std::size_t(s)].top; }

    ScriptedRandom random;
    std::vector<int> sounds;
    DrivingGame game{random, [this](int slot) { sounds.push_back(slot); }};
};

// ---- new game and the first segment ----

TEST_F(DrivingGameTest, NewGameLaysAStraightFirstSegmentWithSceneryBehindTheRoad)
{
    st().CarX = 0;
    st().Damage = 40;
    st().CarSpeed = 8;
    st().ObstacleCol[Bomb][7] = 12;
    st().RoadCol[5] = 3;
    // Row 1: a fir tree at column 0; row 20: a house and a tree thrown into the same column.
    testing::pushScenery(random, {{0, 0}});
    for (int j = 2; j < 20; ++j)
        testing::pushScenery(random, {});
    testing::pushScenery(random, {{5, 24}, {1, 24}});
    game.newGame();

    const DrivingState& s = game.state();
    EXPECT_EQ(game.phase(), Phase::Ready);
    EXPECT_EQ(s.CarX, 384);
    EXPECT_EQ(s.CarRow, 2);
    EXPECT_EQ(s.CarSpeed, kNeutral);
    EXPECT_EQ(s.Damage, 0);
    EXPECT_EQ(s.ObstacleCol[Bomb][7], 0);
    EXPECT_TRUE(std::all_of(s.RoadCol.begin(), s.RoadCol.end(), [](int c) { return c == 10; }));
    EXPECT_EQ(tops(0), 0);
    EXPECT_EQ(tops(1), 640);

    const std::vector<PlacedArt>& art = s.segments[0].art;
    ASSERT_EQ(art.size(), 23u);
    EXPECT_EQ(art[0], (PlacedArt{Art::FirTree, 0, 608}));
    EXPECT_EQ(art[1], (PlacedArt{Art::Straight, 288, 608}));
    // The second item of row 20 found column 24 taken and wrapped round to column 0.
    EXPECT_EQ(art[20], (PlacedArt{Art::House, 768, 0}));
    EXPECT_EQ(art[21], (PlacedArt{Art::FirTree, 0, 0}));
    EXPECT_EQ(art[22], (PlacedArt{Art::Straight, 288, 0}));
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(game.statusText(), "  GEAR: 0/4    DAMAGE: 0%");
}

TEST_F(DrivingGameTest, FirstFrameGeneratesSegmentOneAndCountsItEvenInNeutral)
{
    random.push(kQuietRoad);
    startDriving();
    const unsigned generation = game.state().segments[1].generation;
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(game.state().RoadScore, 1);
    EXPECT_EQ(game.state().segments[1].generation, generation + 1);
    EXPECT_EQ(tops(1), -640);
    EXPECT_EQ(tops(0), 0); // neutral: nothing scrolled
    // The road of segment 1 goes on from the straight start at column 10.
    EXPECT_EQ(game.state().RoadCol[20], 10);
    EXPECT_EQ(game.state().segments[1].art.front(), (PlacedArt{Art::Straight, 288, 608}));
}

TEST_F(DrivingGameTest, SegmentsTakeTurnsAndNeverLeaveAGap)
{
    random.push(kQuietRoad);
    startDriving();
    st().CarSpeed = 2;
    std::vector<int> generatedAt; // frame numbers
    long long lastScore = 0;
    for (int frameNumber = 1; frameNumber <= 2000; ++frameNumber) {
        game.frame();
        if (game.state().RoadScore != lastScore) {
            generatedAt.push_back(frameNumber);
            lastScore = game.state().RoadScore;
            // The new segment lies exactly on top of the other, which has just reached the top.
            const int fresh = tops(0) < tops(1) ? 0 : 1;
            EXPECT_EQ(tops(fresh), -639);
            EXPECT_EQ(tops(1 - fresh), 1);
        }
        EXPECT_EQ(std::abs(tops(0) - tops(1)), 640);
        EXPECT_LE(std::min(tops(0), tops(1)), 0);
    }
    EXPECT_EQ(generatedAt, (std::vector<int>{1, 641, 1281, 1921}));
    EXPECT_EQ(game.state().RoadScore, 4);
}

// ---- road generation ----

TEST_F(DrivingGameTest, CurveBlocksRecordTheirRoadColumnsAndDrawTheCurveAtTheFifthRow)
{
    struct Case {
        int direction;
        std::vector<int> columns; // rows 20 .. 25: the curve block and the next block's first row
        Art curve;
        int curveColumn;
    };
    const Case cases[] = {
        {+1, {10, 10, 11, 12, 13, 13}, Art::RightCurve, 10},
        {-1, {10, 10, 9, 8, 7, 7}, Art::LeftCurve, 7},
        {0, {10, 10, 10, 10, 10, 10}, Art::Straight, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        game.newGame();
        pushSegment(random, testing::blocks({c.direction, 0, 0, 0}));
        random.push(kQuietRoad);
        game.generateSegment(1);
        for (std::size_t k = 0; k < c.columns.size(); ++k)
            EXPECT_EQ(game.state().RoadCol[20 + k], c.columns[k]) << "row " << 20 + k;
        const std::vector<PlacedArt>& art = game.state().segments[1].art;
        // The first row is a straight piece where the block starts.
        EXPECT_EQ(art[0], (PlacedArt{Art::Straight, 288, 608}));
        if (c.direction == 0)
            continue;
        // The curve picture, drawn at the fifth row, covers rows two to five; then the next block.
        ASSERT_GE(art.size(), 3u);
        EXPECT_EQ(art[1], (PlacedArt{c.curve, columnX(c.curveColumn), 480}));
        EXPECT_EQ(art[2], (PlacedArt{Art::Straight, columnX(c.columns[5]), 448}));
    }
}

TEST_F(DrivingGameTest, CurvesNearTheEdgesTurnTheOtherWay)
{
    struct Case {
        int blockCol;
        int thrown;
        int drawn;
        int blockColDuringBlock;
        int nextBlockCol;
    };
    const Case cases[] = {
        {19, +1, -1, 16, 16}, // a right turn would leave the screen
        {18, +1, +1, 18, 21}, // the last column a right turn may start from
        {3, -1, +1, 3, 6},    // a left turn would leave the screen
        {4, -1, -1, 1, 1},    // the last column a left turn may start from
        {21, 0, 0, 21, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blockCol);
        game.newGame();
        st().BlockCol = c.blockCol;
        st().BlockDir = 0;
        pushSegment(random, testing::blocks({c.thrown, 0, 0, 0}));
        random.push(kQuietRoad);
        game.generateSegment(0);
        EXPECT_EQ(game.state().RoadCol[0], c.blockCol);
        EXPECT_EQ(game.state().RoadCol[4], c.blockCol + 3 * c.drawn);
        EXPECT_EQ(game.state().RoadCol[5], c.nextBlockCol);
        EXPECT_EQ(game.state().BlockCol, c.nextBlockCol);
        if (c.drawn != 0) {
            EXPECT_EQ(game.state().segments[0].art[1].x, columnX(c.blockColDuringBlock));
        }
    }
}

TEST_F(DrivingGameTest, BlockStateCarriesOverSoConsecutiveSegmentsJoin)
{
    // A right curve as the last block of segment 0 finishes at the start of segment 1.
    pushSegment(random, testing::blocks({0, 0, 0, +1}));
    pushSegment(random, testing::blocks({0, 0, 0, 0}));
    game.generateSegment(0);
    EXPECT_EQ(game.state().RoadCol[15], 10);
    EXPECT_EQ(game.state().RoadCol[19], 13);
    EXPECT_EQ(game.state().BlockPhase, 0);
    game.generateSegment(1);
    EXPECT_EQ(game.state().RoadCol[20], 13);
    EXPECT_EQ(game.state().segments[1].art[0], (PlacedArt{Art::Straight, columnX(13), 608}));
}

TEST_F(DrivingGameTest, RoadAlwaysStaysWithinTheScreen)
{
    ClockSeededRandom chance(20240611);
    DrivingGame longRoad(chance, {});
    longRoad.newGame();
    for (int segment = 0; segment < 4000; ++segment) {
        longRoad.generateSegment(segment % 2);
        // The road surface (columns + 1 .. + 5) stays on the screen; the right grass may pass the edge.
        for (int row = kSegmentRows * (segment % 2); row < kSegmentRows * (segment % 2 + 1); ++row) {
            ASSERT_GE(longRoad.state().RoadCol[std::size_t(row)], 1);
            ASSERT_LE(longRoad.state().RoadCol[std::size_t(row)], 21);
        }
        for (const PlacedArt& art : longRoad.state().segments[std::size_t(segment % 2)].art)
            ASSERT_TRUE(art.x >= 0 && art.x < kScreenWidth) << int(art.art) << " at " << art.x;
    }
}

TEST_F(DrivingGameTest, ObstaclesLieOnTheRoadSurfaceWithTheThrownKind)
{
    struct Case {
        int throwOfDie; // of 30
        int kindThrow;  // of 3, thrown only for 19 .. 28
        int lane;       // of 5
        int kind;       // -1: the row stays empty
        Art art;
    };
    const Case cases[] = {
        {18, -1, -1, -1, Art::Straight},
        {19, 0, 0, Money, Art::Money},
        {23, 1, 4, Bomb, Art::Bomb},
        {28, 2, 2, Rabbit, Art::Rabbit},
        {29, -1, 3, Tools, Art::Tools},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.throwOfDie);
        game.newGame();
        // A left curve in the first block: row 3 (ring row 22) lies at column 9.
        testing::pushRoad(random, testing::blocks({-1, 0, 0, 0}));
        random.pushBelow(0, 30);
        random.pushBelow(0, 30);
        random.pushBelow(c.throwOfDie, 30);
        if (c.kindThrow >= 0)
            random.pushBelow(c.kindThrow, 3);
        if (c.lane >= 0)
            random.pushBelow(c.lane, 5);
        random.push(kQuietRoad);
        game.generateSegment(1);
        ASSERT_EQ(game.state().RoadCol[22], 9);
        for (int kind = 0; kind < kObstacleKinds; ++kind)
            EXPECT_EQ(game.state().ObstacleCol[std::size_t(kind)][22], kind == c.kind ? 9 + 1 + c.lane : 0);
        const PlacedArt& last = game.state().segments[1].art.back();
        if (c.kind < 0) {
            EXPECT_EQ(last.art, Art::Straight);
        } else {
            // Obstacles are drawn over the road, after every road piece.
            EXPECT_EQ(last, (PlacedArt{c.art, columnX(9 + 1 + c.lane), 640 - 32 * 3}));
        }
    }
}

TEST_F(DrivingGameTest, GeneratingASegmentClearsOnlyItsOwnObstacles)
{
    place(Money, 5, 12);
    place(Rabbit, 25, 12);
    random.push(kQuietRoad);
    game.generateSegment(1);
    EXPECT_EQ(game.state().ObstacleCol[Money][5], 12);
    EXPECT_EQ(game.state().ObstacleCol[Rabbit][25], 0);
}

// ---- the frame ----

TEST_F(DrivingGameTest, ScrollingMovesTheCarAlongTheRing)
{
    random.push(kQuietRoad);
    startDriving();
    st().CarSpeed = 4;
    for (int i = 0; i < 31; ++i)
        game.frame();
    EXPECT_EQ(game.state().CarRow, 2);
    EXPECT_EQ(game.state().RowPixel, 31);
    game.frame();
    EXPECT_EQ(game.state().CarRow, 3);
    EXPECT_EQ(game.state().RowPixel, 0);
    EXPECT_EQ(tops(0), 32);
    // Round the whole ring: 40 rows later the car is over row 3 again.
    for (int i = 0; i < 40 * 32; ++i)
        game.frame();
    EXPECT_EQ(game.state().CarRow, 3);
}

TEST_F(DrivingGameTest, MediumRaisesTheLowestGearAtRoadScores50And100)
{
    struct Case {
        long long scoreBefore; // the frame generates a segment and adds one
        int minSpeedBefore;
        long long scoreAfter;
        int minSpeedAfter;
    };
    const Case cases[] = {
        {48, 4, 49, 4},
        {49, 4, 51, 8},
        {99, 8, 101, 16},
        {149, 16, 150, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scoreBefore);
        driveOnQuietRoad(kMediumSkill);
        st().RoadScore = c.scoreBefore;
        st().MinSpeed = c.minSpeedBefore;
        st().segments[0].top = 640;
        st().segments[1].top = 0;
        game.frame();
        EXPECT_EQ(game.state().RoadScore, c.scoreAfter);
        EXPECT_EQ(game.state().MinSpeed, c.minSpeedAfter);
    }
    // Other skills keep their lowest gear.
    driveOnQuietRoad(0);
    st().RoadScore = 49;
    st().segments[0].top = 640;
    st().segments[1].top = 0;
    game.frame();
    EXPECT_EQ(game.state().RoadScore, 50);
    EXPECT_EQ(game.state().MinSpeed, 2);
}

TEST_F(DrivingGameTest, ARaisedLowestGearPullsTheCarUpAtTheNextFrame)
{
    driveOnQuietRoad(kMediumSkill);
    st().CarSpeed = 4;
    st().MinSpeed = 8;
    game.frame();
    EXPECT_EQ(game.state().CarSpeed, 8);
    EXPECT_EQ(game.statusText(), "  GEAR: 3/4    DAMAGE: 0%");
}

TEST_F(DrivingGameTest, StartingAgainRestoresTheSkillsLowestGear)
{
    driveOnQuietRoad(kMediumSkill);
    st().MinSpeed = 16;
    game.start(); // "New Game"
    EXPECT_EQ(game.phase(), Phase::Ready);
    game.start(); // "Start the Game"
    EXPECT_EQ(game.state().MinSpeed, 4);
}

TEST_F(DrivingGameTest, NeutralIsDrawnOnlyWhenTheKeyHandlingAskedForIt)
{
    driveOnQuietRoad(0);
    // At rest in a lane: the tick (every frame in neutral) asks for the straight car.
    EXPECT_TRUE(game.frame());
    EXPECT_TRUE(game.state().ForceDraw);
    // Half way between lanes with steering over and no key held, nothing is drawn.
    st().CarX = 390;
    st().Steer = 0;
    EXPECT_FALSE(game.frame());
    // Driving: every frame is drawn.
    st().CarX = 384;
    st().CarSpeed = 2;
    st().Steer = 0;
    game.frame();
    st().CarX = 390;
    EXPECT_TRUE(game.frame());
}

// ---- keys: gears ----

TEST_F(DrivingGameTest, GearKeysFollowTheSkillsLimits)
{
    struct Case {
        int skill;
        int speed;
        int key;
        int expected;
    };
    const Case cases[] = {
        {0, 1, kKeyW, 2},   {0, 2, kKeyW, 4},   {0, 8, kKeyW, 8},    // Easy: gears 1 to 3
        {1, 1, kKeyW, 4},   {1, 8, kKeyW, 16},  {1, 16, kKeyW, 16},  // from neutral straight to gear 2
        {2, 1, kKeyW, 16},                                            // Hard: gear 4 only
        {0, 8, kKeyS, 4},   {0, 2, kKeyS, 2},   {1, 4, kKeyS, 4},    // S never reaches neutral
        {2, 16, kKeyS, 16}, {0, 1, kKeyS, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "skill " << c.skill << " speed " << c.speed << " key " << c.key);
        driveOnQuietRoad(c.skill);
        st().CarSpeed = c.speed;
        game.handleKey(c.key);
        EXPECT_EQ(game.state().CarSpeed, c.expected);
        if (c.expected != c.speed) {
            EXPECT_EQ(game.statusText(), statusLine(c.expected, kSkillLimits[std::size_t(c.skill)].maxSpeed, 0));
        }
    }
}

TEST_F(DrivingGameTest, WOffTheRoadDoesNothing)
{
    driveOnQuietRoad(0);
    // Road piece at column 10 covers x 288 .. 511; the car overlaps it while 256 < CarX < 512.
    for (const int x : {256, 512, 0, 768}) {
        SCOPED_TRACE(x);
        st().CarX = x;
        st().CarSpeed = kNeutral;
        game.handleKey(kKeyW);
        EXPECT_EQ(game.state().CarSpeed, kNeutral);
    }
    for (const int x : {258, 510}) {
        st().CarX = x;
        st().CarSpeed = kNeutral;
        game.handleKey(kKeyW);
        EXPECT_EQ(game.state().CarSpeed, 2) << x;
    }
}

TEST_F(DrivingGameTest, KeysDoNothingUnlessDriving)
{
    game.handleKey(kKeyW); // ready
    EXPECT_EQ(game.state().CarSpeed, kNeutral);
    driveOnQuietRoad(0);
    game.handleKey(kKeyEsc); // paused
    game.handleKey(kKeyW);
    game.handleKey(kKeyL);
    EXPECT_EQ(game.state().CarSpeed, kNeutral);
    EXPECT_EQ(game.state().CarX, 384);
}

// ---- keys: steering ----

TEST_F(DrivingGameTest, SteeringMovesTwoPixelsPerEventAndEndsInTheNextLane)
{
    driveOnQuietRoad(0);
    st().CarSpeed = 2;
    game.handleKey(kKeyL);
    EXPECT_EQ(game.state().CarX, 386);
    EXPECT_EQ(game.state().CarFrame, kCarRight);
    EXPECT_EQ(game.state().Steer, 1);
    EXPECT_EQ(game.state().PrevX, -1);
    game.handleKey(kKeyL); // the key's auto-repeat
    EXPECT_EQ(game.state().CarX, 388);
    game.keyUp(kKeyL);
    EXPECT_EQ(game.state().SteerKeys, 0);
    // In gear 1 the loop ticks every second frame; the car goes on to column 14 and stops there.
    int frames = 0;
    while (game.state().CarX != 416 && frames < 100) {
        game.frame();
        ++frames;
    }
    EXPECT_EQ(game.state().CarX, 416);
    for (int i = 0; i < 6; ++i)
        game.frame();
    EXPECT_EQ(game.state().CarX, 416);
    EXPECT_EQ(game.state().Steer, 0);
    EXPECT_EQ(game.state().CarFrame, kCarStraight);
    // 14 ticks of 2 pixels, a tick every second frame (the first frame after the key has none).
    EXPECT_EQ(frames, 28);
}

// A steering key moves the car itself, so the loop's next tick is skipped; the one
// after it moves the car on.
TEST_F(DrivingGameTest, TheTickRightAfterASteeringKeyIsSkipped)
{
    struct Case {
        int key;
        std::vector<int> xs; // after each of three frames
    };
    for (const Case& c : {Case{kKeyL, {386, 386, 388}}, Case{kKeyK, {382, 382, 380}}}) {
        SCOPED_TRACE(c.key);
        driveOnQuietRoad(0);
        st().CarSpeed = 2;   // gear 1: a tick every second frame
        st().TickPhase = 1;  // the next frame's
        game.handleKey(c.key);
        game.keyUp(c.key);
        std::vector<int> xs;
        for (int i = 0; i < 3; ++i) {
            game.frame();
            xs.push_back(game.state().CarX);
        }
        EXPECT_EQ(xs, c.xs);
    }
}

// The car is shown straight again once it has stood in its lane through two frames:
// a key that brings it there leaves it turned until a tick finds it still since the
// frame before the last.
TEST_F(DrivingGameTest, TheCarTurnsStraightOnlyAfterStandingInItsLaneForTwoFrames)
{
    driveOnQuietRoad(0);
    st().CarSpeed = 2;
    st().TickPhase = 0; // ticks in the second and fourth frames
    st().CarX = 414;
    st().PrevX = 414;
    st().LastX = 414;
    st().Steer = 1;
    game.handleKey(kKeyL); // the key's auto-repeat reaches the lane
    game.keyUp(kKeyL);
    ASSERT_EQ(game.state().CarX, 416);
    std::vector<int> frames;
    for (int i = 0; i < 4; ++i) {
        game.frame();
        frames.push_back(game.state().CarFrame);
    }
    EXPECT_EQ(frames, (std::vector<int>{kCarRight, kCarRight, kCarRight, kCarStraight}));
    EXPECT_EQ(game.state().CarX, 416);
}

TEST_F(DrivingGameTest, SteeringStopsAtTheRoadsEdgeAndTheScreensEdge)
{
    driveOnQuietRoad(0);
    // Road piece of column 10: K works only while the car is right of x 256.
    st().CarX = 256;
    game.handleKey(kKeyK);
    EXPECT_EQ(game.state().CarX, 256);
    EXPECT_EQ(game.state().Steer, 0);
    EXPECT_EQ(game.state().SteerKeys, 0);
    st().CarX = 512;
    game.handleKey(kKeyL);
    EXPECT_EQ(game.state().CarX, 512);
    EXPECT_EQ(game.state().SteerKeys, 0);
    // Far right road: the screen's edge stops the car.
    st().RoadCol.fill(22);
    st().CarX = 768;
    game.handleKey(kKeyL);
    EXPECT_EQ(game.state().CarX, 768);
    st().Steer = 1; // steering still going on at the edge
    game.handleKey(kKeyTick);
    EXPECT_EQ(game.state().CarX, 768);
}

TEST_F(DrivingGameTest, LeavingTheRoadCostsDamageAndStopsTheCar)
{
    struct Case {
        int skill;
        int speed;
        int damage; // added
        bool sound;
    };
    const Case cases[] = {{0, 2, 5, true}, {1, 4, 6, true}, {2, 16, 7, true}, {0, kNeutral, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        driveOnQuietRoad(c.skill);
        sounds.clear();
        st().CarSpeed = c.speed;
        st().CarX = 258;
        game.handleKey(kKeyK);
        EXPECT_EQ(game.state().CarX, 256);
        EXPECT_EQ(game.state().CarSpeed, kNeutral);
        EXPECT_EQ(game.state().Damage, c.damage);
        EXPECT_EQ(game.state().Steer, c.sound ? 0 : -1);
        EXPECT_EQ(sounds, c.sound ? std::vector<int>{kLeftRoadSound} : std::vector<int>{});
        EXPECT_EQ(game.statusText(), "  GEAR: 0/" + std::to_string(gearOf(game.state().MaxSpeed)) + "    DAMAGE: "
                                         + std::to_string(c.damage) + "%");
    }
}

// ---- obstacles ----

TEST_F(DrivingGameTest, HitWindowsNarrowInTheCarsRowAndWidenAhead)
{
    struct Case {
        int speed;
        int distance;
        bool ownRowHit;
        bool aheadHit;
    };
    const Case cases[] = {
        {1, 0, true, true},    {1, 1, true, false},   {1, 31, true, false},  {1, 32, false, false},
        {2, 15, true, false},  {2, 16, false, false}, {2, 1, true, true},    {2, 2, true, false},
        {4, 7, true, false},   {4, 8, false, false},  {4, 3, true, true},    {4, 4, true, false},
        {8, 3, true, true},    {8, 4, false, true},   {8, 7, false, true},   {8, 8, false, false},
        {16, 1, true, true},   {16, 2, false, true},  {16, 15, false, true}, {16, 16, false, false},
    };
    for (const Case& c : cases) {
        for (const bool ahead : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "speed " << c.speed << " distance " << c.distance
                                              << (ahead ? " ahead" : ""));
            driveOnQuietRoad(kMediumSkill);
            st().CarSpeed = c.speed;
            st().CarX = 384 - c.distance; // left of the money bag at column 13 (x 384)
            place(Money, ahead ? 3 : 2, 13);
            game.handleKey(kKeyTick);
            const bool hit = ahead ? c.aheadHit : c.ownRowHit;
            EXPECT_EQ(game.state().MoneyCount, hit ? 1 : 0);
            EXPECT_EQ(game.state().ObstacleCol[Money][ahead ? 3 : 2], hit ? 0 : 13);
        }
    }
}

TEST_F(DrivingGameTest, EachKindHasItsEffectSoundAndMark)
{
    struct Case {
        int kind;
        int skill;
        int speed;
        int damageBefore;
        int damageAfter;
        int speedAfter;
        long long moneyScore;
        long long bunnyPenalty;
        int sound;
        Art mark;
    };
    const Case cases[] = {
        {Money, 0, 8, 0, 0, 8, 3, 0, kMoneySound, Art::Cross},   // gear 3 adds 3
        {Money, 2, 16, 0, 0, 16, 4, 0, kMoneySound, Art::Cross},
        {Rabbit, 0, 2, 0, 3, 2, 0, 5, kRabbitSound, Art::Cross}, // gear 1 costs 5
        {Rabbit, 2, 16, 0, 5, 16, 0, 2, kRabbitSound, Art::Cross}, // gear 4 costs 2
        {Bomb, 0, 4, 0, 10, kNeutral, 0, 0, kBombSound, Art::Flame},
        {Bomb, 1, 8, 20, 31, kNeutral, 0, 0, kBombSound, Art::Flame},
        {Tools, 0, 4, 1, 0, 4, 0, 0, kToolsSound, Art::Cross},   // never below 0 %
        {Tools, 0, 4, 50, 47, 4, 0, 0, kToolsSound, Art::Cross},
        {Tools, 2, 16, 50, 49, 16, 0, 0, kToolsSound, Art::Cross},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " skill " << c.skill << " speed " << c.speed);
        driveOnQuietRoad(c.skill);
        sounds.clear();
        st().CarSpeed = c.speed;
        st().Damage = c.damageBefore;
        // In the row ahead, ring row 23 (segment 1, row 3 from its bottom).
        st().CarRow = 22;
        place(c.kind, 23, 13);
        const std::size_t artBefore = game.state().segments[1].art.size();
        EXPECT_FALSE(game.handleKey(kKeyTick));
        EXPECT_EQ(game.state().Damage, c.damageAfter);
        EXPECT_EQ(game.state().CarSpeed, c.speedAfter);
        EXPECT_EQ(game.state().MoneyScore, c.moneyScore);
        EXPECT_EQ(game.state().MoneyCount, c.kind == Money ? 1 : 0);
        EXPECT_EQ(game.state().BunnyPenalty, c.bunnyPenalty);
        EXPECT_EQ(game.state().BunnyCount, c.kind == Rabbit ? 1 : 0);
        EXPECT_EQ(sounds, std::vector<int>{c.sound});
        ASSERT_EQ(game.state().segments[1].art.size(), artBefore + 1);
        EXPECT_EQ(game.state().segments[1].art.back(), (PlacedArt{c.mark, 384, 640 - 32 * 4}));
        EXPECT_NE(game.statusText().find("DAMAGE: " + std::to_string(c.damageAfter) + "%"), std::string::npos);
    }
}

TEST_F(DrivingGameTest, MarksGoIntoTheSegmentHoldingTheRow)
{
    driveOnQuietRoad(0);
    st().CarRow = 19; // row ahead wraps into segment 1's bottom row
    place(Rabbit, 19, 13);
    place(Rabbit, 20, 13);
    game.handleKey(kKeyTick);
    EXPECT_EQ(game.state().segments[0].art.back(), (PlacedArt{Art::Cross, 384, 0}));
    EXPECT_EQ(game.state().segments[1].art.back(), (PlacedArt{Art::Cross, 384, 608}));
    // Both consumed, the effect applied once.
    EXPECT_EQ(game.state().BunnyCount, 1);
    st().CarRow = 39;
    place(Money, 39, 13);
    place(Money, 0, 13);
    game.handleKey(kKeyTick);
    EXPECT_EQ(game.state().segments[1].art.back(), (PlacedArt{Art::Cross, 384, 0}));
    EXPECT_EQ(game.state().segments[0].art.back(), (PlacedArt{Art::Cross, 384, 608}));
}

TEST_F(DrivingGameTest, ABombSetsNeutralBeforeLaterKindsAreTested)
{
    driveOnQuietRoad(0);
    st().CarSpeed = 16;
    // At speed 16 the rabbit in the car's own row is 4 pixels off: too far. After the bomb, in neutral, it is hit.
    place(Bomb, 3, 13);
    st().CarX = 384 + 4;
    place(Rabbit, 2, 13);
    game.handleKey(kKeyTick);
    EXPECT_EQ(game.state().CarSpeed, kNeutral);
    EXPECT_EQ(game.state().BunnyCount, 1);
    EXPECT_EQ(game.state().BunnyPenalty, 6); // in neutral
    EXPECT_EQ(sounds, (std::vector<int>{kBombSound, kRabbitSound}));
}

// ---- damage and game over ----

TEST_F(DrivingGameTest, GameOverAtExactly100ShowsTheFiguresAndANeverNegativeTotal)
{
    struct Case {
        int damageBefore;
        long long roadScore;
        long long moneyScore;
        long long bunnyPenalty;
        bool over;
        long long total;
    };
    const Case cases[] = {
        {96, 7, 3, 2, false, 0},   // 99 %
        {97, 7, 3, 2, true, 8},    // exactly 100 %
        {99, 7, 3, 2, true, 8},    // 102 % shows as 100
        {97, 2, 0, 11, true, 0},   // never negative
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damageBefore);
        driveOnQuietRoad(0);
        st().CarSpeed = 4;
        st().Damage = c.damageBefore;
        st().RoadScore = c.roadScore;
        st().MoneyScore = c.moneyScore;
        st().BunnyPenalty = c.bunnyPenalty;
        st().MoneyCount = 2;
        st().BunnyCount = 3;
        place(Rabbit, 2, 13); // gear 2: +3 damage, penalty +4
        const bool drawNow = game.handleKey(kKeyTick);
        EXPECT_EQ(drawNow, c.over);
        if (!c.over) {
            EXPECT_EQ(game.phase(), Phase::Driving);
            EXPECT_EQ(game.statusText(), "  GEAR: 2/3    DAMAGE: 99%");
            continue;
        }
        EXPECT_EQ(game.phase(), Phase::Over);
        EXPECT_FALSE(game.running());
        EXPECT_EQ(game.state().Damage, 100);
        EXPECT_EQ(game.statusText(), "  GEAR: 0/3    DAMAGE: 100%");
        const FinalScores expected{c.roadScore, 2, c.moneyScore, 4, -(c.bunnyPenalty + 4),
                                   std::max(0LL, c.roadScore + c.moneyScore - c.bunnyPenalty - 4)};
        EXPECT_EQ(game.finalScores(), expected);
        // Nothing moves any more.
        game.handleKey(kKeyW);
        game.handleKey(kKeyEsc);
        EXPECT_EQ(game.phase(), Phase::Over);
        EXPECT_EQ(game.state().CarSpeed, kNeutral);
    }
}

TEST_F(DrivingGameTest, ABombAt95OnEasyEndsTheGameAndLaterKindsStillCount)
{
    driveOnQuietRoad(0);
    st().CarSpeed = 4;
    st().Damage = 95;
    st().RoadScore = 10;
    st().MoneyScore = 4;
    place(Bomb, 2, 13);
    place(Rabbit, 3, 13);   // ahead: hit only in neutral at distance 0
    place(Tools, 2, 13);
    EXPECT_TRUE(game.handleKey(kKeyTick));
    EXPECT_EQ(game.phase(), Phase::Over);
    EXPECT_EQ(sounds, (std::vector<int>{kBombSound, kRabbitSound, kToolsSound}));
    EXPECT_EQ(game.state().BunnyCount, 1);
    // The game ended at 100 %: the tools do not take it back, and the total counts each score once.
    EXPECT_EQ(game.state().Damage, 100);
    EXPECT_EQ(game.finalScores(), (FinalScores{10, 0, 4, 1, -6, 8}));
    EXPECT_EQ(game.statusText(), "  GEAR: 0/3    DAMAGE: 100%");
}

TEST_F(DrivingGameTest, LeavingTheRoadCanEndTheGame)
{
    driveOnQuietRoad(2);
    st().CarSpeed = 16;
    st().Damage = 93;
    st().CarX = 258;
    game.handleKey(kKeyK);
    EXPECT_EQ(game.phase(), Phase::Over);
    EXPECT_EQ(game.state().Damage, 100);
}

// ---- pause and start ----

TEST_F(DrivingGameTest, EscPausesInNeutralAndResumesInNeutral)
{
    driveOnQuietRoad(0);
    st().CarSpeed = 8;
    game.handleKey(kKeyEsc);
    EXPECT_EQ(game.phase(), Phase::Paused);
    EXPECT_EQ(game.state().CarSpeed, kNeutral);
    EXPECT_EQ(game.statusText(), "  GEAR: 0/3    DAMAGE: 0%");
    game.handleKey(kKeyEsc);
    EXPECT_EQ(game.phase(), Phase::Driving);
    EXPECT_EQ(game.state().CarSpeed, kNeutral);
    const int top = tops(0);
    game.frame();
    EXPECT_EQ(tops(0), top); // nothing scrolls until W
}

TEST_F(DrivingGameTest, EscDoesNothingWhenReadyOrOver)
{
    game.handleKey(kKeyEsc);
    EXPECT_EQ(game.phase(), Phase::Ready);
    driveOnQuietRoad(0);
    st().Damage = 100;
    game.updateStatus();
    ASSERT_EQ(game.phase(), Phase::Over);
    game.handleKey(kKeyEsc);
    EXPECT_EQ(game.phase(), Phase::Over);
}

TEST_F(DrivingGameTest, StartGoesBackToReadyFromEveryOtherPhase)
{
    for (const bool over : {false, true}) {
        driveOnQuietRoad(0);
        st().Damage = 50;
        st().CarFrame = kCarLeft;
        if (over) {
            st().Damage = 100;
            game.updateStatus();
        } else {
            game.handleKey(kKeyEsc);
        }
        game.start();
        EXPECT_EQ(game.phase(), Phase::Ready);
        EXPECT_EQ(game.state().Damage, 0);
        EXPECT_EQ(game.state().CarFrame, kCarStraight);
        EXPECT_EQ(game.finalScores(), FinalScores{});
    }
}

TEST(StatusLine, ReadsGearOfTopGearAndDamage)
{
    EXPECT_EQ(statusLine(4, 16, 13), "  GEAR: 2/4    DAMAGE: 13%");
    EXPECT_EQ(statusLine(1, 8, 100), "  GEAR: 0/3    DAMAGE: 100%");
}

// ---- game speed ----

TEST(GameSpeed, ScrollBarValueGivesTheShownSpeedAndTheBaseFrameTime)
{
    struct Case {
        int value;
        int shown;
        int baseMs;
    };
    const Case cases[] = {{401, 100, 45}, {1, 500, 9}, {500, 1, 4500}, {491, 10, 450}, {301, 200, 22}, {321, 180, 25}};
    for (const Case& c : cases) {
        EXPECT_EQ(shownSpeed(c.value), c.shown) << c.value;
        EXPECT_EQ(baseFrameTimeFor(c.value), c.baseMs) << c.value; // 4500 / 180 = 25; 4500/200 = 22.5 -> 22
    }
}

TEST(GameSpeed, FrameTimesAtTheDefaultSpeedRoundHalfToEven)
{
    ScriptedRandom random;
    DrivingGame game(random, {});
    game.setBaseFrameTime(baseFrameTimeFor(kDefaultSpeedValue));
    const std::pair<int, long long> cases[] = {{1, 45}, {2, 22}, {4, 11}, {8, 6}, {16, 3}};
    for (const auto& [speed, ms] : cases) {
        game.editState().CarSpeed = speed;
        EXPECT_EQ(FrameLoop::stepOffsetMs(game.frameTimeMs(), 1), ms) << speed;
    }
}

TEST(GameSpeed, OnlyValuesOnTheScrollBarAreUsed)
{
    EXPECT_EQ(usableSpeedValue(1), 1);
    EXPECT_EQ(usableSpeedValue(500), 500);
    EXPECT_EQ(usableSpeedValue(0), std::nullopt);
    EXPECT_EQ(usableSpeedValue(501), std::nullopt);
    EXPECT_EQ(usableSpeedValue(std::nullopt), std::nullopt);
}

} // namespace
} // namespace vandrel::driving
