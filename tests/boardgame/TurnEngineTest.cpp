/*
 * Drives the turn engine through the shared rules fixture. Each test writes BoardState fields
 * directly, throws chosen faces with roll, and steps the token with moveFrame or runMoves. It then
 * reads back both the state and what the recording view was told. The view keeps an ordered events
 * log ("message:…", "beep", "menu:close"), so tests clear it just before the step they check. They
 * then compare its order or search it with saw. The cases cover the Go bonus, doubles and jail,
 * the turn order past bankrupt players, and the guards that stop Roll and Next.
 */
#include "BoardRulesFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace vandrel::board {
namespace {

using testing::BoardRulesTest;
using testing::kPassedGoText;
using testing::kPayDebtsText;

using TurnEngineTest = BoardRulesTest;

// Fields run 1 to 40 with Go on field 1, so a throw wraps when start plus sum passes 40. 39 + 3 =
// 42 ends on 2, 38 + 3 = 41 ends on Go itself, and 35 + 7 = 42 ends on 2. 33 + 6 = 39 stays on
// this lap and lands on the luxury tax instead.
TEST_F(TurnEngineTest, TheGoBonusIsPaidOncePerForwardMoveThatPassesOrEndsOnGo)
{
    struct Case {
        int start, first, second, end;
        Money bonus;
        bool passedGoShown;
    };
    const Case cases[] = {
        {39, 1, 2, 2, 200, true},  // wraps round: paid as the token leaves field 1
        {38, 1, 2, 1, 200, true},  // ends on Go: paid by the landing, not again by the move
        {1, 1, 5, 7, 0, false},    // starts on Go: nothing
        {35, 3, 4, 2, 200, true},
        {33, 2, 4, 39, -100, false}, // no wrap: only the luxury tax
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.start) + " throwing " + std::to_string(c.first + c.second));
        // Cash, capital, current player, roll count and the event log are reset on every pass, so
        // no case inherits the previous one's bonus, doubles count or messages.
        state.Cash(1) = state.Capital(1) = 1000;
        state.CurrentPlayer = 1;
        state.RollCount = 0;
        standOn(1, c.start);
        view.events.clear();

        // roll throws exactly these two faces, and runMoves carries the walk and any move it leads
        // to through to the end.
        roll(c.first, c.second);
        runMoves();

        EXPECT_EQ(state.Position(1), c.end);
        EXPECT_EQ(state.Cash(1), 1000 + c.bonus);
        EXPECT_EQ(state.Capital(1), 1000 + c.bonus);
        // The passed-Go text shows exactly when the bonus is paid, whether the wrap or the landing
        // on Go paid it.
        EXPECT_EQ(view.saw(std::string("message:") + kPassedGoText), c.passedGoShown);
    }
}

TEST_F(TurnEngineTest, WrappingRoundPaysAsTheTokenLeavesFieldOneAndKeepsTheTextOnTheLine)
{
    standOn(1, 39);
    roll(1, 2);
    // Frames until the token stands on Go: nothing paid yet.
    int frames = 0;
    // Steps one frame at a time until player 1's token stands on Go's drawing spot. The 200-frame
    // cap stops a walk that never arrives, and the ASSERT below then ends the test.
    while (!(state.TokenX(1) == SpotX(1, 1) && state.TokenY(1) == SpotY(1, 1)) && frames < 200) {
        turns.moveFrame();
        ++frames;
    }
    ASSERT_LT(frames, 200);
    EXPECT_EQ(state.Cash(1), 1000);
    // The 200 is paid on the first frame after the token stands on Go, as it sets off for field 2,
    // not on the frame that reached Go.
    turns.moveFrame(); // heads for field 2
    EXPECT_EQ(state.Cash(1), 1200);
    EXPECT_EQ(view.message, kPassedGoText);

    runMoves();
    EXPECT_EQ(state.Cash(1), 1200);
    EXPECT_EQ(state.Position(1), 2);
    EXPECT_EQ(view.message, kPassedGoText); // landing on an unowned Haiti says nothing
    // Landing on the unowned field only puts it on offer (kOffered).
    EXPECT_EQ(state.Owner(2), kOffered);
}

TEST_F(TurnEngineTest, AThrowShowsTheDiceAndAnEndedTurnShowsNext)
{
    standOn(1, 1);
    roll(2, 5);
    EXPECT_EQ(view.dice, (std::array<int, 2>{2, 5}));
    EXPECT_EQ(state.DiceSum, 7);
    EXPECT_EQ(state.RollCount, 1);
    EXPECT_EQ(view.turnButton, TurnButton::Next);
    EXPECT_TRUE(view.saw("menu:close"));
    // events.front() is the first thing the throw told the view, so the message line is blanked
    // before any other output.
    EXPECT_EQ(view.events.front(), "message:"); // the line is emptied first
    runMoves();
    EXPECT_EQ(state.Position(1), 8);

    // A double keeps the roll button.
    state.CurrentPlayer = 2;
    // A second player gets a fresh roll count and the Roll button shown again. The double 3 + 3
    // keeps Roll while the token still moves 1 + 6 = 7.
    state.RollCount = 0;
    view.showTurnButton(TurnButton::Roll);
    standOn(2, 1);
    roll(3, 3);
    EXPECT_EQ(view.turnButton, TurnButton::Roll);
    runMoves();
    EXPECT_EQ(state.Position(2), 7);
}

// Two doubles from field 2 take the token to 4 and then 6, keeping Roll. The third double does not
// move it 6 forward. It sets the jail counter to 4 (mark "# 3"), shows Next and turns MoveDir to
// -1.
TEST_F(TurnEngineTest, TheThirdDoubleSendsThePlayerBackwardToJailWithoutTheGoBonus)
{
    standOn(1, 2);
    roll(1, 1);
    runMoves();
    EXPECT_EQ(state.Position(1), 4);
    roll(1, 1);
    runMoves();
    EXPECT_EQ(state.Position(1), 6);
    EXPECT_EQ(view.turnButton, TurnButton::Roll);

    view.events.clear();
    view.tokenTrail.clear();
    // The third throw is counted in RollCount before the jail decision, giving 3.
    roll(3, 3);
    EXPECT_EQ(state.RollCount, 3);
    EXPECT_EQ(state.JailCounter(1), 4);
    EXPECT_EQ(view.jailMark[1], "# 3");
    EXPECT_EQ(view.turnButton, TurnButton::Next);
    EXPECT_EQ(view.message, " Go to jail! A player threw 3 times the same dices!");
    EXPECT_EQ(state.MoveDir, -1);

    runMoves();
    EXPECT_EQ(state.Position(1), kJailField);
    // The token walked backward, over field 1, without being paid.
    const auto visited = [&](int f) {
        const testing::RecordingBoardView::TokenPoint spot{1, SpotX(1, f), SpotY(1, f)};
        return std::find(view.tokenTrail.begin(), view.tokenTrail.end(), spot) != view.tokenTrail.end();
    };
    // The backward walk from 6 crosses 5 and Go, then runs 40 down to 12 before the jail field.
    // Field 7, the forward target of 6 + 6, is never touched.
    EXPECT_TRUE(visited(5));
    EXPECT_TRUE(visited(1));
    EXPECT_TRUE(visited(12));
    EXPECT_FALSE(visited(7));
    // Crossing Go backward pays nothing: cash stays at its starting 1000.
    EXPECT_EQ(state.Cash(1), 1000);
    EXPECT_EQ(view.jailMark[1], "# 3");
    EXPECT_EQ(view.message, " Go to jail! A player threw 3 times the same dices!");
}

// A counter of 4 allows three tries. Each non-double throw lowers it by one and starts no walk,
// giving marks # 2, # 1, # 0 and leaving the counter at 1.
TEST_F(TurnEngineTest, ThreeFailedJailTurnsLeaveTheCounterAtOneAndNextRefuses)
{
    state.PlayerCount = 2;
    standOn(1, kJailField);
    state.JailCounter(1) = 4;
    const char* marks[] = {"# 2", "# 1", "# 0"};
    const int otherThrows[][2] = {{2, 4}, {1, 3}};
    for (int turn = 0; turn < 3; ++turn) {
        SCOPED_TRACE("jail turn " + std::to_string(turn + 1));
        // moveTimerRequests counts how often the engine asked the view for the move timer. Zeroing
        // it per turn makes 0 mean that this throw started no walk.
        view.moveTimerRequests = 0;
        roll(1, 2);
        EXPECT_EQ(view.moveTimerRequests, 0) << "the token must not move";
        EXPECT_EQ(state.Position(1), kJailField);
        EXPECT_EQ(view.jailMark[1], marks[turn]);
        EXPECT_EQ(view.turnButton, TurnButton::Next);
        EXPECT_EQ(state.DiceSum, 3); // kept for a paid exit
        if (turn == 2)
            break;
        // Next hands the turn to player 2, whose non-double throw and second Next return it to
        // player 1 for the next jail try.
        turns.Next();
        ASSERT_EQ(state.CurrentPlayer, 2);
        roll(otherThrows[turn][0], otherThrows[turn][1]);
        runMoves();
        turns.Next();
        ASSERT_EQ(state.CurrentPlayer, 1);
    }
    EXPECT_EQ(state.JailCounter(1), 1);

    view.events.clear();
    // At counter 1 the free tries are used up. Next keeps player 1 current and only sends the
    // must-leave-jail message and a beep.
    turns.Next();
    EXPECT_EQ(state.CurrentPlayer, 1);
    EXPECT_EQ(view.events, (std::vector<std::string>{"message: Player Ann has to go out from the jail!", "beep"}));

    // The refusal text follows state.Language: the same Next in Croatian yields the Croatian
    // sentence.
    state.Language = kCroatian;
    view.events.clear();
    turns.Next();
    EXPECT_EQ(view.events, (std::vector<std::string>{"message: Igrač Ann prvo mora izaći iz zatvora!", "beep"}));
    EXPECT_EQ(state.CurrentPlayer, 1);
}

// The double first counts as a try (mark # 2), then clears the counter and the mark without
// showing Next. The token walks 2 + 2 from the jail field to 15, and Roll stays for the double.
TEST_F(TurnEngineTest, ADoubleInJailFreesThePlayerWhoMovesAndRollsAgain)
{
    standOn(1, kJailField);
    state.JailCounter(1) = 4;
    roll(2, 2);
    EXPECT_EQ(state.JailCounter(1), 0);
    EXPECT_EQ(view.jailMark[1], "");
    EXPECT_TRUE(view.saw("jail:1:# 2")); // the throw counted as a try before it freed him
    EXPECT_FALSE(view.saw("button:next"));
    runMoves();
    EXPECT_EQ(state.Position(1), 15);
    EXPECT_EQ(view.turnButton, TurnButton::Roll);
}

TEST_F(TurnEngineTest, NextSkipsBankruptPlayers)
{
    struct Case {
        int playerCount;
        std::vector<int> bankrupt;
        int from, to;
    };
    // Next searches forward from the current seat, wrapping from PlayerCount to 1 and skipping
    // bankrupt seats. When all others are bankrupt, the search comes back to the starting player.
    // For example, from 2 of 4 with 1, 2 and 3 bankrupt, seat 3 is skipped and 4 gets the turn.
    const Case cases[] = {
        {3, {2}, 1, 3},
        {3, {2}, 3, 1},
        {2, {}, 2, 1},
        {4, {1}, 1, 2},          // the current player has just gone bankrupt
        {4, {2, 3, 4}, 1, 1},    // only he is left: the turn comes back to him
        {4, {1, 2, 3}, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.from) + " of " + std::to_string(c.playerCount));
        state.PlayerCount = c.playerCount;
        // All kMaxPlayers flags are cleared, not just PlayerCount, so a bankruptcy from a larger
        // earlier case cannot leak into a smaller one.
        for (int p = 1; p <= kMaxPlayers; ++p)
            state.Bankrupt(p) = 0;
        for (int p : c.bankrupt)
            state.Bankrupt(p) = 1;
        state.CurrentPlayer = c.from;
        state.RollCount = 2;
        view.events.clear();

        turns.Next();

        EXPECT_EQ(state.CurrentPlayer, c.to);
        EXPECT_EQ(state.RollCount, 0);
        EXPECT_EQ(view.currentPlayer, c.to);
        EXPECT_TRUE(view.saw("current:" + std::to_string(c.to) + ":" + state.playerName(c.to)));
        EXPECT_TRUE(view.saw("dice:clear"));
        EXPECT_TRUE(view.saw("menu:close"));
        EXPECT_EQ(view.turnButton, TurnButton::Roll);
    }
}

// With every seat bankrupt the search ends after one round. It keeps the current player and shows
// no turn button at all.
TEST_F(TurnEngineTest, NextStopsAfterOneRoundWhenNobodyIsLeft)
{
    state.PlayerCount = 4;
    for (int p = 1; p <= kMaxPlayers; ++p)
        state.Bankrupt(p) = 1;
    state.CurrentPlayer = 3;
    turns.Next();
    EXPECT_EQ(state.CurrentPlayer, 3);
    EXPECT_EQ(view.turnButton, TurnButton::None);
    EXPECT_FALSE(view.saw("button:roll"));
}

// From Go, 1 + 3 lands on field 5, the property tax. With only 30 cash the 200 becomes a debt to
// kBank and the cash stays untouched.
TEST_F(TurnEngineTest, OpenDebtsStopRollAndNext)
{
    state.Cash(1) = state.Capital(1) = 30;
    standOn(1, 1);
    roll(1, 3);
    runMoves();
    EXPECT_EQ(state.Position(1), kPropertyTaxField);
    EXPECT_EQ(state.Cash(1), 30);
    EXPECT_EQ(state.Debt(kBank, 1), 200);
    EXPECT_EQ(view.message, " Pay 200 for the property tax.");

    // drawn() is compared before and after: an unchanged count means the refused roll took no
    // value from the dice source.
    const auto throwsBefore = random.drawn();
    view.events.clear();
    roll(6, 6);
    EXPECT_EQ(view.events, (std::vector<std::string>{std::string("message:") + kPayDebtsText, "beep"}));
    EXPECT_EQ(random.drawn(), throwsBefore);

    view.events.clear();
    turns.Next();
    EXPECT_EQ(view.events, (std::vector<std::string>{std::string("message:") + kPayDebtsText, "beep"}));
    EXPECT_EQ(state.CurrentPlayer, 1);
}

// While the first walk is armed, both a second roll and Next are ignored completely. No event, no
// dice, and the token still reaches 1 + 4 = 5.
TEST_F(TurnEngineTest, RollAndNextWaitWhileAMoveIsArmed)
{
    standOn(1, 1);
    roll(2, 2);
    ASSERT_TRUE(turns.moveInProgress());
    const auto throwsBefore = random.drawn();
    view.events.clear();
    roll(1, 2);
    turns.Next();
    EXPECT_TRUE(view.events.empty());
    EXPECT_EQ(random.drawn(), throwsBefore);
    EXPECT_EQ(state.Position(1), 5);
    EXPECT_EQ(state.CurrentPlayer, 1);
}

TEST_F(TurnEngineTest, AMoveDisablesButtonsAndPanelsAndItsEndOffersTheFieldAndEnablesThem)
{
    state.Bankrupt(2) = 1;
    standOn(1, 1);
    roll(1, 2);
    // roll itself leaves buttons and panels alone; the first moveFrame switches them all off.
    EXPECT_FALSE(view.saw("buttons:off")) << "nothing changes before the timer fires";
    turns.moveFrame();
    EXPECT_FALSE(view.buttonsEnabled);
    for (int p = 1; p <= kMaxPlayers; ++p)
        EXPECT_FALSE(view.panelEnabled[static_cast<std::size_t>(p)]);
    EXPECT_TRUE(state.moveTimerArmed);

    runMoves();
    EXPECT_EQ(state.Position(1), 4);
    // The end of the walk offers field 4 and enables buttons and panels again, except the panel of
    // bankrupt player 2.
    EXPECT_EQ(state.Owner(4), kOffered);
    EXPECT_TRUE(view.buttonsEnabled);
    EXPECT_TRUE(view.panelEnabled[1]);
    EXPECT_FALSE(view.panelEnabled[2]);
    EXPECT_TRUE(view.panelEnabled[3]);

    // The next throw, by anybody, ends the offer.
    turns.Next();
    // Next skips bankrupt player 2, and the following throw withdraws the offer, giving field 4
    // back to kBank.
    roll(1, 3);
    EXPECT_EQ(state.Owner(4), kBank);
}

// 27 + 4 = 31 is the policeman's field. Its landing arms a second walk to jail, so the view saw
// two timer requests and nothing was enabled between the two walks.
TEST_F(TurnEngineTest, AMoveStartedByALandingRunsAfterTheFirstWithNothingEnabledInBetween)
{
    standOn(1, 27);
    roll(1, 3);
    // Frames of the first move, up to its landing on field 31.
    while (turns.moveFrame() == MoveFrameResult::Moving) {
    }
    EXPECT_EQ(state.Position(1), kJailField);
    EXPECT_TRUE(state.moveTimerArmed) << "the way to jail is armed, not yet walked";
    EXPECT_EQ(view.moveTimerRequests, 2);
    EXPECT_FALSE(view.buttonsEnabled);
    EXPECT_FALSE(view.panelEnabled[1]);
    EXPECT_EQ(view.message, " A policeman put a player in a jail.");

    runMoves();
    EXPECT_EQ(state.TokenX(1), SpotX(1, kJailField));
    EXPECT_EQ(state.TokenY(1), SpotY(1, kJailField));
    EXPECT_TRUE(view.buttonsEnabled);
    EXPECT_TRUE(view.panelEnabled[1]);
    // The walk from 31 back to the jail field does not cross Go, and cash stays 1000.
    EXPECT_EQ(state.Cash(1), 1000);
}

TEST_F(TurnEngineTest, ANewGameStopsAPendingMove)
{
    standOn(1, 1);
    roll(1, 2);
    setup.newGame();
    // newGame drops the armed walk, so the next frame reports Idle instead of moving the token.
    EXPECT_EQ(turns.moveFrame(), MoveFrameResult::Idle);
    EXPECT_FALSE(turns.moveInProgress());
}

TEST_F(TurnEngineTest, JailMarkShowsTheFreeTriesLeft)
{
    const struct {
        int counter;
        const char* mark;
    } cases[] = {{0, ""}, {1, "# 0"}, {2, "# 1"}, {3, "# 2"}, {4, "# 3"}};
    // The mark shows the counter minus one, and nothing when the counter is 0.
    for (const auto& c : cases) {
        state.JailCounter(2) = c.counter;
        turns.ShowJailMark(2);
        EXPECT_EQ(view.jailMark[2], c.mark);
    }
}

} // namespace
} // namespace vandrel::board
