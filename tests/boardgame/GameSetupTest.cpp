/*
 * Checks game setup. This covers the start capital per player count, the name shown on a player's
 * panel, the card shuffle, the player count choice, what startGame pays and clears, what newGame
 * resets, and the forward-only name box edit state. The static helpers are called directly, with a
 * seeded ClockSeededRandom or with a ScriptedRandom whose queued throws pin each card's slot. The
 * fixture builds a RecordingBoardView, a BoardState drawing to it and a GameSetup over both, so
 * the view's events show what startGame displayed.
 */
#include "GameSetup.h"
#include "RecordingBoardView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

namespace vandrel::board {
namespace {

using testing::RecordingBoardView;

// Every shuffled deck, once sorted, must equal this: the numbers 1 to kCardCount in order.
std::array<int, kCardCount> cardsInOrder()
{
    std::array<int, kCardCount> cards{};
    std::iota(cards.begin(), cards.end(), 1);
    return cards;
}

// Copies the state's 1-based deck slots into a 0-based array so the deck can be sorted and
// compared.
std::array<int, kCardCount> deckOf(const BoardState& state)
{
    std::array<int, kCardCount> deck{};
    for (int i = 1; i <= kCardCount; ++i)
        deck[static_cast<std::size_t>(i - 1)] = state.Deck(i);
    return deck;
}

class GameSetupTest : public ::testing::Test {
protected:
    RecordingBoardView view;
    // Members are built in declaration order, so view must come before state, and state and random
    // before setup, since each is passed to the next.
    BoardState state{view};
    ScriptedRandom random;
    GameSetup setup{state, random};
};

TEST(GameSetupStaticTest, StartCapitalShrinksWithMorePlayers)
{
    EXPECT_EQ(GameSetup::startCapital(2), 3500);
    EXPECT_EQ(GameSetup::startCapital(3), 3000);
    EXPECT_EQ(GameSetup::startCapital(4), 2500);
}

TEST(GameSetupStaticTest, PanelNameIsTrimmedWithOneBlankOrTheNumberedDefault)
{
    struct Case {
        const char* box;
        int player;
        const char* name;
    };
    // A name is trimmed and then gets one trailing blank; an empty or all-blank box gives the
    // numbered default with a leading blank, e.g. "" for player 2 gives " 2 Player".
    const Case cases[] = {
        {"  Ana  ", 1, "Ana "},       {"Ivo", 2, "Ivo "},        {"Mr X", 3, "Mr X "},
        {"", 2, " 2 Player"},         {"    ", 3, " 3 Player"}, {"Igrač 4", 4, "Igrač 4 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameSetup::panelName(c.box, c.player), c.name) << '"' << c.box << '"';
}

TEST(GameSetupStaticTest, ShuffleAlwaysGivesAPermutationOfTheTwentyEightCards)
{
    // For 500 seeds, the sorted deck must be exactly 1..28, so no card is ever lost or dealt
    // twice.
    for (std::uint64_t seed = 1; seed <= 500; ++seed) {
        ClockSeededRandom random(seed);
        auto deck = GameSetup::shuffledDeck(random);
        std::sort(deck.begin(), deck.end());
        ASSERT_EQ(deck, cardsInOrder()) << "seed " << seed;
    }
}

TEST(GameSetupStaticTest, ShuffleUsesOneThrowPerCard)
{
    ClockSeededRandom clock(7);
    // Counting passes each throw through to the clock random and counts it; exactly 28 calls means
    // a collision is settled by walking to a free slot, not by throwing again.
    struct Counting final : Random {
        explicit Counting(Random& inner) : inner(inner) {}
        double rnd() override
        {
            ++throws;
            return inner.rnd();
        }
        Random& inner;
        int throws = 0;
    } counting(clock);
    GameSetup::shuffledDeck(counting);
    EXPECT_EQ(counting.throws, kCardCount);
}

TEST(GameSetupStaticTest, ATakenSlotPassesTheCardToTheNextFreeSlot)
{
    // With every throw at 0.0, card 1 takes slot 1, card 2 finds slot 1 taken and walks to slot 2,
    // and so on, so the deck stays in number order.
    ScriptedRandom random{0.0}; // every card aims at slot 1
    EXPECT_EQ(GameSetup::shuffledDeck(random), cardsInOrder());
}

TEST(GameSetupStaticTest, TheSearchForAFreeSlotWrapsFromTwentyEightToOne)
{
    ScriptedRandom random;
    random.pushBelow(27, kCardCount); // card 1 -> slot 28
    random.pushBelow(27, kCardCount); // card 2 aims at 28, taken: wraps to slot 1
    random.push(0.0);                 // the rest aim at slot 1 and walk on
    // Trace: card 1 in slot 28; card 2 wraps to slot 1; card 3 aims at 1 and walks to 2; each
    // later card walks one slot further, so card 28 ends in slot 27, deck[26].
    const auto deck = GameSetup::shuffledDeck(random);
    EXPECT_EQ(deck[27], 1);
    EXPECT_EQ(deck[0], 2);
    EXPECT_EQ(deck[1], 3);
    EXPECT_EQ(deck[26], 28);
}

TEST_F(GameSetupTest, AFreshBoardOffersTwoPlayers)
{
    // The default count holds on a fresh BoardState, before any newGame or choice.
    EXPECT_EQ(state.PlayerCount, 2);
}

TEST_F(GameSetupTest, ThePlayerCountLastChosenSurvivesANewGame)
{
    setup.newGame();
    setup.choosePlayerCount(4);
    setup.newGame();
    EXPECT_EQ(state.PlayerCount, 4);
    setup.choosePlayerCount(3);
    setup.newGame();
    EXPECT_EQ(state.PlayerCount, 3);
}

TEST_F(GameSetupTest, OnlyTwoToFourPlayersCanBeChosen)
{
    setup.choosePlayerCount(3);
    // Each out-of-range count is ignored, so the earlier choice of 3 stays.
    for (int n : {0, 1, 5, -2})
        setup.choosePlayerCount(n);
    EXPECT_EQ(state.PlayerCount, 3);
}

TEST_F(GameSetupTest, ThreePlayersStartWithThreeThousandEachAndTheirNames)
{
    setup.newGame();
    setup.choosePlayerCount(3);
    view.events.clear();
    // Four boxes are given while only three players take part, so the fourth name must leave no
    // trace.
    setup.startGame({"  Ana  ", "", "Ivo", "Zed"});

    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(state.Cash(p), 3000) << "player " << p;
        EXPECT_EQ(state.Capital(p), 3000) << "player " << p;
        // The capital text carries NumberText's leading blank, giving "capital:1: 3000".
        EXPECT_TRUE(view.saw("capital:" + std::to_string(p) + ": 3000")) << "player " << p;
    }
    EXPECT_EQ(state.playerName(1), "Ana ");
    EXPECT_EQ(state.playerName(2), " 2 Player");
    EXPECT_EQ(state.playerName(3), "Ivo ");
    EXPECT_TRUE(view.saw("name:2: 2 Player"));
    // Player 4 does not take part: nothing of his is shown.
    for (const std::string& event : view.events)
        EXPECT_EQ(event.find(":4:"), std::string::npos) << event;
}

TEST_F(GameSetupTest, StartClearsTheLastGamesDebtsJailAndBuildings)
{
    setup.newGame();
    setup.choosePlayerCount(4);
    state.Debt(kBank, 1) = 200;
    state.Debt(3, 4) = 75;
    state.Bankrupt(2) = 1;
    state.JailLicence(3) = 1;
    state.JailCounter(4) = 2;
    state.Buildings(40) = 5;
    state.InfoField = 12;
    state.RollCount = 2;

    // Even with four empty names, the start resets every leftover value set above and shuffles a
    // fresh full deck.
    setup.startGame({"", "", "", ""});

    // Every creditor from kBank up is checked for each debtor, so debts to the bank and between
    // players are both cleared.
    for (int debtor = 1; debtor <= kMaxPlayers; ++debtor) {
        for (int creditor = kBank; creditor <= kMaxPlayers; ++creditor)
            EXPECT_EQ(state.Debt(creditor, debtor), 0);
        EXPECT_EQ(state.Bankrupt(debtor), 0);
        EXPECT_EQ(state.JailLicence(debtor), 0);
        EXPECT_EQ(state.JailCounter(debtor), 0);
    }
    EXPECT_EQ(state.Buildings(40), 0);
    EXPECT_EQ(state.GameStarted, 1);
    EXPECT_EQ(state.InfoField, 0);
    EXPECT_EQ(state.RollCount, 0);
    EXPECT_FALSE(state.DebtsOutstanding());
    auto deck = deckOf(state);
    std::sort(deck.begin(), deck.end());
    EXPECT_EQ(deck, cardsInOrder());
}

TEST_F(GameSetupTest, ANewGameMidGameClearsTheBoardAndTheNextStartPaysTheStartCapitalAgain)
{
    setup.newGame();
    setup.startGame({"A", "B", "", ""});
    state.Owner(2) = 1;
    state.Owner(4) = 2;
    state.Owner(9) = kOffered;
    state.Mortgaged(4) = 1;
    state.Buildings(2) = 3;
    state.Position(1) = 17;
    state.Position(2) = 39;
    state.CurrentPlayer = 2;
    state.MoveDir = -1;
    state.NameEditState = 2;
    state.moveTimerArmed = true;
    // After this, cash is 3500 - 1234 = 2266; the 3500 expected after the next start shows the
    // start sets cash to the start capital rather than adding it.
    state.AddMoney(-1234, 1);

    setup.newGame();

    for (int f = 1; f <= kFieldCount; ++f) {
        // Properties go back to the bank unmortgaged; every other field holds kNotProperty in both
        // its owner and its mortgage entry.
        EXPECT_EQ(state.Owner(f), IsProperty(f) ? kBank : kNotProperty) << "field " << f;
        EXPECT_EQ(state.Mortgaged(f), IsProperty(f) ? 0 : kNotProperty) << "field " << f;
        EXPECT_EQ(state.Buildings(f), 0) << "field " << f;
    }
    // The taxes can never be owned, so no rent rule applies to them.
    EXPECT_EQ(state.Owner(kPropertyTaxField), kNotProperty);
    EXPECT_EQ(state.Owner(kLuxuryTaxField), kNotProperty);
    for (int p = 1; p <= kMaxPlayers; ++p)
        EXPECT_EQ(state.Position(p), kGoField);
    EXPECT_EQ(state.CurrentPlayer, 1);
    EXPECT_EQ(state.MoveDir, 0);
    EXPECT_EQ(state.GameStarted, 0);
    EXPECT_EQ(state.NameEditState, 0);
    EXPECT_FALSE(state.moveTimerArmed);
    // The count in use, 2, stays through newGame, as the earlier test shows for a chosen count.
    EXPECT_EQ(state.PlayerCount, 2);

    setup.startGame({"A", "B", "", ""});
    EXPECT_EQ(state.Cash(1), 3500);
    EXPECT_EQ(state.Capital(1), 3500);
}

TEST_F(GameSetupTest, NameBoxesMoveTheEditStateOnlyForward)
{
    struct Case {
        const char* steps; // f: a box got the focus, e: a box's text changed
        int state;
    };
    // A focus moves the state from 0 to 1 and an edit moves it from 1 to 2; an edit at 0 does
    // nothing ("e" stays 0 while "efe" reaches 2), and nothing ever moves it back.
    const Case cases[] = {{"", 0}, {"e", 0}, {"f", 1}, {"ff", 1}, {"fe", 2}, {"fef", 2}, {"efe", 2}, {"feef", 2}};
    for (const Case& c : cases) {
        // newGame runs before each case, putting NameEditState back to 0 so the cases start alike.
        setup.newGame();
        for (const char* step = c.steps; *step != '\0'; ++step) {
            if (*step == 'f')
                setup.nameBoxFocused();
            else
                setup.nameBoxEdited();
        }
        EXPECT_EQ(state.NameEditState, c.state) << c.steps;
    }
}

} // namespace
} // namespace vandrel::board
