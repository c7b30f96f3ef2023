#include "TurnEngine.h"

#include "FieldNames.h"

#include <algorithm>
#include <cstdlib>

namespace vandrel::board {

namespace {

constexpr int kJailEntryCounter = 4; // three free tries: 4 -> 3 -> 2 -> 1
constexpr int kMustPayToLeaveJail = 1;
constexpr int kMaxRollsPerTurn = 3;  // the third double goes to jail
constexpr int kDieFaces = 6;

bool near(int a, int b) { return std::abs(a - b) < TurnEngine::kMoveStepTwips; }

// Walks one step towards the target along one axis. Stepping back when it overshoots
// leaves a coordinate that is already within a step where it is; the snap that
// follows puts it on the target.
void stepTowards(int& coordinate, int target)
{
    if (target < coordinate)
        coordinate -= TurnEngine::kMoveStepTwips;
    if (coordinate < target)
        coordinate += TurnEngine::kMoveStepTwips;
}

} // namespace

TurnEngine::TurnEngine(BoardState& state, BoardView& view, Random& random)
    : state_(state), view_(view), random_(random), landing_(state, view, *this)
{
}

void TurnEngine::Roll()
{
    // The buttons stay clickable for the 50 ms before a move's first frame; a second
    // throw then would restart the token from its destination.
    if (state_.moveTimerArmed)
        return;
    if (state_.DebtsOutstanding())
        return;

    const int c = state_.CurrentPlayer;
    view_.showMessage({});
    const Spot spot = TokenSpot(c, state_.Position(c));
    state_.TokenX(c) = spot.x;
    state_.TokenY(c) = spot.y;

    // The offer of the previous move ends with the next throw.
    for (int f = 1; f <= kFieldCount; ++f) {
        if (state_.Owner(f) == kOffered)
            state_.Owner(f) = kBank;
    }
    state_.CloseBusinessMenu();

    // A generator straying outside [0, 1) must not produce a seventh face.
    const auto throwDie = [this] { return std::clamp(random_.below(kDieFaces), 0, kDieFaces - 1) + 1; };
    const int first = throwDie();
    const int second = throwDie();
    state_.DiceSum = first + second;
    firstDie_ = first;
    secondDie_ = second;
    view_.showDice(first, second);
    ++state_.RollCount;

    int& jail = state_.JailCounter(c);
    if (jail > kMustPayToLeaveJail)
        --jail;
    ShowJailMark(c);

    const bool isDouble = first == second;
    if (!isDouble || state_.RollCount == kMaxRollsPerTurn)
        view_.showTurnButton(TurnButton::Next);
    if (!isDouble && jail > 0)
        return; // still in jail; DiceSum keeps the throw for a paid exit
    if (isDouble && jail > 0) {
        jail = 0;
        ShowJailMark(c);
    }
    if (isDouble && state_.RollCount == kMaxRollsPerTurn) {
        SendToJail();
        view_.showMessage(inLanguage(" Go to jail! A player threw 3 times the same dices!",
                                     " U zatvor! Igrač je 3 puta za redom bacio duple kocke!"));
        return;
    }
    MoveForwardTo((state_.Position(c) + state_.DiceSum - 1) % kFieldCount + 1);
}

void TurnEngine::Next()
{
    if (state_.moveTimerArmed)
        return;
    if (state_.DebtsOutstanding())
        return;

    const int c = state_.CurrentPlayer;
    if (state_.JailCounter(c) == kMustPayToLeaveJail && state_.Bankrupt(c) == 0) {
        const std::string name = TrimBlanks(state_.playerName(c));
        view_.showMessage(inLanguage(" Player ", " Igrač ") + name +
                          inLanguage(" has to go out from the jail!", " prvo mora izaći iz zatvora!"));
        view_.beep();
        return;
    }
    view_.showMessage({});
    state_.CloseBusinessMenu();

    // One round at most: when everybody is bankrupt there is nobody to hand the turn to.
    int next = c;
    bool found = false;
    for (int tried = 0; tried < state_.PlayerCount && !found; ++tried) {
        next = next % state_.PlayerCount + 1;
        found = state_.Bankrupt(next) == 0;
    }
    view_.clearDice();
    if (!found) {
        view_.showTurnButton(TurnButton::None);
        return;
    }
    state_.CurrentPlayer = next;
    view_.showCurrentPlayer(next, state_.playerName(next));
    view_.showTurnButton(TurnButton::Roll);
    state_.RollCount = 0;
}

void TurnEngine::MoveForwardTo(int f)
{
    RequireField(f);
    const int c = state_.CurrentPlayer;
    state_.MoveDir = +1;
    // A forward move that wraps round owes the Go bonus; a move that ends on Go
    // is paid by the landing instead.
    if (f != kGoField && f < state_.Position(c))
        state_.DiceSum = 0;
    state_.NextField(c) = state_.Position(c) % kFieldCount + 1;
    state_.AxisFlag = TurnAxis(0, state_.NextField(c));
    state_.Position(c) = f;
    armMove();
}

void TurnEngine::MoveBackTo(int f)
{
    RequireField(f);
    const int c = state_.CurrentPlayer;
    state_.MoveDir = -1;
    state_.NextField(c) = (state_.Position(c) + kFieldCount - 2) % kFieldCount + 1;
    state_.AxisFlag = TurnAxis(2, state_.NextField(c));
    state_.Position(c) = f;
    armMove();
}

void TurnEngine::SendToJail()
{
    const int c = state_.CurrentPlayer;
    state_.JailCounter(c) = kJailEntryCounter;
    ShowJailMark(c);
    MoveBackTo(kJailField);
}

void TurnEngine::ShowJailMark(int p)
{
    const int counter = state_.JailCounter(p);
    view_.showJailMark(p, counter >= 1 ? "# " + std::to_string(counter - 1) : std::string());
}

void TurnEngine::EnableButtons(bool enabled) { view_.enableButtons(enabled); }

void TurnEngine::ShowPassedGo()
{
    view_.showMessage(inLanguage(" You've passed the 'Go' and have got 200 from the bank.",
                                 " Za prolazak kroz 'Naprijed' dobivate 200 od banke."));
}

void TurnEngine::armMove()
{
    // A running move simply heads for the new destination; it needs no second timer.
    if (moveRunning_ && state_.moveTimerArmed)
        return;
    moveRunning_ = false;
    state_.moveTimerArmed = true;
    view_.armMoveTimer();
}

MoveFrameResult TurnEngine::moveFrame()
{
    // Idle also after a new game stopped the move while its timer was pending.
    if (!state_.moveTimerArmed) {
        moveRunning_ = false;
        return MoveFrameResult::Idle;
    }
    if (!moveRunning_)
        startMove();

    const int c = state_.CurrentPlayer;
    // Leaving field 1 towards field 2, unless the move began on field 1.
    if (state_.NextField(c) == kGoField + 1 && state_.MoveDir == +1 && state_.Position(c) != state_.DiceSum + 1) {
        ShowPassedGo();
        if (state_.DiceSum == 0) {
            state_.AddMoneyCurrent(kGoBonus);
            state_.DiceSum = -1; // paid: once per move
        }
    }

    const Spot destination = TokenSpot(c, state_.Position(c));
    if (near(state_.TokenX(c), destination.x) && near(state_.TokenY(c), destination.y)) {
        finishMove();
        return MoveFrameResult::Arrived;
    }
    stepToken(c);
    view_.PlaceToken(c, state_.TokenX(c), state_.TokenY(c));
    return MoveFrameResult::Moving;
}

void TurnEngine::startMove()
{
    moveRunning_ = true;
    EnableButtons(false);
    for (int p = 1; p <= kMaxPlayers; ++p)
        view_.enablePanel(p, false);
}

// Along x while AxisFlag is 0, along y while it is 1. A coordinate within a step of
// the next spot snaps and the other axis takes over; with both within a step the
// token stands on the spot and heads for the following field, first along the axis
// that keeps it on the board's outer rim.
void TurnEngine::stepToken(int c)
{
    const Spot next = TokenSpot(c, state_.NextField(c));
    int& x = state_.TokenX(c);
    int& y = state_.TokenY(c);
    if (state_.AxisFlag == 0)
        stepTowards(x, next.x);
    else
        stepTowards(y, next.y);

    if (state_.AxisFlag == 0 && near(x, next.x)) {
        state_.AxisFlag = 1;
        x = next.x;
    }
    if (state_.AxisFlag == 1 && near(y, next.y)) {
        state_.AxisFlag = 0;
        y = next.y;
    }
    if (near(x, next.x) && near(y, next.y)) {
        x = next.x;
        y = next.y;
        state_.NextField(c) = (state_.NextField(c) + state_.MoveDir + kFieldCount - 1) % kFieldCount + 1;
        state_.AxisFlag = TurnAxis(1 - state_.MoveDir, state_.NextField(c));
    }
}

void TurnEngine::finishMove()
{
    const int c = state_.CurrentPlayer;
    const Spot spot = TokenSpot(c, state_.Position(c));
    state_.TokenX(c) = spot.x;
    state_.TokenY(c) = spot.y;
    view_.PlaceToken(c, spot.x, spot.y);

    moveRunning_ = false;
    state_.moveTimerArmed = false;
    landing_.ApplyLanding();

    // A card or the way to jail has started a further move: the turn goes on only
    // after that one has landed, so nothing is offered or enabled in between.
    if (state_.moveTimerArmed)
        return;

    int& owner = state_.Owner(state_.Position(c));
    if (owner == kBank)
        owner = kOffered;
    for (int p = 1; p <= state_.PlayerCount; ++p) {
        if (state_.Bankrupt(p) == 0)
            view_.enablePanel(p, true);
    }
    EnableButtons(true);
}

std::string TurnEngine::inLanguage(const char* english, const char* croatian) const
{
    return state_.Language == kCroatian ? croatian : english;
}

} // namespace vandrel::board
