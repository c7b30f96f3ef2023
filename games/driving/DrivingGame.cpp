/*
 * Runs the rules of Driving without a window: a ring of 40 road rows kept in two 20-row segments,
 * which frame() scrolls down one pixel per frame in gear and regenerates, with random bends,
 * scenery and obstacles, once a segment has left the bottom of the screen. Keys reach handleKey,
 * and so does the loop's own steering tick as kKeyTick; each call may steer, change gear or run
 * the car off the road, then tests the car's row and the row ahead for obstacles. Speed and damage
 * changes go through updateStatus, which rebuilds the status line and, at 100 % damage, ends the
 * game with its final scores. Between regenerations, each of which bumps the segment's generation,
 * a segment's art list is only appended to, with hit marks.
 */
#include "DrivingGame.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace vandrel::driving {

namespace {

constexpr int kStartBlockCol = 10;
constexpr int kStartCarX = 384;
constexpr int kStartCarRow = 2;
constexpr int kBlankRowChance = 6; // one row in six has scenery
constexpr int kObstacleDie = 30;   // a throw of 0..18 leaves the row empty, 29 gives tools
constexpr int kLastEmptyThrow = 18;
constexpr int kToolsThrow = 29;

// A skill outside kSkillLimits, such as -1 or 3, plays as Medium.
int normalisedSkill(int skill) { return skill >= 0 && skill < int(kSkillLimits.size()) ? skill : kMediumSkill; }

// Any kind other than Money, Bomb or Rabbit shows the tools picture.
Art artOf(int kind)
{
    switch (kind) {
    case Money: return Art::Money;
    case Bomb: return Art::Bomb;
    case Rabbit: return Art::Rabbit;
    default: return Art::Tools;
    }
}

} // namespace

std::string statusLine(int carSpeed, int maxSpeed, int damage)
{
    // Both gears come from gearOf: speed 4 under limit 16 reads 2/4, and neutral speed 1 shows
    // gear 0.
    return "  GEAR: " + std::to_string(gearOf(carSpeed)) + "/" + std::to_string(gearOf(maxSpeed))
        + "    DAMAGE: " + std::to_string(damage) + "%";
}

DrivingGame::DrivingGame(Random& random, SoundPlayer playSound)
    : random_(random),
      playSound_(std::move(playSound))
{
    setSkill(kMediumSkill);
    state_.RoadCol.fill(kStartBlockCol);
    // Segment 1 starts a full segment below segment 0, off the screen, so the first frame
    // generates it above segment 0.
    state_.segments[1].top = kSegmentHeight;
    status_ = statusLine(state_.CarSpeed, state_.MaxSpeed, state_.Damage);
}

void DrivingGame::playSound(int slot) const
{
    if (playSound_)
        playSound_(slot);
}

void DrivingGame::setSkill(int skill)
{
    DrivingState& s = state_;
    s.SkillLevel = normalisedSkill(skill);
    s.MinSpeed = kSkillLimits[std::size_t(s.SkillLevel)].minSpeed;
    s.MaxSpeed = kSkillLimits[std::size_t(s.SkillLevel)].maxSpeed;
    // Kept so that start() can undo the Medium climb of MinSpeed made in frame().
    s.StartMinSpeed = s.MinSpeed;
}

void DrivingGame::newGame()
{
    DrivingState& s = state_;
    phase_ = Phase::Ready;
    s.LastX = 0;
    s.PrevX = 0;
    s.CarX = kStartCarX;
    s.BlockPhase = 0;
    s.BlockCol = kStartBlockCol;
    s.BlockDir = 0;
    s.RoadCol.fill(kStartBlockCol);
    for (auto& kind : s.ObstacleCol)
        kind.fill(0);
    s.CarRow = kStartCarRow;
    s.RowPixel = 0;
    s.RoadScore = s.Damage = 0;
    s.BunnyCount = s.MoneyCount = s.BunnyPenalty = s.MoneyScore = 0;
    s.CarSpeed = kNeutral;
    s.Steer = 0;
    finalScores_ = {};
    updateStatus();

    // The same layout as after construction: the first frame generates segment 1, which brings
    // RoadScore to 1 before frame() tests it for a multiple of 50.
    s.segments[0].top = 0;
    s.segments[1].top = kSegmentHeight;
    // The first segment: a straight road with scenery and no obstacles; the block
    // state is left for the first generated segment.
    Segment& first = s.segments[0];
    first.art.clear();
    ++first.generation;
    for (int j = 1; j <= kSegmentRows; ++j) {
        // j counts rows from the bottom: j 1 gives y 608, the lowest cell of the 640-pixel
        // surface.
        const int y = kSegmentHeight - kCell * j;
        drawScenery(first, y);
        first.art.push_back({Art::Straight, columnX(s.BlockCol), y});
    }
    s.TickPhase = 0;
}

void DrivingGame::start()
{
    state_.CarFrame = kCarStraight;
    // From Paused or Over this only resets to Ready; a second call starts driving.
    if (phase_ != Phase::Ready) {
        newGame();
        return;
    }
    state_.MinSpeed = state_.StartMinSpeed;
    phase_ = Phase::Driving;
}

void DrivingGame::drawScenery(Segment& segment, int y)
{
    if (random_.below(kBlankRowChance) != 5)
        return;
    // One or two items; a throw of 5 on the six-sided die makes a house, any other a fir tree.
    const int items = random_.below(2) + 1;
    std::array<bool, kColumns> taken{};
    for (int i = 0; i < items; ++i) {
        const int picture = random_.below(6);
        int column = random_.below(kColumns);
        // A taken column passes the item on to the next one, wrapping from 24 to 0; x is kCell
        // times this 0-based column, not columnX.
        while (taken[std::size_t(column)])
            column = (column + 1) % kColumns;
        taken[std::size_t(column)] = true;
        segment.art.push_back({picture == 5 ? Art::House : Art::FirTree, kCell * column, y});
    }
}

void DrivingGame::generateSegment(int s)
{
    DrivingState& st = state_;
    Segment& segment = st.segments[std::size_t(s)];
    st.RoadScore += 1;
    // A segment is regenerated only when its top reached 640, which puts the other segment's top
    // at 0, so -640 lays it directly above.
    segment.top = -kSegmentHeight;
    segment.art.clear();
    ++segment.generation;
    for (auto& kind : st.ObstacleCol)
        std::fill_n(kind.begin() + kSegmentRows * s, kSegmentRows, 0);

    for (int j = 1; j <= kSegmentRows; ++j) {
        // Ring row of surface row j - 1: segment 1 holds ring rows 20 to 39.
        const int row = kSegmentRows * s + j - 1;
        const int y = kSegmentHeight - kCell * j;
        drawScenery(segment, y);
        // Since 20 is a multiple of 5 and BlockPhase advances once per row from 0, blocks start at
        // j 1, 6, 11 and 16 with BlockPhase 0.
        if (j % kBlockRows == 1) {
            // A new block: the finished right curve moved the road three columns on.
            if (st.BlockDir == 1)
                st.BlockCol += kCurveShiftColumns;
            st.BlockDir = random_.below(3) - 1;
            // Near an edge the curve turns the other way.
            if (st.BlockCol + 6 * st.BlockDir > 24 || st.BlockCol + 3 * st.BlockDir < 1)
                st.BlockDir = -st.BlockDir;
            // A left curve's BlockCol is its piece's left column, three left of where the road
            // enters; the road leaves at the new BlockCol. Example: BlockCol 20 turning right
            // would reach 26 > 24, so it turns left and BlockCol becomes 17.
            if (st.BlockDir == -1)
                st.BlockCol -= kCurveShiftColumns;
        }
        // Curve rows write RoadCol one row ahead: the row with phase p + 1 gets BlockCol + p, so a
        // right curve's rows 1 to 4 run from BlockCol to BlockCol + 3.
        const int next = (kSegmentRows * s + j) % kRingRows;
        if (st.BlockDir == 1) {
            // The curve piece is placed at the block's last row and reaches down over the rows
            // with phases 4 to 1.
            if (st.BlockPhase == kBlockRows - 1)
                segment.art.push_back({Art::RightCurve, columnX(st.BlockCol), y});
            st.RoadCol[std::size_t(next)] = st.BlockCol + st.BlockPhase;
        }
        if (st.BlockDir == -1) {
            if (st.BlockPhase == kBlockRows - 1)
                segment.art.push_back({Art::LeftCurve, columnX(st.BlockCol), y});
            st.RoadCol[std::size_t(next)] = st.BlockCol - st.BlockPhase + kCurveShiftColumns;
        }
        // Phase 0 of every block, and every row of a straight block, gets a straight piece; before
        // a left curve it stands at the entry column, BlockCol + 3.
        if (st.BlockDir == 0 || st.BlockPhase == 0) {
            const int column = st.BlockCol + (st.BlockPhase == 0 && st.BlockDir == -1 ? kCurveShiftColumns : 0);
            segment.art.push_back({Art::Straight, columnX(column), y});
            st.RoadCol[std::size_t(row)] = column;
        }
        st.BlockPhase = (st.BlockPhase + 1) % kBlockRows;
    }
    placeObstacles(s);
}

void DrivingGame::placeObstacles(int s)
{
    DrivingState& st = state_;
    Segment& segment = st.segments[std::size_t(s)];
    for (int j = 1; j <= kSegmentRows; ++j) {
        const int row = kSegmentRows * s + j - 1;
        const int throwOfDie = random_.below(kObstacleDie);
        if (throwOfDie <= kLastEmptyThrow)
            continue;
        // Throws 19 to 28 pick Money, Bomb or Rabbit with equal chance; one throw per row means at
        // most one obstacle per row.
        const int kind = throwOfDie == kToolsThrow ? Tools : random_.below(3);
        // The obstacle lands one to five columns right of its row's road column.
        const int column = st.RoadCol[std::size_t(row)] + 1 + random_.below(5);
        st.ObstacleCol[std::size_t(kind)][std::size_t(row)] = column;
        segment.art.push_back({artOf(kind), columnX(column), kSegmentHeight - kCell * j});
    }
}

bool DrivingGame::carOnRoad() const
{
    // With RoadCol 10, h is 256 and the car counts as on the road for CarX 257 to 511.
    const int h = kCell * state_.RoadCol[std::size_t(state_.CarRow)] - 2 * kCell;
    return h < state_.CarX && state_.CarX < h + 8 * kCell;
}

bool DrivingGame::frame()
{
    DrivingState& s = state_;
    bool draw = false;
    // After the Medium climb a car in gear below the new lowest gear is lifted to it; neutral
    // stays.
    if (s.CarSpeed > kNeutral && s.CarSpeed < s.MinSpeed) {
        s.CarSpeed = s.MinSpeed;
        updateStatus();
    }
    // At most one segment is regenerated per frame, the one whose top has passed the screen's
    // bottom.
    if (s.segments[0].top >= kSegmentHeight)
        generateSegment(0);
    else if (s.segments[1].top >= kSegmentHeight)
        generateSegment(1);
    // Medium gets harder as the road goes on: at road score 50 and 100 the lowest gear goes up.
    if (s.SkillLevel == kMediumSkill && s.MinSpeed < 16 && s.RoadScore % 50 == 0) {
        s.MinSpeed *= 2;
        // Moves the score off the multiple of 50 so the same mark does not double MinSpeed again
        // on the next frame.
        s.RoadScore += 1;
    }
    // The road moves one pixel per frame in any gear; higher speeds shorten the frame time
    // instead.
    if (s.CarSpeed > kNeutral) {
        ++s.segments[0].top;
        ++s.segments[1].top;
        if (++s.RowPixel > kCell - 1) {
            s.RowPixel -= kCell;
            // CarRow follows the ring row under the car, one step per 32 scrolled pixels, wrapping
            // at 40.
            s.CarRow = (s.CarRow + 1) % kRingRows;
        }
    }
    const int keys = s.SteerKeys;
    // The steering tick comes every gear + 1 frames: every third frame at speed 4 (gear 2), every
    // frame in neutral, whose gear is 0.
    s.TickPhase = static_cast<unsigned char>((s.TickPhase + 1) % (gearOf(s.CarSpeed) + 1));
    // A key that moved the car since the last frame left PrevX at -1; this tick is then skipped,
    // and PrevX is set again below.
    if (s.TickPhase == 0 && s.PrevX != -1)
        draw = handleKey(kKeyTick);
    draw = draw || s.CarSpeed > kNeutral || s.ForceDraw;
    // The car has reached a lane and no steering key is held: the steering ends.
    if (keys == 0 && s.CarX % kCell == 0)
        s.Steer = 0;
    // PrevX and LastX hold the car's x from the two last frames, for the rest test in handleKey.
    s.PrevX = s.LastX;
    s.LastX = s.CarX;
    return draw;
}

bool DrivingGame::handleKey(int key)
{
    DrivingState& s = state_;
    if (key == kKeyEsc && phase_ == Phase::Driving) {
        phase_ = Phase::Paused;
        s.CarSpeed = kNeutral;
        // The status line follows the speed everywhere else; it shows neutral too.
        updateStatus();
        return false;
    }
    // Resuming leaves the car in neutral; W must be pressed to move again.
    if (key == kKeyEsc && phase_ == Phase::Paused) {
        phase_ = Phase::Driving;
        return false;
    }
    if (s.Damage > 99 || phase_ != Phase::Driving)
        return false;

    const int oldSpeed = s.CarSpeed;
    // The same road bounds as in carOnRoad: steering stops at them.
    const int h = kCell * s.RoadCol[std::size_t(s.CarRow)] - 2 * kCell;
    int a = 0;
    switch (key) {
    case kKeyTick: a = s.Steer; break;
    case kKeyK:
        // At the bound Steer becomes 0, which also stops a steering already under way.
        if (s.CarX > 0 && s.CarX > h) {
            s.SteerKeys |= kSteerLeftBit;
            a = -1;
        }
        s.Steer = a;
        break;
    case kKeyL:
        if (s.CarX < kCarMaxX && s.CarX < h + 8 * kCell) {
            s.SteerKeys |= kSteerRightBit;
            a = 1;
        }
        s.Steer = a;
        break;
    case kKeyS:
        // Halves the speed but not below the lowest gear: 16 gives 8, and 4 stays 4 when MinSpeed
        // is 4.
        if (s.CarSpeed > kNeutral)
            s.CarSpeed = std::max(s.CarSpeed / 2, s.MinSpeed);
        break;
    case kKeyW:
        if (carOnRoad())
            s.CarSpeed = std::max(std::min(2 * s.CarSpeed, s.MaxSpeed), s.MinSpeed);
        break;
    default: break;
    }
    if (s.CarSpeed != oldSpeed)
        updateStatus();
    // Each key or tick moves the car 2 pixels, so one lane of 32 pixels takes 16 steps.
    s.CarX = std::clamp(s.CarX + 2 * a, 0, kCarMaxX);

    // Running off the road in gear stops the car and costs 5 plus the skill, 6 on Medium.
    if (!carOnRoad() && s.CarSpeed > kNeutral) {
        s.Steer = 0;
        s.CarSpeed = kNeutral;
        s.Damage += kLeaveRoadDamage + s.SkillLevel;
        playSound(kLeftRoadSound);
        updateStatus();
        a = 0;
    }

    s.ForceDraw = false;
    if (s.CarX % kCell == 0 && s.SteerKeys == 0 && s.Steer == 0
        && (s.CarSpeed == kNeutral || (key == kKeyTick && s.PrevX == s.LastX && s.CarX == s.LastX))) {
        // The car has come to rest in a lane: show it straight again.
        s.LastX = 0;
        s.CarFrame = kCarStraight;
        s.ForceDraw = true;
    }
    if (a != 0) {
        s.CarFrame = a > 0 ? kCarRight : kCarLeft;
        s.PrevX = -1; // the loop's next tick would move the car a second time
        s.ForceDraw = true;
    }
    return testObstacles();
}

bool DrivingGame::testObstacles()
{
    DrivingState& s = state_;
    bool drawNow = false;
    const int ahead = (s.CarRow + 1) % kRingRows;
    for (int kind = 0; kind < kObstacleKinds; ++kind) {
        bool hit = false;
        auto& columns = s.ObstacleCol[std::size_t(kind)];
        // In the car's own row the window narrows as the speed rises; in the row
        // ahead it widens, so a fast car cannot skip past an obstacle.
        for (const int row : {s.CarRow, ahead}) {
            const int column = columns[std::size_t(row)];
            const int distance = std::abs(s.CarX - columnX(column));
            // Example at speed 4: the car's own row hits within 7 pixels, the row ahead within 3.
            // An empty entry sits at x -32, at least 32 pixels away, and speed stays at most 16,
            // so it never hits.
            const bool within = row == s.CarRow ? distance * s.CarSpeed < kCell : distance < s.CarSpeed;
            if (!within)
                continue;
            Segment& segment = s.segments[std::size_t(segmentOfRow(row))];
            segment.art.push_back({kind == Bomb ? Art::Flame : Art::Cross, columnX(column), rowYInSegment(row)});
            // Clearing the entry keeps the obstacle from hitting again on later calls.
            columns[std::size_t(row)] = 0;
            hit = true;
        }
        if (!hit)
            continue;
        // A kind found in both rows still counts as one hit.
        applyHit(static_cast<Obstacle>(kind));
        updateStatus();
        if (s.Damage > 99)
            drawNow = true;
    }
    return drawNow;
}

void DrivingGame::applyHit(Obstacle kind)
{
    DrivingState& s = state_;
    const int gear = gearOf(s.CarSpeed);
    switch (kind) {
    case Money:
        playSound(kMoneySound);
        s.MoneyCount += 1;
        // Money is worth the current gear: 4 points in fourth gear, nothing in neutral.
        s.MoneyScore += gear;
        break;
    case Bomb:
        playSound(kBombSound);
        s.CarSpeed = kNeutral;
        s.Damage += kBombDamage + s.SkillLevel;
        break;
    case Rabbit:
        playSound(kRabbitSound);
        s.BunnyCount += 1;
        s.Damage += kRabbitDamage + s.SkillLevel;
        // The penalty falls as the gear rises: 4 at gear 2, 2 at gear 4.
        s.BunnyPenalty += 6 - gear;
        break;
    case Tools:
        // Tools have a negative base, so they repair: 2 points on Medium; updateStatus keeps
        // damage at 0 or more.
        s.Damage += kToolsDamage + s.SkillLevel;
        playSound(kToolsSound);
        break;
    }
}

void DrivingGame::updateStatus()
{
    DrivingState& s = state_;
    if (s.Damage < 0)
        s.Damage = 0;
    // A game ends once: later hits in the same key handling still count, but the
    // damage stays at 100 and the total is taken from the plain scores again.
    if (s.Damage >= 100 || phase_ == Phase::Over) {
        phase_ = Phase::Over;
        s.Damage = 100;
        s.CarSpeed = kNeutral;
        finalScores_.roadScore = s.RoadScore;
        finalScores_.moneyCount = s.MoneyCount;
        finalScores_.moneyScore = s.MoneyScore;
        finalScores_.bunnyCount = s.BunnyCount;
        finalScores_.bunnyScore = -s.BunnyPenalty;
        // Example: road 60, money 10 and penalty 80 give 0 rather than -10.
        finalScores_.totalScore = std::max(0LL, s.RoadScore + s.MoneyScore - s.BunnyPenalty);
    }
    status_ = statusLine(s.CarSpeed, s.MaxSpeed, s.Damage);
}

void DrivingGame::keyUp(int key)
{
    // Steer is left as it is, so the car goes on to the next lane, where frame() ends the
    // steering.
    if (key == kKeyK)
        state_.SteerKeys &= ~kSteerLeftBit;
    else if (key == kKeyL)
        state_.SteerKeys &= ~kSteerRightBit;
}

} // namespace vandrel::driving
