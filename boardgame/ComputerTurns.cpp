/*
 * Carries out the computer player's choices through the same calls a person's clicks make, and
 * puts each one on the message line. nextAction checks computerToMove before asking
 * ComputerPlayer::decide. step runs nextAction and then perform. perform either calls the turn
 * engine's Roll or Next, or replays a deal on the business menu: open it, pick a field, choose an
 * option, press OK. consent answers for the computer seats when a deal needs their agreement, and
 * describe builds the English or Croatian line for any action.
 */
#include "ComputerTurns.h"

#include "FieldNames.h"
#include "NumberText.h"

namespace vandrel::board {

namespace {

// Returns the field's name without its padding blanks, or an empty name for anything not a field,
// so actions with field 0 name no field.
std::string fieldName(const BoardState& state, int f) { return IsField(f) ? TrimBlanks(state.FieldName(f)) : std::string(); }

} // namespace

ComputerTurns::ComputerTurns(BoardState& state, BoardView& view, TurnEngine& turns, BusinessMenu& menu, Random& random)
    : state_(state), view_(view), turns_(turns), menu_(menu), player_(random)
{
}

bool ComputerTurns::computerToMove(TurnButton button) const
{
    const int c = state_.CurrentPlayer;
    // Each condition holds the computer back: no game yet, no turn button shown, a token still
    // moving (the move timer armed), or no valid current player.
    if (state_.GameStarted == 0 || button == TurnButton::None || state_.moveTimerArmed || !IsPlayer(c))
        return false;
    if (state_.Seat(c) != SeatKind::Computer || state_.Bankrupt(c) != 0)
        return false;
    // A person in the middle of a deal finishes it first.
    return !(state_.menuOpen && state_.Seat(state_.MenuPlayer) == SeatKind::Human);
}

ComputerAction ComputerTurns::nextAction(TurnButton button)
{
    // A default ComputerAction has kind Wait, so callers treat "not the computer's move" the same
    // as "nothing to do".
    if (!computerToMove(button))
        return {};
    return player_.decide(state_, state_.CurrentPlayer, button, view_.classicRules());
}

bool ComputerTurns::step(TurnButton button)
{
    const ComputerAction action = nextAction(button);
    if (action.kind == ComputerAction::Kind::Wait)
        return false;
    perform(action);
    return true;
}

void ComputerTurns::perform(const ComputerAction& action)
{
    // p and the name are read before acting, because Next changes CurrentPlayer and the message
    // must still name the player who acted.
    const int p = state_.CurrentPlayer;
    const std::string name = TrimBlanks(state_.playerName(p));
    switch (action.kind) {
    case ComputerAction::Kind::Wait:
        return;
    case ComputerAction::Kind::Roll: {
        const int rollsBefore = state_.RollCount;
        turns_.Roll();
        // The third double's own words (off to jail) stay on the line.
        const bool thirdDouble = state_.RollCount == 3 && turns_.firstDie() == turns_.secondDie();
        // An unchanged RollCount means Roll did not happen, so no throw is announced.
        if (state_.RollCount != rollsBefore && !thirdDouble)
            view_.showMessage(describe(action, state_, name, state_.Language, turns_.firstDie(), turns_.secondDie()));
        return;
    }
    case ComputerAction::Kind::Next:
        turns_.Next();
        // The end of the turn is announced only when Next really passed it on.
        if (state_.CurrentPlayer != p)
            view_.showMessage(describe(action, state_, name, state_.Language, 0, 0));
        return;
    case ComputerAction::Kind::Deal:
        break;
    }
    // A deal replays a person's clicks in order: p's menu, the field if any, the option if any,
    // then OK with the amount as number text.
    menu_.OpenBusinessMenu(p);
    if (action.field != 0)
        menu_.FlagClick(action.field);
    if (action.business != NoBusiness)
        menu_.OptionClick(action.business);
    // The line is built before OK because OK changes the board. For a mortgage lift, describe
    // checks that the field is still mortgaged; after OK it is not, and the line would read as a
    // purchase.
    const std::string message = describe(action, state_, name, state_.Language, 0, 0);
    menu_.Ok(action.business, NumberText(action.amount));
    // The winner's line, once the game is over, says the last word.
    if (!(action.business == GoBankrupt && menu_.gameOver()))
        view_.showMessage(message);
}

std::optional<std::string> ComputerTurns::consent(int buyer, int f, Money amount) const
{
    if (!IsField(f) || !IsProperty(f))
        return std::nullopt;
    const bool croatian = state_.Language == kCroatian;
    const std::string field = fieldName(state_, f);
    const int owner = state_.Owner(f);
    // A computer owner selling to anyone else must be offered at least its asking price.
    if (IsPlayer(owner) && owner != buyer && state_.Seat(owner) == SeatKind::Computer) {
        if (ComputerPlayer::agreesToSell(state_, owner, buyer, f, amount))
            return std::nullopt;
        const std::string seller = TrimBlanks(state_.playerName(owner));
        return croatian ? " " + seller + " ne prodaje teren " + field + " za" + NumberText(amount) + "."
                        : " " + seller + " does not sell " + field + " for" + NumberText(amount) + ".";
    }
    // Only a bank sale below Price needs the rivals. For example, with a price of 200, an offer of
    // 180 asks each computer rival, while 200 passes at once.
    if (owner != kOffered || amount >= Price(f))
        return std::nullopt;
    // Seats run from 1 to PlayerCount. Each computer rival other than the buyer and not bankrupt
    // answers by the same agreesToBankSale test, so the first such seat that refuses is the one
    // named.
    for (int q = 1; q <= state_.PlayerCount; ++q) {
        if (q == buyer || state_.Seat(q) != SeatKind::Computer || state_.Bankrupt(q) != 0)
            continue;
        if (ComputerPlayer::agreesToBankSale(state_, buyer, f, amount))
            continue;
        const std::string rival = TrimBlanks(state_.playerName(q));
        return croatian ? " " + rival + " ne pristaje da banka proda teren " + field + " ispod cijene."
                        : " " + rival + " does not agree to the bank selling " + field + " below its price.";
    }
    return std::nullopt;
}

std::string ComputerTurns::describe(const ComputerAction& action, const BoardState& state, const std::string& name,
                                    int language, int firstDie, int secondDie)
{
    const bool hr = language == kCroatian;
    // Every line begins with a blank and then the name.
    const std::string who = " " + name;
    const std::string field = fieldName(state, action.field);
    switch (action.kind) {
    case ComputerAction::Kind::Wait:
        return {};
    case ComputerAction::Kind::Roll:
        return who + (hr ? " baca" : " throws") + NumberText(firstDie) + (hr ? " i" : " and") + NumberText(secondDie) + ".";
    case ComputerAction::Kind::Next:
        return who + (hr ? " završava potez." : " ends the turn.");
    case ComputerAction::Kind::Deal:
        break;
    }
    switch (action.business) {
    case BuyProperty:
        // BuyProperty on a field the current player already owns and has mortgaged lifts that
        // mortgage, so it gets its own words.
        if (state.Owner(action.field) == state.CurrentPlayer && state.Mortgaged(action.field) == 1)
            return who + (hr ? " skida hipoteku s terena " : " lifts the mortgage on ") + field + ".";
        return who + (hr ? " kupuje teren " : " buys ") + field + (hr ? " za" : " for") + NumberText(action.amount) + ".";
    case BuyBuilding:
        return who + (hr ? " gradi objekt na terenu " : " builds on ") + field + ".";
    case SellBuilding:
        return who + (hr ? " prodaje objekt na terenu " : " sells a building on ") + field + ".";
    case MortgageField:
        return who + (hr ? " stavlja hipoteku na teren " : " mortgages ") + field + ".";
    case ExitJail:
        return who + (hr ? " izlazi iz zatvora." : " leaves the jail.");
    case GoBankrupt:
        return who + (hr ? " proglašava bankrot." : " declares bankruptcy.");
    // Any other business, NoBusiness included, is the debt-settling line.
    default:
        return who + (hr ? " vraća dugove." : " pays the debts.");
    }
}

} // namespace vandrel::board
