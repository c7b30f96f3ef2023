#include "CommandLine.h"

#include "frmVandrel.h"

namespace vandrel {

namespace {

const QString kProgram = QStringLiteral("vandrel-pack");

QString availableGames()
{
    QStringList names;
    for (int i = 0; i < frmVandrel::kGameCount; ++i) {
        if (frmVandrel::isGameRegistered(i))
            names << CommandLine::commandName(i);
    }
    return names.join(QStringLiteral(", "));
}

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
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and ends."));
    QStringList names;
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

    if (!parser_.parse(arguments)) {
        readable_ = false;
        action_ = Action::Refuse;
        error_ = QStringLiteral("%1: %2\nTry '%1 --help'.\n").arg(kProgram, parser_.errorText());
    } else if (parser_.isSet(help)) {
        action_ = Action::ShowHelp;
    } else if (parser_.isSet(version)) {
        action_ = Action::ShowVersion;
    } else if (!parser_.positionalArguments().isEmpty()) {
        action_ = Action::Refuse;
        error_ = QStringLiteral("%1: unexpected argument '%2'.\nTry '%1 --help'.\n")
                     .arg(kProgram, parser_.positionalArguments().constFirst());
    } else if (parser_.isSet(game)) {
        readGame(parser_.value(game));
    }
}

void CommandLine::readGame(const QString& name)
{
    const std::optional<int> index = gameIndex(name);
    if (index && frmVandrel::isGameRegistered(*index)) {
        game_ = index;
        return;
    }
    action_ = Action::Refuse;
    error_ = index ? QStringLiteral("%1: the game '%2' is not available in this build.\n")
                         .arg(kProgram, frmVandrel::gameName(*index))
                   : QStringLiteral("%1: there is no game called '%2'.\n").arg(kProgram, name);
    error_ += QStringLiteral("The games are: %1.\n").arg(availableGames());
}

bool CommandLine::answersWithTextOnly() const { return action_ != Action::Run && readable_; }

QString CommandLine::helpText() const { return parser_.helpText(); }

QString CommandLine::versionText()
{
    return QStringLiteral("Vandrel Pack %1\n").arg(QStringLiteral(VANDREL_VERSION));
}

QString CommandLine::commandName(int index) { return normalised(frmVandrel::gameName(index)); }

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
