/*
 * Turns a game into a JSON file and back. capture copies BoardState and the screen into a
 * SavedGame, and toJson writes every table plus one object per player. fromJson rebuilds a game
 * and accepts it only when every entry has its expected type and range and contradiction finds
 * nothing inconsistent; applyTo then writes the result into BoardState. Reading goes through
 * Reader, which records only the first failure and lets later reads pass through, so fromJson
 * reports a single reason. Files larger than kMostBytes, of another format name or of another
 * version are refused before any entry is read.
 */
#include "SavedGame.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vandrel::board {

namespace {

// Written into every file and compared first when reading, so a JSON file of any other kind is
// turned away early.
const QString kFormatName = QStringLiteral("Tervana INT saved game");

// Any button other than Next is written as roll; this matches the choice list in fromJson, where
// index 1 is next.
QString turnButtonName(TurnButton button) { return button == TurnButton::Next ? QStringLiteral("next") : QStringLiteral("roll"); }
// Any seat other than Computer is written as human; readPlayer maps index 1 back to Computer.
QString seatName(SeatKind seat) { return seat == SeatKind::Computer ? QStringLiteral("computer") : QStringLiteral("human"); }

template <std::size_t N>
QJsonArray numbers(const std::array<int, N>& values)
{
    // Entries keep index order, so array entry 0 holds card, field or die 1.
    QJsonArray array;
    for (int value : values)
        array.append(value);
    return array;
}

// Takes values out of a JSON object, checking each; the first failure is kept
// and every later read is skipped, so a reader can ask for everything in turn
// and look once at the end.
class Reader {
public:
    explicit Reader(std::string& why) : why_(why) {}

    bool failed() const { return !why_.empty(); }
    // Only the first reason is kept, so checks that fail later because of an earlier bad value
    // cannot hide the real cause.
    void fail(const std::string& reason)
    {
        if (why_.empty())
            why_ = reason;
    }

    // The object holds exactly these keys: a file with more or fewer is not one we wrote.
    void requireKeys(const QJsonObject& object, std::initializer_list<const char*> keys, const std::string& where)
    {
        // After a failure nothing is checked, and the later reads return their fallbacks.
        if (failed())
            return;
        QSet<QString> expected;
        for (const char* key : keys)
            expected.insert(QString::fromLatin1(key));
        const QStringList present = object.keys();
        // A QJsonObject cannot hold a key twice, so an equal count plus every present key being
        // expected means exactly the expected set. Example: a file with one unknown key and one
        // missing key has the right count but fails the containment test.
        if (present.size() != expected.size() || !std::all_of(present.begin(), present.end(), [&](const QString& k) {
                return expected.contains(k);
            }))
            fail(where + " does not hold the expected entries");
    }

    long long integer(const QJsonValue& value, long long lowest, long long highest, const std::string& what)
    {
        if (failed())
            return lowest;
        // A value that is not a number gives the NaN default, and the isDouble test also refuses
        // text such as "5".
        const double number = value.toDouble(std::nan(""));
        // JSON numbers are doubles, so fractions and huge values must be refused here. Example:
        // with the range 1 to 4, 3.0 passes, 4.5 fails the floor test and 1e300 fails the range
        // test.
        if (!value.isDouble() || !std::isfinite(number) || number != std::floor(number) || number < double(lowest)
            || number > double(highest)) {
            fail(what + " is not a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest));
            // On failure the lowest bound is returned, so the caller still gets a value inside the
            // range.
            return lowest;
        }
        return static_cast<long long>(number);
    }

    bool boolean(const QJsonValue& value, const std::string& what)
    {
        if (!failed() && !value.isBool())
            fail(what + " is not true or false");
        // Unlike the other readers, this one returns the value even after a failure; toBool gives
        // false for anything that is not a boolean.
        return value.toBool();
    }

    std::string text(const QJsonValue& value, qsizetype mostCharacters, const std::string& what)
    {
        if (failed())
            return {};
        // The limit counts the QString's UTF-16 units, so a character outside the Basic
        // Multilingual Plane counts as two.
        if (!value.isString() || value.toString().size() > mostCharacters) {
            fail(what + " is not a text of at most " + std::to_string(mostCharacters) + " characters");
            return {};
        }
        const QString string = value.toString();
        // Control characters such as newlines and tabs are refused, so a name or a message stays
        // on one line.
        if (std::any_of(string.begin(), string.end(), [](QChar c) { return c.category() == QChar::Other_Control; })) {
            fail(what + " holds control characters");
            return {};
        }
        return string.toStdString();
    }

    QJsonArray array(const QJsonValue& value, qsizetype length, const std::string& what)
    {
        if (failed())
            return {};
        // The length must match exactly: a shorter list would leave entries unset, and a longer
        // one would leave entries unread.
        if (!value.isArray() || value.toArray().size() != length) {
            fail(what + " is not a list of " + std::to_string(length));
            return {};
        }
        return value.toArray();
    }

    template <std::size_t N>
    std::array<int, N> integers(const QJsonValue& value, int lowest, int highest, const std::string& what)
    {
        std::array<int, N> result{};
        const QJsonArray list = array(value, qsizetype(N), what);
        // After a failed array the list is empty, and after a failed entry the loop stops; either
        // way the remaining entries stay 0.
        for (qsizetype i = 0; i < list.size() && !failed(); ++i)
            result[std::size_t(i)] = int(integer(list[i], lowest, highest, what + " entry " + std::to_string(i + 1)));
        return result;
    }

    // One of the names, by its index.
    int choice(const QJsonValue& value, std::initializer_list<QString> names, const std::string& what)
    {
        if (failed())
            return 0;
        // Matching is exact and case-sensitive, and the index follows the order of names, so
        // callers test for 1 to pick their second word.
        int index = 0;
        for (const QString& name : names) {
            if (value.isString() && value.toString() == name)
                return index;
            ++index;
        }
        fail(what + " is none of the known words");
        return 0;
    }

private:
    std::string& why_;
};

// Amounts are bounded by Money's own limits, so every value that is read fits Money before the
// cast.
constexpr long long kMoneyLowest = std::numeric_limits<Money>::min();
constexpr long long kMoneyHighest = std::numeric_limits<Money>::max();
// Token coordinates are accepted from 0 to this many twips on both axes.
constexpr int kWindowTwips = 10230;

SavedPlayer readPlayer(Reader& read, const QJsonValue& value, int p)
{
    const std::string who = "player " + std::to_string(p);
    SavedPlayer player;
    // A player that is not an object fails at once and returns a default player; the recorded
    // failure then makes fromJson refuse the whole file.
    if (!value.isObject()) {
        read.fail(who + " is not an object");
        return player;
    }
    const QJsonObject object = value.toObject();
    read.requireKeys(object,
                     {"name", "seat", "position", "cash", "capital", "debts", "jailCounter", "jailLicence", "bankrupt",
                      "nextField", "tokenX", "tokenY"},
                     who);
    player.name = read.text(object[QStringLiteral("name")], SavedGame::kMostNameCharacters, who + "'s name");
    // A name that is empty or made only of blanks is refused, because find_first_not_of then finds
    // no other character.
    if (!read.failed() && player.name.find_first_not_of(' ') == std::string::npos)
        read.fail(who + "'s name is empty");
    // A failed choice gives index 0, which means human, but the recorded failure makes fromJson
    // refuse the file anyway.
    player.seat = read.choice(object[QStringLiteral("seat")], {QStringLiteral("human"), QStringLiteral("computer")},
                              who + "'s seat") == 1
                      ? SeatKind::Computer
                      : SeatKind::Human;
    player.position = int(read.integer(object[QStringLiteral("position")], 1, kFieldCount, who + "'s position"));
    // Cash and every debt must be 0 or more, while capital is bounded only by Money's range.
    player.cash = Money(read.integer(object[QStringLiteral("cash")], 0, kMoneyHighest, who + "'s cash"));
    player.capital = Money(read.integer(object[QStringLiteral("capital")], kMoneyLowest, kMoneyHighest, who + "'s capital"));
    // One debt per creditor slot, indexed from kBank up to kMaxPlayers, in the same layout capture
    // and applyTo use.
    const QJsonArray debts = read.array(object[QStringLiteral("debts")], kMaxPlayers + 1, who + "'s debts");
    for (qsizetype k = 0; k < debts.size() && !read.failed(); ++k)
        player.debts[std::size_t(k)] = Money(read.integer(debts[k], 0, kMoneyHighest, who + "'s debt to " + std::to_string(k)));
    player.jailCounter = int(read.integer(object[QStringLiteral("jailCounter")], 0, 4, who + "'s jail counter"));
    player.jailLicence = int(read.integer(object[QStringLiteral("jailLicence")], 0, 1, who + "'s jail licence"));
    player.bankrupt = int(read.integer(object[QStringLiteral("bankrupt")], 0, 1, who + "'s bankruptcy"));
    player.nextField = int(read.integer(object[QStringLiteral("nextField")], 1, kFieldCount, who + "'s next field"));
    player.tokenX = int(read.integer(object[QStringLiteral("tokenX")], 0, kWindowTwips, who + "'s token x"));
    player.tokenY = int(read.integer(object[QStringLiteral("tokenY")], 0, kWindowTwips, who + "'s token y"));
    return player;
}

QJsonObject writePlayer(const SavedPlayer& player)
{
    QJsonArray debts;
    for (Money debt : player.debts)
        debts.append(debt);
    // These keys are exactly the ones readPlayer requires, so a written player always passes
    // requireKeys.
    return {
        {QStringLiteral("name"), QString::fromStdString(player.name)},
        {QStringLiteral("seat"), seatName(player.seat)},
        {QStringLiteral("position"), player.position},
        {QStringLiteral("cash"), player.cash},
        {QStringLiteral("capital"), player.capital},
        {QStringLiteral("debts"), debts},
        {QStringLiteral("jailCounter"), player.jailCounter},
        {QStringLiteral("jailLicence"), player.jailLicence},
        {QStringLiteral("bankrupt"), player.bankrupt},
        {QStringLiteral("nextField"), player.nextField},
        {QStringLiteral("tokenX"), player.tokenX},
        {QStringLiteral("tokenY"), player.tokenY},
    };
}

} // namespace

SavedGame SavedGame::capture(const BoardState& state, const SavedScreen& screen, std::string randomState)
{
    SavedGame game;
    game.language = state.Language;
    game.playerCount = state.PlayerCount;
    game.currentPlayer = state.CurrentPlayer;
    game.rollCount = state.RollCount;
    game.diceSum = state.DiceSum;
    game.moveDir = state.MoveDir;
    game.axisFlag = state.AxisFlag;
    game.infoField = state.InfoField;
    game.menuPlayer = state.MenuPlayer;
    game.menuOpen = state.menuOpen;
    for (int i = 1; i <= kCardCount; ++i)
        game.deck[std::size_t(i - 1)] = state.Deck(i);
    for (int f = 1; f <= kFieldCount; ++f) {
        const auto at = std::size_t(f - 1);
        game.owner[at] = state.Owner(f);
        game.mortgaged[at] = state.Mortgaged(f);
        game.buildings[at] = state.Buildings(f);
        game.selectable[at] = state.Selectable(f);
    }
    // Only the first PlayerCount seats are captured; the remaining entries of players keep
    // SavedPlayer's defaults.
    for (int p = 1; p <= state.PlayerCount; ++p) {
        SavedPlayer& player = game.players[std::size_t(p - 1)];
        player.name = state.playerName(p);
        player.seat = state.Seat(p);
        player.position = state.Position(p);
        player.cash = state.Cash(p);
        player.capital = state.Capital(p);
        // Debts to every creditor slot are kept, including slots beyond PlayerCount, so
        // contradiction can reject any debt that names an absent lender.
        for (int creditor = kBank; creditor <= kMaxPlayers; ++creditor)
            player.debts[std::size_t(creditor)] = state.Debt(creditor, p);
        player.jailCounter = state.JailCounter(p);
        player.jailLicence = state.JailLicence(p);
        player.bankrupt = state.Bankrupt(p);
        player.nextField = state.NextField(p);
        player.tokenX = state.TokenX(p);
        player.tokenY = state.TokenY(p);
    }
    game.screen = screen;
    game.randomState = std::move(randomState);
    return game;
}

void SavedGame::applyTo(BoardState& state) const
{
    state.Language = language;
    state.PlayerCount = playerCount;
    state.CurrentPlayer = currentPlayer;
    state.RollCount = rollCount;
    state.DiceSum = diceSum;
    state.MoveDir = moveDir;
    state.AxisFlag = axisFlag;
    state.InfoField = infoField;
    state.MenuPlayer = menuPlayer;
    state.menuOpen = menuOpen;
    // A loaded game always counts as started, with no name editing and no move timer pending.
    state.GameStarted = 1;
    state.NameEditState = 0;
    state.moveTimerArmed = false;
    for (int i = 1; i <= kCardCount; ++i)
        state.Deck(i) = deck[std::size_t(i - 1)];
    for (int f = 1; f <= kFieldCount; ++f) {
        const auto at = std::size_t(f - 1);
        state.Owner(f) = owner[at];
        state.Mortgaged(f) = mortgaged[at];
        state.Buildings(f) = buildings[at];
        state.Selectable(f) = selectable[at];
    }
    // Seats beyond the game's players are left as a new game leaves them.
    for (int p = 1; p <= kMaxPlayers; ++p) {
        const SavedPlayer player = p <= playerCount ? players[std::size_t(p - 1)] : SavedPlayer{};
        // The names of seats beyond the game's players are not written, so those seats keep
        // whatever names the state already held.
        if (p <= playerCount)
            state.setPlayerName(p, player.name);
        state.Seat(p) = player.seat;
        state.Position(p) = player.position;
        state.Cash(p) = player.cash;
        state.Capital(p) = player.capital;
        for (int creditor = kBank; creditor <= kMaxPlayers; ++creditor)
            state.Debt(creditor, p) = player.debts[std::size_t(creditor)];
        state.JailCounter(p) = player.jailCounter;
        state.JailLicence(p) = player.jailLicence;
        state.Bankrupt(p) = player.bankrupt;
        state.NextField(p) = player.nextField;
        state.TokenX(p) = player.tokenX;
        state.TokenY(p) = player.tokenY;
    }
}

QByteArray SavedGame::toJson() const
{
    QJsonArray playerList;
    // Only the game's players and their panels are written, so both lists hold exactly playerCount
    // entries, as fromJson demands.
    for (int p = 1; p <= playerCount; ++p)
        playerList.append(writePlayer(players[std::size_t(p - 1)]));
    QJsonArray panels;
    for (int p = 1; p <= playerCount; ++p)
        panels.append(screen.panelEnabled[std::size_t(p - 1)]);
    const QJsonObject game{
        {QStringLiteral("format"), kFormatName},
        {QStringLiteral("version"), kVersion},
        {QStringLiteral("language"), language},
        {QStringLiteral("classicRules"), screen.classicRules},
        {QStringLiteral("playerCount"), playerCount},
        {QStringLiteral("currentPlayer"), currentPlayer},
        {QStringLiteral("rollCount"), rollCount},
        {QStringLiteral("diceSum"), diceSum},
        {QStringLiteral("moveDir"), moveDir},
        {QStringLiteral("axisFlag"), axisFlag},
        {QStringLiteral("infoField"), infoField},
        {QStringLiteral("menuPlayer"), menuPlayer},
        {QStringLiteral("menuOpen"), menuOpen},
        {QStringLiteral("turnButton"), turnButtonName(screen.turnButton)},
        {QStringLiteral("dice"), numbers(screen.dice)},
        {QStringLiteral("message"), QString::fromStdString(screen.message)},
        {QStringLiteral("panelEnabled"), panels},
        {QStringLiteral("deck"), numbers(deck)},
        {QStringLiteral("owner"), numbers(owner)},
        {QStringLiteral("mortgaged"), numbers(mortgaged)},
        {QStringLiteral("buildings"), numbers(buildings)},
        {QStringLiteral("selectable"), numbers(selectable)},
        {QStringLiteral("players"), playerList},
        {QStringLiteral("random"), QString::fromStdString(randomState)},
    };
    // QJsonObject keeps its keys sorted, so the file lists them alphabetically rather than in the
    // order given here.
    return QJsonDocument(game).toJson(QJsonDocument::Indented);
}

std::optional<SavedGame> SavedGame::fromJson(const QByteArray& bytes, std::string* why)
{
    std::string reason;
    Reader read(reason);
    // refuse copies the recorded reason out only when the caller gave a place to put it.
    const auto refuse = [&]() -> std::optional<SavedGame> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    // The size is checked before parsing, so an oversized file is never parsed.
    if (bytes.size() > kMostBytes) {
        read.fail("the file is larger than " + std::to_string(kMostBytes) + " bytes");
        return refuse();
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        // Valid JSON that is an array or a plain value also ends up here, since only an object can
        // be a game.
        read.fail("the file is no JSON object (" + error.errorString().toStdString() + ")");
        return refuse();
    }
    const QJsonObject object = document.object();
    // A missing format key gives an undefined value, which differs from the name, so the file is
    // refused with this reason rather than by the key check.
    if (object[QStringLiteral("format")] != kFormatName) {
        read.fail("the file is no saved game of Tervana INT");
        return refuse();
    }
    // A newer version may mean anything; only this one is understood.
    if (object[QStringLiteral("version")] != kVersion) {
        read.fail("the file is of a version other than " + std::to_string(kVersion));
        return refuse();
    }
    read.requireKeys(object,
                     {"format", "version", "language", "classicRules", "playerCount", "currentPlayer", "rollCount",
                      "diceSum", "moveDir", "axisFlag", "infoField", "menuPlayer", "menuOpen", "turnButton", "dice",
                      "message", "panelEnabled", "deck", "owner", "mortgaged", "buildings", "selectable", "players",
                      "random"},
                     "the game");

    SavedGame game;
    game.language = int(read.integer(object[QStringLiteral("language")], kEnglish, kCroatian, "the language"));
    game.screen.classicRules = read.boolean(object[QStringLiteral("classicRules")], "the rule set");
    game.playerCount = int(read.integer(object[QStringLiteral("playerCount")], kMinPlayers, kMaxPlayers, "the player count"));
    // The player count read just above bounds currentPlayer and menuPlayer. If reading the count
    // failed, these reads are skipped anyway.
    game.currentPlayer = int(read.integer(object[QStringLiteral("currentPlayer")], 1, game.playerCount, "the current player"));
    game.rollCount = int(read.integer(object[QStringLiteral("rollCount")], 0, 3, "the roll count"));
    game.diceSum = int(read.integer(object[QStringLiteral("diceSum")], -1, 12, "the dice sum"));
    game.moveDir = int(read.integer(object[QStringLiteral("moveDir")], -1, 1, "the move direction"));
    game.axisFlag = int(read.integer(object[QStringLiteral("axisFlag")], 0, 1, "the axis flag"));
    // 0 means no card is open; contradiction later demands that any other value is a property.
    game.infoField = int(read.integer(object[QStringLiteral("infoField")], 0, kFieldCount, "the open card"));
    game.menuPlayer = int(read.integer(object[QStringLiteral("menuPlayer")], 1, game.playerCount, "the menu's player"));
    game.menuOpen = read.boolean(object[QStringLiteral("menuOpen")], "the menu's state");
    game.screen.turnButton = read.choice(object[QStringLiteral("turnButton")], {QStringLiteral("roll"), QStringLiteral("next")},
                                         "the turn button") == 1
                                 ? TurnButton::Next
                                 : TurnButton::Roll;
    game.screen.dice = read.integers<2>(object[QStringLiteral("dice")], 0, 6, "the dice");
    game.screen.message = read.text(object[QStringLiteral("message")], kMostMessageCharacters, "the message line");
    const QJsonArray panels = read.array(object[QStringLiteral("panelEnabled")], game.playerCount, "the panels");
    for (qsizetype i = 0; i < panels.size() && !read.failed(); ++i)
        game.screen.panelEnabled[std::size_t(i)] = read.boolean(panels[i], "a panel's state");
    game.deck = read.integers<kCardCount>(object[QStringLiteral("deck")], 1, kCardCount, "the deck");
    // The range from kBank to kNotProperty admits every owner code; whether a code fits its field
    // is left to contradiction.
    game.owner = read.integers<kFieldCount>(object[QStringLiteral("owner")], kBank, kNotProperty, "the owners");
    game.mortgaged = read.integers<kFieldCount>(object[QStringLiteral("mortgaged")], 0, kNotProperty, "the mortgages");
    game.buildings = read.integers<kFieldCount>(object[QStringLiteral("buildings")], 0, kMaxBuildings, "the buildings");
    game.selectable = read.integers<kFieldCount>(object[QStringLiteral("selectable")], 0, 1, "the menu's fields");
    const QJsonArray players = read.array(object[QStringLiteral("players")], game.playerCount, "the players");
    for (qsizetype i = 0; i < players.size() && !read.failed(); ++i)
        game.players[std::size_t(i)] = readPlayer(read, players[i], int(i + 1));
    game.randomState = read.text(object[QStringLiteral("random")], kMostRandomCharacters, "the generator's state");
    if (read.failed())
        return refuse();
    // contradiction runs only on a game whose every entry has already passed its type and range
    // check.
    read.fail(game.contradiction());
    if (read.failed())
        return refuse();
    return game;
}

std::string SavedGame::contradiction() const
{
    const auto player = [this](int p) -> const SavedPlayer& { return players[std::size_t(p - 1)]; };
    const auto held = [&](int owner) { return owner >= 1 && owner <= playerCount && player(owner).bankrupt == 0; };

    // Sorting a copy and comparing it with 1 to 28 shows each card appears exactly once, because a
    // duplicate would push some value out of its slot.
    std::array<int, kCardCount> sorted = deck;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 1; i <= kCardCount; ++i) {
        if (sorted[std::size_t(i - 1)] != i)
            return "the deck does not hold each of the 28 cards once";
    }
    // Either both dice are 0, meaning nothing is shown, or both show a value from 1 to 6.
    const bool diceShown = screen.dice[0] != 0 || screen.dice[1] != 0;
    if (diceShown && (screen.dice[0] == 0 || screen.dice[1] == 0))
        return "one die is shown without the other";
    if (infoField != 0 && !IsProperty(infoField))
        return "the open card is of a field that is no property";

    int offers = 0;
    for (int f = 1; f <= kFieldCount; ++f) {
        const auto at = std::size_t(f - 1);
        const std::string field = "field " + std::to_string(f);
        if (!IsProperty(f)) {
            // Fields that are not properties must look exactly as newGame leaves them:
            // kNotProperty as owner and mortgage mark, no buildings and not selectable.
            if (owner[at] != kNotProperty || mortgaged[at] != kNotProperty || buildings[at] != 0 || selectable[at] != 0)
                return field + " is no property but owned, mortgaged, built on or selectable";
            continue;
        }
        // A property may belong to the bank, be on offer, or belong to a seated player who is not
        // bankrupt.
        if (!held(owner[at]) && owner[at] != kBank && owner[at] != kOffered)
            return field + " has no possible owner";
        // On a property only 1 counts as mortgaged, and only on a field that a player still in the
        // game holds.
        if (mortgaged[at] != 0 && !(mortgaged[at] == 1 && held(owner[at])))
            return field + " is mortgaged without an owner";
        // Buildings may stand only on unmortgaged countries whose owner is still in the game.
        if (buildings[at] != 0 && !(IsCountry(f) && held(owner[at]) && mortgaged[at] == 0))
            return field + " carries buildings it may not";
        offers += owner[at] == kOffered ? 1 : 0;
    }
    if (offers > 1)
        return "more than one field is on offer";

    for (int p = 1; p <= playerCount; ++p) {
        const SavedPlayer& seat = player(p);
        const std::string who = "player " + std::to_string(p);
        // Assets are summed in long long; capital must equal cash plus half the price of each
        // unmortgaged field and half the cost of its buildings.
        long long assets = seat.cash;
        for (int f = 1; f <= kFieldCount; ++f) {
            const auto at = std::size_t(f - 1);
            if (owner[at] == p)
                assets += (mortgaged[at] == 1 ? 0 : Price(f) / 2) + buildings[at] * HousePrice(f) / 2;
        }
        if (seat.capital != assets)
            return who + "'s capital is not his cash and assets";
        if (seat.bankrupt == 1 && (seat.cash != 0 || seat.capital != 0))
            return who + " is bankrupt but holds money";
        for (int creditor = kBank; creditor <= kMaxPlayers; ++creditor) {
            // A debt may be owed only to the bank or to another seated player; creditors beyond
            // playerCount and the debtor himself are refused.
            if (seat.debts[std::size_t(creditor)] != 0 && (creditor > playerCount || creditor == p))
                return who + " owes a player who cannot lend";
        }
    }
    // An empty text means no contradiction was found.
    return {};
}

} // namespace vandrel::board
