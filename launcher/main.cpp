#include "AppIcon.h"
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
#include <cstdio>

#include <cstdio>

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
    frmVandrel::registerGame(5, [] { return static_cast<QWidget*>(new board::frmTervana); });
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

void print(FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

namespace {

int run(int argc, char** argv)
{
    // Help, the version and a refused game are only text: read before the
    // window system is reached, they work in a terminal without a display.
    // The line is read again below, once QApplication has taken its own options.
    if (CommandLine(rawArguments(argc, argv)).answersWithTextOnly())
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VandrelPack"));
    QApplication::setOrganizationName(QStringLiteral("VandrelPack"));
    QGuiApplication::setDesktopFileName(QStringLiteral(VANDREL_APP_ID));

    const CommandLine commandLine(QApplication::arguments());
    switch (commandLine.action()) {
    case CommandLine::Action::ShowHelp:
        print(stdout, commandLine.helpText());
        return 0;
    case CommandLine::Action::ShowVersion:
        print(stdout, CommandLine::versionText());
        return 0;
    case CommandLine::Action::Refuse:
        print(stderr, commandLine.errorText());
        return CommandLine::kUsageError;
    case CommandLine::Action::Run:
        break;
    }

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
