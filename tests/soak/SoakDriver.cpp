#include "SoakDriver.h"

#include "FrameLoop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <set>
#include <sstream>

namespace vandrel::soak {

namespace {

// Keys any window may meet besides its own: the ones players reach for.
const std::vector<int> kCommonKeys = {
    Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Backtab,
    Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down,  Qt::Key_A,   Qt::Key_E,
    Qt::Key_K,      Qt::Key_L,      Qt::Key_S,     Qt::Key_W,     Qt::Key_P,   Qt::Key_O,
    Qt::Key_Z,      Qt::Key_1,      Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_F1, Qt::Key_Alt,
};

enum class Kind {
    KeyPress, KeyRelease, UnpairedRelease, AutoRepeat, MousePress, MouseRelease, MouseMove, Click, FavouredPress,
    Resize, HideShow, FullScreen, GameTime,
};

struct Weighted {
    Kind kind;
    const char* name;
    int weight;
};

const char* const kFavouredPressName = "press of a control that moves the game on";
const Weighted kFavouredPress = {Kind::FavouredPress, kFavouredPressName, 0};

// Keys and mouse dominate; window changes are rarer, as with a person at the desk.
const Weighted kKinds[] = {
    {Kind::KeyPress, "key press", 22},
    {Kind::KeyRelease, "key release", 16},
    {Kind::UnpairedRelease, "unpaired key release", 4},
    {Kind::AutoRepeat, "auto-repeat", 10},
    {Kind::MousePress, "mouse press", 9},
    {Kind::MouseRelease, "mouse release", 7},
    {Kind::MouseMove, "mouse move or drag", 12},
    {Kind::Click, "click", 10},
    {Kind::FavouredPress, kFavouredPressName, 10},
    {Kind::Resize, "resize", 2},
    {Kind::HideShow, "hide or show", 1},
    {Kind::FullScreen, "full screen on or off", 1},
    {Kind::GameTime, "game time", 6},
};

// Game time in ms: the longest that passes after any event (a person's keys
// come that far apart, so a game meets input all through its frames), in a
// "game time" event (a pause of the hands), and after each batch.
constexpr int kLongestSlice = 16;
constexpr int kLongestPause = 250;
constexpr int kLongestBatchGap = 1000;
// Of the inputs that would end the window (its Exit, its close button), this
// share goes through; the rest go elsewhere.
constexpr int kEndingPercent = 3;

// FNV-1a, so a trace is the same number on every run and machine.
std::uint64_t folded(std::uint64_t hash, const std::string& text)
{
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

class Driver {
public:
    Driver(SoakAdapter& adapter, const SoakOptions& options) : adapter_(adapter), options_(options), engine_(options.seed)
    {
        for (const Weighted& k : kKinds)
            totalWeight_ += k.weight;
    }

    SoakReport run()
    {
        QElapsedTimer clock;
        clock.start();
        const auto gameStart = gameClock_.now();
        report_.trace = 0xcbf29ce484222325ULL;
        showAndFocus(adapter_.window());
        long event = 0;
        while (event < options_.events && report_.failure.empty()) {
            const long batchEnd = std::min(options_.events, event + options_.batchSize);
            for (; event < batchEnd && report_.failure.empty(); ++event) {
                if (adapter_.ended())
                    reopen();
                sendOne();
                gameClock_.advance(std::chrono::milliseconds(uniform(0, kLongestSlice) * adapter_.gameTimeScale()));
                afterEvent(event + 1, true);
            }
            if (report_.failure.empty() && !adapter_.ended()) {
                letGameTimePass(uniform(0, kLongestBatchGap) * adapter_.gameTimeScale());
                afterEvent(event, true);
            }
            if (report_.failure.empty())
                checkBatch(event);
            traceBatch();
        }
        // Taken before the close, which may take the window and what it counted with it.
        report_.reach = adapter_.reach();
        if (report_.failure.empty())
            closeAtEnd(event);
        report_.events = event;
        report_.seconds = clock.nsecsElapsed() / 1e9;
        report_.gameSeconds = std::chrono::duration<double>(gameClock_.now() - gameStart).count();
        return report_;
    }

private:
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    bool chance(int percent) { return uniform(1, 100) <= percent; }
    template <typename T>
    const T& pick(const std::vector<T>& from) { return from[std::size_t(uniform(0, int(from.size()) - 1))]; }

    void letGameTimePass(int ms)
    {
        gameClock_.advance(std::chrono::milliseconds(ms));
        QCoreApplication::processEvents();
    }

    void afterEvent(long event, bool timePassed)
    {
        if (adapter_.ended())
            return;
        if (const std::string broken = adapter_.afterEvent(timePassed); !broken.empty())
            fail(event, "invariant broken: " + broken);
    }

    void traceBatch()
    {
        std::ostringstream line;
        for (const auto& [kind, count] : report_.eventsByKind)
            line << kind << '=' << count << ';';
        for (const auto& [what, count] : adapter_.reach())
            line << what << '=' << count << ';';
        line << report_.reopenings << '\n';
        report_.trace = folded(report_.trace, line.str());
    }

    // Where input goes now: an open popup menu or a modal dialog takes it, as it would from a person.
    QWidget* target()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget* modal = QApplication::activeModalWidget())
            return modal;
        return adapter_.window();
    }

    QWidget* targetWindow()
    {
        QWidget* to = target();
        return to ? to->window() : nullptr;
    }

    static void showAndFocus(QWidget* window)
    {
        window->show();
        window->activateWindow();
    }

    void reopen()
    {
        // Keys held on the old window are gone with it; a button still down
        // is let go over the new one, as a hand would.
        heldKeys_.clear();
        adapter_.reopen();
        ++report_.reopenings;
        showAndFocus(adapter_.window());
        releaseEverything();
    }

    int randomKey()
    {
        const std::vector<int> favoured = adapter_.favouredKeys();
        const int key = !favoured.empty() && chance(60) ? pick(favoured) : pick(kCommonKeys);
        // A key that would press a focused Exit mostly does not come.
        const bool presses = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
        if (presses && endsTheWindow(QApplication::focusWidget()) && !chance(kEndingPercent))
            return favoured.empty() ? Qt::Key_Left : favoured.front();
        return key;
    }

    bool endsTheWindow(const QWidget* control)
    {
        if (!control)
            return false;
        const QList<QWidget*> ending = adapter_.endingTargets();
        return std::any_of(ending.begin(), ending.end(), [control](const QWidget* end) {
            return end == control || end->isAncestorOf(control);
        });
    }

    // Whether a press at this point of the window would land on an ending control.
    bool endsTheWindowAt(QWidget* window, QPoint at)
    {
        const QList<QWidget*> ending = adapter_.endingTargets();
        return std::any_of(ending.begin(), ending.end(), [window, at](QWidget* end) {
            return end->isVisible() && end->window() == window
                   && QRect(end->mapTo(window, QPoint(0, 0)), end->size()).contains(at);
        });
    }

    static QString textOf(int key)
    {
        if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
            return QString(QChar(key)).toLower();
        if (key == Qt::Key_Space)
            return QStringLiteral(" ");
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return QStringLiteral("\r");
        if (key == Qt::Key_Escape)
            return QString(QChar(27));
        return {};
    }

    void sendKey(QEvent::Type type, int key, bool autoRepeat)
    {
        QWidget* to = target();
        QWindow* window = to ? to->window()->windowHandle() : nullptr;
        if (!window)
            return;
        qt_handleKeyEvent(window, type, key, Qt::NoModifier, textOf(key), autoRepeat);
    }

    // A point of the target window (mostly not on a control that ends it).
    QPoint randomPoint(QWidget* window)
    {
        QPoint at = anyPoint(window);
        for (int tries = 0; tries < 8 && endsTheWindowAt(window, at) && !chance(kEndingPercent); ++tries)
            at = anyPoint(window);
        return at;
    }

    // Inside one of its visible controls half of the time (favoured controls
    // first), anywhere in the window otherwise.
    QPoint anyPoint(QWidget* window)
    {
        if (chance(50)) {
            QList<QWidget*> candidates;
            if (window == adapter_.window() && chance(50))
                candidates = adapter_.favouredTargets();
            if (candidates.isEmpty())
                candidates = window->findChildren<QWidget*>();
            candidates.removeIf([](QWidget* w) { return !w->isVisible() || w->width() < 1 || w->height() < 1; });
            if (!candidates.isEmpty()) {
                QWidget* control = candidates[uniform(0, int(candidates.size()) - 1)];
                const QPoint inside(uniform(0, control->width() - 1), uniform(0, control->height() - 1));
                return control->mapTo(window, inside);
            }
        }
        return {uniform(0, std::max(0, window->width() - 1)), uniform(0, std::max(0, window->height() - 1))};
    }

    Qt::MouseButton randomButton()
    {
        const int roll = uniform(1, 10);
        return roll <= 7 ? Qt::LeftButton : roll <= 9 ? Qt::RightButton : Qt::MiddleButton;
    }

    // Straight into the window system's queue, delivered at once, as QTest does
    // but without its event loop turn after each: the driver decides those.
    void mouse(QEvent::Type type, Qt::MouseButton button, QWidget* window, QPoint at)
    {
        QWindow* handle = window ? window->windowHandle() : nullptr;
        if (!handle)
            return;
        if (type == QEvent::MouseButtonPress)
            heldButtons_ |= button;
        else if (type == QEvent::MouseButtonRelease)
            heldButtons_ &= ~Qt::MouseButtons(button);
        // Some presses follow fast enough to count as double clicks.
        mouseTime_ += uniform(1, 700);
        qt_handleMouseEvent(handle, at, handle->mapToGlobal(at), heldButtons_,
                            type == QEvent::MouseMove ? Qt::NoButton : button, type, Qt::NoModifier, mouseTime_);
    }

    void sendOne()
    {
        int roll = uniform(1, totalWeight_);
        const Weighted* chosen = &kKinds[0];
        for (const Weighted& k : kKinds) {
            if (roll <= k.weight) {
                chosen = &k;
                break;
            }
            roll -= k.weight;
        }
        if (chance(adapter_.favouredPressPercent()))
            chosen = &kFavouredPress;
        ++report_.eventsByKind[chosen->name];
        QWidget* window = targetWindow();
        if (!window)
            return;
        switch (chosen->kind) {
        case Kind::KeyPress: {
            const int key = randomKey();
            sendKey(QEvent::KeyPress, key, false);
            heldKeys_.insert(key);
            break;
        }
        case Kind::KeyRelease:
            if (!heldKeys_.empty()) {
                const int key = pick(std::vector<int>(heldKeys_.begin(), heldKeys_.end()));
                heldKeys_.erase(key);
                sendKey(QEvent::KeyRelease, key, false);
            }
            break;
        case Kind::UnpairedRelease: {
            const int key = randomKey();
            if (!heldKeys_.count(key))
                sendKey(QEvent::KeyRelease, key, false);
            break;
        }
        case Kind::AutoRepeat: {
            // A held key repeats as release and press pairs, both marked as repeats.
            const int key = heldKeys_.empty() ? randomKey() : pick(std::vector<int>(heldKeys_.begin(), heldKeys_.end()));
            const int repeats = uniform(1, 4);
            for (int i = 0; i < repeats; ++i) {
                sendKey(QEvent::KeyRelease, key, true);
                sendKey(QEvent::KeyPress, key, true);
            }
            break;
        }
        case Kind::MousePress:
            mouse(QEvent::MouseButtonPress, randomButton(), window, randomPoint(window));
            break;
        case Kind::MouseRelease:
            for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
                if (heldButtons_ & button) {
                    mouse(QEvent::MouseButtonRelease, button, window, randomPoint(window));
                    break;
                }
            }
            break;
        case Kind::MouseMove:
            // With a button held this is a drag.
            mouse(QEvent::MouseMove, Qt::NoButton, window, randomPoint(window));
            break;
        case Kind::Click: {
            const QPoint at = randomPoint(window);
            const Qt::MouseButton button = chance(85) ? Qt::LeftButton : Qt::RightButton;
            mouse(QEvent::MouseButtonPress, button, window, at);
            // The press may have closed or replaced the window; the release goes where the pointer is now.
            if (QWidget* now = targetWindow(); now && now->isVisible())
                mouse(QEvent::MouseButtonRelease, button, now, now == window ? at : randomPoint(now));
            break;
        }
        case Kind::FavouredPress: {
            // A left click inside a control that moves the game on, now pressable.
            QList<QWidget*> controls = window == adapter_.window() ? adapter_.favouredTargets() : QList<QWidget*>{};
            controls.removeIf([window](QWidget* w) {
                return !w->isVisible() || !w->isEnabled() || w->window() != window || w->width() < 1 || w->height() < 1;
            });
            if (controls.isEmpty())
                break;
            QWidget* control = controls[uniform(0, int(controls.size()) - 1)];
            const QPoint at = control->mapTo(window, QPoint(uniform(control->width() / 4, control->width() * 3 / 4),
                                                             uniform(control->height() / 4, control->height() * 3 / 4)));
            mouse(QEvent::MouseButtonPress, Qt::LeftButton, window, at);
            if (QWidget* now = targetWindow(); now && now->isVisible())
                mouse(QEvent::MouseButtonRelease, Qt::LeftButton, now, now == window ? at : randomPoint(now));
            break;
        }
        case Kind::Resize:
            adapter_.window()->resize(uniform(1, 1600), uniform(1, 1200));
            break;
        case Kind::HideShow:
            if (adapter_.window()->isVisible())
                adapter_.window()->hide();
            else
                showAndFocus(adapter_.window());
            break;
        case Kind::FullScreen:
            if (adapter_.window()->isFullScreen())
                adapter_.window()->showNormal();
            else
                adapter_.window()->showFullScreen();
            adapter_.window()->activateWindow();
            break;
        case Kind::GameTime:
            letGameTimePass(uniform(1, kLongestPause) * adapter_.gameTimeScale());
            break;
        }
        // The event loop turns now and then between inputs, as it does between a person's keystrokes.
        if (chance(25))
            QCoreApplication::processEvents();
        // A hidden or minimised window stays so only briefly: a person brings it back.
        if (!adapter_.ended() && chance(30)) {
            if (adapter_.window()->isMinimized())
                adapter_.window()->showNormal();
            if (!adapter_.window()->isVisible())
                showAndFocus(adapter_.window());
        }
    }

    void releaseEverything()
    {
        for (int key : heldKeys_)
            sendKey(QEvent::KeyRelease, key, false);
        heldKeys_.clear();
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if (heldButtons_ & button)
                mouse(QEvent::MouseButtonRelease, button, targetWindow(), QPoint(0, 0));
        }
        heldButtons_ = {};
    }

    void fail(long event, const std::string& what)
    {
        if (!report_.failure.empty())
            return;
        std::ostringstream text;
        text << what << "\n  after event " << event << " of " << options_.events
             << "; replay with VANDREL_SOAK_SEED=" << options_.seed << " VANDREL_SOAK_EVENTS=" << options_.events;
        report_.failure = text.str();
    }

    void checkBatch(long event)
    {
        if (adapter_.ended())
            return; // the fresh window is checked after its first batch
        if (const std::string broken = adapter_.brokenInvariant(); !broken.empty()) {
            fail(event, "invariant broken: " + broken);
            return;
        }
        // The window answers: a queued call runs and the window paints.
        bool answered = false;
        QTimer::singleShot(0, adapter_.window(), [&answered] { answered = true; });
        if (!QTest::qWaitFor([&answered] { return answered; }, 10000)) {
            fail(event, "the window stopped answering: a queued call did not run within 10 s");
            return;
        }
        if (adapter_.window()->isVisible() && adapter_.window()->grab().isNull())
            fail(event, "the window could not be painted");
    }

    void closeAtEnd(long event)
    {
        if (adapter_.ended())
            reopen();
        QPointer<QWidget> window = adapter_.window();
        window->close();
        QTest::qWait(20);
        if (window && window->isVisible()) {
            fail(event, "the window is still shown after its close");
            return;
        }
        if (const std::string broken = adapter_.brokenAfterClose(); !broken.empty())
            fail(event, "after the close: " + broken);
    }

    SoakAdapter& adapter_;
    SoakOptions options_;
    SteppedClock gameClock_;
    std::mt19937_64 engine_;
    int totalWeight_ = 0;
    std::set<int> heldKeys_;
    Qt::MouseButtons heldButtons_;
    ulong mouseTime_ = 0;
    SoakReport report_;
};

} // namespace

void StepTally::watch(const FrameLoop& loop)
{
    // Every step ends in stepsDone(), the last one before the loop is gone too.
    QObject::connect(&loop, &FrameLoop::stepsDone, &loop,
                     [total = total_, loop = &loop, seen = loop.stepsRun()]() mutable {
                         *total += long(loop->stepsRun() - seen);
                         seen = loop->stepsRun();
                     });
}

SoakOptions soakOptionsFromEnvironment(std::uint64_t defaultSeed, long defaultEvents)
{
    SoakOptions options;
    options.seed = defaultSeed;
    options.events = defaultEvents;
    const QByteArray seed = qgetenv("VANDREL_SOAK_SEED");
    if (seed == "random")
        options.seed = std::random_device{}() ^ (std::uint64_t(std::random_device{}()) << 32);
    else if (!seed.isEmpty())
        options.seed = seed.toULongLong();
    bool ok = false;
    const long events = qEnvironmentVariable("VANDREL_SOAK_EVENTS").toLong(&ok);
    if (ok && events > 0)
        options.events = events;
    return options;
}

std::string SoakReport::summary() const
{
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(1);
    text << events << " events in " << seconds << " s (" << eventsPerSecond() << " events/s), " << gameSeconds
         << " s of game time, " << reopenings << " windows reopened after ending themselves;";
    for (const auto& [kind, count] : eventsByKind)
        text << " " << kind << " " << count << ";";
    text << " reached:";
    for (const auto& [what, count] : reach)
        text << " " << what << " " << count << ";";
    text << " trace " << std::hex << trace;
    return text.str();
}

SoakReport runSoak(SoakAdapter& adapter, const SoakOptions& options)
{
    // Said first, so that a run the sanitizers stop can be replayed too.
    std::fprintf(stderr, "soak: %ld events, replay with VANDREL_SOAK_SEED=%llu VANDREL_SOAK_EVENTS=%ld\n",
                 options.events, static_cast<unsigned long long>(options.seed), options.events);
    return Driver(adapter, options).run();
}

} // namespace vandrel::soak
