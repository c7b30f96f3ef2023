#pragma once

#include "GameKeys.h"
#include "Random.h"
#include "RoadGeometry.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace vandrel::driving {

inline constexpr int kKeyTick = 0; // the frame loop's automatic steering tick

inline constexpr int kSteerLeftBit = 1;
inline constexpr int kSteerRightBit = 2;

// Frames of the car picture.
inline constexpr int kCarStraight = 0;
inline constexpr int kCarRight = 1;
inline constexpr int kCarLeft = 2;

inline constexpr int kNeutral = 1; // CarSpeed with the road standing still

// Sound slots.
inline constexpr int kLeftRoadSound = 0;
inline constexpr int kToolsSound = 1;
inline constexpr int kRabbitSound = 3;
inline constexpr int kBombSound = 4;
inline constexpr int kMoneySound = 5;

// Obstacle kinds, the first index of ObstacleCol.
enum Obstacle : int { Money = 0, Bomb = 1, Rabbit = 2, Tools = 3 };
inline constexpr int kObstacleKinds = 4;

struct SkillLimits {
    int minSpeed;
    int maxSpeed;
};
// Indexed by skill: 0 Easy, 1 Medium, 2 Hard. Every damage is its base value plus the skill.
inline constexpr std::array<SkillLimits, 3> kSkillLimits{{{2, 8}, {4, 16}, {16, 16}}};
inline constexpr int kMediumSkill = 1;
inline constexpr int kLeaveRoadDamage = 5;
inline constexpr int kBombDamage = 10;
inline constexpr int kRabbitDamage = 3;
inline constexpr int kToolsDamage = -3;

// The gear shown for a speed: 2 -> 1, 4 -> 2, 8 -> 3, 16 -> 4, 32 -> 5, every other speed 0.
inline constexpr std::array<int, 33> GearOf = [] {
    std::array<int, 33> gears{};
    gears[2] = 1;
    gears[4] = 2;
    gears[8] = 3;
    gears[16] = 4;
    gears[32] = 5;
    return gears;
}();
inline constexpr int gearOf(int speed) { return speed >= 0 && speed < int(GearOf.size()) ? GearOf[speed] : 0; }

// What a segment's surface shows, drawn in this order.
enum class Art { Straight, RightCurve, LeftCurve, House, FirTree, Money, Bomb, Rabbit, Tools, Cross, Flame };

struct PlacedArt {
    Art art;
    int x; // top left in the segment's surface
    int y;
    friend bool operator==(const PlacedArt&, const PlacedArt&) = default;
};

struct Segment {
    int top = 0;                // SegTop: screen y of the segment's top edge
    std::vector<PlacedArt> art; // drawn over the grass, in order
    unsigned generation = 0;    // changes whenever the segment is drawn afresh; marks only add art
};

// The state of a game; the names are those the rules speak of.
struct DrivingState {
    std::array<Segment, 2> segments;
    std::array<int, kRingRows> RoadCol{};
    std::array<std::array<int, kRingRows>, kObstacleKinds> ObstacleCol{}; // column 1..25, 0 for none
    int BlockPhase = 0;
    int BlockCol = 10;
    int BlockDir = 0;
    int CarX = 384;
    int CarRow = 2;
    int RowPixel = 0;
    int CarSpeed = kNeutral;
    int MinSpeed = 4;
    int MaxSpeed = 16;
    int StartMinSpeed = 4;
    int Steer = 0;
    int SteerKeys = 0;
    int CarFrame = kCarStraight;
    int PrevX = 0;
    int LastX = 0;
    unsigned char TickPhase = 0;
    bool ForceDraw = false;
    int SkillLevel = kMediumSkill;
    int Damage = 0;
    long long RoadScore = 0;
    long long MoneyCount = 0;
    long long MoneyScore = 0;
    long long BunnyCount = 0;
    long long BunnyPenalty = 0;
};

// The figures of the game-over panel.
struct FinalScores {
    long long roadScore = 0;
    long long moneyCount = 0;
    long long moneyScore = 0;
    long long bunnyCount = 0;
    long long bunnyScore = 0; // the negative of the penalty
    long long totalScore = 0; // never negative
    friend bool operator==(const FinalScores&, const FinalScores&) = default;
};

// Rules and state of Driving, without a window: the road ring and its
// generation, the car, gears, steering, obstacles, damage and scores. The
// window runs frame() on the shared frame loop, draws the segments' art and
// the car when asked to, and turns keys and clicks into calls.
class DrivingGame {
public:
    using SoundPlayer = std::function<void(int slot)>;
    // ready: menu shown, not started; driving: the loop runs; paused: menu shown,
    // loop stopped; over: the game-over panel shown.
    enum class Phase { Ready, Driving, Paused, Over };

    DrivingGame(Random& random, SoundPlayer playSound);

    // Speed limits from the skill (0 Easy, 1 Medium, 2 Hard; others play as Medium).
    void setSkill(int skill);

    // A fresh road (segment 0 straight, with scenery), the car in neutral, scores 0: ready.
    void newGame();
    // The start button (and OK on the game-over panel): from ready starts driving,
    // from any other phase goes back to ready with a new game.
    void start();
    // A key went down (or the loop's tick, kKeyTick). Esc pauses and resumes.
    // Returns true when the picture must be drawn at once (the game just ended by a hit).
    bool handleKey(int key);
    void keyUp(int key);
    // The player left the window: no steering key is held any more (the
    // steering itself goes on to the next lane, as after any release).
    void releaseKeys() { state_.SteerKeys = 0; }
    // One frame of the loop: generation, scrolling, the tick. Returns true when the
    // frame is to be drawn.
    bool frame();

    Phase phase() const { return phase_; }
    bool running() const { return phase_ == Phase::Driving; }
    // The frame time in milliseconds at the current speed (not rounded).
    double frameTimeMs() const { return double(baseFrameTime_) / state_.CarSpeed; }
    int baseFrameTime() const { return baseFrameTime_; }
    void setBaseFrameTime(int milliseconds) { baseFrameTime_ = milliseconds; }

    const std::string& statusText() const { return status_; }
    const FinalScores& finalScores() const { return finalScores_; }
    // True when the car overlaps the road piece of its row by at least one pixel.
    bool carOnRoad() const;

    const DrivingState& state() const { return state_; }
    // Direct access, for setting up positions in tests and tools.
    DrivingState& editState() { return state_; }

    // Lays segment s afresh above the other one: its road blocks, scenery and
    // obstacles; each one counts a point of road score.
    void generateSegment(int s);
    // Refreshes the status line; at 100 % damage the game ends with its final scores.
    void updateStatus();

private:
    void drawScenery(Segment& segment, int y);
    void placeObstacles(int s);
    bool testObstacles();
    void applyHit(Obstacle kind);
    void playSound(int slot) const;

    Random& random_;
    SoundPlayer playSound_;
    DrivingState state_;
    Phase phase_ = Phase::Ready;
    int baseFrameTime_ = 45;
    std::string status_;
    FinalScores finalScores_;
};

// "  GEAR: 2/4    DAMAGE: 13%"
std::string statusLine(int carSpeed, int maxSpeed, int damage);

} // namespace vandrel::driving
