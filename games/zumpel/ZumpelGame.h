#pragma once

#include "FoodFlight.h"
#include "Penguin.h"
#include "Random.h"
#include "ZumpelBoard.h"
#include "ZumpelSkill.h"

#include <functional>
#include <span>
#include <string>

namespace vandrel::zumpel {

inline constexpr int kCatchSoundSlot = 2;

// Rules and state of Zumpel, without a window. A frame is beginFrame() followed by
// subStep(0) .. subStep(15); the window runs them on the shared frame loop, draws after
// each sub-step and handles input in between (key bits take effect at the next frame).
// A window that wants the last picture of a frame composed before the catching, as the
// pieces stood, calls moveSubStep(n), draws, and calls endFrame() after drawing n == 15.
class ZumpelGame {
public:
    using Clock = std::function<double()>; // seconds since local midnight, with fractions
    using SoundPlayer = std::function<void(int slot)>;

    // Starts with an empty Medium board at no cost in throws; call reset() before the first frame.
    ZumpelGame(Random& random, Clock clock, SoundPlayer playSound);

    // Takes effect at the next reset: the skill constants are read there.
    void setSkill(int skill);
    int skill() const { return skill_; }
    void setPenguinEnabled(bool enabled) { penguinEnabled_ = enabled; }
    bool penguinEnabled() const { return penguinEnabled_; }

    // A new random board: per food its kind, column and row; then the penguin's corner, x first.
    // Clears the running flag and restarts the clock. Key bits and the penguin's step are kept.
    void reset();
    // "Start the Game": a fresh board, running, and the penguin's every-second-frame count restarted.
    void startRun();

    bool running() const { return running_; }
    void setRunning(bool running) { running_ = running; }

    // K, L, W or S (Esc is the window's pause key, ignored here). A key is
    // held only if the figure is not already at that key's edge.
    void keyDown(int keyCode);
    void keyUp(int keyCode);
    // The player left the window: no key is held any more.
    void releaseKeys() { board_.keys.releaseAll(); }

    // Start of a frame: foods decide, the figure takes its steps from the held keys and
    // turns, and the penguin (if enabled) decides its step.
    void beginFrame();
    // Sub-step n of 0..15: moveSubStep(n), and at n == 15 endFrame().
    void subStep(int n);
    // Moves every piece one pixel; at n == 7 the figure's old cell catches fire if it moved.
    void moveSubStep(int n);
    // After sub-step 15: catching (plays the catch sound; the last catch clears the running
    // flag), fire lowered under foods, the penguin's putting out.
    void endFrame();

    // Elapsed wall time since the last reset as "h:m:s" without leading zeros.
    std::string clockText() const;
    // Wall time since the last reset in seconds, as the clock text is made from it.
    double elapsedSeconds() const { return now() - startTime_; }

    const SkillConstants& constants() const { return constants_; }
    int stepTimeMs() const { return constants_.stepTimeMs; }
    int foodCount() const { return board_.foodCount; }
    int caughtCount() const { return board_.caughtCount; }
    bool won() const { return board_.caughtCount > board_.foodCount - 1; }

    Position figure() const { return board_.figure; }
    int figureFacing() const { return board_.figureFacing; }
    std::span<const Food> foods() const { return {board_.foods.data(), static_cast<std::size_t>(board_.foodCount)}; }
    const FireGrid& fire() const { return board_.fire; }
    const Penguin& penguin() const { return board_.penguin; }
    const ZumpelBoard& board() const { return board_; }

    // Direct access to the state, for setting up positions in tests and tools.
    ZumpelBoard& editBoard() { return board_; }

private:
    double now() const;
    std::span<Food> activeFoods() { return {board_.foods.data(), static_cast<std::size_t>(board_.foodCount)}; }
    void clearBoard();
    void catchFoods();

    Random& random_;
    Clock clock_;
    SoundPlayer playSound_;
    int skill_ = kMediumSkill;
    SkillConstants constants_ = skillConstants(kMediumSkill);
    bool penguinEnabled_ = false;
    bool running_ = false;
    double startTime_ = 0.0;
    ZumpelBoard board_;
};

// "h:m:s" for `seconds` of elapsed time; a negative hour (the clock passed midnight) shows as 0.
std::string formatClock(double seconds);

} // namespace vandrel::zumpel
