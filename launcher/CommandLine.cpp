/*
 * Parses the arguments with QCommandLineParser into one Action, checked in a fixed order where the
 * first case that applies wins: a parse error, --help, --version, a stray positional argument,
 * then --game. Game names are normalised (trimmed, lower case, blanks and underscores turned into
 * dashes) and matched against each game's full command name or its first dash-separated word.
 * withoutQtOptions is a separate static filter meant to run on the raw line first. Every refusal
 * leaves one message in error_, ending in a line break and naming the program.
 */
#include "CommandLine.h"

#include "frmVandrel.h"

namespace vandrel {

namespace {

const QString kProgram = QStringLiteral("vandrel-pack");

// Only registered games, in index order, joined by commas; refusal messages end with this list.
QString availableGames()
{
    QStringList names;
    for (int i = 0; i < frmVandrel::kGameCount; ++i) {
        if (frmVandrel::isGameRegistered(i))
            names << CommandLine::commandName(i);
    }
    return names.join(QStringLiteral(", "));
}

// The options QGuiApplication, QApplication and the X11 plug-in take for
// themselves, written with one dash or two.
const QStringList kQtOptionsWithValue = {
    QStringLiteral("platform"),     QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),       QStringLiteral("qwindowgeometry"),    QStringLiteral("geometry"),
    QStringLiteral("qwindowicon"),  QStringLiteral("icon"),               QStringLiteral("qwindowtitle"),
    QStringLiteral("title"),        QStringLiteral("session"),            QStringLiteral("style"),
    QStringLiteral("stylesheet"),   QStringLiteral("display"),            QStringLiteral("name"),
    QStringLiteral("visual"),       QStringLiteral("qmljsdebugger"),
};
const QStringList kQtFlags = {
    QStringLiteral("reverse"), QStringLiteral("testability"), QStringLiteral("widgetcount"),
    QStringLiteral("dograb"),  QStringLiteral("nograb"),      QStringLiteral("qdevel"),
    QStringLiteral("qdebug"),
};

// For example, " Tervana_INT " becomes "tervana-int". Each character is replaced on its own, so
// two blanks give two dashes.
QString normalised(const QString& name)
{
    QString text = name.trimmed().toLower();
    text.replace(QLatin1Char(' '), QLatin1Char('-'));
    text.replace(QLatin1Char('_'), QLatin1Char('-'));
    return text;
}

} // namespace

CommandLine::CommandLine(const QStringList& arguments)
{
    parser_.setApplicationDescription(QStringLiteral(
        "Six small games started from one launcher: Zumpel, Glyfo, Tumbla, Bounzo, Driving and the board game "
        "Tervana INT."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("V"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and ends."));
    QStringList names;
    // A name with a dash is listed with its first word as a shorthand, e.g. "tervana-int (also
    // tervana)", which is the short form gameIndex accepts.
    for (int i = 0; i < frmVandrel::kGameCount; ++i) {
        const QString name = commandName(i);
        names << (name.contains(QLatin1Char('-'))
                      ? QStringLiteral("%1 (also %2)").arg(name, name.section(QLatin1Char('-'), 0, 0))
                      : name);
    }
    const QCommandLineOption game(
        QStringLiteral("game"),
        QStringLiteral("Starts a game at once, as if it had been chosen from the Play menu: %1. Letter case does "
                       "not matter.")
            .arg(names.join(QStringLiteral(", "))),
        QStringLiteral("name"));
    parser_.addOptions({help, version, game});

    const QString tryHelp = QStringLiteral("try '%1 --help'.\n").arg(kProgram);
    // Help and version are checked before stray arguments and --game, so "--help --game nosuch"
    // shows the help and never looks at the name.
    if (!parser_.parse(arguments)) {
        action_ = Action::Refuse;
        QString reason = parser_.errorText();
        // A trailing period is dropped so the reason runs straight on into "; try ...".
        if (reason.endsWith(QLatin1Char('.')))
            reason.chop(1);
        error_ = QStringLiteral("%1: %2; %3").arg(kProgram, reason, tryHelp);
    } else if (parser_.isSet(help)) {
        action_ = Action::ShowHelp;
    } else if (parser_.isSet(version)) {
        action_ = Action::ShowVersion;
    } else if (!parser_.positionalArguments().isEmpty()) {
        action_ = Action::Refuse;
        error_ = QStringLiteral("%1: unexpected argument '%2'; %3")
                     .arg(kProgram, parser_.positionalArguments().constFirst(), tryHelp);
    } else if (parser_.isSet(game)) {
        readGame(parser_.value(game));
    }
}

// A name that means a game not registered here is refused with that game's menu name; an unknown
// one is echoed as typed. Both messages go on to list the games that are available.
void CommandLine::readGame(const QString& name)
{
    const std::optional<int> index = gameIndex(name);
    if (index && frmVandrel::isGameRegistered(*index)) {
        game_ = index;
        return;
    }
    action_ = Action::Refuse;
    error_ = index ? QStringLiteral("%1: the game '%2' is not available in this build;")
                         .arg(kProgram, frmVandrel::gameName(*index))
                   : QStringLiteral("%1: there is no game called '%2';").arg(kProgram, name);
    error_ += QStringLiteral(" the games are: %1.\n").arg(availableGames());
}

QStringList CommandLine::withoutQtOptions(const QStringList& arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // The program name (index 0) and anything not starting with a dash are kept as they are.
        if (i == 0 || !argument.startsWith(QLatin1Char('-'))) {
            kept << argument;
            continue;
        }
        // With "--style=fusion" the name is "style=fusion", equals is 5 and left(5) is "style", so
        // the argument is dropped whole. With "-style fusion", equals is -1, left(-1) gives the
        // whole name, and the next argument is skipped as its value.
        const QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        if (kQtOptionsWithValue.contains(name.left(equals))) {
            if (equals < 0)
                ++i;  // its value
            continue;
        }
        // Flags match only when written in full, so "--reverse=x" is kept and left to the parser.
        if (!kQtFlags.contains(name))
            kept << argument;
    }
    return kept;
}

QString CommandLine::helpText() const { return parser_.helpText(); }

QString CommandLine::versionText()
{
    return QStringLiteral("Vandrel Pack %1\n").arg(QStringLiteral(VANDREL_VERSION));
}

QString CommandLine::commandName(int index) { return normalised(frmVandrel::gameName(index)); }

// Empty after normalising means no game. The first game in index order whose full or first-word
// name matches wins, registered or not.
std::optional<int> CommandLine::gameIndex(const QString& name)
{
    const QString wanted = normalised(name);
    if (wanted.isEmpty())
        return std::nullopt;
    for (int i = 0; i < frmVandrel::kGameCount; ++i) {
        const QString full = commandName(i);
        if (wanted == full || wanted == full.section(QLatin1Char('-'), 0, 0))
            return i;
    }
    return std::nullopt;
}

} // namespace vandrel
