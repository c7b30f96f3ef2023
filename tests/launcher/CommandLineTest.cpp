/*
 * Tests how the pack reads its command line: turning a game name into an index, the lower-case
 * command names, how a parsed line chooses to run, refuse, or show help or version, which of Qt's
 * own options are taken out first, and that the built desktop entry has one action per game. The
 * fixture registers placeholder factories only for the indices a test names, so messages that
 * depend on what is available can be checked. TearDown clears every registration, so no test sees
 * another test's games.
 */
#include "CommandLine.h"
#include "frmVandrel.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>
#include <map>

using namespace vandrel;

namespace {

// Registers the games of `indices` for one test, as main() does for the pack.
class CommandLineTest : public ::testing::Test {
protected:
    // Each factory returns a null widget. These tests only need the game to count as registered
    // and never open a window.
    void registerOnly(std::initializer_list<int> indices)
    {
        for (int index : indices)
            frmVandrel::registerGame(index, [] { return static_cast<QWidget*>(nullptr); });
    }
    // Registering nullptr for every index undoes registerOnly. Without this, the next test would
    // see these games as available, and the list in its refusal text would change.
    void TearDown() override
    {
        for (int i = 0; i < frmVandrel::kGameCount; ++i)
            frmVandrel::registerGame(i, nullptr);
    }
    static CommandLine read(QStringList arguments)
    {
        // The first entry takes the program name's place, as in a real argv. Every test's
        // arguments therefore start at the first real option.
        arguments.prepend(QStringLiteral("vandrel-pack"));
        return CommandLine(arguments);
    }
};

struct NameCase {
    const char* name;
    // Read through value_or(-1) below, so a refused name and this sentinel compare equal.
    int index;  // -1: no game
};

TEST(CommandLineNames, EachGameByItsNameInAnyCaseAndTheBoardGameAlsoByItsFirstWord)
{
    // Matching ignores case and surrounding blanks. The two-word game also matches with a hyphen,
    // an underscore or a blank between its words, or by its first word alone. Run together, cut
    // short, ending in a hyphen, or given only its second word, it matches nothing. A prefix of a
    // one-word name, an unknown name and any extra word are refused.
    const NameCase cases[] = {
        {"zumpel", 0},      {"Zumpel", 0},      {"ZUMPEL", 0},      {"glyfo", 1},
        {"Tumbla", 2},      {"bounzo", 3},      {"Driving", 4},     {"tervana-int", 5},
        {"Tervana INT", 5}, {"tervana_int", 5}, {"TERVANA", 5},     {" bounzo ", 3},
        {"", -1},           {"zump", -1},       {"int", -1},        {"tervana-", -1},
        {"tervanaint", -1}, {"pong", -1},       {"zumpel-int", -1}, {"driving car", -1},
    };
    for (const NameCase& entry : cases) {
        const std::optional<int> index = CommandLine::gameIndex(QString::fromUtf8(entry.name));
        EXPECT_EQ(index.value_or(-1), entry.index) << "'" << entry.name << "'";
    }
}

TEST(CommandLineNames, CommandNamesAreTheMenuNamesInLowerCaseWithoutBlanks)
{
    // Index order matches frmVandrel's game order. Each command name maps back to its own index,
    // and so does the menu name.
    const char* expected[] = {"zumpel", "glyfo", "tumbla", "bounzo", "driving", "tervana-int"};
    for (int i = 0; i < frmVandrel::kGameCount; ++i) {
        EXPECT_EQ(CommandLine::commandName(i), QString::fromLatin1(expected[i]));
        EXPECT_EQ(CommandLine::gameIndex(CommandLine::commandName(i)), i);
        EXPECT_EQ(CommandLine::gameIndex(frmVandrel::gameName(i)), i);
    }
}

TEST_F(CommandLineTest, ARegisteredGameIsStartedAtOnce)
{
    registerOnly({0, 3, 5});
    // The value can follow --game as a separate argument or after '='. When --game is given twice
    // the last one decides: glyfo is not registered, yet the third line still runs zumpel (index
    // 0) instead of being refused.
    const struct {
        QStringList arguments;
        int game;
    } cases[] = {
        {{QStringLiteral("--game"), QStringLiteral("Bounzo")}, 3},
        {{QStringLiteral("--game=tervana")}, 5},
        {{QStringLiteral("--game"), QStringLiteral("glyfo"), QStringLiteral("--game"), QStringLiteral("zumpel")}, 0},
    };
    for (const auto& entry : cases) {
        const CommandLine line = read(entry.arguments);
        EXPECT_EQ(line.action(), CommandLine::Action::Run) << entry.arguments.join(' ').toStdString();
        EXPECT_EQ(line.game(), entry.game) << entry.arguments.join(' ').toStdString();
    }
    // With no arguments the line still runs, with no game chosen in advance.
    const CommandLine plain = read({});
    EXPECT_EQ(plain.action(), CommandLine::Action::Run);
    EXPECT_FALSE(plain.game().has_value());
}

TEST_F(CommandLineTest, AnUnknownOrMissingGameIsRefusedWithTheGamesThatExist)
{
    registerOnly({0, 3, 5});
    // The list after the reason holds only the registered games, in index order (0, 3, 5 gives
    // zumpel, bounzo, tervana-int). A known but unregistered game is named by its menu name,
    // 'Tumbla'. An unknown name is echoed exactly as typed.
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"pong", "there is no game called 'pong';"},
        {"tumbla", "the game 'Tumbla' is not available in this build;"},
        {"Tervana int x", "there is no game called 'Tervana int x';"},
    };
    for (const auto& entry : cases) {
        const CommandLine line = read({QStringLiteral("--game"), QString::fromUtf8(entry.name)});
        EXPECT_EQ(line.action(), CommandLine::Action::Refuse) << entry.name;
        EXPECT_FALSE(line.game().has_value()) << entry.name;
        EXPECT_EQ(line.errorText(), QStringLiteral("vandrel-pack: %1 the games are: zumpel, bounzo, tervana-int.\n")
                                        .arg(QString::fromUtf8(entry.reason)));
    }
}

TEST_F(CommandLineTest, MalformedCommandLinesAreRefusedInOneLineWithAHint)
{
    registerOnly({0});
    // Each malformed line gives one reason plus a hint to run --help. An unknown option outranks
    // --help, and a bare word that happens to be a game name is still refused as a positional
    // argument.
    const struct {
        QStringList arguments;
        const char* reason;
    } cases[] = {
        {{QStringLiteral("--game")}, "Missing value after '--game'"},
        {{QStringLiteral("--fast")}, "Unknown option 'fast'"},
        {{QStringLiteral("-x")}, "Unknown option 'x'"},
        {{QStringLiteral("--help-all")}, "Unknown option 'help-all'"},
        {{QStringLiteral("--version=3")}, "Unexpected value after '--version'"},
        {{QStringLiteral("--help"), QStringLiteral("--bogus")}, "Unknown option 'bogus'"},
        {{QStringLiteral("zumpel")}, "unexpected argument 'zumpel'"},
    };
    for (const auto& entry : cases) {
        const CommandLine line = read(entry.arguments);
        EXPECT_EQ(line.action(), CommandLine::Action::Refuse) << entry.arguments.join(' ').toStdString();
        EXPECT_EQ(line.errorText(), QStringLiteral("vandrel-pack: %1; try 'vandrel-pack --help'.\n")
                                        .arg(QString::fromUtf8(entry.reason)));
    }
}

TEST_F(CommandLineTest, HelpAndVersionWinOverAGameAndStartNothing)
{
    registerOnly({0});
    // Help wins even when it comes after a valid --game. The help text lists the command name of
    // every game, including the five that are not registered here.
    for (const char* option : {"-h", "--help"}) {
        const CommandLine line = read({QStringLiteral("--game"), QStringLiteral("zumpel"), QString::fromLatin1(option)});
        EXPECT_EQ(line.action(), CommandLine::Action::ShowHelp) << option;
        EXPECT_TRUE(line.helpText().contains(QStringLiteral("--game <name>"))) << line.helpText().toStdString();
        for (int i = 0; i < frmVandrel::kGameCount; ++i)
            EXPECT_TRUE(line.helpText().contains(CommandLine::commandName(i))) << line.helpText().toStdString();
    }
    // Version wins even when it comes before an unknown game, which would otherwise be refused.
    // Both -v and -V are accepted.
    for (const char* option : {"-v", "-V", "--version"}) {
        const CommandLine line = read({QString::fromLatin1(option), QStringLiteral("--game"), QStringLiteral("pong")});
        EXPECT_EQ(line.action(), CommandLine::Action::ShowVersion) << option;
    }
    EXPECT_EQ(CommandLine::versionText(), QStringLiteral("Vandrel Pack 1.93\n"));
}

TEST(CommandLineQtOptions, QtsOwnOptionsAndTheirValuesAreTakenOutBeforeTheLineIsRead)
{
    // Qt's options are removed along with their values, whether a value is a separate argument or
    // follows '='. Options with one or two dashes and flags with no value are both removed.
    // Unknown options stay for the parser to refuse.
    const struct {
        QStringList arguments;
        QStringList kept;
    } cases[] = {
        {{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("--game"), QStringLiteral("zumpel")},
         {QStringLiteral("--game"), QStringLiteral("zumpel")}},
        {{QStringLiteral("--platform"), QStringLiteral("xcb"), QStringLiteral("--help")}, {QStringLiteral("--help")}},
        {{QStringLiteral("-style=fusion"), QStringLiteral("-reverse"), QStringLiteral("-display"), QStringLiteral(":1")},
         {}},
        {{QStringLiteral("--bogus"), QStringLiteral("-nograb"), QStringLiteral("-x")},
         {QStringLiteral("--bogus"), QStringLiteral("-x")}},
        // Not Qt's: an option merely starting like one, and values of our own.
        {{QStringLiteral("--styles"), QStringLiteral("--game"), QStringLiteral("style")},
         {QStringLiteral("--styles"), QStringLiteral("--game"), QStringLiteral("style")}},
    };
    for (const auto& entry : cases) {
        const QStringList line = QStringList{QStringLiteral("vandrel-pack")} + entry.arguments;
        EXPECT_EQ(CommandLine::withoutQtOptions(line), QStringList{QStringLiteral("vandrel-pack")} + entry.kept)
            << entry.arguments.join(' ').toStdString();
    }
}

// The desktop entry as built: group name to its keys.
std::map<QString, std::map<QString, QString>> readDesktopEntry()
{
    // A line starting with '[' sets the group by dropping its first and last characters. Other
    // lines split at their first '=', so a value may itself contain '='.
    std::map<QString, std::map<QString, QString>> groups;
    QFile file(QStringLiteral(VANDREL_DESKTOP_FILE));
    // A file that cannot be opened yields an empty map. The test's first assertion then fails with
    // the path shown.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return groups;
    QTextStream in(&file);
    QString group;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1Char('[')))
            group = line.mid(1, line.size() - 2);
        else if (line.contains(QLatin1Char('=')))
            groups[group][line.section(QLatin1Char('='), 0, 0)] = line.section(QLatin1Char('='), 1);
    }
    return groups;
}

TEST(DesktopEntry, EachGameHasAnActionThatStartsThatGame)
{
    auto groups = readDesktopEntry();
    ASSERT_TRUE(groups.count(QStringLiteral("Desktop Entry"))) << VANDREL_DESKTOP_FILE;
    const QStringList actions =
        groups[QStringLiteral("Desktop Entry")][QStringLiteral("Actions")].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Empty parts are skipped, so a trailing ';' adds no action. The i-th action must belong to
    // the i-th game.
    ASSERT_EQ(actions.size(), frmVandrel::kGameCount);
    // The installed program by its path, as the desktop finds it.
    const QRegularExpression exec(QStringLiteral("^/\\S+/vandrel-pack --game (\\S+)$"));
    for (int i = 0; i < frmVandrel::kGameCount; ++i) {
        const auto& action = groups[QStringLiteral("Desktop Action ") + actions[i]];
        EXPECT_EQ(action.at(QStringLiteral("Name")), frmVandrel::gameName(i));
        const QRegularExpressionMatch match = exec.match(action.at(QStringLiteral("Exec")));
        ASSERT_TRUE(match.hasMatch()) << action.at(QStringLiteral("Exec")).toStdString();
        // The name the desktop passes must parse back to the same game index.
        EXPECT_EQ(CommandLine::gameIndex(match.captured(1)), i) << match.captured(1).toStdString();
    }
}

} // namespace
