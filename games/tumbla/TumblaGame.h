#pragma once

#include "Random.h"
#include "TumblaBoard.h"

#include <array>
#include <functional>

namespace vandrel::tumbla {

inline constexpr int kCatchSoundSlot = 2;
inline constexpr int kGroundSoundSlot = 4;
inline constexpr int kBagSoundSlot = 5;

struct SkillTiming {
    int framesPerRow; // frames the falling square waits on each row
    int frameTimeMs;
};

// Indexed by skill: 0 Easy, 1 Medium, 2 Hard.
inline constexpr std::array<SkillTiming, 3> kSkillTable{{
    {4, 120},
    {3, 100},
    {2, 80},
}};

inline constexpr int kMediumSkill = 1;

// Rules and state of Tumbla, without a window. The window calls frame() once per
// frame time while running() holds, and draws court() after it.
class TumblaGame {
public:
    using SoundPlayer = std::function<void(int slot)>;

    TumblaGame(Random& random, SoundPlayer playSound);

    // Takes effect at the next reset; skills outside 0..2 play as Medium.
    void setSkill(int skill);
    int skill() const { return skill_; }

    // Ready: an empty grid, the figure alone at its start, score 0, the timing of the
    // skill, a random facing. The falling square's column and the held keys are kept.
    void reset();

    bool running() const { return running_; }
    void setRunning(bool running) { running_ = running; }

    // A key sets its bit only when the figure is not already at that edge.
    // Esc is the window's pause key, ignored here.
    void keyDown(int keyCode);
    void keyUp(int keyCode);
    // The player left the window: no key is held any more.
    void releaseKeys() { board_.keys.releaseAll(); }

    // One frame: the falling square, the figure's step, pushing, cleaning, catching,
    // and the square that reaches the ground, which ends the game.
    void frame();

    const SkillTiming& timing() const { return timing_; }
    int framesPerRow() const { return timing_.framesPerRow; }
    int frameTimeMs() const { return timing_.frameTimeMs; }

    int score() const { return board_.score; }
    Cell figure() const { return board_.figure; }
    int facing() const { return board_.facing; }
    Cell previousCell() const { return board_.previous; }
    Cell fallingSquare() const { return board_.falling; }
    int periodCounter() const { return board_.periodCounter; }
    Content at(Cell c) const { return board_.grid.at(c); }
    const TumblaBoard& board() const { return board_; }

    // What the court shows after the last frame or reset. The court is rebuilt from the
    // grid as each frame begins, so what a frame changes without drawing it (the flower
    // or bag a push made) shows from the next frame on.
    const CourtLook& court() const { return court_; }

    // Direct access to the state, for setting up positions in tests and tools.
    TumblaBoard& editBoard() { return board_; }

private:
    void play(int slot);
    void push(int horizontal, int vertical);
    void clean();
    void catchFallingSquare();
    void erase(Cell c);

    Random& random_;
    SoundPlayer playSound_;
    int skill_ = kMediumSkill;
    SkillTiming timing_ = kSkillTable[kMediumSkill];
    bool running_ = false;
    TumblaBoard board_;
    CourtLook court_;
};

} // namespace vandrel::tumbla
