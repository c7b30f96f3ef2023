// Many whole games played at random through the same calls the window makes:
// rolls with every frame of every move, Next, every business on random fields at
// random amounts, paying debts, getting out of jail, bankruptcies, new games,
// both rule sets, two to four players, each seat a person's or the computer's
// (whose turns the computer plays through the same calls, asked for its consent
// where a person's deal touches it). After each action the board must still
// add up: every player's capital matches his assets, money appears or vanishes
// only where a rule pays it out or takes it in, the deck holds the 28 cards,
// buildings stand only where they may, the turn sits with a player still in the
// game, and every game reaches its end.

#include "BoardInvariants.h"
#include "BusinessMenu.h"
#include "Cards.h"
#include "ComputerTurns.h"
#include "FieldInfo.h"
#include "GameSetup.h"
#include "NumberText.h"
#include "RecordingBoardView.h"
#include "TurnEngine.h"

#include "Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace vandrel::board {
namespace {

using testing::RecordingBoardView;

constexpr long kActions = 100'000;
constexpr long kMostActionsInAGame = 6'000; // far above what any game here needs
constexpr int kFrameLimit = 5'000;

struct Snapshot {
    std::array<Money, kMaxPlayers + 1> cash{};
    std::array<Money, kMaxPlayers + 1> capital{};
    std::array<std::array<Money, kMaxPlayers + 1>, kMaxPlayers + 1> debt{}; // [creditor][debtor]
    std::array<bool, kMaxPlayers + 1> bankrupt{};
    std::array<int, kCardCount> deck{};
    int current = 0;
    Money money = 0; // cash in the players' hands less what they owe the bank
};

class RandomPlay : public ::testing::Test {
protected:
    RandomPlay()
    {
        view.onOpenBusinessMenu = [this](int p) { menu.OpenBusinessMenu(p); };
        menu.setConsent([this](int buyer, int f, Money amount) { return seats.consent(buyer, f, amount); });
    }

    Snapshot snapshot() const
    {
        Snapshot s;
        for (int p = 1; p <= state.PlayerCount; ++p) {
            s.cash[std::size_t(p)] = state.Cash(p);
            s.capital[std::size_t(p)] = state.Capital(p);
            s.bankrupt[std::size_t(p)] = state.Bankrupt(p) != 0;
            for (int creditor = kBank; creditor <= state.PlayerCount; ++creditor)
                s.debt[std::size_t(creditor)][std::size_t(p)] = state.Debt(creditor, p);
            s.money += state.Cash(p) - state.Debt(kBank, p);
        }
        for (int i = 1; i <= kCardCount; ++i)
            s.deck[std::size_t(i - 1)] = state.Deck(i);
        s.current = state.CurrentPlayer;
        return s;
    }

    // Debts between players that were paid to nobody: to a bankrupt creditor, or to
    // one whose capital was not above 0 (the rules give the money to no one then).
    Money vanishedDebts(const Snapshot& before, const Snapshot& after, int debtorLeftOut = 0) const
    {
        Money total = 0;
        for (int creditor = 1; creditor <= state.PlayerCount; ++creditor) {
            const auto k = std::size_t(creditor);
            for (int debtor = 1; debtor <= state.PlayerCount; ++debtor) {
                const auto d = std::size_t(debtor);
                if (debtor == debtorLeftOut || before.debt[k][d] <= 0 || after.debt[k][d] != 0)
                    continue;
                if (before.bankrupt[k] || (before.capital[k] <= 0 && after.capital[k] <= 0))
                    total += before.debt[k][d];
            }
        }
        return total;
    }

    // What the landing on field f does to the money of player c, as the rules price it.
    Money landingMoney(const Snapshot& before, int c, int f) const
    {
        if (f == kGoField)
            return kGoBonus;
        if (f == kPropertyTaxField)
            return -kPropertyTax;
        if (f == kLuxuryTaxField)
            return -kLuxuryTax;
        if (std::find(kCardFields.begin(), kCardFields.end(), f) == kCardFields.end())
            return 0; // rents only move money between players
        const Card& card = CardNumbered(before.deck[0]);
        switch (card.effect) {
        case CardEffect::Receive:
            return card.amount;
        case CardEffect::Pay:
            return -card.amount;
        case CardEffect::PayForBuildings: {
            Money charge = 0;
            for (int g = 1; g <= kFieldCount; ++g) {
                if (state.Owner(g) == c && state.Buildings(g) > 0)
                    charge += state.Buildings(g) == kMaxBuildings ? 100 : 25 * state.Buildings(g);
            }
            return -charge;
        }
        default:
            return 0;
        }
    }

    // Plays the window's timer frame by frame, checking the money of every frame:
    // a step either pays the Go bonus or nothing, an arrival pays what its field
    // says, and each forward move that wraps round pays the bonus exactly once.
    void runMoves(int startField)
    {
        const int c = state.CurrentPlayer;
        int from = startField;
        int to = state.Position(c);
        int direction = state.MoveDir;
        int bonuses = 0;
        int frames = 0;
        while (view.moveTimerRequests > 0) {
            view.moveTimerRequests = 0;
            MoveFrameResult result = MoveFrameResult::Moving;
            while (result == MoveFrameResult::Moving) {
                ASSERT_LT(++frames, kFrameLimit) << "a token never arrived";
                const Snapshot before = snapshot();
                const int landing = state.Position(c);
                result = turns.moveFrame();
                const Snapshot after = snapshot();
                const Money change = after.money - before.money;
                if (result == MoveFrameResult::Moving) {
                    ASSERT_TRUE(change == 0 || change == kGoBonus) << "a step of the token moved " << change;
                    bonuses += change == kGoBonus ? 1 : 0;
                    continue;
                }
                const bool wraps = direction > 0 && to < from && to != kGoField;
                ASSERT_EQ(bonuses, wraps ? 1 : 0) << "Go bonuses of the move from " << from << " to " << to;
                ASSERT_EQ(change, landingMoney(before, c, landing) - vanishedDebts(before, after))
                    << "landing on field " << landing;
                // A card or the way to jail starts the next move from here.
                from = landing;
                to = state.Position(c);
                direction = state.MoveDir;
                bonuses = 0;
            }
        }
        ASSERT_FALSE(state.moveTimerArmed);
    }

    int pick(int lowest, int highest) { return std::uniform_int_distribution<int>(lowest, highest)(choice); }
    bool chance(double p) { return std::bernoulli_distribution(p)(choice); }

    bool gameOver() const { return view.turnButton == TurnButton::None; }

    void newGame()
    {
        setup.newGame();
        view.classic = chance(0.5);
        setup.choosePlayerCount(pick(kMinPlayers, kMaxPlayers));
        computers = 0;
        for (int p = 1; p <= kMaxPlayers; ++p) {
            state.Seat(p) = chance(0.5) ? SeatKind::Computer : SeatKind::Human;
            computers += p <= state.PlayerCount && state.Seat(p) == SeatKind::Computer ? 1 : 0;
        }
        setup.startGame({"Ann", "", "  Cid ", "Dan"});
        // What the window shows at a start.
        view.turnButton = TurnButton::Roll;
        view.buttonsEnabled = true;
        view.panelEnabled.fill(false);
        view.menuShown = false;
        actionsInGame = 0;
        ++gamesStarted;
    }

    bool owesAnything(int p) const
    {
        for (int creditor = kBank; creditor <= state.PlayerCount; ++creditor) {
            if (!state.isBankrupt(creditor) && state.Debt(creditor, p) > 0)
                return true;
        }
        return false;
    }

    std::vector<int> clickablePanels() const
    {
        std::vector<int> players;
        // The window keeps the computer's panels from the people's hands.
        for (int p = 1; p <= state.PlayerCount; ++p) {
            if (view.panelEnabled[std::size_t(p)] && state.Seat(p) == SeatKind::Human)
                players.push_back(p);
        }
        return players;
    }

    // What business n of player p on field k for the typed amount does to the money
    // in the players' hands, when the menu offers it. leftOut: a player whose debts
    // go with him.
    Money expectedChange(int p, int business, int k, const std::string& amount, int& leftOut)
    {
        switch (business) {
        case BuyProperty: {
            const Money a = BusinessMenu::AmountValue(amount);
            const int owner = state.Owner(k);
            const bool fromAnotherPlayer = IsPlayer(owner) && owner != p;
            const bool refused = state.Cash(p) >= a && seats.consent(p, k, a).has_value();
            ++(state.Cash(p) < a ? seen.refusedPurchases
               : refused ? seen.refusedByTheComputer
               : fromAnotherPlayer ? seen.trades
               : owner == p ? seen.unmortgages
                            : seen.bankPurchases);
            return state.Cash(p) < a || fromAnotherPlayer || refused ? 0 : -a;
        }
        case BuyBuilding:
            seen.hotels += state.Buildings(k) == kMaxBuildings - 1 ? 1 : 0;
            return -HousePrice(k);
        case SellBuilding:
            return HousePrice(k) / 2;
        case MortgageField:
            return Price(k) / 2;
        case ExitJail:
            ++(state.JailLicence(p) == 1 ? seen.licenceExits : seen.paidExits);
            seen.exitsWithAMove += state.JailCounter(p) == 1 && p == state.CurrentPlayer ? 1 : 0;
            return state.JailLicence(p) == 1 ? 0 : -BusinessMenu::kJailExitFee;
        case GoBankrupt: {
            // His cash leaves the game, his debts to the bank go, and the bank
            // pays what he owes players holding capital.
            Money expected = -state.Cash(p) + state.Debt(kBank, p);
            for (int j = 1; j <= state.PlayerCount; ++j) {
                if (j != p && state.Capital(j) > 0)
                    expected += state.Debt(j, p);
            }
            seen.debtsPaidByTheBank += expected + state.Cash(p) - state.Debt(kBank, p) > 0 ? 1 : 0;
            leftOut = p;
            return expected;
        }
        default:
            return 0;
        }
    }

    // Runs an OK of player p (the deal), then checks the money it moved and what follows.
    template <typename Deal>
    void checkedDeal(int p, int business, int k, const std::string& amount, bool offered, Deal&& deal)
    {
        const Snapshot before = snapshot();
        const int startField = state.Position(state.CurrentPlayer);
        int leftOut = 0;
        const Money expected = offered ? expectedChange(p, business, k, amount, leftOut) : 0;
        const bool wasBankrupt = state.Bankrupt(p) != 0;
        deal();
        const Snapshot after = snapshot();
        ASSERT_EQ(after.money - before.money, expected - vanishedDebts(before, after, leftOut))
            << "business " << business << " of player " << p << " on field " << k << " for \"" << amount << "\"";
        if (!wasBankrupt && state.Bankrupt(p) != 0)
            checkEndAfterBankruptcy();
        runMoves(startField); // the stuck player's way out of jail
    }

    // One OK in the menu of player p, with the money check of its business.
    void ok(int p, int business, const std::string& amount)
    {
        checkedDeal(p, business, menu.selectedField(), amount, menu.offered(business),
                    [&] { menu.Ok(business, amount); });
    }

    // One paced step of the computer whose turn it is, checked like a person's.
    void computerStep()
    {
        if (state.menuOpen && state.Seat(state.MenuPlayer) == SeatKind::Human)
            menu.Ok(NoBusiness, ""); // the person closes his menu; the computer waits for that
        const ComputerAction action = seats.nextAction(view.turnButton);
        ASSERT_NE(action.kind, ComputerAction::Kind::Wait) << "the computer stood still on its turn";
        const int p = state.CurrentPlayer;
        ++seen.computerActions[std::size_t(action.kind == ComputerAction::Kind::Deal ? action.business : 0)];
        if (action.kind != ComputerAction::Kind::Deal) {
            const int start = state.Position(p);
            const Snapshot before = snapshot();
            seats.perform(action);
            ASSERT_EQ(snapshot().money, before.money) << "a throw or the end of a turn pays nothing";
            runMoves(start);
            return;
        }
        checkedDeal(p, action.business, action.field, NumberText(action.amount), true,
                    [&] { seats.perform(action); });
    }

    void checkEndAfterBankruptcy()
    {
        int withCapital = 0;
        int inGame = 0;
        for (int q = 1; q <= state.PlayerCount; ++q) {
            withCapital += state.Capital(q) > 0 ? 1 : 0;
            inGame += state.Bankrupt(q) == 0 ? 1 : 0;
        }
        ASSERT_EQ(gameOver(), withCapital == 1 || inGame < 2) << withCapital << " with capital, " << inGame << " in the game";
    }

    // A random deal: mostly a business the menu offers, on a field it lets be picked.
    void randomBusiness(int p)
    {
        menu.OpenBusinessMenu(p);
        std::vector<int> pickable;
        for (int f = 2; f <= kFieldCount; ++f) {
            if (state.Selectable(f) == 1)
                pickable.push_back(f);
        }
        if (!pickable.empty() && chance(0.85))
            menu.FlagClick(pickable[std::size_t(pick(0, int(pickable.size()) - 1))]);
        else
            menu.FlagClick(pick(2, kFieldCount));
        std::vector<int> offered;
        for (int n = 1; n <= kBusinessCount; ++n) {
            if (menu.offered(n) && n != GoBankrupt)
                offered.push_back(n);
        }
        int business = NoBusiness;
        if (chance(0.01))
            business = GoBankrupt;
        else if (menu.offered(BuyBuilding) && chance(0.6)) // builders make the rents that end games
            business = BuyBuilding;
        else if (!offered.empty() && chance(0.85))
            business = offered[std::size_t(pick(0, int(offered.size()) - 1))];
        else if ((business = pick(0, kBusinessCount)) == GoBankrupt) // any option, offered or not
            business = NoBusiness;
        menu.OptionClick(business);
        std::string amount = view.amount.text;
        if (view.amount.visible && view.amount.editable) {
            const int form = pick(0, 3);
            if (form == 1)
                amount = std::to_string(pick(0, 99'999));
            else if (form == 2)
                amount = NumberText(pick(0, std::max<Money>(0, state.Cash(p))));
        }
        ok(p, business, amount);
    }

    // A debtor, or a player stuck in jail, raises cash: sells a building, else
    // mortgages a field, else declares bankruptcy (or leaves jail when he can).
    void raiseCash(int p, bool leaveJail)
    {
        menu.OpenBusinessMenu(p);
        if (!leaveJail && chance(0.15) && menu.offered(GoBankrupt)) { // some give up at once
            menu.OptionClick(GoBankrupt);
            ok(p, GoBankrupt, "");
            return;
        }
        if (leaveJail && menu.offered(ExitJail)) {
            menu.OptionClick(ExitJail);
            ok(p, ExitJail, "");
            return;
        }
        for (const int business : {SellBuilding, MortgageField}) {
            for (int f = 2; f <= kFieldCount; ++f) {
                if (state.Owner(f) != p || state.Selectable(f) != 1)
                    continue;
                menu.FlagClick(f);
                if (menu.offered(business)) {
                    menu.OptionClick(business);
                    ok(p, business, "");
                    return;
                }
            }
        }
        if (menu.offered(GoBankrupt)) {
            menu.OptionClick(GoBankrupt);
            ok(p, GoBankrupt, "");
        }
    }

    void pressTurnButton()
    {
        const int c = state.CurrentPlayer;
        if (view.turnButton == TurnButton::Roll) {
            const int start = state.Position(c);
            const Snapshot before = snapshot();
            turns.Roll();
            ASSERT_EQ(snapshot().money, before.money) << "a throw itself pays nothing";
            runMoves(start);
        } else if (view.turnButton == TurnButton::Next) {
            if (state.JailCounter(c) == 1 && state.Bankrupt(c) == 0 && view.panelEnabled[std::size_t(c)])
                raiseCash(c, true);
            const Snapshot before = snapshot();
            turns.Next();
            ASSERT_EQ(snapshot().money, before.money);
        }
    }

    void act()
    {
        if (gameOver()) {
            ++gamesEnded;
            newGame();
            return;
        }
        if (chance(1.0 / 4000)) {
            ++gamesAbandoned;
            newGame();
            return;
        }
        const std::vector<int> panels = clickablePanels();
        const double roll = std::uniform_real_distribution<double>(0, 1)(choice);
        // On the computer's turn the people may still deal from their own menus.
        if (state.Seat(state.CurrentPlayer) == SeatKind::Computer) {
            if (panels.empty() || roll < 0.8)
                computerStep();
            else
                randomBusiness(panels[std::size_t(pick(0, int(panels.size()) - 1))]);
            return;
        }
        std::vector<int> debtors;
        for (int p : panels) {
            if (owesAnything(p))
                debtors.push_back(p);
        }
        if (!debtors.empty() && roll < 0.5)
            raiseCash(debtors[std::size_t(pick(0, int(debtors.size()) - 1))], false);
        else if (panels.empty() || roll < 0.55)
            pressTurnButton();
        else
            randomBusiness(panels[std::size_t(pick(0, int(panels.size()) - 1))]);
    }

    void checkBoard(const Snapshot& before)
    {
        ASSERT_EQ(testing::brokenBoardInvariant(state), "");
        const int c = state.CurrentPlayer;
        if (c != before.current) {
            ASSERT_EQ(state.Bankrupt(c), 0) << "the turn passed to a bankrupt player";
        }
        if (state.Bankrupt(c) != 0) {
            ASSERT_NE(view.turnButton, TurnButton::Roll) << "a bankrupt player may roll";
        }
    }

    RecordingBoardView view;
    BoardState state{view};
    ClockSeededRandom dice{20240611};
    GameSetup setup{state, dice};
    TurnEngine turns{state, view, dice};
    FieldInfo info{state, view};
    BusinessMenu menu{state, view, turns, info};
    std::mt19937_64 choice{7};
    ClockSeededRandom computerChance{99};
    ComputerTurns seats{state, view, turns, menu, computerChance};
    int computers = 0; // computer seats among the players of the game in play

    // How often the play reached the paths worth reaching, so a change that stops
    // exercising one of them shows.
    struct Seen {
        long trades = 0, bankPurchases = 0, refusedPurchases = 0, unmortgages = 0, hotels = 0;
        long paidExits = 0, licenceExits = 0, exitsWithAMove = 0, debtsPaidByTheBank = 0;
        long refusedByTheComputer = 0;
        std::array<long, kBusinessCount + 1> computerActions{}; // by business; 0 a roll, Next or settling
    } seen;

    long actionsInGame = 0;
    long gamesStarted = 0;
    long gamesEnded = 0;
    long gamesAbandoned = 0;
};

TEST_F(RandomPlay, HundredThousandActionsKeepTheBoardConsistentAndEveryGameEnds)
{
    std::array<long, kMaxPlayers + 1> endedWith{};
    std::array<long, 2> endedUnder{};
    std::array<long, 3> endedWithSeats{}; // people only, mixed, computers only
    long longest = 0;
    newGame();
    for (long action = 0; action < kActions; ++action) {
        const Snapshot before = snapshot();
        const int players = state.PlayerCount;
        const bool classic = view.classic;
        const int seatMix = computers == 0 ? 0 : computers == players ? 2 : 1;
        const bool wasOver = gameOver();
        act();
        if (HasFailure()) {
            ADD_FAILURE() << "at action " << action << " in game " << gamesStarted;
            return;
        }
        if (!wasOver && gameOver()) {
            ++endedWith[std::size_t(players)];
            ++endedUnder[classic ? 1 : 0];
            ++endedWithSeats[std::size_t(seatMix)];
        }
        if (wasOver)
            continue; // a new game has just been dealt
        checkBoard(before);
        if (HasFailure()) {
            ADD_FAILURE() << "at action " << action << " in game " << gamesStarted;
            return;
        }
        longest = std::max(longest, ++actionsInGame);
        ASSERT_LT(actionsInGame, kMostActionsInAGame) << "game " << gamesStarted << " stalled";
    }
    // Whole games, not just openings: many reach their end, with every player
    // count and under both rule sets.
    EXPECT_GT(gamesEnded, 50);
    for (int players = kMinPlayers; players <= kMaxPlayers; ++players)
        EXPECT_GT(endedWith[std::size_t(players)], 5) << players << " players";
    EXPECT_GT(endedUnder[0], 10);
    EXPECT_GT(endedUnder[1], 10);
    EXPECT_GT(endedWithSeats[0], 5) << "games of people only";
    EXPECT_GT(endedWithSeats[1], 5) << "games of people and computers";
    EXPECT_GT(endedWithSeats[2], 5) << "games of computers only";
    for (int business : {NoBusiness, BuyProperty, BuyBuilding, SellBuilding, MortgageField, GoBankrupt, ExitJail})
        EXPECT_GT(seen.computerActions[std::size_t(business)], 0) << "the computer never took business " << business;
    for (const auto& [what, count] :
         {std::pair{"trades", seen.trades}, {"bank purchases", seen.bankPurchases},
          {"refused purchases", seen.refusedPurchases}, {"unmortgages", seen.unmortgages}, {"hotels", seen.hotels},
          {"paid jail exits", seen.paidExits}, {"jail exits by licence", seen.licenceExits},
          {"jail exits with a move", seen.exitsWithAMove}, {"debts paid by the bank", seen.debtsPaidByTheBank},
          {"purchases the computer refused", seen.refusedByTheComputer}})
    {
        EXPECT_GT(count, 0) << what;
        std::cout << what << ": " << count << "\n";
    }
    RecordProperty("games_ended", int(gamesEnded));
    RecordProperty("longest_game", int(longest));
    std::cout << gamesEnded << " games ended, " << gamesAbandoned << " abandoned, longest " << longest << " actions\n";
}

} // namespace
} // namespace vandrel::board
