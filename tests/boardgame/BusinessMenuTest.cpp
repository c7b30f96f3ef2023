/*
 * Drives BusinessMenu as a player would through the BusinessTest fixture: open the menu, click a
 * field's flag, choose a business option and press OK with the text of the amount box. Each test
 * then checks cash, capital, ownership, buildings, mortgages and view events. Table-driven cases
 * cover prices and which fields and options are offered under the classic and the own rule set.
 * Other tests cover debts settled after a deal, leaving jail, bankruptcy and the end of the game.
 * After each deal a player's capital must still equal capitalByAssets.
 */
#include "BusinessFixture.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vandrel::board {
namespace {

using testing::BusinessTest;

class BusinessMenuTest : public BusinessTest {};

// Player 1 (Ann, 1000 in cash unless a case says otherwise) makes one deal;
// player 2 (Bob) sells where a case buys from him.
TEST_F(BusinessMenuTest, DealsMoveCashCapitalOwnershipBuildingsAndMortgagesAsPriced)
{
    struct Case {
        const char* what;
        bool classic;
        std::vector<Holding> board;
        Money cash;
        int field;
        int business;
        const char* typed;   // nullptr: keep the amount the box suggests
        const char* suggested; // the box's text after the option is chosen; "" when hidden
        bool editable;
        Money cashChange, capitalChange;             // player 1
        Money sellerCashChange, sellerCapitalChange; // player 2
        int ownerAfter, buildingsAfter, mortgagedAfter;
        bool beeps;
    };
    // Capital counts cash plus half the price of each unmortgaged field and half the price of each
    // building. Mortgaging Haiti gives 30 and drops half its price, so capital is unchanged.
    // Lifting the mortgage costs 33, a net -3. Croatia at 400 bought for 0 moves 200 of capital
    // from seller to buyer. A mortgaged Croatia sells at 5 %, 20, and stays mortgaged. A field on
    // offer bought for 100 against a price of 350 adds 175 - 100 = 75.
    const Case cases[] = {
        {"mortgaging Haiti gives 30", false, {{2, 1}}, 1000, 2, MortgageField, nullptr, "", false,
         30, 0, 0, 0, 1, 0, 1, false},
        {"lifting Haiti's mortgage costs 33", false, {{2, 1, 0, true}}, 1000, 2, BuyProperty, nullptr, " 33", false,
         -33, -3, 0, 0, 1, 0, 0, false},
        {"lifting it with exactly 33 in cash", false, {{2, 1, 0, true}}, 33, 2, BuyProperty, nullptr, " 33", false,
         -33, -3, 0, 0, 1, 0, 0, false},
        {"Croatia bought from another player for 0", false, {{40, 2}}, 1000, 40, BuyProperty, "0", " 400", true,
         0, 200, 0, -200, 1, 0, 0, false},
        {"a mortgaged Croatia is bought at 5 % and stays mortgaged", false, {{40, 2, 0, true}}, 1000, 40, BuyProperty,
         nullptr, " 20", true, -20, -20, 20, 20, 1, 0, 1, false},
        {"a field on offer bought at its price", false, {{38, kOffered}}, 1000, 38, BuyProperty, nullptr, " 350", true,
         -350, -175, 0, 0, 1, 0, 0, false},
        {"a field on offer bought below its price", false, {{38, kOffered}}, 300, 38, BuyProperty, "100", " 350", true,
         -100, 75, 0, 0, 1, 0, 0, false},
        {"a field on offer above the cash beeps and stays on offer", false, {{38, kOffered}}, 300, 38, BuyProperty,
         nullptr, " 350", true, 0, 0, 0, 0, kOffered, 0, 0, true},
        {"a facility on offer", false, {{16, kOffered}}, 1000, 16, BuyProperty, nullptr, " 200", true,
         -200, -100, 0, 0, 1, 0, 0, false},
        {"the fifth building is the hotel at the house price", true, {{38, 1, 4}, {40, 1, 4}}, 1000, 40, BuyBuilding,
         nullptr, "", false, -200, -100, 0, 0, 1, 5, 0, false},
        {"a house on Haiti under the own rules", false, {{2, 1}, {4, 2}}, 1000, 2, BuyBuilding, nullptr, "", false,
         -50, -25, 0, 0, 1, 1, 0, false},
        {"selling the hotel leaves four houses", false, {{38, 1, 5}, {40, 1, 5}}, 1000, 40, SellBuilding, nullptr, "",
         false, 100, 0, 0, 0, 1, 4, 0, false},
    };
    // Each case starts from a fresh board and gives its holdings one at a time, so capitals
    // include them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetBoard();
        view.classic = c.classic;
        for (const Holding& h : c.board)
            give({h});
        setCash(1, c.cash);
        // Figures are snapshotted after setup so the case lists only changes.
        const Money cash1 = state.Cash(1), capital1 = state.Capital(1);
        const Money cash2 = state.Cash(2), capital2 = state.Capital(2);
        view.events.clear();

        menu.OpenBusinessMenu(1);
        menu.FlagClick(c.field);
        // ASSERT stops the case here, because the later checks would be meaningless on an unpicked
        // field.
        ASSERT_EQ(menu.selectedField(), c.field);
        ASSERT_TRUE(menu.offered(c.business));
        menu.OptionClick(c.business);
        // The amount box is shown only for buying property, and editable only where a price can be
        // offered.
        EXPECT_EQ(view.amount.visible, c.business == BuyProperty);
        EXPECT_EQ(view.amount.text, c.suggested);
        EXPECT_EQ(view.amount.editable, c.editable);
        menu.Ok(c.business, c.typed ? std::string(c.typed) : view.amount.text);

        EXPECT_EQ(state.Cash(1) - cash1, c.cashChange);
        EXPECT_EQ(state.Capital(1) - capital1, c.capitalChange);
        EXPECT_EQ(state.Cash(2) - cash2, c.sellerCashChange);
        EXPECT_EQ(state.Capital(2) - capital2, c.sellerCapitalChange);
        EXPECT_EQ(state.Owner(c.field), c.ownerAfter);
        EXPECT_EQ(state.Buildings(c.field), c.buildingsAfter);
        EXPECT_EQ(state.Mortgaged(c.field), c.mortgagedAfter);
        EXPECT_EQ(view.saw("beep"), c.beeps);
        // The capital identity must survive every deal, including one that was refused.
        for (int p = 1; p <= 2; ++p)
            EXPECT_EQ(state.Capital(p), capitalByAssets(p)) << "capital of player " << p;
        // The menu stays open with fresh figures, nothing picked.
        EXPECT_TRUE(view.menuShown);
        // The menu stays open on the same player with refreshed cash and no field selected.
        EXPECT_EQ(view.menu.cash, NumberText(state.Cash(1)));
        EXPECT_EQ(menu.selectedField(), 0);
    }
}

// Which fields the menu lets a player pick, and what it offers on them, by rule set.
TEST_F(BusinessMenuTest, PickableFieldsAndOfferedBusinessesFollowTheRuleSet)
{
    struct Case {
        const char* what;
        bool classic;
        std::vector<Holding> board;
        Money cash;
        int field;
        bool pickable;
        // One character per business 1 to 6: its digit when offered, '.' when not.
        const char* offered; // businesses 1..6 on that field, '.' where not offered
        const char* buyCaption;
    };
    // Classic rules even out building within a group: with Egypt at 2 and the others at 1, Egypt
    // may only sell while Mexico and Japan may build. A lagging field needs the house price, 50,
    // in cash to be picked at all. The own rules need only the rest of the group owned by anyone,
    // an offer included, and do not even out. A mortgaged own field needs 33 in hand, and its buy
    // option becomes Unmortgage.
    const Case cases[] = {
        {"classic: Egypt 2, Mexico 1, Japan 1 - Egypt only sells", true, {{7, 1, 2}, {9, 1, 1}, {10, 1, 1}}, 1000, 7,
         true, "..3.5.", "Buy property"},
        {"classic: Egypt 2, Mexico 1, Japan 1 - Mexico builds", true, {{7, 1, 2}, {9, 1, 1}, {10, 1, 1}}, 1000, 9, true,
         ".2..5.", "Buy property"},
        {"classic: Egypt 2, Mexico 1, Japan 1 - Japan builds", true, {{7, 1, 2}, {9, 1, 1}, {10, 1, 1}}, 1000, 10,
         true, ".2..5.", "Buy property"},
        {"classic: an incomplete group neither builds nor stops a mortgage", true, {{2, 1}, {4, 2}}, 1000, 2, true,
         "...45.", "Buy property"},
        {"classic: a mortgaged field of the group stops building", true, {{2, 1}, {4, 1, 0, true}}, 1000, 2, true,
         "...45.", "Buy property"},
        {"classic: a lagging field needs cash for a house to be picked", true, {{7, 1, 1}, {9, 1}, {10, 1}}, 49, 9,
         false, "", ""},
        {"classic: a lagging field with cash for a house", true, {{7, 1, 1}, {9, 1}, {10, 1}}, 50, 9, true, ".2..5.",
         "Buy property"},
        {"classic: another's field beside his houses cannot be picked", true, {{2, 2}, {4, 2, 1}}, 1000, 2, false, "",
         ""},
        {"own: Haiti while another owns Brazil builds", false, {{2, 1}, {4, 2}}, 1000, 2, true, ".2.45.",
         "Buy property"},
        {"own: Haiti while Brazil is with the bank does not", false, {{2, 1}}, 1000, 2, true, "...45.",
         "Buy property"},
        {"own: Brazil on offer counts as owned", false, {{2, 1}, {4, kOffered}}, 1000, 2, true, ".2.45.",
         "Buy property"},
        {"own: another's field with houses cannot be picked", false, {{2, 2}, {4, 2, 1}}, 1000, 4, false, "", ""},
        {"own: another's unbuilt field beside his houses can be bought", false, {{2, 2}, {4, 2, 1}}, 1000, 2, true,
         "1...5.", "Buy property"},
        {"own: building is not evened out", false, {{7, 1, 3}, {9, 1}, {10, 1, 2}}, 1000, 9, true, ".2.45.",
         "Buy property"},
        {"own: selling is free", false, {{7, 1, 3}, {9, 1}, {10, 1, 2}}, 1000, 10, true, ".23.5.", "Buy property"},
        {"own: no house without its price in cash", false, {{2, 1}, {4, 2}}, 49, 2, true, "...45.", "Buy property"},
        {"no sixth building", false, {{2, 1, 5}, {4, 2}}, 1000, 2, true, "..3.5.", "Buy property"},
        {"own mortgaged Haiti with 32 cannot be picked", false, {{2, 1, 0, true}}, 32, 2, false, "", ""},
        {"own mortgaged Haiti with 33 is unmortgaged", false, {{2, 1, 0, true}}, 33, 2, true, "1...5.", "Unmortgage"},
        {"own: a mortgaged field of a complete group is only unmortgaged", false, {{2, 1, 0, true}, {4, 1}}, 1000, 2,
         true, "1...5.", "Unmortgage"},
        {"another's mortgaged field is for sale", false, {{2, 2, 0, true}}, 0, 2, true, "1...5.", "Buy property"},
        {"a field with the bank, not on offer", false, {}, 1000, 2, false, "", ""},
        {"a facility of one's own is only mortgaged", true, {{6, 1}}, 1000, 6, true, "...45.", "Buy property"},
        {"a utility on offer", true, {{13, kOffered}}, 1000, 13, true, "1...5.", "Buy property"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetBoard();
        view.classic = c.classic;
        for (const Holding& h : c.board)
            give({h});
        setCash(1, c.cash);
        view.events.clear();
        menu.OpenBusinessMenu(1);
        // Opening the menu marks which fields may be picked.
        EXPECT_EQ(state.Selectable(c.field), c.pickable ? 1 : 0);
        menu.FlagClick(c.field);
        // Clicking a field that cannot be picked beeps and leaves no selection.
        EXPECT_EQ(view.saw("beep"), !c.pickable);
        if (!c.pickable) {
            EXPECT_EQ(menu.selectedField(), 0);
            continue;
        }
        // The chosen field is shown after a blank, with its padded name.
        EXPECT_EQ(view.menu.selectedField, " " + state.FieldName(c.field));
        EXPECT_EQ(offeredOptions(), c.offered);
        EXPECT_EQ(view.menu.buyCaption, c.buyCaption);
    }
}

TEST_F(BusinessMenuTest, TheMenuShowsThePlayersFiguresAndOffersOnlyBankruptcyAndTheJailExitWithoutAField)
{
    // The shown debt is 30 + 20 = 50. The 5 owed to player 1 is left out because he is bankrupt.
    state.Debt(kBank, 2) = 30;
    state.Debt(3, 2) = 20;
    state.Debt(1, 2) = 5;
    state.Bankrupt(1) = 1; // a bankrupt creditor's claim is not shown
    state.JailCounter(2) = 3;
    menu.OpenBusinessMenu(2);
    EXPECT_TRUE(view.menuShown);
    EXPECT_EQ(state.MenuPlayer, 2);
    EXPECT_EQ(view.menu.name, "Bob ");
    EXPECT_EQ(view.menu.cash, " 1000");
    EXPECT_EQ(view.menu.debt, " 50");
    EXPECT_EQ(view.menu.selectedField, "");
    // With no field picked, only bankruptcy (5) and the jail exit (6) can be offered, and the exit
    // only to a player in jail.
    EXPECT_EQ(offeredOptions(), "....56");

    // The jail exit needs 50 in cash or the licence.
    setCash(2, 49);
    menu.OpenBusinessMenu(2);
    EXPECT_EQ(offeredOptions(), "....5.");
    state.JailLicence(2) = 1;
    menu.OpenBusinessMenu(2);
    EXPECT_EQ(offeredOptions(), "....56");

    // Nothing is offered to a bankrupt player, nor when one player alone is left.
    menu.OpenBusinessMenu(1);
    EXPECT_EQ(offeredOptions(), "......");
    state.Bankrupt(3) = 1;
    menu.OpenBusinessMenu(2);
    EXPECT_EQ(offeredOptions(), "......");
}

TEST_F(BusinessMenuTest, NoMenuOpensWhileATokenMovesAndFlagsBeepWithoutAMenu)
{
    give({{2, kOffered}});
    // While the move timer is armed the menu does not open, and a flag click then beeps without
    // selecting.
    state.moveTimerArmed = true;
    menu.OpenBusinessMenu(1);
    EXPECT_FALSE(view.menuShown);
    state.moveTimerArmed = false;

    menu.FlagClick(2);
    EXPECT_TRUE(view.saw("beep"));
    EXPECT_EQ(menu.selectedField(), 0);
    EXPECT_TRUE(view.cardShown) << "the card shows whether or not a menu is open";

    // Picking a field un-chooses every option: a business needs its option after the pick.
    menu.OpenBusinessMenu(1);
    menu.FlagClick(2);
    menu.OptionClick(BuyProperty);
    EXPECT_TRUE(view.amount.visible);
    menu.FlagClick(2);
    EXPECT_FALSE(view.amount.visible);
    // A roll closes the menu; OK is then no longer there to press.
    state.CloseBusinessMenu();
    menu.Ok(BuyProperty, " 60");
    EXPECT_EQ(state.Owner(2), kOffered);
}

TEST_F(BusinessMenuTest, AnOptionThatIsNotOfferedChangesNothing)
{
    // Player 2 owns both fields, so player 1 cannot mortgage field 2. OK with that option behaves
    // as OK without a choice and closes the menu.
    give({{2, 2}, {4, 2}});
    menu.OpenBusinessMenu(1);
    menu.FlagClick(2);
    ASSERT_FALSE(menu.offered(MortgageField));
    menu.Ok(MortgageField, "");
    EXPECT_EQ(state.Mortgaged(2), 0);
    EXPECT_EQ(state.Cash(1), 1000);
    EXPECT_FALSE(view.menuShown) << "it counts as OK without a choice, which closes the menu";
}

TEST_F(BusinessMenuTest, OkWithoutAChoiceSettlesTheDebtsAndClosesTheMenu)
{
    // OK without a choice settles the debts bank first: the 100 is paid, leaving 900, and the 2000
    // is too large to pay in part.
    state.Debt(kBank, 1) = 100;
    state.Debt(2, 1) = 2000; // more than the cash: stays whole
    menu.OpenBusinessMenu(1);
    view.events.clear();
    menu.Ok(NoBusiness, "");
    EXPECT_EQ(state.Debt(kBank, 1), 0);
    EXPECT_EQ(state.Debt(2, 1), 2000);
    EXPECT_EQ(state.Cash(1), 900);
    EXPECT_EQ(state.Capital(1), 900);
    EXPECT_FALSE(view.menuShown);
    EXPECT_FALSE(state.menuOpen);
    EXPECT_TRUE(view.saw("marks"));
}

TEST_F(BusinessMenuTest, ASellerWhoseDebtTheSaleCoversHasItSettledAndTheBuyerKeepsHisMenu)
{
    // The seller's 100 plus the 250 paid covers his 300 bank debt, leaving 50. Settling it opens
    // his menu on the way, after which the buyer's menu is shown again and MenuPlayer returns to
    // 1.
    give({{40, 2}});
    setCash(2, 100);
    state.Debt(kBank, 2) = 300;
    deal(1, 40, BuyProperty, "250");
    EXPECT_EQ(state.Owner(40), 1);
    EXPECT_EQ(state.Debt(kBank, 2), 0);
    EXPECT_EQ(state.Cash(2), 50);
    EXPECT_EQ(state.Capital(2), capitalByAssets(2));
    EXPECT_TRUE(view.saw("menu:show:2")) << "settling the seller's debt opened his menu on the way";
    EXPECT_TRUE(view.menuShown);
    EXPECT_EQ(view.menu.player, 1);
    EXPECT_EQ(state.MenuPlayer, 1);
}

TEST_F(BusinessMenuTest, TheBuyersOwnDebtsAreSettledAfterADeal)
{
    // Mortgaging Haiti raises cash from 10 to 40, which now covers the 35 owed to player 3,
    // leaving 5.
    give({{2, 1}});
    setCash(1, 10);
    state.Debt(3, 1) = 35;
    deal(1, 2, MortgageField);
    EXPECT_EQ(state.Debt(3, 1), 0);
    EXPECT_EQ(state.Cash(1), 5);
    EXPECT_EQ(state.Cash(3), 1035);
}

TEST_F(BusinessMenuTest, ExitFromJailDuringAnotherPlayersTurnCostsFiftyOrTheLicenceAndDoesNotMove)
{
    // Player 2 leaves jail on player 1's turn: he pays 50, his jail mark clears, and he stays on
    // the jail field without a move being requested. His menu stays open.
    state.CurrentPlayer = 1;
    standOn(2, kJailField);
    state.JailCounter(2) = 3;
    deal(2, 0, ExitJail);
    EXPECT_EQ(state.Cash(2), 950);
    EXPECT_EQ(state.Capital(2), 950);
    EXPECT_EQ(state.JailCounter(2), 0);
    EXPECT_EQ(view.jailMark[2], "");
    EXPECT_EQ(state.Position(2), kJailField);
    EXPECT_EQ(view.moveTimerRequests, 0);
    EXPECT_TRUE(view.menuShown);

    // With the licence, the exit costs nothing and uses up the licence.
    state.JailCounter(2) = 4;
    state.JailLicence(2) = 1;
    deal(2, 0, ExitJail);
    EXPECT_EQ(state.Cash(2), 950);
    EXPECT_EQ(state.JailLicence(2), 0);
    EXPECT_EQ(state.JailCounter(2), 0);
}

TEST_F(BusinessMenuTest, TheStuckCurrentPlayerPaysAndMovesAtOnceByHisFailedThrow)
{
    for (const bool licence : {false, true}) {
        SCOPED_TRACE(licence ? "with the licence" : "paying 50");
        resetBoard();
        standOn(1, kJailField);
        state.JailCounter(1) = 1;
        state.JailLicence(1) = licence ? 1 : 0;
        // The current player's failed throw of 5 is reused. Paying out closes his menu and locks
        // the buttons and his panel until the move is run. He then goes five fields on to field
        // 16, which is put on offer, and he may end his turn.
        state.DiceSum = 5; // his third try: 2 and 3
        view.turnButton = TurnButton::Next;
        menu.OpenBusinessMenu(1);
        view.events.clear();
        menu.Ok(ExitJail, "");

        EXPECT_EQ(state.Cash(1), licence ? 1000 : 950);
        EXPECT_EQ(state.JailCounter(1), 0);
        EXPECT_FALSE(view.menuShown);
        EXPECT_FALSE(view.buttonsEnabled);
        EXPECT_FALSE(view.panelEnabled[1]);
        EXPECT_EQ(view.message, "");
        runMoves();
        EXPECT_EQ(state.Position(1), 16);
        EXPECT_EQ(state.Owner(16), kOffered);
        EXPECT_FALSE(view.saw("menu:show:1")) << "his menu does not reopen";
        EXPECT_TRUE(view.buttonsEnabled);
        EXPECT_EQ(view.turnButton, TurnButton::Next);
        turns.Next();
        EXPECT_EQ(state.CurrentPlayer, 2) << "once out of jail he may end his turn";
    }
}

TEST_F(BusinessMenuTest, BankruptcyReturnsTheFieldsAndPassesTheTurn)
{
    // Field 9 is on offer, not owned, so bankruptcy must leave it alone. The open card for field 2
    // is checked afterwards to see that it refreshes.
    give({{2, 1, 3}, {4, 1, 2}, {6, 1, 0, true}, {9, kOffered}});
    info.ShowFieldInfo(2);
    ASSERT_EQ(view.card.ownerMark, 1);
    menu.OpenBusinessMenu(1);
    view.events.clear();
    menu.Ok(GoBankrupt, "");

    // Bankruptcy zeroes cash and capital and returns every owned field to the bank without
    // buildings or mortgage. It disables the panel, hides the token, passes the turn to player 2
    // and closes the menu.
    EXPECT_EQ(state.Bankrupt(1), 1);
    EXPECT_EQ(state.Cash(1), 0);
    EXPECT_EQ(state.Capital(1), 0);
    EXPECT_TRUE(view.saw("capital:1: 0"));
    for (int f : {2, 4, 6}) {
        EXPECT_EQ(state.Owner(f), kBank) << f;
        EXPECT_EQ(state.Buildings(f), 0) << f;
        EXPECT_EQ(state.Mortgaged(f), 0) << f;
        EXPECT_TRUE(view.saw("buildings:" + std::to_string(f))) << f;
    }
    EXPECT_EQ(state.Owner(9), kOffered) << "a field on offer is untouched";
    EXPECT_FALSE(view.panelEnabled[1]);
    EXPECT_TRUE(view.tokenHidden[1]);
    EXPECT_EQ(state.CurrentPlayer, 2);
    EXPECT_EQ(view.turnButton, TurnButton::Roll);
    EXPECT_FALSE(view.menuShown);
    EXPECT_TRUE(view.saw("marks"));
    EXPECT_EQ(view.card.ownerMark, 0) << "the open card shows the field back with the bank";
}

TEST_F(BusinessMenuTest, TheBankPaysTheBankruptsDebtsToPlayersWithCapitalAndCancelsTheRest)
{
    // The bank pays player 2 his 120 because his capital is positive. Player 1, with capital 0,
    // gets nothing, and the bank's own 80 is simply cancelled.
    state.Debt(2, 3) = 120;
    state.Debt(kBank, 3) = 80;
    state.Capital(1) = 0; // capital 0: his claim is cancelled, not paid
    state.Cash(1) = 0;
    state.Debt(1, 3) = 40;
    deal(3, 0, GoBankrupt);
    EXPECT_EQ(state.Cash(2), 1120);
    EXPECT_EQ(state.Capital(2), 1120);
    EXPECT_EQ(state.Cash(1), 0);
    // Every debt of the bankrupt is cleared, whoever the creditor.
    for (int creditor = kBank; creditor <= kMaxPlayers; ++creditor)
        EXPECT_EQ(state.Debt(creditor, 3), 0) << creditor;
    EXPECT_EQ(state.CurrentPlayer, 1) << "not his turn: the turn stays";
}

TEST_F(BusinessMenuTest, TheSecondToLastBankruptcyEndsTheGame)
{
    state.Bankrupt(3) = 1;
    state.Capital(3) = 0;
    state.Cash(3) = 0;
    // Slot 0 is unused. Entries 1 to 4 are the players' panels.
    view.panelEnabled = {false, true, true, false, false};
    state.CurrentPlayer = 2;
    // With player 3 already out, player 2's bankruptcy leaves only player 1. The turn goes to him,
    // the turn button disappears and every panel is disabled.
    deal(2, 0, GoBankrupt);
    EXPECT_EQ(state.CurrentPlayer, 1);
    EXPECT_EQ(view.turnButton, TurnButton::None);
    for (int p = 1; p <= 3; ++p)
        EXPECT_FALSE(view.panelEnabled[static_cast<std::size_t>(p)]) << p;
}

// The game ends on capital, not on who is left: a player with nothing may still be in it.
TEST_F(BusinessMenuTest, TheSecondToLastSolventPlayersBankruptcyEndsTheGameBesideAPlayerWithNothing)
{
    // Player 3 has capital 0 but is not bankrupt. Player 2's bankruptcy still ends the game,
    // because only player 1 has capital left.
    setCash(3, 0);
    ASSERT_EQ(state.Capital(3), 0);
    ASSERT_EQ(state.Bankrupt(3), 0);
    view.panelEnabled = {false, true, true, true, false};
    state.CurrentPlayer = 2;
    deal(2, 0, GoBankrupt);
    EXPECT_EQ(state.Bankrupt(3), 0);
    EXPECT_EQ(view.turnButton, TurnButton::None);
    for (int p = 1; p <= 3; ++p)
        EXPECT_FALSE(view.panelEnabled[static_cast<std::size_t>(p)]) << p;
}

TEST_F(BusinessMenuTest, TheLastPlayerInTheGameWinsEvenWithNoCapitalLeft)
{
    setup.choosePlayerCount(2);
    // A mortgaged field adds nothing to capital, so player 2 has 0 in all, yet he is the last
    // player in the game and wins.
    give({{2, 2, 0, true}});
    setCash(2, 0);
    ASSERT_EQ(state.Capital(2), 0);
    deal(1, 0, GoBankrupt);
    EXPECT_EQ(state.CurrentPlayer, 2);
    EXPECT_EQ(view.turnButton, TurnButton::None) << "he would otherwise roll alone for ever";
}

TEST_F(BusinessMenuTest, TheAmountIsTheLeadingNumberOfTheBoxAndOnlyDigitsAreTyped)
{
    // Leading blanks are skipped and digits are read up to the first non-digit. A sign or no digit
    // gives 0, for example "12a3" gives 12 and " -5" gives 0.
    const std::pair<const char*, Money> amounts[] = {
        {"", 0}, {" 400", 400}, {"  7", 7}, {"12a3", 12}, {"abc", 0}, {"99999", 99999}, {" -5", 0}, {"007", 7},
    };
    for (const auto& [text, value] : amounts)
        EXPECT_EQ(BusinessMenu::AmountValue(text), value) << '"' << text << '"';
    for (char32_t c = U'0'; c <= U'9'; ++c)
        EXPECT_TRUE(BusinessMenu::AmountCharacterAccepted(c));
    EXPECT_TRUE(BusinessMenu::AmountCharacterAccepted(U'\b'));
    // Only ASCII digits and backspace may be typed. Blanks, signs, points and a non-ASCII digit
    // are refused.
    for (char32_t c : {U' ', U'a', U'-', U'+', U'.', U'٣'})
        EXPECT_FALSE(BusinessMenu::AmountCharacterAccepted(c));
}

TEST_F(BusinessMenuTest, CroatianCaptionsForBuyingAndUnmortgaging)
{
    state.Language = kCroatian;
    give({{2, 1, 0, true}, {40, 2}});
    // With no field picked the buy caption is Kupi teren. It becomes Skini hipoteku on the
    // player's own mortgaged field and changes back on another player's field.
    menu.OpenBusinessMenu(1);
    EXPECT_EQ(view.menu.buyCaption, "Kupi teren");
    menu.FlagClick(2);
    EXPECT_EQ(view.menu.buyCaption, "Skini hipoteku");
    menu.FlagClick(40);
    EXPECT_EQ(view.menu.buyCaption, "Kupi teren");
    EXPECT_EQ(view.menu.selectedField, " Hrvatska    ");
}

} // namespace
} // namespace vandrel::board
