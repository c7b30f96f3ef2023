// A saved game holds the whole game: saved at a random point of a random game,
// read back and put on a fresh board with the generator's state, the two boards
// play on to the same results, action for action. And a file that is anything
// but a whole, possible game is refused.

#include "BoardInvariants.h"
#include "BusinessMenu.h"
#include "FieldInfo.h"
#include "GameSetup.h"
#include "RecordingBoardView.h"
#include "SavedGame.h"
#include "TurnEngine.h"

#include "Random.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace vandrel::board {
namespace {

using testing::RecordingBoardView;

// Number of games that must be saved and restored; the loop tries at most three times as many
// games to reach it.
constexpr int kGames = 2000;
// Actions played on both boards after the save, comparing the two saves after each one.
constexpr int kActionsAfterTheSave = 50;
// The save point is drawn from 0 to 399 actions.
constexpr int kMostActionsBeforeTheSave = 400;
// Upper bound on animation frames per action, so a move that never disarms its timer cannot hang
// the test.
constexpr int kFrameLimit = 5000;

// One board with everything the window would own, minus the widgets.
struct Table {
    // The callback captures this, so a Table must stay where it was built: a copy would still
    // drive the original's menu.
    explicit Table(std::uint64_t seed) : dice(seed)
    {
        view.onOpenBusinessMenu = [this](int p) { menu.OpenBusinessMenu(p); };
    }

    // Language and the rule box are set before the game is set up. showCurrentPlayer and
    // showTurnButton then leave player 1 and the Roll button in the view, where screen() later
    // reads them.
    void start(int players, bool classic, int language)
    {
        state.Language = language;
        view.classic = classic;
        setup.newGame();
        setup.choosePlayerCount(players);
        setup.startGame({"Ana", "", "  Ivo ", "Computer"});
        view.showCurrentPlayer(1, state.playerName(1));
        view.showTurnButton(TurnButton::Roll);
    }

    // Copies the parts of the view a save keeps. The view's panel array is indexed by player
    // number, the saved one from 0, hence p - 1; e.g. player 1's panel lands in slot 0.
    SavedScreen screen() const
    {
        SavedScreen shown;
        shown.turnButton = view.turnButton;
        shown.dice = {view.dice[0], view.dice[1]};
        shown.message = view.message;
        shown.classicRules = view.classic;
        for (int p = 1; p <= kMaxPlayers; ++p)
            shown.panelEnabled[std::size_t(p - 1)] = view.panelEnabled[std::size_t(p)];
        return shown;
    }

    // Captures board state, the screen as read from the view, and the dice generator's state as
    // text, which together let restore reproduce later rolls.
    SavedGame save() const { return SavedGame::capture(state, screen(), dice.stateText()); }

    // What the window does with a game read back, on the rules' side of the screen.
    bool restore(const SavedGame& game)
    {
        // A generator state that cannot be restored makes restore return false before the board or
        // view is touched.
        if (!dice.restoreState(game.randomState))
            return false;
        game.applyTo(state);
        view.classic = game.screen.classicRules;
        view.turnButton = game.screen.turnButton;
        view.dice = {game.screen.dice[0], game.screen.dice[1]};
        view.message = game.screen.message;
        for (int p = 1; p <= kMaxPlayers; ++p)
            view.panelEnabled[std::size_t(p)] = game.screen.panelEnabled[std::size_t(p - 1)];
        // A menu open at save time is opened again for the same player, so the menu objects match
        // the restored state.
        if (state.menuOpen)
            menu.OpenBusinessMenu(state.MenuPlayer);
        return true;
    }

    // A game is over once the view shows no turn button.
    bool over() const { return view.turnButton == TurnButton::None; }

    // One action a player could take, chosen by chooser: a roll and its whole
    // move, Next, a deal from some player's menu, or a change of the rule set
    // or the language.
    void act(std::mt19937& chooser)
    {
        // pick(n) gives 0..n-1 by modulo. With pick(10): 0 to 3 roll or press Next depending on
        // the shown button, 4 presses Next, 5 to 7 make a deal, 8 toggles the rule box, 9 switches
        // language.
        const auto pick = [&](int n) { return int(chooser() % unsigned(n)); };
        switch (pick(10)) {
        case 0: case 1: case 2: case 3:
            if (view.turnButton == TurnButton::Roll)
                turns.Roll();
            else
                turns.Next();
            break;
        case 4:
            turns.Next();
            break;
        case 5: case 6: case 7: {
            // A player from 1 to PlayerCount opens their menu.
            const int p = pick(state.PlayerCount) + 1;
            menu.OpenBusinessMenu(p);
            // pick(39) + 2 gives a field from 2 to 40.
            menu.FlagClick(pick(39) + 2);
            // Bankruptcy now and then, or games would end before they get anywhere.
            constexpr std::array<int, 6> kDeals = {NoBusiness, BuyProperty, BuyBuilding, SellBuilding, MortgageField, ExitJail};
            // GoBankrupt is chosen with chance 1 in 60; otherwise one of the six other deals, each
            // equally likely.
            const int business = pick(60) == 0 ? int(GoBankrupt) : kDeals[std::size_t(pick(int(kDeals.size())))];
            menu.OptionClick(business);
            // Half the time the amount is what the view's amount box suggests, otherwise a number
            // from 0 to 599.
            const std::string amount = pick(2) == 0 ? view.amount.text : std::to_string(pick(600));
            menu.Ok(business, amount);
            break;
        }
        case 8:
            view.classic = !view.classic;
            break;
        default:
            // Switches the language between 0 and 1.
            state.Language = 1 - state.Language;
            break;
        }
        // Runs the move animation to its end after every action, so each action starts with no
        // move under way and a save never falls in the middle of one.
        for (int frame = 0; state.moveTimerArmed && frame < kFrameLimit; ++frame)
            turns.moveFrame();
    }

    // Members are initialized in declaration order, so view and state precede every member built
    // from them, and dice precedes setup and turns.
    RecordingBoardView view;
    BoardState state{view};
    ClockSeededRandom dice;
    GameSetup setup{state, dice};
    TurnEngine turns{state, view, dice};
    FieldInfo info{state, view};
    BusinessMenu menu{state, view, turns, info};
};

TEST(SavedGame, ARestoredGamePlaysOnExactlyAsTheOriginal)
{
    // A fixed seed makes every run play the same games.
    std::mt19937 games(2026);
    int restored = 0;
    // Games that end before their save point do not count: 2000 are saved and restored.
    for (int game = 0; restored < kGames && game < kGames * 3; ++game) {
        const std::uint32_t seed = games();
        Table original(seed);
        // The chooser's seed is derived from seed but differs from it, so the action choices form
        // another stream than the one the dice start from.
        std::mt19937 chooser(seed ^ 0x5eedu);
        // Players from 2 to 4 by seed % 3, rules from bit 2, language from bit 3. E.g. seed 13
        // (binary 1101): 2 + 1 = 3 players, 13 >> 2 = 3 is odd so classic rules, 13 >> 3 = 1 so
        // language 1.
        original.start(2 + int(seed % 3), (seed >> 2) % 2 == 1, int((seed >> 3) % 2));
        const int before = int(chooser() % kMostActionsBeforeTheSave);
        for (int action = 0; action < before && !original.over(); ++action)
            original.act(chooser);
        if (original.over())
            continue;
        // A save must fall between actions, never while a move runs.
        ASSERT_FALSE(original.state.moveTimerArmed);

        const SavedGame saved = original.save();
        std::string why;
        // A full round trip through JSON text; why receives the reason if the text is refused.
        const std::optional<SavedGame> read = SavedGame::fromJson(saved.toJson(), &why);
        ASSERT_TRUE(read) << "game " << game << ": " << why;
        ASSERT_EQ(*read, saved) << "game " << game;

        Table copy(seed + 1); // another generator state until the saved one is taken
        ASSERT_TRUE(copy.restore(*read));
        // The restored board must save back to exactly what was saved, so restore loses nothing.
        ASSERT_EQ(copy.save(), saved) << "game " << game;
        ASSERT_EQ(board::testing::brokenBoardInvariant(copy.state), "") << "game " << game;
        ++restored;

        // A copy of the chooser at its current position gives both boards the same choices from
        // here on.
        std::mt19937 copyChooser = chooser;
        // Event counts at the save point: the boards' histories before it differ, so only what
        // each shows afterwards is compared.
        const std::size_t originalEvents = original.view.events.size();
        const std::size_t copyEvents = copy.view.events.size();
        for (int action = 0; action < kActionsAfterTheSave; ++action) {
            original.act(chooser);
            copy.act(copyChooser);
            ASSERT_EQ(copy.save(), original.save()) << "game " << game << ", action " << action << " after the save";
        }
        const std::vector<std::string> originalTail(original.view.events.begin() + long(originalEvents),
                                                    original.view.events.end());
        const std::vector<std::string> copyTail(copy.view.events.begin() + long(copyEvents), copy.view.events.end());
        ASSERT_EQ(copyTail, originalTail) << "game " << game << " showed other things after the save";
    }
    // Fails if more than twice kGames games ended before their save point.
    EXPECT_EQ(restored, kGames) << "too many games ended before their save point";
}

// A saved game in the middle of play, as the tests below damage it.
QJsonObject aSavedGame()
{
    // Fixed seeds give the same mid-game save on every run: 3 players, up to 120 actions.
    Table table(77);
    std::mt19937 chooser(78);
    table.start(3, false, kEnglish);
    for (int action = 0; action < 120 && !table.over(); ++action)
        table.act(chooser);
    return QJsonDocument::fromJson(table.save().toJson()).object();
}

// The first player's object is copied into scratch and returned; changes made through the returned
// reference do not reach game.
QJsonObject& firstPlayer(QJsonObject& game, QJsonObject& scratch)
{
    scratch = game[QStringLiteral("players")].toArray()[0].toObject();
    return scratch;
}

// The index of the first property after index from that the bank holds.
int unownedProperty(const QJsonObject& game, int from)
{
    // Searches the owner array from index from on; when every entry is owned it records a failure
    // and returns from so the damage still applies somewhere.
    const QJsonArray owners = game[QStringLiteral("owner")].toArray();
    for (int i = from; i < owners.size(); ++i) {
        if (owners[i].toInt() == kBank)
            return i;
    }
    ADD_FAILURE() << "every property is owned";
    return from;
}

struct Damage {
    const char* what;
    std::function<void(QJsonObject&)> apply;
};

// QJsonArray and QJsonObject are value types, so the array is taken out, changed and written back;
// changing the result of toArray() alone would alter only a temporary.
void setEntry(QJsonObject& game, const char* key, int index, const QJsonValue& value)
{
    QJsonArray list = game[QString::fromLatin1(key)].toArray();
    list[index] = value;
    game[QString::fromLatin1(key)] = list;
}

// Same write-back, one level deeper: the array, then its first object.
void setPlayerEntry(QJsonObject& game, const char* key, const QJsonValue& value)
{
    QJsonArray players = game[QStringLiteral("players")].toArray();
    QJsonObject first = players[0].toObject();
    first[QString::fromLatin1(key)] = value;
    players[0] = first;
    game[QStringLiteral("players")] = players;
}

TEST(SavedGame, EveryValueOutOfRangeOrAgainstTheRestIsRefused)
{
    const QJsonObject good = aSavedGame();
    // Guards the test: if the undamaged save were refused, every damaged case below would pass
    // without proving anything.
    ASSERT_TRUE(SavedGame::fromJson(QJsonDocument(good).toJson())) << "the undamaged game must read";
    const std::vector<Damage> damages = {
        {"a newer version", [](QJsonObject& g) { g[QStringLiteral("version")] = 2; }},
        {"a version as text", [](QJsonObject& g) { g[QStringLiteral("version")] = QStringLiteral("1"); }},
        {"another format", [](QJsonObject& g) { g[QStringLiteral("format")] = QStringLiteral("Notes"); }},
        {"an entry too many", [](QJsonObject& g) { g[QStringLiteral("cheat")] = 1; }},
        {"an entry missing", [](QJsonObject& g) { g.remove(QStringLiteral("deck")); }},
        {"language 2", [](QJsonObject& g) { g[QStringLiteral("language")] = 2; }},
        {"five players", [](QJsonObject& g) { g[QStringLiteral("playerCount")] = 5; }},
        {"two players listed for three", [](QJsonObject& g) { g[QStringLiteral("playerCount")] = 2; }},
        {"current player 0", [](QJsonObject& g) { g[QStringLiteral("currentPlayer")] = 0; }},
        {"current player 4 of 3", [](QJsonObject& g) { g[QStringLiteral("currentPlayer")] = 4; }},
        {"roll count 4", [](QJsonObject& g) { g[QStringLiteral("rollCount")] = 4; }},
        {"dice sum 13", [](QJsonObject& g) { g[QStringLiteral("diceSum")] = 13; }},
        {"move direction 2", [](QJsonObject& g) { g[QStringLiteral("moveDir")] = 2; }},
        {"axis flag -1", [](QJsonObject& g) { g[QStringLiteral("axisFlag")] = -1; }},
        {"the card of field 41", [](QJsonObject& g) { g[QStringLiteral("infoField")] = 41; }},
        {"the card of a tax field", [](QJsonObject& g) { g[QStringLiteral("infoField")] = 5; }},
        {"the menu of player 9", [](QJsonObject& g) { g[QStringLiteral("menuPlayer")] = 9; }},
        {"menu open as a number", [](QJsonObject& g) { g[QStringLiteral("menuOpen")] = 1; }},
        {"no turn button", [](QJsonObject& g) { g[QStringLiteral("turnButton")] = QStringLiteral("none"); }},
        {"a die of 7", [](QJsonObject& g) { g[QStringLiteral("dice")] = QJsonArray{7, 1}; }},
        {"one die shown", [](QJsonObject& g) { g[QStringLiteral("dice")] = QJsonArray{0, 3}; }},
        {"three dice", [](QJsonObject& g) { g[QStringLiteral("dice")] = QJsonArray{1, 2, 3}; }},
        {"a message of a thousand letters",
         [](QJsonObject& g) { g[QStringLiteral("message")] = QString(1000, QLatin1Char('x')); }},
        {"a message with a control character", [](QJsonObject& g) { g[QStringLiteral("message")] = QStringLiteral("a\x01"); }},
        {"a panel state as text", [](QJsonObject& g) { setEntry(g, "panelEnabled", 0, QStringLiteral("yes")); }},
        {"a duplicated card", [](QJsonObject& g) { setEntry(g, "deck", 1, g[QStringLiteral("deck")].toArray()[0]); }},
        {"card 29", [](QJsonObject& g) { setEntry(g, "deck", 0, 29); }},
        {"27 cards", [](QJsonObject& g) {
             QJsonArray deck = g[QStringLiteral("deck")].toArray();
             deck.removeLast();
             g[QStringLiteral("deck")] = deck;
         }},
        {"owner 9", [](QJsonObject& g) { setEntry(g, "owner", 1, 9); }},
        {"owner 4 in a game of 3", [](QJsonObject& g) { setEntry(g, "owner", 1, 4); }},
        {"Go owned", [](QJsonObject& g) { setEntry(g, "owner", 0, 1); }},
        {"two fields on offer", [](QJsonObject& g) {
             // The second search starts at first + 1, so two different bank-held fields are
             // changed.
             const int first = unownedProperty(g, 0);
             setEntry(g, "owner", first, 7);
             setEntry(g, "owner", unownedProperty(g, first + 1), 7);
         }},
        {"a mortgaged field of the bank", [](QJsonObject& g) { setEntry(g, "mortgaged", unownedProperty(g, 0), 1); }},
        {"selectable 3", [](QJsonObject& g) { setEntry(g, "selectable", 1, 3); }},
        {"a fractional owner", [](QJsonObject& g) { setEntry(g, "owner", 1, 0.5); }},
        {"position 0", [](QJsonObject& g) { setPlayerEntry(g, "position", 0); }},
        {"position 41", [](QJsonObject& g) { setPlayerEntry(g, "position", 41); }},
        {"negative cash", [](QJsonObject& g) { setPlayerEntry(g, "cash", -1); }},
        {"cash beyond 32 bits", [](QJsonObject& g) { setPlayerEntry(g, "cash", 5e9); }},
        {"cash as text", [](QJsonObject& g) { setPlayerEntry(g, "cash", QStringLiteral("3500")); }},
        {"a capital that is not the assets", [](QJsonObject& g) {
             QJsonObject scratch;
             // One more than the stored capital of the first player.
             setPlayerEntry(g, "capital", firstPlayer(g, scratch)[QStringLiteral("capital")].toInt() + 1);
         }},
        {"a negative debt", [](QJsonObject& g) { setPlayerEntry(g, "debts", QJsonArray{-5, 0, 0, 0, 0}); }},
        {"a debt to oneself", [](QJsonObject& g) { setPlayerEntry(g, "debts", QJsonArray{0, 10, 0, 0, 0}); }},
        {"jail counter 5", [](QJsonObject& g) { setPlayerEntry(g, "jailCounter", 5); }},
        {"two licences", [](QJsonObject& g) { setPlayerEntry(g, "jailLicence", 2); }},
        {"bankrupt 2", [](QJsonObject& g) { setPlayerEntry(g, "bankrupt", 2); }},
        {"next field 41", [](QJsonObject& g) { setPlayerEntry(g, "nextField", 41); }},
        {"a token off the window", [](QJsonObject& g) { setPlayerEntry(g, "tokenX", -1); }},
        {"a robot's seat", [](QJsonObject& g) { setPlayerEntry(g, "seat", QStringLiteral("robot")); }},
        {"an empty name", [](QJsonObject& g) { setPlayerEntry(g, "name", QStringLiteral("   ")); }},
        {"a name of 10 MB", [](QJsonObject& g) { setPlayerEntry(g, "name", QString(10 * 1024 * 1024, QLatin1Char('a'))); }},
        {"a player that is a number", [](QJsonObject& g) {
             QJsonArray players = g[QStringLiteral("players")].toArray();
             players[0] = 1;
             g[QStringLiteral("players")] = players;
         }},
        {"a player with an entry too many", [](QJsonObject& g) { setPlayerEntry(g, "luck", 1); }},
        {"a generator state of letters", [](QJsonObject& g) { g[QStringLiteral("random")] = QString(20000, QLatin1Char('z')); }},
    };
    for (const Damage& damage : damages) {
        // Each damage is applied to a fresh copy, so damages never add up.
        QJsonObject game = good;
        damage.apply(game);
        std::string why;
        EXPECT_FALSE(SavedGame::fromJson(QJsonDocument(game).toJson(), &why)) << damage.what;
        // A refusal must come with a reason in why.
        EXPECT_FALSE(why.empty()) << damage.what << ": refused without a reason";
    }
}

TEST(SavedGame, TruncatedFilesEmptyFilesAndOtherFilesAreRefused)
{
    const QByteArray good = QJsonDocument(aSavedGame()).toJson();
    // Prefixes of 0 to 9 tenths of the file; tenth 0 is empty input. E.g. for 1000 bytes, tenth 3
    // keeps the first 300.
    for (int tenth = 0; tenth < 10; ++tenth)
        EXPECT_FALSE(SavedGame::fromJson(good.left(good.size() * tenth / 10))) << tenth << " tenths";
    std::mt19937 noise(3);
    // 4000 bytes from a fixed seed, so the same noise is tried on every run.
    QByteArray random(4000, '\0');
    for (char& byte : random)
        byte = char(noise());
    // Also refused: JSON of the wrong shape, a JSON object without the saved game's entries, the
    // header bytes of another file type, and whitespace alone.
    for (const QByteArray& other : {random, QByteArray("[1, 2, 3]"), QByteArray("{\"hello\": 1}"),
                                    QByteArray("\x89PNG\r\n\x1a\n"), QByteArray(" ")})
        EXPECT_FALSE(SavedGame::fromJson(other)) << other.left(20).toStdString();
}

} // namespace
} // namespace vandrel::board
