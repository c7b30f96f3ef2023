// Tervana INT's computer player: how strong it is against a player making random
// legal choices (two players, both rule sets, both seat orders), how its games
// against itself end and how long they take, what one decision costs and what a
// whole game between computers costs when nothing paces it.
//
//   computer_player_bench [games per rule set and seat order, default 500]
//
// The times mean something in a Release build (a Debug build is some thirty
// times slower); the strength and the game lengths are the same in either.
#include "BoardState.h"
#include "BusinessMenu.h"
#include "ComputerTurns.h"
#include "FieldInfo.h"
#include "GameBench.h"
#include "GameSetup.h"
#include "QuietBoardView.h"
#include "TurnEngine.h"

#include "Random.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

using namespace vandrel;
using namespace vandrel::board;
using Clock = std::chrono::steady_clock;

namespace {

constexpr long kMostActions = 50'000; // a game still going after this many actions counts as unfinished

// The players need to know whose menu opens and which turn button is shown.
class PlayersView final : public QuietBoardView {
public:
    // Forwards to the Table's menu, which the Table's constructor sets before any game is played.
    void openBusinessMenu(int player) override { menu->OpenBusinessMenu(player); }
    // Records the button the engine shows; play's loop reads it to pick Roll or Next and stops
    // once it is None.
    void showTurnButton(TurnButton button) override { turnButton = button; }

    BusinessMenu* menu = nullptr;
    // Reset to Roll at the start of every game by play.
    TurnButton turnButton = TurnButton::Roll;
};

// Who plays a seat: the computer player, or randomAction's random legal choices, for which the
// seat is marked Human in the state.
enum class Seat { Computer, RandomPlayer };

struct GameResult {
    int winner = 0; // 0: unfinished
    // Actions taken by both sides together, never above kMostActions.
    long actions = 0;
    // Wall time of the whole play call, setup and the decision timings included.
    double microseconds = 0;
};

// One board with its own engine, menu and computer seats over one BoardState; each game gets a
// fresh Table with its own seed.
class Table {
public:
    // Three generators from one seed, spread by different factors and offsets: seed 1 gives 1 for
    // the dice, 8 for the computer's chance and 18 for the random player's choices.
    Table(std::uint64_t seed, bool classic) : dice_(seed), computerChance_(seed * 7 + 1), choice_(seed * 13 + 5)
    {
        view_.menu = &menu_;
        // The rule set, which randomAction reads from the view as well.
        view_.classic = classic;
    }

    // Plays one game until the end screen or the action cap; only the computer's decision times
    // are appended, and only when a list is given.
    GameResult play(Seat first, Seat second, std::vector<double>* decisionMicroseconds)
    {
        const auto started = Clock::now();
        setup_.newGame();
        setup_.choosePlayerCount(2);
        // Seat kinds are set after the count is chosen and before the game starts; the loop below
        // hands every Human seat's turns to randomAction.
        state_.Seat(1) = first == Seat::Computer ? SeatKind::Computer : SeatKind::Human;
        state_.Seat(2) = second == Seat::Computer ? SeatKind::Computer : SeatKind::Human;
        // Two names for the two seats; the other two stay empty.
        setup_.startGame({"One", "Two", "", ""});
        view_.turnButton = TurnButton::Roll;
        GameResult result;
        while (view_.turnButton != TurnButton::None && result.actions < kMostActions) {
            ++result.actions;
            ComputerAction action;
            if (state_.Seat(state_.CurrentPlayer) == SeatKind::Computer) {
                const auto before = Clock::now();
                action = seats_.nextAction(view_.turnButton);
                if (decisionMicroseconds)
                    decisionMicroseconds->push_back(
                        std::chrono::duration<double, std::micro>(Clock::now() - before).count());
            } else {
                action = randomAction();
            }
            seats_.perform(action);
            // A move steps its token on a timer; here every frame runs at once until the move is
            // done, so nothing waits.
            while (state_.moveTimerArmed)
                turns_.moveFrame();
        }
        result.microseconds = std::chrono::duration<double, std::micro>(Clock::now() - started).count();
        // A game cut off by the cap keeps winner 0 and counts as unfinished.
        if (view_.turnButton == TurnButton::None) {
            // A seat wins if it is not bankrupt and has capital; if both qualify seat 2 is kept,
            // if neither the game counts as unfinished.
            for (int p = 1; p <= 2; ++p)
                result.winner = state_.Bankrupt(p) == 0 && state_.Capital(p) > 0 ? p : result.winner;
        }
        return result;
    }

private:
    // Draws from the choice generator alone, so random choices never shift the dice sequence.
    bool chance(double p) { return std::bernoulli_distribution(p)(choice_); }
    // Uniform pick; callers pass only non-empty lists, since size() - 1 would wrap on an empty
    // one.
    template <typename T>
    T pickFrom(const std::vector<T>& from)
    {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(choice_)];
    }

    // Any deal the menu offers, picked at random; bankruptcy only when nothing
    // else is left to raise the cash a debt or the jail asks for.
    ComputerAction randomAction()
    {
        const int p = state_.CurrentPlayer;
        const bool classic = view_.classic;
        // Everything p owes, counted as the computer player counts it.
        const Money owed = ComputerPlayer::debtsOf(state_, p);
        // Stuck: jail counter at 1 while the Next button shows; the player must then leave jail or
        // raise cash.
        const bool stuck = state_.JailCounter(p) == 1 && view_.turnButton == TurnButton::Next;
        std::vector<ComputerAction> deals, raising;
        // Fields from 2 up; jail is asked about separately, as field 0, below.
        for (int f = 2; f <= kFieldCount; ++f) {
            if (!BusinessMenu::FieldSelectable(state_, p, f, classic))
                continue;
            const auto offers = BusinessMenu::BusinessesOffered(state_, p, f, classic);
            const bool mine = state_.Owner(f) == p;
            // Buying is listed only for p's own field or one on offer, and only when p's cash
            // covers the amount.
            if (offers[BuyProperty] && (mine || state_.Owner(f) == kOffered)) {
                const Money amount = mine ? BusinessMenu::UnmortgageCost(f) : Price(f);
                if (amount <= state_.Cash(p))
                    deals.push_back({ComputerAction::Kind::Deal, BuyProperty, f, amount});
            }
            if (offers[BuyBuilding])
                deals.push_back({ComputerAction::Kind::Deal, BuyBuilding, f});
            // Selling and mortgaging raise cash, so they go into both lists: raising for debts,
            // deals for a free pick.
            for (int business : {SellBuilding, MortgageField}) {
                if (offers[business]) {
                    raising.push_back({ComputerAction::Kind::Deal, business, f});
                    deals.push_back(raising.back());
                }
            }
        }
        const auto jail = BusinessMenu::BusinessesOffered(state_, p, 0, classic);
        // With a debt, or stuck without a jail exit, only ways to pay are considered.
        if (owed > 0 || (stuck && !jail[ExitJail])) {
            // As soon as any creditor still in the game holds a debt that p's cash covers, the
            // plain NoBusiness deal is returned.
            for (int creditor = kBank; creditor <= state_.PlayerCount; ++creditor) {
                if (!state_.isBankrupt(creditor) && state_.Debt(creditor, p) > 0 && state_.Debt(creditor, p) <= state_.Cash(p))
                    return {ComputerAction::Kind::Deal, NoBusiness};
            }
            // Otherwise a random cash-raising step; bankruptcy only once nothing is left to sell
            // or mortgage.
            return raising.empty() ? ComputerAction{ComputerAction::Kind::Deal, GoBankrupt} : pickFrom(raising);
        }
        // Leaves jail whenever stuck, otherwise three times in ten.
        if (jail[ExitJail] && (stuck || chance(0.3)))
            return {ComputerAction::Kind::Deal, ExitJail};
        // Half the time a random deal; otherwise the turn goes on.
        if (!deals.empty() && chance(0.5))
            return pickFrom(deals);
        // Roll on the Roll button, Next on any other.
        return {view_.turnButton == TurnButton::Roll ? ComputerAction::Kind::Roll : ComputerAction::Kind::Next};
    }

    // Members are built in declaration order and each takes references to those above it, so this
    // order must stay.
    PlayersView view_;
    BoardState state_{view_};
    ClockSeededRandom dice_;
    ClockSeededRandom computerChance_;
    std::mt19937_64 choice_;
    GameSetup setup_{state_, dice_};
    TurnEngine turns_{state_, view_, dice_};
    FieldInfo info_{state_, view_};
    BusinessMenu menu_{state_, view_, turns_, info_};
    ComputerTurns seats_{state_, view_, turns_, menu_, computerChance_};
};

// Four cases of gamesPerCase games, with own and classic rules and the computer as player 1 and 2;
// seeds count up across all cases, 1 to 2000 for 500 games.
void strengthBench(int gamesPerCase, std::vector<double>& decisions)
{
    std::printf("computer against random legal play, two players:\n");
    long won = 0, played = 0, unfinished = 0;
    std::uint64_t seed = 1;
    for (const bool classic : {false, true}) {
        for (const int computerSeat : {1, 2}) {
            long caseWins = 0;
            for (int game = 0; game < gamesPerCase; ++game) {
                Table table(seed++, classic);
                const GameResult result = computerSeat == 1 ? table.play(Seat::Computer, Seat::RandomPlayer, &decisions)
                                                            : table.play(Seat::RandomPlayer, Seat::Computer, &decisions);
                // A win counts only when the winner is the computer's seat.
                caseWins += result.winner == computerSeat ? 1 : 0;
                unfinished += result.winner == 0 ? 1 : 0;
            }
            std::printf("  %-14s computer as player %d: won %ld of %d (%.1f %%)\n", classic ? "classic rules" : "own rules",
                        computerSeat, caseWins, gamesPerCase, 100.0 * double(caseWins) / gamesPerCase);
            won += caseWins;
            played += gamesPerCase;
        }
    }
    // The share is over all four cases together.
    std::printf("  all: won %ld of %ld (%.1f %%, target at least 90 %%), unfinished %ld\n", won, played,
                100.0 * double(won) / double(played), unfinished);
}

// Seeds start at 100000, away from the strength games' seeds while gamesPerCase stays below 25000.
void selfPlayBench(int gamesPerCase, std::vector<double>& decisions)
{
    std::printf("computer against itself, two players:\n");
    std::vector<double> actions, gameMicroseconds;
    long unfinished = 0;
    std::uint64_t seed = 100'000;
    for (const bool classic : {false, true}) {
        for (int game = 0; game < gamesPerCase; ++game) {
            Table table(seed++, classic);
            // Both seats are the computer, so both sides' decisions go into the shared list.
            const GameResult result = table.play(Seat::Computer, Seat::Computer, &decisions);
            unfinished += result.winner == 0 ? 1 : 0;
            actions.push_back(double(result.actions));
            gameMicroseconds.push_back(result.microseconds);
        }
    }
    // Sorted for the percentiles: with 1000 games the median is index 500 and p99 index 990.
    std::sort(actions.begin(), actions.end());
    std::printf("  %zu games, %ld without an end; actions per game: median %.0f, p99 %.0f, most %.0f\n",
                actions.size(), unfinished, actions[actions.size() / 2], actions[actions.size() * 99 / 100],
                actions.back());
    printMicroseconds("whole game, unpaced", gameMicroseconds, {.median = true, .worst = true});
    std::printf("  (target: under 50000 us a game)\n");
}

} // namespace

int main(int argc, char** argv)
{
    // At least one game per case: an argument that is not a number makes atoi return 0, which
    // becomes 1.
    const int gamesPerCase = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
    // Collected by both benches and summarised last.
    std::vector<double> decisions;
    strengthBench(gamesPerCase, decisions);
    selfPlayBench(gamesPerCase, decisions);
    std::printf("one decision of the computer:\n");
    printMicroseconds("decision", decisions, {.median = true, .worst = true});
    std::printf("  (target: p99 under 1000 us)\n");
    return 0;
}
