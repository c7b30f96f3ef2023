// The computer player's decisions in situations where a sound player knows what
// to do, its consent to deals, and its turns carried out through the menu and
// the turn engine with their words on the message line.

#include "BusinessFixture.h"
#include "ComputerPlayer.h"
#include "ComputerTurns.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace vandrel::board {

// Lets gtest print a ComputerAction in failure messages as its kind name followed by business,
// field and amount. The name table is indexed by the kind's integer value, so its entries stand in
// the order of those values: Wait, Roll, Next, Deal.
void PrintTo(const ComputerAction& action, std::ostream* out)
{
    const char* kinds[] = {"Wait", "Roll", "Next", "Deal"};
    *out << kinds[int(action.kind)] << " business " << action.business << " field " << action.field << " amount "
         << action.amount;
}

namespace {

using Kind = ComputerAction::Kind;

// Fixture that asks a ComputerPlayer for player 1's next action on the shared business board. The
// player draws from a scripted random source, so a test can choose how a tie is broken.
class ComputerDecisions : public testing::BusinessTest {
protected:
    // Always decides for seat 1, with the button currently on screen and the view's classic-rules
    // flag, which each situation sets before it arranges the board.
    ComputerAction decide(TurnButton button) { return computer.decide(state, 1, button, view.classic); }

    // Hands every property but a few to player 2, so that few are left with the bank.
    void lateGame()
    {
        // Starts at field 12, so every property below it stays with the bank while each later
        // property goes to player 2.
        for (int f = 12; f <= kFieldCount; ++f) {
            if (IsProperty(f))
                give({{f, 2}});
        }
    }

    // Declared before computer because members are built in declaration order and computer is
    // constructed from chance.
    ScriptedRandom chance;
    ComputerPlayer computer{chance};
};

// One row of the situation table: a label for the trace, the rules in force, the button on screen,
// a lambda that shapes the freshly reset board, and the action a sound player takes.
struct Situation {
    const char* what;
    bool classic;
    TurnButton button;
    std::function<void()> arrange;
    ComputerAction expected;
};

TEST_F(ComputerDecisions, ASoundPlayersChoiceInEachSituation)
{
    // Puts player 1 on field f and marks it as offered by the bank, which is how a purchase
    // becomes available to him.
    const auto offer = [this](int f) {
        standOn(1, f);
        state.Owner(f) = kOffered;
    };
    // In a give entry the third value is a building count, with 5 used for the hotel, and a true
    // fourth value marks the field mortgaged. The reserve cases bracket its size: at 120 cash,
    // buying field 4 for 60 leaves 60, under the reserve, while at 200 it leaves 140, which keeps
    // it. Cash of 10 plus field 7 covers a bank debt of exactly 60, so a debt of 61 tips him into
    // bankruptcy.
    const Situation situations[] = {
        {"buys the field that completes his group, dipping into the reserve", false, TurnButton::Next,
         [&] { give({{2, 1}}); offer(4); setCash(1, 120); }, {Kind::Deal, BuyProperty, 4, 60}},
        {"leaves a lone field that would take his cash under the reserve", false, TurnButton::Next,
         [&] { offer(4); setCash(1, 120); }, {Kind::Next}},
        {"buys a lone field when the reserve stays", false, TurnButton::Roll,
         [&] { offer(4); setCash(1, 200); }, {Kind::Deal, BuyProperty, 4, 60}},
        {"keeps a larger reserve when a hotel stands on the board", false, TurnButton::Next,
         [&] { give({{38, 2}, {40, 2, 5}}); offer(7); setCash(1, 1000); }, {Kind::Next}},
        {"blocks a rival's group at the bank's price", false, TurnButton::Next,
         [&] { give({{7, 2}, {9, 2}}); offer(10); setCash(1, 200); }, {Kind::Deal, BuyProperty, 10, 120}},
        {"builds on the lowest field of his group first", false, TurnButton::Roll,
         [&] { give({{7, 1, 2}, {9, 1, 2}, {10, 1, 1}}); }, {Kind::Deal, BuyBuilding, 10}},
        {"builds evenly under the classic rules", true, TurnButton::Roll,
         [&] { give({{2, 1, 3}, {4, 1, 2}}); }, {Kind::Deal, BuyBuilding, 4}},
        {"does not build into his reserve", true, TurnButton::Roll,
         [&] { give({{2, 1}, {4, 1}}); setCash(1, 140); }, {Kind::Roll}},
        {"lifts the mortgage that keeps his group from building", true, TurnButton::Roll,
         [&] { give({{2, 1, 0, true}, {4, 1}}); }, {Kind::Deal, BuyProperty, 2, 33}},
        {"leaves a lone mortgage until he is rich", true, TurnButton::Roll,
         [&] { give({{40, 1, 0, true}}); setCash(1, 400); }, {Kind::Roll}},
        {"mortgages a lone field before selling a building of his group", true, TurnButton::Next,
         [&] { give({{2, 1, 1}, {4, 1, 1}, {7, 1}}); setCash(1, 10); state.Debt(kBank, 1) = 40; },
         {Kind::Deal, MortgageField, 7}},
        {"sells the building of least use when nothing is left to mortgage", true, TurnButton::Next,
         [&] { give({{2, 1, 1}, {4, 1, 1}}); setCash(1, 10); state.Debt(kBank, 1) = 40; },
         {Kind::Deal, SellBuilding, 2}},
        {"pays a debt his cash covers", false, TurnButton::Next,
         [&] { setCash(1, 100); state.Debt(2, 1) = 80; }, {Kind::Deal, NoBusiness}},
        {"mortgages when that covers the debt", false, TurnButton::Next,
         [&] { give({{7, 1}}); setCash(1, 10); state.Debt(kBank, 1) = 60; }, {Kind::Deal, MortgageField, 7}},
        {"goes bankrupt only when everything would not cover the debt", false, TurnButton::Next,
         [&] { give({{7, 1}}); setCash(1, 10); state.Debt(kBank, 1) = 61; }, {Kind::Deal, GoBankrupt}},
        {"pays to leave jail early in the game", false, TurnButton::Roll,
         [&] { standOn(1, kJailField); state.JailCounter(1) = 4; }, {Kind::Deal, ExitJail}},
        {"stays in jail late in the game", false, TurnButton::Roll,
         [&] { lateGame(); standOn(1, kJailField); state.JailCounter(1) = 4; }, {Kind::Roll}},
        {"leaves jail by licence when stuck", false, TurnButton::Next,
         [&] { lateGame(); standOn(1, kJailField); state.JailCounter(1) = 1; state.JailLicence(1) = 1; },
         {Kind::Deal, ExitJail}},
        {"mortgages to pay his way out when stuck", false, TurnButton::Next,
         [&] { give({{2, 1}}); standOn(1, kJailField); state.JailCounter(1) = 1; setCash(1, 30); },
         {Kind::Deal, MortgageField, 2}},
        {"ends the turn when nothing is worth doing", false, TurnButton::Next, [] {}, {Kind::Next}},
        {"does nothing while his token moves", false, TurnButton::Roll,
         [&] { state.moveTimerArmed = true; }, {Kind::Wait}},
    };
    // Each situation starts from a reset board, so no arrangement leaks into the next. The
    // invariant check first proves that the arranged board is itself legal, so a wrong decision is
    // not blamed on a broken setup.
    for (const Situation& situation : situations) {
        SCOPED_TRACE(situation.what);
        resetBoard();
        view.classic = situation.classic;
        situation.arrange();
        ASSERT_EQ(testing::brokenBoardInvariant(state), "");
        EXPECT_EQ(decide(situation.button), situation.expected);
    }
}

// France carries two buildings and the other two fields one each, so only 27 and 28 are
// candidates. Scripting a draw of 1 below 2 picks field 28 and a draw of 0 picks 27. A count of
// two draws shows each decision drew exactly once.
TEST_F(ComputerDecisions, ChanceOnlySplitsEqualChoices)
{
    // Russia and Spain earn alike and both lag behind France.
    give({{27, 1, 1}, {28, 1, 1}, {30, 1, 2}});
    chance.pushBelow(1, 2);
    EXPECT_EQ(decide(TurnButton::Roll), (ComputerAction{Kind::Deal, BuyBuilding, 28}));
    chance.pushBelow(0, 2);
    EXPECT_EQ(decide(TurnButton::Roll), (ComputerAction{Kind::Deal, BuyBuilding, 27}));
    EXPECT_EQ(chance.drawn(), 2u);
}

// Each row gives the least amount player 2 takes from player 1 for the field. For field 40, whose
// price is 400, a lone field asks 400 plus a fifth, which is 480. Owning its whole group doubles
// that to 960, and completing the buyer's group raises it to 1280.
TEST_F(ComputerDecisions, ConsentFollowsTheValuation)
{
    struct Offer {
        const char* what;
        std::function<void()> arrange;
        int field;
        Money lowestAccepted;
    };
    const Offer offers[] = {
        {"a lone field: its price and a fifth", [] {}, 40, 480},
        {"a mortgaged field: what it is worth after the redemption", [&] { give({{40, 2, 0, true}}); }, 40, 216},
        {"a field of his whole group: twice as dear", [&] { give({{38, 2}}); }, 40, 960},
        {"a field that completes the buyer's group: far dearer", [&] { give({{38, 1}}); }, 40, 1280},
    };
    for (const Offer& offer : offers) {
        SCOPED_TRACE(offer.what);
        resetBoard();
        give({{offer.field, 2}});
        offer.arrange();
        // Checks the boundary from both sides: one below the threshold is refused and the
        // threshold itself is accepted.
        EXPECT_FALSE(ComputerPlayer::agreesToSell(state, 2, 1, offer.field, offer.lowestAccepted - 1));
        EXPECT_TRUE(ComputerPlayer::agreesToSell(state, 2, 1, offer.field, offer.lowestAccepted));
    }

    resetBoard();
    // Player 1 lets the bank sell field 40 for as little as 360, nine tenths of its 400 price, but
    // not for 359. Once he owns field 38 of the same group, he refuses even 399.
    EXPECT_TRUE(ComputerPlayer::agreesToBankSale(state, 1, 40, 400));
    EXPECT_TRUE(ComputerPlayer::agreesToBankSale(state, 1, 40, 360));
    EXPECT_FALSE(ComputerPlayer::agreesToBankSale(state, 1, 40, 359));
    give({{38, 1}});
    EXPECT_FALSE(ComputerPlayer::agreesToBankSale(state, 1, 40, 399));
}

// The computer's seats played through the business menu and the turn engine.
class ComputerSeats : public testing::BusinessTest {
protected:
    // Seats player 1 as a computer and routes the menu's consent question to the computer turns,
    // so a person's purchase from a computer-owned field is judged by its valuation.
    ComputerSeats()
    {
        state.Seat(1) = SeatKind::Computer;
        menu.setConsent([this](int buyer, int f, Money amount) { return seats.consent(buyer, f, amount); });
    }

    ScriptedRandom chance;
    // Built from the fixture's state, view, turn engine and menu, and declared after chance so
    // that chance already exists when it is passed in.
    ComputerTurns seats{state, view, turns, menu, chance};
};

TEST_F(ComputerSeats, ADealGoesThroughTheMenuAndIsNamedOnTheMessageLine)
{
    standOn(1, 40);
    state.Owner(40) = kOffered;
    // step returns true when the computer acted. Here it buys the offered field 40 through the
    // menu, and its 1000 cash less the 400 price leaves 600.
    ASSERT_TRUE(seats.step(TurnButton::Next));
    EXPECT_EQ(state.Owner(40), 1);
    EXPECT_EQ(state.Cash(1), 600);
    EXPECT_EQ(testing::brokenBoardInvariant(state), "");
    EXPECT_EQ(view.message, " Ann buys Croatia for 400.");
    EXPECT_TRUE(view.saw("card: Croatia     ")) << "the flag was picked as a person picks it";

    // Switching the language changes the message line's wording, seen in the end-of-turn message
    // that also passes the turn to player 2.
    state.Language = kCroatian;
    ASSERT_TRUE(seats.step(TurnButton::Next));
    EXPECT_EQ(view.message, " Ann završava potez.");
    EXPECT_EQ(state.CurrentPlayer, 2);
}

TEST_F(ComputerSeats, ItsRollMovesTheTokenAndItWaitsForAPersonsOpenMenu)
{
    // Dice of 3 and 4 arm the move timer instead of moving at once. Only after runMoves does the
    // token stand on field 8, seven steps on from field 1.
    scriptDice(3, 4);
    ASSERT_TRUE(seats.step(TurnButton::Roll));
    EXPECT_EQ(view.message, " Ann throws 3 and 4.");
    EXPECT_TRUE(state.moveTimerArmed);
    EXPECT_FALSE(seats.step(TurnButton::Next)) << "acted while its token moved";
    runMoves();
    EXPECT_EQ(state.Position(1), 8);

    // While a person's business menu is open, computerToMove reports false, and it turns true once
    // that menu is closed with Ok.
    menu.OpenBusinessMenu(2);
    EXPECT_FALSE(seats.computerToMove(TurnButton::Next)) << "a person's deal was cut short";
    menu.Ok(NoBusiness, "");
    EXPECT_TRUE(seats.computerToMove(TurnButton::Next));
    state.Seat(1) = SeatKind::Human;
    EXPECT_FALSE(seats.step(TurnButton::Next)) << "played a person's seat";
}

TEST_F(ComputerSeats, APersonsPurchaseFromTheComputerNeedsItsConsent)
{
    // Player 2, a person, offers 100 for player 1's field 40. The computer refuses, so the owner
    // and player 2's 1000 cash stay as they were. An offer of 480, the lone-field threshold, goes
    // through and brings player 1 from 1000 to 1480.
    state.CurrentPlayer = 2;
    give({{40, 1}});
    deal(2, 40, BuyProperty, "100");
    EXPECT_EQ(state.Owner(40), 1);
    EXPECT_EQ(state.Cash(2), 1000);
    EXPECT_EQ(view.message, " Ann does not sell Croatia for 100.");
    deal(2, 40, BuyProperty, "480");
    EXPECT_EQ(state.Owner(40), 2);
    EXPECT_EQ(state.Cash(1), 1480);
    EXPECT_EQ(testing::brokenBoardInvariant(state), "");

    // Player 1, as owner of field 40, is asked to consent when the bank sells field 38 below its
    // price to player 2. He refuses 349, and the sale at 350 goes through.
    standOn(2, 38);
    state.Owner(38) = kOffered;
    deal(2, 38, BuyProperty, "349");
    EXPECT_EQ(state.Owner(38), kOffered) << "the rival let the bank sell below the price";
    EXPECT_EQ(view.message, " Ann does not agree to the bank selling USA below its price.");
    deal(2, 38, BuyProperty, "350");
    EXPECT_EQ(state.Owner(38), 2);
}

TEST_F(ComputerSeats, TheLastBankruptcyNamesTheWinner)
{
    // With two players, a bank debt of 5000 that nothing covers forces player 1 bankrupt. The
    // other player is named the winner, the turn button is cleared, and the computer no longer
    // steps.
    setup.choosePlayerCount(2);
    state.CurrentPlayer = 1;
    state.Debt(kBank, 1) = 5000;
    ASSERT_TRUE(seats.step(TurnButton::Next));
    EXPECT_EQ(state.Bankrupt(1), 1);
    EXPECT_EQ(view.turnButton, TurnButton::None);
    EXPECT_EQ(view.message, " Bob wins the game!");
    EXPECT_FALSE(seats.step(TurnButton::None));
}

} // namespace
} // namespace vandrel::board
