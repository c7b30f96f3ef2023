/*
 * Keeps the game's tables and puts every money change through addWithinRange, so an amount that
 * would leave 32 bits is dropped. Changes that players can see, such as names, capital, messages
 * and the business menu, are passed on to the view as they happen.
 */
#include "BoardState.h"

#include "FieldNames.h"
#include "NumberText.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace vandrel::board {

namespace {

// Money is held in 32 bits. A change that would leave that range is not made,
// rather than wrapping round to a nonsense amount.
void addWithinRange(Money& target, long long amount)
{
    // Summed in 64 bits: 2147483000 plus 1000 lies above the 32-bit maximum, so the target keeps
    // its old value.
    const long long result = static_cast<long long>(target) + amount;
    if (result < std::numeric_limits<Money>::min() || result > std::numeric_limits<Money>::max())
        return;
    target = static_cast<Money>(result);
}

} // namespace

BoardState::BoardState(BoardView& view) : view_(view) {}

std::string BoardState::FieldName(int f) const { return board::FieldName(f, Language); }

bool BoardState::isBankrupt(int creditorOrPlayer) const
{
    // The bank has no entry in the bankrupt table; its claims always count.
    if (creditorOrPlayer == kBank)
        return false;
    return Bankrupt(creditorOrPlayer) != 0;
}

void BoardState::setPlayerName(int p, std::string name)
{
    detail::playerEntry(names_, p) = std::move(name);
    // The panel is sent the stored name.
    view_.showPlayerName(p, playerName(p));
}

std::size_t BoardState::deckIndex(int i)
{
    // Deck positions run 1..28; position 1 is stored at index 0.
    if (i < 1 || i > kCardCount)
        throw std::out_of_range("deck entry outside 1..28");
    return static_cast<std::size_t>(i - 1);
}

int& BoardState::Deck(int i) { return deck_[deckIndex(i)]; }

int BoardState::Deck(int i) const { return deck_[deckIndex(i)]; }

// Rotates left by one, so entry 1 ends up last.
void BoardState::putTopCardAtBottom() { std::rotate(deck_.begin(), deck_.begin() + 1, deck_.end()); }

void BoardState::AddMoney(long long amount, int p)
{
    // Each total is range-checked on its own, so at an edge one may change while the other does
    // not.
    addWithinRange(Cash(p), amount);
    addWithinRange(Capital(p), amount);
    showCapital(p);
}

void BoardState::AddMoneyCurrent(long long amount) { AddMoney(amount, CurrentPlayer); }

void BoardState::ChargeCurrent(long long amount)
{
    const int payer = CurrentPlayer;
    // Only cash is compared; capital plays no part in whether the charge is paid.
    if (Cash(payer) >= amount)
        AddMoneyCurrent(-amount);
    else
        addWithinRange(Debt(kBank, payer), amount);
}

void BoardState::SettleDebts(int p)
{
    // Creditors run from the bank (0) up to the last seated player.
    for (int creditor = kBank; creditor <= PlayerCount; ++creditor) {
        const Money debt = Debt(creditor, p);
        // No part payments: a debt the cash cannot cover stays whole, and a later,
        // smaller one may still be paid.
        if (debt <= 0 || Cash(p) < debt)
            continue;
        addWithinRange(Cash(p), -static_cast<long long>(debt));
        addWithinRange(Capital(p), -static_cast<long long>(debt));
        // The bank, and a creditor left with nothing, absorb the payment.
        if (creditor != kBank && Capital(creditor) > 0)
            AddMoney(debt, creditor);
        Debt(creditor, p) = 0;
        // The message line is cleared after each debt paid.
        view_.showMessage({});
        // After a payment the business menu opens again for p, unless a move is under way.
        if (!moveTimerArmed)
            view_.openBusinessMenu(p);
    }
    // Shown even when no debt was paid.
    showCapital(p);
}

bool BoardState::DebtsOutstanding()
{
    long long total = 0;
    for (int debtor = 1; debtor <= PlayerCount; ++debtor) {
        for (int creditor = kBank; creditor <= PlayerCount; ++creditor) {
            // A bankrupt debtor's debts, and debts owed to a bankrupt creditor, are left out of
            // the total.
            if (!isBankrupt(debtor) && !isBankrupt(creditor))
                total += Debt(creditor, debtor);
        }
    }
    if (total <= 0)
        return false;
    // Text in the game's current language.
    view_.showMessage(inLanguage(" Pay debts!", " Prethodno netko od igrača mora vratiti dug!"));
    view_.beep();
    return true;
}

void BoardState::showCapital(int p) { view_.showCapital(p, NumberText(Capital(p))); }

void BoardState::CloseBusinessMenu()
{
    menuOpen = false;
    view_.closeBusinessMenu();
}

const char* BoardState::inLanguage(const char* english, const char* croatian) const
{
    return Language == kCroatian ? croatian : english;
}

} // namespace vandrel::board
