/*
 * Runs Tumbla's rules on a TumblaBoard and rebuilds the CourtLook the window draws. reset() must
 * come before the first frame() to load the skill's timing and place the figure. Each frame
 * rebuilds the look from the grid, then moves the square and the figure and applies push, clean
 * and catch.
 */
#include "TumblaGame.h"

#include <utility>

namespace vandrel::tumbla {

TumblaGame::TumblaGame(Random& random, SoundPlayer playSound) : random_(random), playSound_(std::move(playSound)) {}

void TumblaGame::setSkill(int skill)
{
    // A skill outside the table plays as Medium, for example 3 or -1 becomes 1.
    skill_ = skill >= 0 && skill < static_cast<int>(kSkillTable.size()) ? skill : kMediumSkill;
}

void TumblaGame::play(int slot)
{
    if (playSound_)
        playSound_(slot);
}

void TumblaGame::reset()
{
    running_ = false;
    board_.figure = kFigureStart;
    board_.score = 0;
    board_.falling.row = 0;
    board_.grid.clear();
    board_.periodCounter = 0;
    timing_ = kSkillTable[std::size_t(skill_)];
    // below(2) yields 0 or 1, picking one of the two frames that start at kFacingLeft.
    board_.facing = random_.below(2) + kFacingLeft;
    court_.clear();
    court_.at(board_.figure).figure = board_.facing;
}

void TumblaGame::keyDown(int keyCode) { board_.keys.press(keyCode, board_.figure.column, board_.figure.row); }

void TumblaGame::keyUp(int keyCode) { board_.keys.release(keyCode); }

void TumblaGame::erase(Cell c) { court_.at(c) = CellLook{}; }

void TumblaGame::frame()
{
    TumblaBoard& b = board_;

    // The court is drawn afresh from the grid.
    for (int column = 0; column < kGridCells; ++column)
        for (int row = 0; row < kGridCells; ++row)
            court_.at({column, row}) = CellLook{b.grid.at({column, row})};

    // A new column is drawn only when a fall starts: row 0 at the period's first frame.
    if (b.falling.row == 0 && b.periodCounter == 0)
        b.falling.column = random_.below(kGridCells);
    // Whatever lay in its way, the falling square replaces it.
    b.grid.set(b.falling, Content::Square);
    court_.at(b.falling) = CellLook{Content::Square};

    // previous marks the figure's cell at the start of each fall period, so catching and trail
    // cleaning cover both cells.
    if (b.periodCounter == 0)
        b.previous = b.figure;

    int horizontal = b.keys.stepX(b.figure.column);
    const int vertical = b.keys.stepY(b.figure.row);
    // Never diagonal: up and down win.
    if (vertical != 0)
        horizontal = 0;
    b.figure.row += vertical;
    b.figure.column += horizontal;
    if (horizontal == 1)
        b.facing = kFacingRight;
    else if (horizontal == -1)
        b.facing = kFacingLeft;

    const Content entered = b.grid.at(b.figure);
    // Stepping onto a flower or present either pushes the flower or steps the figure back.
    if (entered == Content::Flower || entered == Content::Present)
        push(horizontal, vertical);

    clean();

    // A square in the cell the figure left this period goes too. (Had the figure
    // still stood there, the cleaning above would have taken it already.)
    if (b.grid.at(b.previous) == Content::Square) {
        erase(b.previous);
        b.grid.set(b.previous, Content::Empty);
    }

    court_.at(b.figure).figure = b.facing;

    // With Medium's 3 frames per row, the counter runs 0, 1, 2, 0, and the square drops one row
    // every third frame.
    b.periodCounter = (b.periodCounter + 1) % timing_.framesPerRow;

    if (b.figure == b.falling || b.previous == b.falling)
        catchFallingSquare();

    if (b.periodCounter == 0)
        ++b.falling.row;

    // Row 21 means the square fell past the last row: the fire shows on row 20 and the game stops.
    if (b.falling.row > kLastCell) {
        court_.at({b.falling.column, kLastCell}).fire = true;
        play(kGroundSoundSlot);
        b.falling.row = 0;
        running_ = false;
    }
}

void TumblaGame::push(int horizontal, int vertical)
{
    TumblaBoard& b = board_;
    const Cell target{b.figure.column + horizontal, b.figure.row + vertical};
    // Only a flower moves, and only onto an on-court cell that is empty, a square or a present.
    const bool pushed = onCourt(target) && b.grid.at(b.figure) == Content::Flower
        && (b.grid.at(target) == Content::Empty || b.grid.at(target) == Content::Square
            || b.grid.at(target) == Content::Present);
    if (!pushed) {
        // A present, or a flower that cannot move, blocks the figure; its facing has turned.
        b.figure.column -= horizontal;
        b.figure.row -= vertical;
        return;
    }
    // Drawn only when the next frame redraws the court.
    b.grid.set(target, b.grid.at(target) == Content::Present ? Content::Bag : Content::Flower);
    b.grid.set(b.figure, Content::Empty);
}

void TumblaGame::clean()
{
    TumblaBoard& b = board_;
    // A bag under the figure scores a point with a sound; a square is just wiped.
    const Content under = b.grid.at(b.figure);
    if (under == Content::Bag) {
        erase(b.figure);
        b.grid.set(b.figure, Content::Empty);
        play(kBagSoundSlot);
        ++b.score;
    } else if (under == Content::Square) {
        erase(b.figure);
        b.grid.set(b.figure, Content::Empty);
    }
}

void TumblaGame::catchFallingSquare()
{
    TumblaBoard& b = board_;
    b.periodCounter = 0;
    const Content made = random_.below(2) == 0 ? Content::Flower : Content::Present;
    b.grid.set(b.falling, made);
    court_.at(b.falling).over = made;
    b.falling.row = -1;
    play(kCatchSoundSlot);
    ++b.score;
}

} // namespace vandrel::tumbla
