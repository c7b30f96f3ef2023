#pragma once

#include "GameKeys.h"
#include "GlyfoBoard.h"
#include "Random.h"

#include <functional>
#include <string>

namespace vandrel::glyfo {

inline constexpr int kNoKey = 0; // the frame's own call of the key handler: the catch check only

inline constexpr int kFrameTimeMs = 11;

inline constexpr int kSequenceDoneSlot = 1;
inline constexpr int kWrongLetterSlot = 3;
inline constexpr int kGameOverSlot = 4;
inline constexpr int kCatchSlot = 5;

// Rules and state of Glyfo, without a window. The window calls load() once, forwards
// cmdNewg as pressNewGame() and every key press as keyDown(), runs frame() on the
// shared frame loop while running() holds, and shows the label texts given here.
class GlyfoGame {
public:
    using SoundPlayer = std::function<void(int slot)>;

    GlyfoGame(Random& random, SoundPlayer playSound);

    // Read at load; the object tables take the count at the next start.
    void setSkill(int skill) { skill_ = normalisedSkill(skill); }
    int skill() const { return skill_; }
    int objectCount() const { return kObjectCounts[static_cast<std::size_t>(skill_)]; }

    // The window's load: a random facing, then the idle playfield.
    void load();
    // The idle playfield: score 0, figure at the start, a fresh sequence, no objects.
    void reset();
    // cmdNewg: "Start the Game" starts a game, "New Game" goes back to idle.
    void pressNewGame();
    // Esc pauses and resumes a game; K and L move the figure a column; every call
    // (the frame's own with kNoKey included) may run the catch check.
    void keyDown(int keyCode);
    // One frame: every object falls by its divisor, then the catch check; food on the
    // figure ends the game here. Does nothing unless running().
    void frame();

    bool running() const { return running_; }
    bool paused() const { return paused_; }
    bool over() const { return over_; }
    bool newGamePending() const { return newGamePending_; }
    // A game was started since the last reset: cmdNewg reads "New Game".
    bool inGame() const { return inGame_; }

    // The texts of lblSequence and lblScore, as the rules last set them.
    const std::string& sequenceLabel() const { return sequenceLabel_; }
    const std::string& scoreLabel() const { return scoreLabel_; }

    const GlyfoBoard& board() const { return board_; }
    // Direct access to the state, for setting up positions in tests and tools.
    GlyfoBoard& editBoard() { return board_; }

private:
    void start();
    void setUpObjects();
    void newSequence();
    void updateLabels();
    void fall(Symbol& symbol);
    void fall(FoodPiece& food);
    bool dueThisFrame(int divisor) const { return board_.frameCounter % divisor == 0; }
    void catchCheck();
    void catchSymbol(Symbol& symbol);
    bool touches(int x, int y, int divisor, int tolerance) const;
    int randomX() { return random_.below(kColumns) * kCellSize; }
    int randomDivisor() { return 1 + random_.below(kMaxDivisor); }

    Random& random_;
    SoundPlayer playSound_;
    int skill_ = kMediumSkill;
    bool running_ = false;
    bool paused_ = false;
    bool over_ = false;
    bool newGamePending_ = true;
    bool inGame_ = false;
    std::string sequenceLabel_;
    std::string scoreLabel_ = "0";
    GlyfoBoard board_;
};

} // namespace vandrel::glyfo
