// What it costs to show a game: the pack's paced, changed-parts-only
// presentation next to the way it was first done (the whole box repainted
// after every step). One case per run; bench/presentation_bench.sh runs every
// case on Xvfb screens of several sizes and prints the table.
//
//   presentation_bench <zumpel|sprites> <paced|every> <windowed|fullscreen> <seconds> [display server pid]
//
// zumpel:  the real Zumpel window at Hard, the figure walking a loop so the
//          foods run from it.
// sprites: the worst case, 72 sprites on the 480 x 480 field all moving every
//          sub-step (Zumpel's Hard timing: 16 sub-steps of 8 ms).
#include "AppGlobals.h"
#include "BundledFonts.h"
#include "CpuTime.h"
#include "FrameLoop.h"
#include "GameWindow.h"
#include "LauncherSettings.h"
#include "PictureBox.h"
#include "ScreenFigures.h"
#include "SpriteStrip.h"
#include "Stage.h"
#include "ctrl_SkinableButton.h"
#include "frmVandrel.h"
#include "frmZumpel.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

using namespace vandrel;
using Clock = std::chrono::steady_clock;

namespace {

// Every sprite of the field moving one pixel every sub-step, bouncing off the edges.
class SpriteField : public GameWindow {
public:
    SpriteField() : GameWindow(0, QSize(640, 480), QColor(0, 192, 192))
    {
        box_ = new PictureBox(stage());
        box_->setObjectName(QStringLiteral("picDisplay"));
        box_->yieldTo(&loop_); // as every game's box does
        stage()->place(box_, QRect(0, 0, 480, 480));
    }
    PictureBox* box() const { return box_; }
    FrameLoop& frameLoop() { return loop_; }
    void run() { loop_.start(8, zumpel::kSubSteps, [this](int) { step(); }); }

protected:
    void onLoad() override
    {
        field_ = QImage(480, 480, QImage::Format_RGB32);
        field_.fill(QColor(192, 255, 255));
        box_->setImage(field_);
        for (int i = 0; i < 72; ++i)
            sprites_.push_back({3 + i % 15, (i * 37) % 464, (i * 91) % 464, i % 2 ? 1 : -1, i % 3 ? 1 : -1});
    }
    void onClosing() override { loop_.stop(); }

private:
    struct Sprite {
        int frame, x, y, dx, dy;
    };
    void step()
    {
        std::vector<QRect> changed;
        changed.reserve(sprites_.size() * 2);
        for (Sprite& s : sprites_) {
            changed.emplace_back(s.x, s.y, 16, 16);
            if (s.x + s.dx < 0 || s.x + s.dx > 464)
                s.dx = -s.dx;
            if (s.y + s.dy < 0 || s.y + s.dy > 464)
                s.dy = -s.dy;
            s.x += s.dx;
            s.y += s.dy;
            changed.emplace_back(s.x, s.y, 16, 16);
        }
        QPainter painter(&box_->picture());
        for (const QRect& rect : changed) {
            painter.setClipRect(rect);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(rect.topLeft(), field_, rect);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            for (const Sprite& s : sprites_)
                if (rect.intersects(QRect(s.x, s.y, 16, 16)))
                    DrawSprite(painter, s.frame, s.x, s.y);
        }
        painter.end();
        box_->markChanged(changed);
    }

    PictureBox* box_;
    FrameLoop loop_;
    QImage field_;
    std::vector<Sprite> sprites_;
};

void sendKey(QWidget* window, QEvent::Type type, int key)
{
    QKeyEvent event(type, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    registerBundledFonts();
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s zumpel|sprites paced|every windowed|fullscreen seconds [server pid]\n", argv[0]);
        return 2;
    }
    const bool zumpelScene = std::strcmp(argv[1], "zumpel") == 0;
    const bool paced = std::strcmp(argv[2], "paced") == 0;
    const bool fullScreen = std::strcmp(argv[3], "fullscreen") == 0;
    const double seconds = std::atof(argv[4]);
    const long serverPid = argc > 5 ? std::atol(argv[5]) : 0;
    PictureBox::setPresentation(paced ? PictureBox::Presentation::Paced : PictureBox::Presentation::EveryChange);

    QTemporaryDir settingsDir;
    frmVandrel launcher(std::make_unique<LauncherSettings>(settingsDir.filePath(QStringLiteral("bench.conf"))));
    launcher.chooseSkill(2);
    if (launcher.fullScreenChecked() != fullScreen)
        launcher.toggleFullScreen();
    RunningGame = 0;

    QPointer<GameWindow> window;
    FrameLoop* loop = nullptr;
    std::function<void()> start;
    if (zumpelScene) {
        auto* zumpel = new zumpel::frmZumpel;
        window = zumpel;
        loop = &zumpel->frameLoop();
        start = [zumpel] { zumpel->findChild<ctrl_SkinableButton*>(QStringLiteral("cmdNewg"))->click(); };
    } else {
        auto* field = new SpriteField;
        window = field;
        loop = &field->frameLoop();
        start = [field] { field->run(); };
    }
    window->load();
    window->show();
    auto* box = window->findChild<PictureBox*>(QStringLiteral("picDisplay"));

    std::vector<Clock::time_point> starts;
    std::vector<double> paintMs;
    bool measuring = false;
    QObject::connect(loop, &FrameLoop::frameStarted, [&] {
        if (measuring)
            starts.push_back(Clock::now());
    });
    QObject::connect(box, &PictureBox::painted, [&](double ms) {
        if (measuring)
            paintMs.push_back(ms);
    });

    // The figure walks a loop around the middle: right, down, left, up.
    QTimer walker;
    const int walkKeys[] = {Qt::Key_L, Qt::Key_S, Qt::Key_K, Qt::Key_W};
    int walkStep = 0;
    auto walk = [&] {
        sendKey(window, QEvent::KeyRelease, walkKeys[(walkStep + 3) % 4]);
        sendKey(window, QEvent::KeyPress, walkKeys[walkStep % 4]);
        ++walkStep;
    };
    QObject::connect(&walker, &QTimer::timeout, walk);

    double cpu0 = 0, server0 = 0;
    Clock::time_point wall0;
    QTimer::singleShot(500, [&] {
        start();
        if (zumpelScene) {
            walker.start(900);
            walk();
        }
        // Let the first frames settle before measuring.
        QTimer::singleShot(500, [&] {
            measuring = true;
            cpu0 = cpuSeconds();
            server0 = processCpuSeconds(serverPid);
            wall0 = Clock::now();
        });
    });
    double wall = 0, cpu = 0, server = 0, period = 0, refreshRate = 0;
    QSize screen, shown;
    QTimer::singleShot(1000 + int(seconds * 1000), [&] {
        measuring = false;
        wall = std::chrono::duration<double>(Clock::now() - wall0).count();
        cpu = cpuSeconds() - cpu0;
        server = processCpuSeconds(serverPid) - server0;
        period = double(FrameLoop::stepOffsetMs(loop->stepTime(), zumpel::kSubSteps));
        if (const QScreen* s = window->screen()) {
            screen = s->size();
            refreshRate = s->refreshRate();
        }
        shown = box->size() * box->devicePixelRatioF();
        // Quitting closes the window, which deletes itself.
        QApplication::quit();
    });
    QApplication::exec();

    std::vector<double> errors;
    for (std::size_t i = 1; i < starts.size(); ++i)
        errors.push_back(std::abs(std::chrono::duration<double, std::milli>(starts[i] - starts[i - 1]).count() - period));
    // One row: case, shown size, CPU %, server CPU %, paints/s, paint p50, p99, frame error p50, p99, frames.
    std::printf("%-7s %-6s %-10s %4dx%-4d %4dx%-4d %6.1f %6.1f %7.1f %7.3f %7.3f %7.3f %7.3f %5zu %5.0f\n", argv[1],
                paced ? "paced" : "every", fullScreen ? "full" : "window", screen.width(), screen.height(),
                shown.width(), shown.height(), 100.0 * cpu / wall, serverPid > 0 ? 100.0 * server / wall : -1.0,
                double(paintMs.size()) / wall, percentile(paintMs, 0.5), percentile(paintMs, 0.99),
                percentile(errors, 0.5), percentile(errors, 0.99), starts.size(), refreshRate);
    std::fflush(stdout);
    return 0;
}
