#include "BundledFonts.h"
#include "LauncherSettings.h"
#include "SingleInstance.h"
#include "frmVandrel.h"
#include "frmBounzo.h"
#include "frmTervana.h"
#include "frmZumpel.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>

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
    frmVandrel::registerGame(3, openGame<bounzo::frmBounzo>);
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

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VandrelPack"));
    QApplication::setOrganizationName(QStringLiteral("VandrelPack"));
    registerBundledFonts();

    SingleInstance instance;
    const SingleInstance::Outcome guard = instance.tryAcquire();
    if (guard == SingleInstance::Outcome::Unavailable)
        std::fprintf(stderr, "vandrel-pack: cannot create %s; running without the single-instance guard\n",
                     qPrintable(SingleInstance::defaultLockPath()));
    if (guard == SingleInstance::Outcome::AlreadyRunning) {
        auto* warning = new QMessageBox(QMessageBox::Warning, QStringLiteral("Vandrel Pack"),
                                        QStringLiteral("Previous instance of Vandrel Pack is already running!"),
                                        QMessageBox::Ok);
        warning->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(warning, &QMessageBox::finished, &app, &QCoreApplication::quit);
        warning->show();
        return app.exec();
    }

    registerGames();
    int result = 0;
    {
        frmVandrel launcher(std::make_unique<LauncherSettings>());
        launcher.adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect available = screen->availableGeometry();
            launcher.move(available.center() - launcher.rect().center());
        }
        launcher.show();
        result = app.exec();
        destroyRemainingWindows(&launcher);
    }
    return result;
}
