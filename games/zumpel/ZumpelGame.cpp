/*
 * Runs the game's frame cycle on the shared board_: reset() deals a random board, beginFrame()
 * fixes where every piece goes this frame, and subStep(0) to subStep(15) each move the moving
 * pieces one pixel, so a frame carries them one 16-pixel cell. After the last sub-step, endFrame()
 * catches foods, lowers fire under the foods still free and lets the penguin put out fire. The
 * food and penguin rules and the skill constants are read from their own headers; here they are
 * only called in the right order.
 */
#include "ZumpelGame.h"

#include <algorithm>
#include <utility>

namespace vandrel::zumpel {

namespace {

// One pixel in the die's direction; Held leaves the food where it is for the whole frame.
void move(Position& p, Direction d)
{
    switch (d) {
    case Direction::Down: ++p.y; break;
    case Direction::Right: ++p.x; break;
    case Direction::Up: --p.y; break;
    case Direction::Left: --p.x; break;
    case Direction::Held: break;
    }
}

} // namespace

ZumpelGame::ZumpelGame(Random& random, Clock clock, SoundPlayer playSound)
    : random_(random), clock_(std::move(clock)), playSound_(std::move(playSound))
{
    // No die is thrown here; the foods stay default until reset() deals them.
    clearBoard();
}

void ZumpelGame::setSkill(int skill) { skill_ = normalisedSkill(skill); }

// Without a clock the time reads 0, so the elapsed time stays 0.
double ZumpelGame::now() const { return clock_ ? clock_() : 0.0; }

void ZumpelGame::clearBoard()
{
    running_ = false;
    board_.caughtCount = 0;
    startTime_ = now();
    constants_ = skillConstants(skill_);
    // Only the first foodCount foods play; fill() also clears every caught flag.
    board_.foodCount = constants_.foodCount;
    board_.foods.fill(Food{});
    board_.fire.clear();
    board_.figureFacing = kFigureFacingLeft;
    board_.penguin.facing = kPenguinFacingLeft;
    board_.figure = {kFigureStartX, kFigureStartY};
}

void ZumpelGame::reset()
{
    clearBoard();
    for (Food& food : activeFoods()) {
        // The throws come in a fixed order, per food kind, x then y, then the penguin; changing it
        // changes every board dealt from the same seed.
        food.kind = random_.below(kFoodKinds) + kFirstFoodKind;
        food.position.x = random_.below(kGridCells) * kCellSize;
        food.position.y = random_.below(kGridCells) * kCellSize;
    }
    // below(2) * 464 is 0 or 464, so the penguin starts in one of the four corners.
    board_.penguin.position.x = random_.below(2) * kMaxPosition;
    board_.penguin.position.y = random_.below(2) * kMaxPosition;
}

void ZumpelGame::startRun()
{
    reset();
    running_ = true;
    // With the flag cleared, the first endFrame() only sets it; fire is first lowered at the end
    // of the second frame.
    board_.penguin.alternate = false;
}

void ZumpelGame::keyDown(int keyCode) { board_.keys.press(keyCode, board_.figure.x, board_.figure.y); }

void ZumpelGame::keyUp(int keyCode) { board_.keys.release(keyCode); }

void ZumpelGame::beginFrame()
{
    // Foods decide against the figure's cell as the frame begins, before its new step is known.
    decideFoodDirections(activeFoods(), board_.fire, board_.figure, random_);

    board_.figureOld = board_.figure;
    Position step{board_.keys.stepX(board_.figure.x), board_.keys.stepY(board_.figure.y)};
    if (step.x == 1)
        board_.figureFacing = kFigureFacingRight;
    else if (step.x == -1)
        board_.figureFacing = kFigureFacingLeft;
    // Up and down win over sideways; the facing was taken first, so W with K turns left.
    if (step.y != 0)
        step.x = 0;
    board_.figureStep = step;

    if (penguinEnabled_)
        decidePenguinStep(board_.penguin, board_.fire, random_);
}

void ZumpelGame::subStep(int n)
{
    moveSubStep(n);
    if (n == kSubSteps - 1)
        endFrame();
}

void ZumpelGame::moveSubStep(int n)
{
    // Any n outside 0..15 moves nothing.
    if (n < 0 || n >= kSubSteps)
        return;
    if (penguinEnabled_) {
        board_.penguin.position.x += board_.penguin.step.x;
        board_.penguin.position.y += board_.penguin.step.y;
    }
    board_.figure.x += board_.figureStep.x;
    board_.figure.y += board_.figureStep.y;

    // Halfway through the move the cell left behind catches fire, at full strength even if it still burns.
    if (n == 7 && board_.figure != board_.figureOld)
        board_.fire.set(cellOf(board_.figureOld), constants_.fireStrength);

    // Caught foods no longer move.
    for (Food& food : activeFoods()) {
        if (!food.caught)
            move(food.position, food.direction);
    }
}

void ZumpelGame::endFrame()
{
    // Catching comes first, so a food caught this frame lowers no fire.
    catchFoods();
    for (const Food& food : activeFoods()) {
        if (!food.caught)
            board_.fire.lower(cellOf(food.position));
    }
    if (penguinEnabled_)
        penguinPutsOutFire(board_.penguin, board_.fire);
}

void ZumpelGame::catchFoods()
{
    // Both cells count, so a food and the figure that swap cells meet too.
    for (Food& food : activeFoods()) {
        if (food.caught)
            continue;
        // Exact pixel equality: after sub-step 15 every piece sits on the cell grid again.
        if (food.position != board_.figure && food.position != board_.figureOld)
            continue;
        food.caught = true;
        if (playSound_)
            playSound_(kCatchSoundSlot);
        ++board_.caughtCount;
        // With 60 foods, the 60th catch gives 60 > 59 and ends the run.
        if (board_.caughtCount > board_.foodCount - 1)
            running_ = false;
    }
}

std::string ZumpelGame::clockText() const { return formatClock(elapsedSeconds()); }

std::string formatClock(double seconds)
{
    // For 3725.4 seconds: hours 1, minutes Int(125.4 / 60) = 2, seconds Int(5.4) = 5, giving
    // "1:2:5".
    const int hours = Int(seconds / 3600);
    const int minutes = Int((seconds - 3600.0 * hours) / 60);
    const int wholeSeconds = Int(seconds - 3600.0 * hours - 60.0 * minutes);
    return std::to_string(std::max(hours, 0)) + ":" + std::to_string(minutes) + ":" + std::to_string(wholeSeconds);
}

} // namespace vandrel::zumpel
