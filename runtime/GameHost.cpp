/*
 * Keeps the one current host in a file-local pointer, and ends the program by closing the other
 * parentless top-level windows before the host's own window, then leaving the event loop.
 */
#include "GameHost.h"

#include "AppGlobals.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace vandrel {

namespace {
GameHost* currentHost = nullptr;
}

GameHost* GameHost::current() { return currentHost; }

void GameHost::install(GameHost* host) { currentHost = host; }

void GameHost::uninstall(const GameHost* host)
{
    if (currentHost == host)
        currentHost = nullptr;
}

void EndProgram()
{
    // The flag is set before any window closes, so a GameWindow's closeEvent calling back here
    // returns at once.
    if (ShuttingDown)
        return;
    ShuttingDown = true;
    QWidget* host = currentHost ? currentHost->hostWindow() : nullptr;
    // Guarded pointers: closing one window may delete another, which then reads null and is
    // skipped.
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != host && !widget->parentWidget())
            windows.append(widget);
    }
    for (const QPointer<QWidget>& window : windows) {
        if (window)
            window->close();
    }
    FrameTimer.reset();
    if (host)
        host->close();
    QCoreApplication::exit(0);
}

} // namespace vandrel
