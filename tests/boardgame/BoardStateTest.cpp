/*
 * Tests BoardState's money, debt, bankruptcy, deck, name and language rules through a
 * RecordingBoardView, which logs each view call as a string event. Each test checks both the state
 * tables and the exact order of panel updates. The fixture seats three players and gives 1000 in
 * cash and capital to every player slot. Debt is indexed as Debt(creditor, debtor). A settlement
 * walks the creditors with the bank first and pays only debts the cash fully covers.
 */
#include "BoardState.h"
#include "RecordingBoardView.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vandrel::board {
namespace {

using testing::RecordingBoardView;
using Events = std::vector<std::string>;

class BoardStateTest : public ::testing::Test {
protected:
    // Every slot up to kMaxPlayers is filled, not just the three seated players, so the tests
    // below can read and write player 4's tables.
    BoardStateTest()
    {
        state.PlayerCount = 3;
        for (int p = 1; p <= kMaxPlayers; ++p) {
            state.Cash(p) = 1000;
            state.Capital(p) = 1000;
        }
    }

    RecordingBoardView view;
    // The state holds the view it reports to, so the view must be declared above it: members are
    // built in declaration order.
    BoardState state{view};
};

TEST_F(BoardStateTest, AddMoneyChangesCashAndCapitalAndShowsTheCapital)
{
    struct Case {
        Money cash, capital;
        long long amount;
        Money cashAfter, capitalAfter;
        const char* shown;
    };
    // Capital changes by the same amount as cash, and the panel shows the capital, not the cash. A
    // non-negative number is shown after a blank and a negative one with its sign, for example 50
    // - 100 = -50 shown as "-50".
    const Case cases[] = {
        {1000, 1500, -200, 800, 1300, " 1300"},
        {1000, 1500, 250, 1250, 1750, " 1750"},
        {100, 50, -100, 0, -50, "-50"},
        {0, 0, 0, 0, 0, " 0"},
    };
    for (const Case& c : cases) {
        // Events are cleared per case so each case sees only its own capital update.
        view.events.clear();
        state.Cash(2) = c.cash;
        state.Capital(2) = c.capital;
        state.AddMoney(c.amount, 2);
        EXPECT_EQ(state.Cash(2), c.cashAfter);
        EXPECT_EQ(state.Capital(2), c.capitalAfter);
        EXPECT_EQ(view.events, Events{std::string("capital:2:") + c.shown});
    }
    // Only the named player's money moves.
    EXPECT_EQ(state.Cash(1), 1000);
    EXPECT_EQ(state.Cash(3), 1000);
}

TEST_F(BoardStateTest, AddMoneyCurrentPaysTheCurrentPlayerOnly)
{
    state.CurrentPlayer = 3;
    state.AddMoneyCurrent(200);
    EXPECT_EQ(state.Cash(3), 1200);
    EXPECT_EQ(state.Capital(3), 1200);
    EXPECT_EQ(state.Cash(1), 1000);
    EXPECT_EQ(view.events, Events{"capital:3: 1200"});
}

TEST_F(BoardStateTest, MoneyNeverWrapsPastTheThirtyTwoBitRange)
{
    // Cash at the top of the 32-bit range stays there after adding 1, while capital still moves
    // from 5 to 6: each figure is guarded on its own.
    state.Cash(1) = std::numeric_limits<Money>::max();
    state.Capital(1) = 5;
    state.AddMoney(1, 1);
    EXPECT_EQ(state.Cash(1), std::numeric_limits<Money>::max());
    EXPECT_EQ(state.Capital(1), 6);

    state.CurrentPlayer = 2;
    state.Cash(2) = 0;
    // Adding the unpaid 100 to a debt 10 below the maximum would overflow, so the debt is left at
    // max - 10 rather than wrapping.
    state.Debt(kBank, 2) = std::numeric_limits<Money>::max() - 10;
    state.ChargeCurrent(100);
    EXPECT_EQ(state.Debt(kBank, 2), std::numeric_limits<Money>::max() - 10);
}

TEST_F(BoardStateTest, ChargeCurrentPaysWhatCashCoversAndOwesTheWholeOtherwise)
{
    struct Case {
        Money cash;
        long long amount;
        Money cashAfter;
        Money debtAfter;
    };
    // A charge is all or nothing: 99 in hand against 100 pays none of it, and the whole 100
    // becomes a bank debt. A charge of 0 counts as covered and still updates the panel.
    const Case cases[] = {
        {100, 100, 0, 0},   // exactly covered
        {99, 100, 99, 100}, // one short: nothing is paid at all
        {0, 0, 0, 0},
        {30, 200, 30, 200}, // the property tax with 30 in hand
    };
    state.CurrentPlayer = 2;
    for (const Case& c : cases) {
        view.events.clear();
        state.Cash(2) = c.cash;
        // Capital is set equal to cash so a payment leaves both equal.
        state.Capital(2) = c.cash;
        // Unpaid charges accumulate, so the debt is reset for each case.
        state.Debt(kBank, 2) = 0;
        state.ChargeCurrent(c.amount);
        EXPECT_EQ(state.Cash(2), c.cashAfter) << "cash " << c.cash << " amount " << c.amount;
        EXPECT_EQ(state.Capital(2), c.cashAfter);
        EXPECT_EQ(state.Debt(kBank, 2), c.debtAfter);
        // Only a payment changes the panel.
        EXPECT_EQ(view.events.empty(), c.debtAfter > 0);
    }
}

TEST_F(BoardStateTest, UnpaidChargesAddUp)
{
    // 20 in hand cannot cover 50 or 30, so the debt becomes 80. Then 15 is covered and leaves 5 in
    // cash.
    state.CurrentPlayer = 1;
    state.Cash(1) = 20;
    state.ChargeCurrent(50);
    state.ChargeCurrent(30);
    state.ChargeCurrent(15); // covered: paid at once, not added to the debt
    EXPECT_EQ(state.Debt(kBank, 1), 80);
    EXPECT_EQ(state.Cash(1), 5);
}

TEST_F(BoardStateTest, SettleDebtsPaysCreditorsInOrderBankFirst)
{
    // With 100 in cash, the bank's 80 is paid first, leaving 20. Player 1's 60 no longer fits and
    // stays owed, and capital falls 400 - 80 = 320.
    state.Cash(2) = 100;
    state.Capital(2) = 400;
    state.Debt(kBank, 2) = 80;
    state.Debt(1, 2) = 60; // would be paid first if players came before the bank
    state.SettleDebts(2);
    EXPECT_EQ(state.Debt(kBank, 2), 0);
    EXPECT_EQ(state.Debt(1, 2), 60);
    EXPECT_EQ(state.Cash(2), 20);
    EXPECT_EQ(state.Capital(2), 320);
    EXPECT_EQ(state.Cash(1), 1000);
    // A paid debt clears the message, reopens the debtor's menu and then shows his capital.
    EXPECT_EQ(view.events, (Events{"message:", "menu:2", "capital:2: 320"}));
}

TEST_F(BoardStateTest, SettleDebtsMakesNoPartPaymentButStillPaysALaterSmallerDebt)
{
    // The bank's 150 and player 1's 500 both exceed 100 and are skipped whole. The later 40 to
    // player 3 is still paid, leaving 60.
    state.Cash(2) = 100;
    state.Capital(2) = 100;
    state.Debt(kBank, 2) = 150;
    state.Debt(1, 2) = 500;
    state.Debt(3, 2) = 40;
    state.SettleDebts(2);
    EXPECT_EQ(state.Debt(kBank, 2), 150);
    EXPECT_EQ(state.Debt(1, 2), 500);
    EXPECT_EQ(state.Debt(3, 2), 0);
    EXPECT_EQ(state.Cash(2), 60);
    EXPECT_EQ(state.Cash(3), 1040);
    EXPECT_EQ(state.Capital(3), 1040);
    EXPECT_EQ(state.Cash(1), 1000);
    // The creditor's capital is shown before the debtor's message, menu and capital.
    EXPECT_EQ(view.events, (Events{"capital:3: 1040", "message:", "menu:2", "capital:2: 60"}));
}

TEST_F(BoardStateTest, SettleDebtsPaysEveryCoveredDebtAndReopensTheMenuEachTime)
{
    // Three debts of 100 against 500 are all paid, leaving 200. The menu reopens once per paid
    // debt, and the debtor's capital is the last event.
    state.Cash(1) = 500;
    state.Capital(1) = 500;
    state.Debt(kBank, 1) = 100;
    state.Debt(2, 1) = 100;
    state.Debt(3, 1) = 100;
    state.SettleDebts(1);
    EXPECT_EQ(state.Cash(1), 200);
    EXPECT_EQ(state.Cash(2), 1100);
    EXPECT_EQ(state.Cash(3), 1100);
    EXPECT_EQ(view.count("menu:1"), 3);
    EXPECT_EQ(view.events.back(), "capital:1: 200");
}

TEST_F(BoardStateTest, ACreditorWithoutCapitalReceivesNothingButTheDebtIsCleared)
{
    struct Case {
        Money creditorCapital;
        Money creditorCashAfter;
    };
    // A creditor with capital 0 or below receives nothing, yet the debt is cleared and the debtor
    // still pays it. With capital 1 the creditor is paid the 50.
    const Case cases[] = {{0, 0}, {-10, 0}, {1, 50}};
    for (const Case& c : cases) {
        state.Cash(3) = 0;
        state.Capital(3) = c.creditorCapital;
        state.Cash(1) = 50;
        state.Debt(3, 1) = 50;
        state.SettleDebts(1);
        EXPECT_EQ(state.Debt(3, 1), 0) << "creditor capital " << c.creditorCapital;
        EXPECT_EQ(state.Cash(1), 0);
        EXPECT_EQ(state.Cash(3), c.creditorCashAfter) << "creditor capital " << c.creditorCapital;
    }
}

TEST_F(BoardStateTest, SettleDebtsLeavesTheMenuAloneWhileATokenMoves)
{
    // While a token moves, the debt is still paid and the message still cleared, but no menu is
    // reopened.
    state.moveTimerArmed = true;
    state.Cash(2) = 100;
    state.Debt(kBank, 2) = 50;
    state.SettleDebts(2);
    EXPECT_EQ(state.Debt(kBank, 2), 0);
    EXPECT_FALSE(view.saw("menu:2"));
    EXPECT_TRUE(view.saw("message:"));
}

TEST_F(BoardStateTest, SettleDebtsWithNothingPayableOnlyRefreshesThePanel)
{
    // 10 in hand covers nothing, so no debt is touched and only the capital, 700, is shown again.
    state.Cash(2) = 10;
    state.Capital(2) = 700;
    state.Debt(kBank, 2) = 200;
    state.SettleDebts(2);
    EXPECT_EQ(state.Debt(kBank, 2), 200);
    EXPECT_EQ(state.Cash(2), 10);
    EXPECT_EQ(view.events, Events{"capital:2: 700"});
}

// One named setup for the parameterised check of outstanding debts.
struct OutstandingCase {
    const char* name;
    std::function<void(BoardState&)> arrange;
    bool outstanding;
};

// Makes gtest print a case by its name.
void PrintTo(const OutstandingCase& c, std::ostream* os) { *os << c.name; }

// This fixture has no constructor, so the players' cash is whatever BoardState starts with.
class DebtsOutstandingTest : public ::testing::TestWithParam<OutstandingCase> {
protected:
    RecordingBoardView view;
    BoardState state{view};
};

TEST_P(DebtsOutstandingTest, CountsOnlyDebtsBetweenPlayersStillInTheGame)
{
    state.PlayerCount = 3;
    GetParam().arrange(state);
    // The refusal message and the beep come together, and only when some debt is outstanding.
    EXPECT_EQ(state.DebtsOutstanding(), GetParam().outstanding);
    if (GetParam().outstanding)
        EXPECT_EQ(view.events, (Events{"message: Pay debts!", "beep"}));
    else
        EXPECT_TRUE(view.events.empty());
}

// A debt counts only when both debtor and creditor are still in the game. The bank counts as a
// creditor that never goes bankrupt. One live debt is enough even beside debts that are ignored.
INSTANTIATE_TEST_SUITE_P(Cases, DebtsOutstandingTest,
    ::testing::Values(
        OutstandingCase{"NoDebts", [](BoardState&) {}, false},
        OutstandingCase{"OwesTheBank", [](BoardState& s) { s.Debt(kBank, 2) = 200; }, true},
        OutstandingCase{"OwesAPlayer", [](BoardState& s) { s.Debt(3, 1) = 1; }, true},
        OutstandingCase{"BankruptDebtor",
            [](BoardState& s) {
                s.Debt(kBank, 2) = 200;
                s.Debt(1, 2) = 50;
                s.Bankrupt(2) = 1;
            },
            false},
        OutstandingCase{"BankruptCreditor",
            [](BoardState& s) {
                s.Debt(3, 1) = 75;
                s.Bankrupt(3) = 1;
            },
            false},
        OutstandingCase{"ABankruptsDebtAndALiveOne",
            [](BoardState& s) {
                s.Debt(kBank, 2) = 200;
                s.Bankrupt(2) = 1;
                s.Debt(2, 3) = 10; // owed to a bankrupt: ignored
                s.Debt(1, 3) = 10; // owed to a live player: counts
            },
            true}),
    [](const ::testing::TestParamInfo<OutstandingCase>& info) { return std::string(info.param.name); });

TEST(DebtsOutstandingLanguageTest, RefusesInCroatianWhenCroatianIsChosen)
{
    RecordingBoardView view;
    BoardState state{view};
    // Only the language differs from the English case above, and the refusal text follows it.
    state.Language = kCroatian;
    state.Debt(kBank, 1) = 5;
    EXPECT_TRUE(state.DebtsOutstanding());
    EXPECT_EQ(view.events, (Events{"message: Prethodno netko od igrača mora vratiti dug!", "beep"}));
}

TEST_F(BoardStateTest, TheBankIsNeverBankrupt)
{
    // The bank is never reported bankrupt. Player 4's flag is read even though only three players
    // are seated.
    EXPECT_FALSE(state.isBankrupt(kBank));
    state.Bankrupt(4) = 1;
    EXPECT_TRUE(state.isBankrupt(4));
    EXPECT_FALSE(state.isBankrupt(3));
}

TEST_F(BoardStateTest, TablesRefuseNumbersOutsideTheirRange)
{
    // These bounds show fields run 1 to 40, players 1 to 4, debt creditors from the bank to player
    // 4, and deck positions 1 to 28. Each lookup outside its range throws std::out_of_range.
    EXPECT_THROW(state.Owner(0), std::out_of_range);
    EXPECT_THROW(state.Buildings(41), std::out_of_range);
    EXPECT_THROW(state.Cash(0), std::out_of_range);
    EXPECT_THROW(state.Position(5), std::out_of_range);
    EXPECT_THROW(state.Debt(5, 1), std::out_of_range);
    EXPECT_THROW(state.Debt(kBank, 0), std::out_of_range);
    EXPECT_THROW(state.Deck(0), std::out_of_range);
    EXPECT_THROW(state.Deck(29), std::out_of_range);
    EXPECT_THROW(state.isBankrupt(5), std::out_of_range);
}

TEST_F(BoardStateTest, AUsedCardGoesUnderTheDeck)
{
    // The deck is filled 28 down to 1. Moving the top card to the bottom shifts every other card
    // up one: 27 becomes first, 1 moves from place 28 to 27, and 28 goes last.
    for (int i = 1; i <= kCardCount; ++i)
        state.Deck(i) = 29 - i;
    state.putTopCardAtBottom();
    EXPECT_EQ(state.Deck(1), 27);
    EXPECT_EQ(state.Deck(27), 1);
    EXPECT_EQ(state.Deck(28), 28);
}

TEST_F(BoardStateTest, FieldNameFollowsTheChosenLanguage)
{
    state.Language = kEnglish;
    // Field names are padded with trailing blanks to a fixed width in each language.
    EXPECT_EQ(state.FieldName(25), "Germany     ");
    state.Language = kCroatian;
    EXPECT_EQ(state.FieldName(25), "Njemačka    ");
}

TEST_F(BoardStateTest, APlayerNameIsKeptAndShownOnHisPanel)
{
    // The name is kept as given, trailing blank included, and sent to that player's panel.
    state.setPlayerName(3, "Ana ");
    EXPECT_EQ(state.playerName(3), "Ana ");
    EXPECT_EQ(view.events, Events{"name:3:Ana "});
}

} // namespace
} // namespace vandrel::board
