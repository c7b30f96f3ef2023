/*
 * Runs the Glyfo rules on a GlyfoBoard: objects fall down their columns, the figure moves a column
 * per key, and catching a digit, a letter or food changes the score or the sequence, or ends the
 * game. load() and reset() give the idle playfield. pressNewGame() either starts a game through
 * start() and setUpObjects() or goes back to idle. frame() moves every object and then calls
 * keyDown(kNoKey), so the catch check runs each frame as well as on each key. The flags running_,
 * paused_, inGame_, newGamePending_ and over_ together mark the phase, and the sound callback is
 * called, when set, with a slot on catches and at game over.
 */
#include "GlyfoGame.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace vandrel::glyfo {

GlyfoGame::GlyfoGame(Random& random, SoundPlayer playSound) : random_(random), playSound_(std::move(playSound)) {}

void GlyfoGame::load()
{
    // The facing is set here and by moves only, so reset() leaves the figure looking the way it
    // last looked.
    board_.facing = kFacingLeft + random_.below(2);
    reset();
}

void GlyfoGame::reset()
{
    running_ = false;
    paused_ = false;
    inGame_ = false;
    // With this set, the next start() builds fresh objects instead of resuming a paused game.
    newGamePending_ = true;
    board_.score = 0;
    board_.figureX = kFigureStartX;
    // newSequence() also refills remaining and zeroes progress, so updateLabels() must come after
    // it to show the new sequence.
    newSequence();
    updateLabels();
    // The objects of an abandoned game are gone: unseen, they must not be caught.
    board_.symbols.clear();
    board_.foodA.clear();
    board_.foodB.clear();
}

// running_ is stopped first in both cases. If a game was started since the last reset, the press
// goes back to idle and clears inGame_; otherwise it sets inGame_ and starts one. So presses
// alternate: start, idle, start.
void GlyfoGame::pressNewGame()
{
    running_ = false;
    newGamePending_ = true;
    if (inGame_) {
        reset();
        return;
    }
    inGame_ = true;
    start();
}

// A new game when one is pending, otherwise the paused one goes on as it was.
void GlyfoGame::start()
{
    paused_ = false;
    // A cleared newGamePending_ means the objects of the paused game still exist, so only running_
    // is restored.
    if (!newGamePending_) {
        running_ = true;
        return;
    }
    // The sequence stays the one shown since the reset.
    board_.score = 0;
    board_.figureX = kFigureStartX;
    updateLabels();
    newGamePending_ = false;
    setUpObjects();
}

void GlyfoGame::setUpObjects()
{
    // The count is read from skill_ here, so a skill change takes effect at the next start and not
    // in a running game.
    const auto n = static_cast<std::size_t>(objectCount());
    board_.symbols.assign(n, Symbol{});
    board_.foodA.assign(n, FoodPiece{});
    board_.foodB.assign(n, FoodPiece{});
    // Objects enter from above, staggered by whole rows.
    const auto aboveTheField = [this] { return -kCellSize * random_.below(kStartRows); };
    for (std::size_t i = 0; i < n; ++i) {
        Symbol& symbol = board_.symbols[i];
        symbol.kind = random_.below(kKinds);
        // Digits start at 1, so a caught digit always adds at least one point.
        if (symbol.isDigit())
            symbol.digit = 1 + random_.below(kDigitMax);
        symbol.x = randomX();
        symbol.y = aboveTheField();
        symbol.divisor = randomDivisor();
        // Each symbol index owns two food pieces at the same index, so the three vectors always
        // keep the same length n.
        for (FoodPiece* food : {&board_.foodA[i], &board_.foodB[i]}) {
            food->x = randomX();
            food->y = aboveTheField();
            food->divisor = randomDivisor();
        }
        board_.foodA[i].frame = kFirstFoodFrame + random_.below(kFoodKinds);
        board_.foodB[i].frame = kFirstFoodFrame + random_.below(kFoodKinds);
    }
    // over_ is cleared only here, so after a game over it stays set through reset() until the next
    // game sets up its objects.
    over_ = false;
    // With the counter at 0, frameCounter % divisor is 0 for every divisor, so every object moves
    // on the first frame.
    board_.frameCounter = 0;
    running_ = true;
}

void GlyfoGame::newSequence()
{
    const int length = kShortestSequence + random_.below(kSequenceLengths);
    board_.sequence.clear();
    for (int i = 0; i < length; ++i)
        board_.sequence += kLetters[static_cast<std::size_t>(random_.below(kLetterCount))];
    // Each caught letter adds kPointsPerLetter to progress, so progress equals bonus exactly when
    // the last letter is caught. With 4 letters, bonus is 4 * kPointsPerLetter.
    board_.bonus = kPointsPerLetter * length;
    // remaining holds the letters still to catch, front first. sequence is kept so that a wrong
    // letter can restore remaining.
    board_.remaining = board_.sequence;
    board_.progress = 0;
}

void GlyfoGame::updateLabels()
{
    sequenceLabel_ = board_.remaining;
    scoreLabel_ = std::to_string(board_.score);
}

void GlyfoGame::frame()
{
    // The game moves objects first and checks catches after them. On food, running_ stops and
    // newGamePending_ is set, which blocks Esc. inGame_ stays set, so the next pressNewGame() goes
    // back to idle.
    if (!running_)
        return;
    for (Symbol& symbol : board_.symbols)
        fall(symbol);
    for (std::size_t i = 0; i < board_.foodA.size(); ++i) {
        fall(board_.foodA[i]);
        fall(board_.foodB[i]);
    }
    keyDown(kNoKey);
    if (over_) {
        running_ = false;
        if (playSound_)
            playSound_(kGameOverSlot);
        newGamePending_ = true;
        sequenceLabel_ = "Game Over";
        return;
    }
    // After the first frame the counter runs 1, 2, … up to kFrameCounterWrap, then returns to 1,
    // since (kFrameCounterWrap % kFrameCounterWrap) + 1 is 1.
    board_.frameCounter = board_.frameCounter % kFrameCounterWrap + 1;
}

void GlyfoGame::fall(Symbol& symbol)
{
    // An object moves one pixel only on frames whose counter divides by its divisor: divisor 1
    // moves every frame, divisor 3 every third frame.
    if (dueThisFrame(symbol.divisor))
        ++symbol.y;
    if (symbol.y <= kRespawnAfterY)
        return;
    symbol.x = randomX();
    // A respawned object enters at the top row with a new column, speed and kind. It does not wait
    // above the field as it does at setup.
    symbol.y = 0;
    symbol.divisor = randomDivisor();
    symbol.kind = random_.below(kKinds);
    if (symbol.isDigit())
        symbol.digit = 1 + random_.below(kDigitMax);
}

void GlyfoGame::fall(FoodPiece& food)
{
    if (dueThisFrame(food.divisor))
        ++food.y;
    if (food.y <= kRespawnAfterY)
        return;
    food.x = randomX();
    food.y = 0;
    food.divisor = randomDivisor();
    food.frame = kFirstFoodFrame + random_.below(kFoodKinds);
}

void GlyfoGame::keyDown(int keyCode)
{
    // Esc pauses or resumes a game in play and does nothing else. Food touched by a
    // key's catch check ends the game in the next frame, so Esc cannot pause it first.
    if (keyCode == kKeyEsc && !newGamePending_ && inGame_ && !over_) {
        if (paused_) {
            start();
        } else {
            running_ = false;
            paused_ = true;
        }
        return;
    }
    if (over_ || paused_)
        return;
    // The check runs before the move and records the position it checked. A K press therefore
    // checks the old column, then moves; the next call sees figureX differ from lastCheckedX and
    // checks the new column. A still figure is checked only when frameCounter is a multiple of
    // kCheckEveryFrames.
    if (board_.figureX != board_.lastCheckedX || board_.frameCounter % kCheckEveryFrames == 0)
        catchCheck();
    board_.lastCheckedX = board_.figureX;
    // Food was touched, so the figure no longer moves.
    if (over_)
        return;
    // figureX stays between 0 and kMaxX in steps of kCellSize.
    if (keyCode == kKeyK && board_.figureX > 0) {
        board_.figureX -= kCellSize;
        board_.facing = kFacingLeft;
    } else if (keyCode == kKeyL && board_.figureX < kMaxX) {
        board_.figureX += kCellSize;
        board_.facing = kFacingRight;
    }
}

bool GlyfoGame::touches(int x, int y, int divisor, int tolerance) const
{
    // Slow objects are caught a little lower: the window is shifted by the divisor.
    return x == board_.figureX && std::abs(y - divisor - kCatchCentreY) < tolerance;
}

void GlyfoGame::catchCheck()
{
    // Each symbol is checked before its own food pieces. Touching food sets over_, but the loop
    // goes on, so later symbols can still be caught in the same check.
    for (std::size_t i = 0; i < board_.symbols.size(); ++i) {
        Symbol& symbol = board_.symbols[i];
        if (touches(symbol.x, symbol.y, symbol.divisor, kSymbolTolerance))
            catchSymbol(symbol);
        for (const FoodPiece* food : {&board_.foodA[i], &board_.foodB[i]})
            if (touches(food->x, food->y, food->divisor, kFoodTolerance))
                over_ = true;
    }
}

void GlyfoGame::catchSymbol(Symbol& symbol)
{
    const auto play = [this](int slot) {
        if (playSound_)
            playSound_(slot);
    };
    if (symbol.isDigit()) {
        board_.score += symbol.digit;
        play(kCatchSlot);
    } else if (!board_.remaining.empty() && symbol.letter() == board_.remaining.front()) {
        board_.remaining.erase(0, 1);
        board_.progress += kPointsPerLetter;
        // The last letter of the sequence pays the whole bonus on top and draws a new sequence at
        // once.
        if (board_.progress == board_.bonus) {
            play(kSequenceDoneSlot);
            board_.score += board_.bonus;
            newSequence();
        } else {
            play(kCatchSlot);
        }
    } else {
        // The penalty is clamped, so the score never goes below 0. The whole sequence must then be
        // caught again from its first letter.
        board_.score = std::max(0, board_.score - kWrongLetterPenalty);
        board_.remaining = board_.sequence;
        board_.progress = 0;
        play(kWrongLetterSlot);
    }
    // Once food was touched the labels keep what they showed; the game is over.
    if (!over_) {
        symbol.y = kCaughtY;
        updateLabels();
    }
}

} // namespace vandrel::glyfo
