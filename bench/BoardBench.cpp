// The board game's window watched while four computer seats play it at the
// pace people follow: process and display-server CPU, the board's paints,
// every token-move step's lateness beside a plain loop, and memory (see
// ScreenFigures.h). The board has no full-screen mode: it is shown in its
// window on whatever screen (and scale) it is given.
//   board_bench [seconds] [windowed [display server pid]]
#include "GameBench.h"
#include "LauncherSettings.h"
#include "SeatButton.h"
#include "TurnEngine.h"
#include "ctrl_SkinableButton.h"
#include "frmTervana.h"

#include <QApplication>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace vandrel;
using namespace vandrel::board;

namespace {

void benchWindow(double seconds)
{
    // Saved games and settings go to a scratch folder, never the user's.
    QTemporaryDir scratch;
    qputenv("XDG_DATA_HOME", scratch.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", scratch.filePath(QStringLiteral("config")).toUtf8());
    QPointer<frmTervana> window =
        new frmTervana(std::make_unique<LauncherSettings>(scratch.filePath(QStringLiteral("bench.conf"))));
    window->show();
    // The move loop has no step time until the first move; its frame is fixed.
    ScreenRecorder screen(window, window->moveLoop(), TurnEngine::kMoveFrameMs);

    QTimer::singleShot(300, [&] {
        window->findChild<QRadioButton*>(QStringLiteral("Odabir(4)"))->click();
        for (int p = 1; p <= 4; ++p)
            window->findChild<SeatButton*>(QStringLiteral("seatKind(%1)").arg(p))->click();
        window->findChild<ctrl_SkinableButton*>(QStringLiteral("cmdStartGame"))->click();
    });
    QTimer::singleShot(1300, [&] { screen.begin(); });
    QTimer::singleShot(1300 + int(seconds * 1000), [&] {
        screen.end();
        QApplication::quit();
    });
    QApplication::exec();
    std::printf("The board window with four computer seats at their %d ms pace for %.1f s, on the %s platform:\n",
                frmTervana::kComputerPaceMs, seconds, qPrintable(QGuiApplication::platformName()));
    screen.print("Board");
    delete window.data();
}

} // namespace

int main(int argc, char** argv) { return runGameBench(argc, argv, {}, benchWindow); }
