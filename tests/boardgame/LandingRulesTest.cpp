/*
 * Checks what happens when player 1 lands on each kind of field, using the BoardRulesTest
 * fixture's resetBoard, landOn, putOnTop and recording view. It covers rents for countries,
 * facilities and utilities with their English and Croatian texts, charges the cash cannot cover
 * turning into debts, taxes, Go, the jail fields and every one of the 28 cards. Each player starts
 * with 1000 in cash and capital; players 2 and 3 are named Bob and Cid. view.message holds the
 * last message shown, and view.events records every event in order, so indexOf can compare when
 * two things happened.
 */
#include "BoardRulesFixture.h"

#include "Cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace vandrel::board {
namespace {

using testing::BoardRulesTest;
using testing::kPassedGoText;
using Events = std::vector<std::string>;

class LandingRulesTest : public BoardRulesTest {
protected:
    // Each list is applied by give in its own order; an empty Holdings leaves the board as
    // resetBoard made it.
    struct Holdings {
        std::vector<std::pair<int, int>> owners; // field, owner
        std::vector<int> mortgaged;
        std::vector<std::pair<int, int>> buildings; // field, count
    };

    // Writes owners, then mortgage flags, then building counts straight into the state, with no
    // payment or message.
    void give(const Holdings& holdings)
    {
        for (const auto& [field, owner] : holdings.owners)
            state.Owner(field) = owner;
        for (int field : holdings.mortgaged)
            state.Mortgaged(field) = 1;
        for (const auto& [field, count] : holdings.buildings)
            state.Buildings(field) = count;
    }

    // Returns the index of the first exact match in view.events, or events.size() when absent, so
    // a missing event always compares as later than any recorded one.
    std::size_t indexOf(const std::string& event) const
    {
        return static_cast<std::size_t>(std::find(view.events.begin(), view.events.end(), event) - view.events.begin());
    }
};

TEST_F(LandingRulesTest, RentsOfCountriesFacilitiesAndUtilities)
{
    // Each case gives the landed field, the holdings, who should collect, the amount moved from
    // player 1 to that owner, and the message expected.
    struct Case {
        const char* what;
        int field;
        Holdings holdings;
        // 0 for cases with no player owner, which skips the debt check.
        int owner;
        // Facilities charge 25, 50, 100 and 200 for one to four held by the same owner, mortgaged
        // ones included in the count; utilities charge 20 alone or 100 when one owner holds both,
        // even if the other is mortgaged.
        Money rent; // 0: nothing charged and nothing said
        const char* message;
    };
    // Country trace: Brazil alone charges 4, doubled to 8 when its owner also holds Haiti, even
    // mortgaged; one house makes 20. Japan with its whole group charges 16, and a house on Egypt
    // only leaves Japan at 16, so only the landed field's buildings count.
    const Case cases[] = {
        {"Brazil, owner also holds Haiti", 4, {{{4, 2}, {2, 2}}, {}, {}}, 2, 8, " Pay a rent of 8 to the player Bob."},
        {"Brazil, Haiti with another player", 4, {{{4, 2}, {2, 3}}, {}, {}}, 2, 4, " Pay a rent of 4 to the player Bob."},
        {"Brazil, Haiti mortgaged by its owner", 4, {{{4, 2}, {2, 2}}, {2}, {}}, 2, 8, " Pay a rent of 8 to the player Bob."},
        {"Brazil, Haiti on offer", 4, {{{4, 2}, {2, kOffered}}, {}, {}}, 2, 4, " Pay a rent of 4 to the player Bob."},
        {"Brazil, Haiti with the bank", 4, {{{4, 2}}, {}, {}}, 2, 4, " Pay a rent of 4 to the player Bob."},
        {"Brazil, one house", 4, {{{4, 2}, {2, 2}}, {}, {{4, 1}}}, 2, 20, " Pay a rent of 20 to the player Bob."},
        {"Japan, two houses, group split", 10, {{{10, 2}, {7, 3}, {9, 2}}, {}, {{10, 2}}}, 2, 100,
         " Pay a rent of 100 to the player Bob."},
        {"Japan, complete group", 10, {{{10, 2}, {7, 2}, {9, 2}}, {}, {}}, 2, 16, " Pay a rent of 16 to the player Bob."},
        {"Japan, complete, a house on Egypt only", 10, {{{10, 2}, {7, 2}, {9, 2}}, {}, {{7, 1}}}, 2, 16,
         " Pay a rent of 16 to the player Bob."},
        {"Brazil, hotel", 4, {{{4, 3}, {2, 2}}, {}, {{4, 5}}}, 3, 450, " Pay a rent of 450 to the player Cid."},
        {"Croatia with USA", 40, {{{40, 3}, {38, 3}}, {}, {}}, 3, 100, " Pay a rent of 100 to the player Cid."},
        {"own country", 4, {{{4, 1}, {2, 1}}, {}, {}}, 1, 0, ""},
        {"mortgaged country", 4, {{{4, 2}, {2, 2}}, {4}, {}}, 2, 0, ""},
        {"country on offer", 4, {{{4, kOffered}}, {}, {}}, 0, 0, ""},
        {"country with the bank", 4, {}, 0, 0, ""},

        {"one facility", 16, {{{16, 2}}, {}, {}}, 2, 25, " Player Bob has charged 25 for 1 facilities."},
        {"two facilities", 16, {{{16, 2}, {6, 2}}, {}, {}}, 2, 50, " Player Bob has charged 50 for 2 facilities."},
        {"three facilities, one mortgaged", 16, {{{16, 2}, {6, 2}, {26, 2}}, {26}, {}}, 2, 100,
         " Player Bob has charged 100 for 3 facilities."},
        {"four facilities", 36, {{{6, 3}, {16, 3}, {26, 3}, {36, 3}}, {}, {}}, 3, 200,
         " Player Cid has charged 200 for 4 facilities."},
        {"facilities of two owners", 16, {{{16, 2}, {6, 3}}, {}, {}}, 2, 25, " Player Bob has charged 25 for 1 facilities."},
        {"mortgaged facility", 16, {{{16, 2}, {6, 2}}, {16}, {}}, 2, 0, ""},
        {"own facility", 16, {{{16, 1}}, {}, {}}, 1, 0, ""},
        {"facility on offer", 16, {{{16, kOffered}}, {}, {}}, 0, 0, ""},

        {"Water with Current", 29, {{{29, 2}, {13, 2}}, {}, {}}, 2, 100,
         " Pay 100 for the water and/or electricity to the player Bob."},
        {"Water, Current with the bank", 29, {{{29, 2}}, {}, {}}, 2, 20,
         " Pay 20 for the water and/or electricity to the player Bob."},
        {"Water, Current with another player", 29, {{{29, 2}, {13, 3}}, {}, {}}, 2, 20,
         " Pay 20 for the water and/or electricity to the player Bob."},
        {"Water, Current on offer", 29, {{{29, 2}, {13, kOffered}}, {}, {}}, 2, 20,
         " Pay 20 for the water and/or electricity to the player Bob."},
        {"Current, Water mortgaged by the same owner", 13, {{{29, 3}, {13, 3}}, {29}, {}}, 3, 100,
         " Pay 100 for the water and/or electricity to the player Cid."},
        {"mortgaged utility", 29, {{{29, 2}, {13, 2}}, {29}, {}}, 2, 0, ""},
        {"own utility", 29, {{{29, 1}, {13, 2}}, {}, {}}, 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetBoard();
        give(c.holdings);
        landOn(c.field);
        // Cash and Capital both fall by the rent, and the owner's both rise by it.
        EXPECT_EQ(state.Cash(1), 1000 - c.rent);
        EXPECT_EQ(state.Capital(1), 1000 - c.rent);
        if (c.rent > 0) {
            EXPECT_EQ(state.Cash(c.owner), 1000 + c.rent);
            EXPECT_EQ(state.Capital(c.owner), 1000 + c.rent);
            EXPECT_EQ(view.message, c.message);
        } else {
            // With nothing charged, not a single event is recorded: no message and no capital
            // update.
            EXPECT_TRUE(view.events.empty());
        }
        if (c.owner >= 1) {
            // Debt(owner, 1) is what player 1 owes that owner; a rent paid from cash leaves it at
            // 0.
            EXPECT_EQ(state.Debt(c.owner, 1), 0) << "paid, not owed";
        }
    }
}

TEST_F(LandingRulesTest, RentMessagesInCroatian)
{
    const struct {
        int field;
        Holdings holdings;
        const char* message;
    } cases[] = {
        {4, {{{4, 2}, {2, 2}}, {}, {}}, " Plaćate rentu od 8 igraču Bob."},
        {16, {{{16, 2}, {6, 2}, {26, 2}}, {26}, {}}, " Igrač Bob naplaćuje 100 za 3 sredstva."},
        {29, {{{29, 2}, {13, 2}}, {}, {}}, " Plaćate 100 vodu i/ili struju igraču Bob."},
    };
    for (const auto& c : cases) {
        resetBoard();
        // Same amounts as the English cases: 8 for Brazil, 100 for three facilities and 100 for
        // both utilities, only the text changes.
        state.Language = kCroatian;
        give(c.holdings);
        landOn(c.field);
        EXPECT_EQ(view.message, c.message);
    }
}

TEST_F(LandingRulesTest, ARentTheCashDoesNotCoverBecomesADebtToTheOwner)
{
    // Cash 5 cannot cover the rent of 8, so nothing is paid and the 8 joins the existing debt of
    // 10, making 18; the owner's cash stays at 1000.
    state.Cash(1) = state.Capital(1) = 5;
    give({{{4, 2}, {2, 2}}, {}, {}});
    state.Debt(2, 1) = 10;
    landOn(4);
    EXPECT_EQ(state.Cash(1), 5);
    EXPECT_EQ(state.Cash(2), 1000);
    EXPECT_EQ(state.Debt(2, 1), 18);
    EXPECT_EQ(view.message, " Pay a rent of 8 to the player Bob.");
    EXPECT_TRUE(state.DebtsOutstanding());

    // Cash that exactly covers the rent pays it.
    resetBoard();
    // Cash 8 against a rent of 8 is enough, so it is paid and leaves 0.
    state.Cash(1) = state.Capital(1) = 8;
    give({{{4, 2}, {2, 2}}, {}, {}});
    landOn(4);
    EXPECT_EQ(state.Cash(1), 0);
    EXPECT_EQ(state.Cash(2), 1008);
    EXPECT_EQ(state.Debt(2, 1), 0);
}

TEST_F(LandingRulesTest, TaxesGoToTheBankOrAreOwedWhole)
{
    // Field 5 charges 200 and field 39 charges 100; cash 30 against 200 owes the whole 200 to the
    // bank with cash untouched, while cash 200 pays and leaves 0.
    const struct {
        int field;
        Money cash, cashAfter, debt;
        const char* english;
        const char* croatian;
    } cases[] = {
        {5, 1000, 800, 0, " Pay 200 for the property tax.", " Plaćate porez na imovinu u iznosu 200."},
        {5, 30, 30, 200, " Pay 200 for the property tax.", " Plaćate porez na imovinu u iznosu 200."},
        {5, 200, 0, 0, " Pay 200 for the property tax.", " Plaćate porez na imovinu u iznosu 200."},
        {39, 1000, 900, 0, " Pay 100 for a luxury tax.", " Plaćate porez na luksuz u iznosu 100."},
        {39, 99, 99, 100, " Pay 100 for a luxury tax.", " Plaćate porez na luksuz u iznosu 100."},
    };
    for (const auto& c : cases) {
        for (int language : {kEnglish, kCroatian}) {
            SCOPED_TRACE("field " + std::to_string(c.field) + " cash " + std::to_string(c.cash));
            resetBoard();
            state.Language = language;
            state.Cash(1) = state.Capital(1) = c.cash;
            landOn(c.field);
            EXPECT_EQ(state.Cash(1), c.cashAfter);
            EXPECT_EQ(state.Debt(kBank, 1), c.debt);
            EXPECT_EQ(view.message, language == kEnglish ? c.english : c.croatian);
        }
    }
}

TEST_F(LandingRulesTest, GoPaysTheBonusAndJailAndFreeStopDoNothing)
{
    landOn(kGoField);
    // Landing on Go adds 200, and the capital update is recorded before the passed-Go message.
    EXPECT_EQ(state.Cash(1), 1200);
    EXPECT_EQ(view.events, (Events{"capital:1: 1200", std::string("message:") + kPassedGoText}));

    for (int f : {kJailField, kFreeStopField}) {
        resetBoard();
        landOn(f);
        EXPECT_TRUE(view.events.empty()) << "field " << f;
    }
}

TEST_F(LandingRulesTest, GoToJailSendsThePlayerBackToTheJailWithFourTries)
{
    state.DiceSum = 0; // even a pending Go bonus is not paid on the way back
    landOn(kGoToJailField);
    EXPECT_EQ(state.Position(1), kJailField);
    // The counter is 4 while the jail mark reads "# 3".
    EXPECT_EQ(state.JailCounter(1), 4);
    EXPECT_EQ(view.jailMark[1], "# 3");
    EXPECT_EQ(state.Cash(1), 1000);
    EXPECT_EQ(view.message, " A policeman put a player in a jail.");

    resetBoard();
    state.Language = kCroatian;
    landOn(kGoToJailField);
    EXPECT_EQ(view.message, " Igrača je policajac poslao u zatvor.");
}

TEST_F(LandingRulesTest, EveryCardDrawnOnField3)
{
    struct Case {
        int card;
        Money cash;
        int position;
        int licence;
        int jail;
        const char* english;
        const char* croatian;
    };
    // From cash 1000 on field 3: cards 2 and 18 charge nothing since player 1 has no buildings; 17
    // steps back from 3 to 40; 7 and 28 reach Go with its 200; 11 and 22 send him to field 11 with
    // four tries.
    const Case cases[] = {
        {1, 1050, 3, 0, 0, " You've got 50 from your bank.", " Dobili ste od banke kamatu od 50 na Vaš tekući račun."},
        {2, 1000, 3, 0, 0, " You have to pay for the highway, for each house 25, for each hotel 100.",
         " Plaćate poboljšanje puteva, za svaku Vašu kuću 25, a za hotel 100."},
        {3, 950, 3, 0, 0, " Pay 50 for your assurance.", " Za Vaše osiguranje plaćate 50."},
        {4, 990, 3, 0, 0, " The bill from the restaurant is 10.", " U restoranu ste napravili račun od 10."},
        {5, 1010, 3, 0, 0, " You've got the second prize, 10 in the car race.",
         " Dobili ste drugu nagradu u iznosu 10 na natjecanju u automobilizmu."},
        {6, 1000, 2, 0, 0, " Go back to Haiti.", " Vraćate se u Haiti."},
        {7, 1200, 1, 0, 0, " Go to the 'Go'.", " Odlazite do 'Naprijed'."},
        {8, 1100, 3, 0, 0, " You've got 100 from a heritage of your cousin.", " Dobili ste 100 kao nasljedstvo od daljnjeg rođaka."},
        {9, 1000, 3, 1, 0, " You've got the license for free exit from the jail.",
         " Dobili ste dozvolu sa besplatan izlazak iz zatvora."},
        {10, 950, 3, 0, 0, " You've payed 50 for a doctor.", " Plaćate liječniku 50."},
        {11, 1000, 11, 0, 4, " Go directly to jail.", " Idete izravno u zatvor."},
        {12, 1050, 3, 0, 0, " You've sold your shares for a 50.", " Prodali ste dionice i zaradili 50."},
        {13, 970, 3, 0, 0, " You've lost 30 in a casino.", " U kockarnici ste izgubili iznos 30."},
        {14, 1100, 3, 0, 0, " You've won 100 in a lottery.", " Dobili ste premiju na lutriji od 100."},
        {15, 985, 3, 0, 0, " Penalty: 15 for a driving without a license.", " Kazna od 15 zbog vožnje bez dozvole."},
        {16, 980, 3, 0, 0, " You've spent 20 in the discotheque.", " Potrošili ste 20 u diskoteci."},
        {17, 1000, 40, 0, 0, " Go three steps backward.", " Trebate učiniti tri koraka unatrag."},
        {18, 1000, 3, 0, 0, " You have to pay for the highway, for each house 25, for each hotel 100.",
         " Plaćate poboljšanje puteva, za svaku Vašu kuću 25, a za hotel 100."},
        {19, 1100, 3, 0, 0, " You've won 100 in a lottery.", " Zgoditak na lotu od 100."},
        {20, 1150, 3, 0, 0, " Profit of 150 from your shares.", " Zarada od Vaših dionica od 150."},
        {21, 1000, 36, 0, 0, " Go to the airport.", " Idete do zračne luke."},
        {22, 1000, 11, 0, 4, " Go directly to jail.", " Idete izravno u zatvor."},
        {23, 985, 3, 0, 0, " Wedding in a family. Costs 15.", " Vjenčanje u obitelji. Troškovi 15."},
        {24, 1000, 25, 0, 0, " Go to Germany.", " Idete u Njemačku."},
        {25, 1000, 38, 0, 0, " Go to USA.", " Idete u SAD."},
        {26, 1000, 3, 1, 0, " You've got the license for free exit from the jail.",
         " Dobili ste dozvolu sa besplatan izlazak iz zatvora."},
        {27, 1000, 12, 0, 0, " Go to Denmark.", " Idete u Dansku."},
        {28, 1200, 1, 0, 0, " Go to the 'Go'.", " Odlazite do 'Naprijed'."},
    };
    for (const Case& c : cases) {
        for (int language : {kEnglish, kCroatian}) {
            SCOPED_TRACE("card " + std::to_string(c.card) + (language == kEnglish ? " in English" : " in Croatian"));
            resetBoard();
            state.Language = language;
            state.DiceSum = 5; // the throw that brought him here
            putOnTop(c.card);
            landOn(3);
            EXPECT_EQ(state.Cash(1), c.cash);
            EXPECT_EQ(state.Capital(1), c.cash);
            EXPECT_EQ(state.Debt(kBank, 1), 0);
            EXPECT_EQ(state.Position(1), c.position);
            EXPECT_EQ(state.JailLicence(1), c.licence);
            EXPECT_EQ(state.JailCounter(1), c.jail);
            EXPECT_TRUE(view.saw(std::string("message:") + (language == kEnglish ? c.english : c.croatian)));
            // The used card went under the deck.
            EXPECT_EQ(state.Deck(kCardCount), c.card);
            // Both checks hold when the deck runs in number order from c, so after drawing c, the
            // next number is on top, with card 28 followed by card 1.
            EXPECT_EQ(state.Deck(1), c.card % kCardCount + 1);
        }
    }
}

TEST_F(LandingRulesTest, CardChargesTheCashDoesNotCoverAreOwedToTheBank)
{
    // Cash 9 is below each of these charges, the smallest being 10, so each amount is owed whole
    // to the bank.
    for (int card : {3, 4, 10, 13, 15, 16, 23}) {
        resetBoard();
        state.Cash(1) = state.Capital(1) = 9;
        putOnTop(card);
        landOn(8);
        EXPECT_EQ(state.Cash(1), 9) << "card " << card;
        EXPECT_EQ(state.Debt(kBank, 1), CardNumbered(card).amount) << "card " << card;
        EXPECT_EQ(view.message, CardNumbered(card).english);
    }
}

TEST_F(LandingRulesTest, TheBuildingsCardChargesPerHouseAndPerHotel)
{
    for (int card : {2, 18}) {
        resetBoard();
        // Player 1 pays 100 for the hotel on 40 (five buildings) and 3 x 25 = 75 for the houses on
        // 38, 175 in all; field 35 has no buildings and player 2's four houses on 2 are not
        // counted.
        give({{{40, 1}, {38, 1}, {35, 1}, {2, 2}}, {}, {{40, 5}, {38, 3}, {2, 4}}});
        putOnTop(card);
        landOn(18);
        EXPECT_EQ(state.Cash(1), 1000 - 175) << "a hotel and three houses, card " << card;
        EXPECT_EQ(state.Cash(2), 1000) << "other players' houses are not his";

        resetBoard();
        give({{{40, 1}, {38, 1}}, {}, {{40, 5}, {38, 3}}});
        // Cash 100 does not cover 175, so the whole 175 is owed to the bank and cash stays at 100.
        state.Cash(1) = state.Capital(1) = 100;
        putOnTop(card);
        landOn(18);
        EXPECT_EQ(state.Cash(1), 100);
        EXPECT_EQ(state.Debt(kBank, 1), 175);
    }
}

TEST_F(LandingRulesTest, ThreeStepsBackFromField3ReachCroatiaWithoutTheGoBonusAndPayRentThere)
{
    give({{{40, 2}}, {}, {}});
    // Three steps back from 3 wrap to 40 with no Go bonus; Croatia alone charges 50, and the card
    // text comes before the rent text.
    state.DiceSum = 2;
    putOnTop(17);
    landOn(3);
    EXPECT_EQ(state.Position(1), 40);
    EXPECT_EQ(state.Cash(1), 950);
    EXPECT_EQ(state.Cash(2), 1050);
    EXPECT_FALSE(view.saw(std::string("message:") + kPassedGoText));
    EXPECT_LT(indexOf("message: Go three steps backward."), indexOf("message: Pay a rent of 50 to the player Bob."));
    EXPECT_EQ(view.message, " Pay a rent of 50 to the player Bob.");
}

TEST_F(LandingRulesTest, ACardMoveIsStartedBeforeItsTextIsShown)
{
    putOnTop(24);
    standOn(1, 23);
    // DrawCard is called directly, so the move only starts the timer; runMoves carries the token
    // to 25, where the bank's country is put on offer.
    turns.landing().DrawCard();
    EXPECT_LT(indexOf("timer:arm"), indexOf("message: Go to Germany."));
    EXPECT_EQ(view.message, " Go to Germany.");
    runMoves();
    EXPECT_EQ(state.Position(1), 25);
    EXPECT_EQ(state.Owner(25), kOffered);
}

TEST_F(LandingRulesTest, AForwardCardThatWrapsRoundPaysTheGoBonusOnTheWay)
{
    putOnTop(21);
    // From 37 the airport card goes forward round the board to 36, passing Go and adding 200.
    state.DiceSum = 4;
    landOn(37);
    EXPECT_EQ(state.Position(1), 36);
    EXPECT_EQ(state.Cash(1), 1200);
    EXPECT_TRUE(view.saw(std::string("message:") + kPassedGoText));
}

TEST_F(LandingRulesTest, CardsThatShareANumberShareTheirEffectAndTexts)
{
    struct Outcome {
        Money cash;
        Money debt;
        int position;
        int licence;
        int jail;
        Events events;
        bool operator==(const Outcome&) const = default;
    };
    // Each draw starts from field 37 with Croatia and two houses, so a buildings card charges 2 x
    // 25 = 50; the full event list is returned, so twin cards must match event by event.
    const auto draw = [&](int card, int language) {
        resetBoard();
        state.Language = language;
        state.DiceSum = 6;
        give({{{40, 1}}, {}, {{40, 2}}});
        putOnTop(card);
        landOn(37);
        return Outcome{state.Cash(1), state.Debt(kBank, 1), state.Position(1), state.JailLicence(1), state.JailCounter(1), view.events};
    };
    const std::pair<int, int> twins[] = {{2, 18}, {7, 28}, {9, 26}, {11, 22}};
    for (const auto& [a, b] : twins) {
        for (int language : {kEnglish, kCroatian}) {
            SCOPED_TRACE("cards " + std::to_string(a) + " and " + std::to_string(b));
            EXPECT_TRUE(draw(a, language) == draw(b, language));
        }
    }

    // 14 and 19 pay the same and read the same in English, but not in Croatian.
    const Outcome english14 = draw(14, kEnglish);
    EXPECT_TRUE(english14 == draw(19, kEnglish));
    const Outcome croatian14 = draw(14, kCroatian);
    const Outcome croatian19 = draw(19, kCroatian);
    EXPECT_EQ(croatian14.cash, croatian19.cash);
    EXPECT_NE(croatian14.events, croatian19.events);
}

// Card 17 takes the player from 37 back to 34, where card 1 is drawn at once; both go under in
// draw order, so 17 ends in slot 27 and 1 in slot 28.
TEST_F(LandingRulesTest, ACardThatMovesBackOntoAnotherCardFieldDrawsAgain)
{
    // 17 on top, card 1 under it.
    state.Deck(1) = 17;
    state.Deck(2) = 1;
    state.Deck(17) = 2;
    landOn(37);
    EXPECT_EQ(state.Position(1), 34);
    EXPECT_EQ(state.Cash(1), 1050); // card 1, drawn on field 34
    EXPECT_EQ(view.message, " You've got 50 from your bank.");
    EXPECT_EQ(state.Deck(27), 17);
    EXPECT_EQ(state.Deck(28), 1);
}

TEST_F(LandingRulesTest, ACardThatMovesBackOntoGoToJailEndsInJail)
{
    // Three steps back from 34 land on the go-to-jail field, which sends the token straight to its
    // jail spot with four tries and no money change.
    putOnTop(17);
    landOn(34);
    EXPECT_EQ(state.Position(1), kJailField);
    EXPECT_EQ(state.JailCounter(1), 4);
    EXPECT_EQ(state.TokenX(1), SpotX(1, kJailField));
    EXPECT_EQ(state.Cash(1), 1000);
    EXPECT_EQ(view.message, " A policeman put a player in a jail.");
}

TEST_F(LandingRulesTest, TheDeckComesRoundInTheSameOrder)
{
    // The deck is set in reverse; each draw takes the top card and puts it under, so 28 draws
    // return every slot to its starting card.
    for (int i = 1; i <= kCardCount; ++i)
        state.Deck(i) = kCardCount + 1 - i;
    std::vector<int> drawn;
    for (int i = 0; i < kCardCount; ++i) {
        state.Position(1) = 8;
        drawn.push_back(state.Deck(1));
        turns.landing().DrawCard();
        // Moves and jail are not the point here: drop them before the next card.
        state.moveTimerArmed = false;
    }
    std::vector<int> expected;
    for (int k = kCardCount; k >= 1; --k)
        expected.push_back(k);
    EXPECT_EQ(drawn, expected);
    for (int i = 1; i <= kCardCount; ++i)
        EXPECT_EQ(state.Deck(i), kCardCount + 1 - i);
}

TEST_F(LandingRulesTest, AfterACardTheDebtsItsCashNowCoversArePaid)
{
    // Cash 60 plus 100 from the card is 160, which pays the debt of 100 and leaves 60; the message
    // is then cleared and player 1's menu opens.
    state.Cash(1) = state.Capital(1) = 60;
    state.Debt(kBank, 1) = 100;
    putOnTop(8); // +100
    landOn(23);
    EXPECT_EQ(state.Cash(1), 60);
    EXPECT_EQ(state.Debt(kBank, 1), 0);
    EXPECT_EQ(view.message, "");
    EXPECT_TRUE(view.saw("menu:1"));

    // With the card's move on its way the debt is paid, but no menu opens.
    resetBoard();
    // Cash 150 covers the debt of 100 at once, leaving 50, and the card's move to field 25 goes
    // ahead without a menu.
    state.Cash(1) = state.Capital(1) = 150;
    state.Debt(kBank, 1) = 100;
    putOnTop(24);
    landOn(23);
    EXPECT_EQ(state.Cash(1), 50);
    EXPECT_EQ(state.Debt(kBank, 1), 0);
    EXPECT_FALSE(view.saw("menu:1"));
    EXPECT_EQ(state.Position(1), 25);
}

TEST_F(LandingRulesTest, ASecondLicenceCardAddsNothing)
{
    // Both licence cards are drawn in turn, yet the licence stays at 1 rather than rising to 2.
    putOnTop(9);
    landOn(3);
    putOnTop(26);
    landOn(18);
    EXPECT_EQ(state.JailLicence(1), 1);
}

} // namespace
} // namespace vandrel::board
