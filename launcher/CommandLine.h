#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

namespace vandrel {

// The pack's command line: --help, --version (also -V) and --game <name>,
// which starts a game at once as if it had been chosen from the "Play" menu.
//
// A game is named as in the "Play" menu (the part before " - "), in any letter
// case; a blank in the name may be written as a blank, "-" or "_", and a name
// of several words may be shortened to its first word: "tervana-int",
// "Tervana INT" and "tervana" all name the board game. Only games registered
// with frmVandrel are accepted.
class CommandLine {
public:
    enum class Action {
        Run,          // start the pack, with game() if one was named
        ShowHelp,     // print helpText() and end
        ShowVersion,  // print versionText() and end
        Refuse,       // print errorText() on standard error and end with kUsageError
    };
    static constexpr int kUsageError = 2;

    // arguments[0] is the program, as in QCoreApplication::arguments().
    explicit CommandLine(const QStringList& arguments);

    Action action() const { return action_; }
    // The line without the options Qt's application object takes for itself
    // (-platform, -style, -display and the like, with their values). Read
    // before any window system is reached, what is left decides whether the
    // answer is only text: then no display is needed, even for a refusal.
    // It removes at least what Qt removes, so a line refused here is refused
    // whatever Qt takes.
    static QStringList withoutQtOptions(const QStringList& arguments);
    std::optional<int> game() const { return game_; }
    // Needs a QCoreApplication (the usage line names the program as started).
    QString helpText() const;
    static QString versionText();
    // One line, ending in a line break.
    QString errorText() const { return error_; }

    // The name a game is given on the command line and in the desktop entry.
    static QString commandName(int index);
    // The index of the game a name means, registered or not.
    static std::optional<int> gameIndex(const QString& name);

private:
    void readGame(const QString& name);

    QCommandLineParser parser_;
    Action action_ = Action::Run;
    std::optional<int> game_;
    QString error_;
};

} // namespace vandrel
