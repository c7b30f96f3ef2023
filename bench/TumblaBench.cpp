// Tumbla at its heaviest: the cost of one frame at Hard with every cell of the
// grid taken (rules and the court picture), and the pacing and CPU share of
// the real window playing at Hard. Run it on a display (X11 or Wayland): the
// offscreen platform's own repaints add stalls a desktop has not.
#include "CourtPainter.h"
#include "GameBench.h"
#include "GameWindowRun.h"
#include "PacingReference.h"
#include "Random.h"
#include "TumblaGame.h"
#include "frmTumbla.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <vector>

using namespace vandrel;
using namespace vandrel::tumbla;
using Clock = std::chrono::steady_clock;

namespace {

constexpr TimingColumns kColumns{.labelWidth = 34};

// Every cell taken: flowers, presents, bags and trail squares in turn.
void fillGrid(TumblaGame& game)
{
    for (int column = 0; column < kGridCells; ++column)
        for (int row = 0; row < kGridCells; ++row)
            game.editBoard().grid.set({column, row}, static_cast<Content>(1 + (column + 2 * row) % 4));
}

void benchFrame()
{
    ClockSeededRandom random(7);
    TumblaGame game(random, [](int) {});
    game.setSkill(2);
    const QImage emptyCourt = EmptyCourt();
    CourtPainter changes(emptyCourt, CourtSprites::shared());
    CourtPainter whole(emptyCourt, CourtSprites::shared());
    QImage picture;
    QImage wholePicture;

    const int frames = 2000;
    std::vector<double> rulesUs, changesUs, wholeUs;
    static constexpr int kKeys[] = {kKeyL, kKeyW, kKeyK, kKeyS};
    for (int frame = 0; frame < frames; ++frame) {
        if (!game.running()) {
            game.reset();
            fillGrid(game);
            game.setRunning(true);
        }
        // The figure pushes and walks where it can; the held key turns now and then.
        if (frame % 7 == 0) {
            for (int key : kKeys)
                game.keyUp(key);
            game.keyDown(kKeys[(frame / 7) % 4]);
        }
        const auto t0 = Clock::now();
        game.frame();
        const auto t1 = Clock::now();
        changes.composeChanges(picture, game.court());
        const auto t2 = Clock::now();
        whole.forget();
        whole.composeChanges(wholePicture, game.court());
        const auto t3 = Clock::now();
        rulesUs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        changesUs.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
        wholeUs.push_back(std::chrono::duration<double, std::micro>(t3 - t2).count());
    }
    std::vector<double> total(rulesUs.size());
    for (std::size_t i = 0; i < total.size(); ++i)
        total[i] = rulesUs[i] + changesUs[i];
    std::printf("One frame at Hard with all 441 cells taken (%d frames):\n", frames);
    printMicroseconds("rules", rulesUs, kColumns);
    printMicroseconds("court picture, changed cells", changesUs, kColumns);
    printMicroseconds("rules + picture", total, kColumns);
    printMicroseconds("(whole court redrawn, for scale)", wholeUs, kColumns);
}

void benchWindow(double seconds)
{
    // A tireless player: the figure is under every square before it reaches the
    // ground, so the game never ends and every square is caught.
    int frameTimeMs = 0;
    int score = 0;
    const GameWindowRun run = playAtHard<frmTumbla>(
        2, seconds,
        [](frmTumbla& window) {
            TumblaBoard& board = window.game().editBoard();
            if (board.falling.row >= kLastCell - 1)
                board.figure = {board.falling.column, kLastCell};
        },
        [&](frmTumbla& window) {
            frameTimeMs = window.game().frameTimeMs();
            score = window.game().score();
        },
        "Tumbla");
    std::printf("The window playing at Hard for %.1f s (%zu frames of %d ms, %d squares caught), on the %s platform:\n",
                run.wallSeconds, run.frameStarts.size(), frameTimeMs, score,
                qPrintable(QGuiApplication::platformName()));
    pacing::printWindowFigures(pacing::measure(run.frameStarts, frameTimeMs, run.cpuSeconds, run.wallSeconds), 34);
}

} // namespace

int main(int argc, char** argv) { return runGameBench(argc, argv, {benchFrame}, benchWindow); }
