#include "AppIcon.h"
#include "BoardWindowPlace.h"
#include "BundledFonts.h"
#include "SoundPlayer.h"
#include "CommandLine.h"
#include "LauncherSettings.h"
#include "SingleInstance.h"
#include "frmDriving.h"
#include "frmVandrel.h"
#include "frmBounzo.h"
#include "frmGlyfo.h"
#include "frmTervana.h"
#include "frmTumbla.h"
#include "frmZumpel.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace vandrel;

namespace {

// Each game's window, created and loaded when its "Play" item is chosen.
template <typename Window>
QWidget* openGame()
{
    auto* window = new Window;
    window->load();
    return window;
}

void registerGames()
{
    frmVandrel::registerGame(0, openGame<zumpel::frmZumpel>);
    frmVandrel::registerGame(1, openGame<glyfo::frmGlyfo>);
    frmVandrel::registerGame(2, openGame<tumbla::frmTumbla>);
    frmVandrel::registerGame(3, openGame<bounzo::frmBounzo>);
    frmVandrel::registerGame(4, openGame<driving::frmDriving>);
    // The board game follows none of the arcade contract: it loads as it is made.
    frmVandrel::registerGame(5, [] {
        board::fitBoardToScreen();
        return static_cast<QWidget*>(new board::frmTervana);
    });
}

// Deletes what is left of the windows once the event loop has ended.
void destroyRemainingWindows(const QWidget* launcher)
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != launcher && !widget->parentWidget())
            windows.append(widget);
    }
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
}

QStringList rawArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Whether all of text reached the stream: a closed or full output is a failure.
bool print(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    return std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream) == std::size_t(bytes.size())
           && std::fflush(stream) == 0;
}

// Help, the version and a refusal: the status the process ends with.
int answer(const CommandLine& commandLine)
{
    switch (commandLine.action()) {
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion: {
        const QString text = commandLine.action() == CommandLine::Action::ShowHelp ? commandLine.helpText()
                                                                                     : CommandLine::versionText();
        if (print(stdout, text))
            return 0;
        const int error = errno;
        std::fprintf(stderr, "vandrel-pack: cannot write to standard output: %s\n", std::strerror(error));
        return 1;
    }
    case CommandLine::Action::Refuse:
        print(stderr, commandLine.errorText());
        return CommandLine::kUsageError;
    case CommandLine::Action::Run:
        break;
    }
    return 0;
}

} // namespace

namespace {

int run(int argc, char** argv)
{
    // Help, the version and a refusal are only text: answered before any
    // window system is reached, they work in a terminal without a display.
    {
        const CommandLine textOnly(CommandLine::withoutQtOptions(rawArguments(argc, argv)));
        if (textOnly.action() != CommandLine::Action::Run) {
            const QCoreApplication app(argc, argv);
            return answer(textOnly);
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VandrelPack"));
    QApplication::setOrganizationName(QStringLiteral("VandrelPack"));
    QGuiApplication::setDesktopFileName(QStringLiteral(VANDREL_APP_ID));

    // Read again now that QApplication has taken its own options: one it
    // did not take is refused here.
    const CommandLine commandLine(QApplication::arguments());
    if (commandLine.action() != CommandLine::Action::Run)
        return answer(commandLine);

    QApplication::setWindowIcon(applicationIcon());
    registerBundledFonts();

    SingleInstance instance;
    const SingleInstance::Outcome guard = instance.tryAcquire();
    if (guard == SingleInstance::Outcome::Unavailable) {
        if (instance.lockPath().isEmpty())
            std::fprintf(stderr, "vandrel-pack: no private runtime folder (XDG_RUNTIME_DIR); "
                                 "running without the single-instance guard\n");
        else
            std::fprintf(stderr, "vandrel-pack: cannot take %s; running without the single-instance guard\n",
                         qPrintable(instance.lockPath()));
    }
    if (guard == SingleInstance::Outcome::AlreadyRunning) {
        auto* warning = new QMessageBox(QMessageBox::Warning, QStringLiteral("Vandrel Pack"),
                                        QStringLiteral("Previous instance of Vandrel Pack is already running!"),
                                        QMessageBox::Ok);
        warning->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(warning, &QMessageBox::finished, &app, &QCoreApplication::quit);
        warning->show();
        return app.exec();
    }

    int result = 0;
    {
        frmVandrel launcher(std::make_unique<LauncherSettings>());
        if (const std::optional<int> game = commandLine.game()) {
            // As if the game's "Play" item had been chosen: the launcher stays hidden.
            launcher.startGame(*game);
        } else {
            launcher.adjustSize();
            if (const QScreen* screen = QGuiApplication::primaryScreen()) {
                const QRect available = screen->availableGeometry();
                launcher.move(available.center() - launcher.rect().center());
            }
            launcher.show();
        }
        result = app.exec();
        destroyRemainingWindows(&launcher);
    }
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    registerGames();
    // The application is gone when run() returns; the process ends without
    // the audio library's own teardown, which can abort (see ExitProcess).
    ExitProcess(run(argc, argv));
}
