// Every arcade window alike: a key held while the player leaves the window is
// let go (its release goes to another window), and a game in play pauses as
// Esc pauses it, to be resumed only by Esc.

#include "AppGlobals.h"
#include "FrameLoop.h"
#include "GameWindow.h"
#include "LauncherSettings.h"
#include "ctrl_SkinableButton.h"
#include "frmBounzo.h"
#include "frmDriving.h"
#include "frmGlyfo.h"
#include "frmTumbla.h"
#include "frmZumpel.h"

#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace vandrel;

// Figures' places read as places in failures.
void PrintTo(const QPoint& point, std::ostream* out) { *out << "(" << point.x() << ", " << point.y() << ")"; }

namespace {

template <typename Window>
Window& as(GameWindow* window)
{
    return *static_cast<Window*>(window);
}

// What the test needs to know of one game.
struct Arcade {
    std::string name;
    short gameIndex;
    std::function<GameWindow*(const QString& settingsFile)> make;
    const char* startButton; // starts play from a fresh load, and after a lost ball
    const char* pauseSign;   // shown while paused
    int frameMs;             // at Medium (Driving: in neutral)
    std::vector<Qt::Key> keys;
    std::function<FrameLoop&(GameWindow*)> loop;
    std::function<bool(GameWindow*)> anyKeyHeld; // the model's held keys
    std::function<QPoint(GameWindow*)> figure;   // where the figure, paddle or car stands
    // The figure no longer moves of itself: Driving steers on to the next lane after a release.
    std::function<bool(GameWindow*)> atRest = [](GameWindow*) { return true; };
};

const std::vector<Arcade>& arcades()
{
    static const std::vector<Arcade> table = [] {
        using Zumpel = zumpel::frmZumpel;
        using Glyfo = glyfo::frmGlyfo;
        using Tumbla = tumbla::frmTumbla;
        using Bounzo = bounzo::frmBounzo;
        using Driving = driving::frmDriving;
        const std::vector<Qt::Key> walk = {Qt::Key_K, Qt::Key_L, Qt::Key_W, Qt::Key_S};
        std::vector<Arcade> games;
        games.push_back({"Zumpel", 0, [](const QString&) -> GameWindow* { return new Zumpel; }, "cmdNewg", "lblPaused",
                         144, walk, [](GameWindow* w) -> FrameLoop& { return as<Zumpel>(w).frameLoop(); },
                         [](GameWindow* w) { return as<Zumpel>(w).game().board().keys.any(); },
                         [](GameWindow* w) {
                             const auto at = as<Zumpel>(w).game().figure();
                             return QPoint(at.x, at.y);
                         }});
        games.push_back({"Glyfo", 1, [](const QString&) -> GameWindow* { return new Glyfo; }, "cmdNewg", "lblPaused", 11,
                         {Qt::Key_K, Qt::Key_L},
                         [](GameWindow* w) -> FrameLoop& { return as<Glyfo>(w).frameLoop(); },
                         // A key moves the figure a column per press: nothing is ever held.
                         [](GameWindow*) { return false; },
                         [](GameWindow* w) { return QPoint(as<Glyfo>(w).game().board().figureX, 0); }});
        games.push_back({"Tumbla", 2, [](const QString&) -> GameWindow* { return new Tumbla; }, "cmdNewg", "lblPaused",
                         100, walk, [](GameWindow* w) -> FrameLoop& { return as<Tumbla>(w).frameLoop(); },
                         [](GameWindow* w) { return as<Tumbla>(w).game().board().keys.any(); },
                         [](GameWindow* w) {
                             const auto at = as<Tumbla>(w).game().figure();
                             return QPoint(at.column, at.row);
                         }});
        games.push_back({"Bounzo", 3, [](const QString&) -> GameWindow* { return new Bounzo; }, "cmdCont", "lblPaused",
                         25, walk, [](GameWindow* w) -> FrameLoop& { return as<Bounzo>(w).frameLoop(); },
                         [](GameWindow* w) { return as<Bounzo>(w).game().heldKeys().any(); },
                         [](GameWindow* w) {
                             const auto& paddle = as<Bounzo>(w).game().player();
                             return QPoint(paddle.x, paddle.y);
                         }});
        games.push_back({"Driving", 4,
                         [](const QString& settingsFile) -> GameWindow* {
                             return new Driving(std::make_unique<LauncherSettings>(settingsFile));
                         },
                         // Driving's pause shows its menu.
                         "cmdStart", "picHelp", 45, walk,
                         [](GameWindow* w) -> FrameLoop& { return as<Driving>(w).frameLoop(); },
                         [](GameWindow* w) { return as<Driving>(w).game().state().SteerKeys != 0; },
                         [](GameWindow* w) { return QPoint(as<Driving>(w).game().state().CarX, 0); },
                         [](GameWindow* w) { return as<Driving>(w).game().state().Steer == 0; }});
        return games;
    }();
    return table;
}

// How the player leaves the window.
enum class Leave { ActivateAnother, Minimise, Hide };

std::string leaveName(Leave leave)
{
    switch (leave) {
    case Leave::ActivateAnother: return "AnotherWindowActivated";
    case Leave::Minimise: return "Minimised";
    case Leave::Hide: return "Hidden";
    }
    return {};
}

void PrintTo(Leave leave, std::ostream* out) { *out << leaveName(leave); }

// Lets the loop run until it has begun `frames` more frames, or stopped;
// returns how many began.
int runFrames(FrameLoop& loop, int frames)
{
    int begun = 0;
    const QMetaObject::Connection counting = QObject::connect(&loop, &FrameLoop::frameStarted, [&] { ++begun; });
    // The callers judge by the frames counted, not by whether the wait ran out.
    (void)QTest::qWaitFor([&] { return begun >= frames || !loop.isRunning(); }, 10000);
    QObject::disconnect(counting);
    return begun;
}

// The frames begun while the event loop runs for a while.
int framesBegunWithin(FrameLoop& loop, int ms)
{
    int begun = 0;
    const QMetaObject::Connection counting = QObject::connect(&loop, &FrameLoop::frameStarted, [&] { ++begun; });
    QTest::qWait(ms);
    QObject::disconnect(counting);
    return begun;
}

class ArcadeFocusBase {
protected:
    void open(const Arcade& game)
    {
        arcade = &game;
        RunningGame = game.gameIndex;
        ShuttingDown = false;
        window = game.make(dir.filePath(QStringLiteral("VandrelPack.conf")));
        ASSERT_TRUE(window->load());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        elsewhere = std::make_unique<QWidget>();
        elsewhere->setWindowTitle(QStringLiteral("Elsewhere"));
        elsewhere->resize(200, 100);
        start = window->findChild<ctrl_SkinableButton*>(QString::fromLatin1(game.startButton));
        pauseSign = window->findChild<QWidget*>(QString::fromLatin1(game.pauseSign));
        ASSERT_TRUE(start && pauseSign);
    }
    void close()
    {
        delete window.data();
        elsewhere.reset();
        RunningGame = 0;
        ShuttingDown = false;
    }

    FrameLoop& loop() { return arcade->loop(window); }
    void click(ctrl_SkinableButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 12)); }

    // The window system takes the keyboard away: these are its events.
    void leave(Leave how)
    {
        switch (how) {
        case Leave::ActivateAnother:
            elsewhere->show();
            elsewhere->activateWindow();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isActiveWindow(); }, 5000));
            break;
        case Leave::Minimise:
            window->showMinimized();
            ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMinimized(); }, 5000));
            break;
        case Leave::Hide:
            window->hide();
            break;
        }
    }
    void comeBack(Leave how)
    {
        if (how == Leave::Minimise)
            window->showNormal();
        else if (how == Leave::Hide)
            window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    QTemporaryDir dir;
    const Arcade* arcade = nullptr;
    QPointer<GameWindow> window;
    std::unique_ptr<QWidget> elsewhere;
    ctrl_SkinableButton* start = nullptr;
    QWidget* pauseSign = nullptr;
};

class ArcadeFocus : public ArcadeFocusBase, public ::testing::TestWithParam<std::tuple<std::size_t, Leave>> {
protected:
    void SetUp() override { open(arcades()[std::get<0>(GetParam())]); }
    void TearDown() override { close(); }
};

TEST_P(ArcadeFocus, AKeyReleasedElsewhereIsNotHeldAndTheGamePausesUntilEsc)
{
    const Leave how = std::get<1>(GetParam());
    for (const Qt::Key key : arcade->keys) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        // Play again where the last run ended (Bounzo's ball may have been lost).
        if (!loop().isRunning())
            click(start);
        ASSERT_TRUE(loop().isRunning());
        QTest::keyPress(window, key);
        runFrames(loop(), 1);

        leave(how);
        QTest::keyRelease(elsewhere.get(), key);
        comeBack(how);

        EXPECT_FALSE(arcade->anyKeyHeld(window));
        EXPECT_TRUE(pauseSign->isVisible());
        EXPECT_FALSE(loop().isRunning());
        const QPoint paused = arcade->figure(window);
        EXPECT_EQ(framesBegunWithin(loop(), 2 * arcade->frameMs + 20), 0) << "the game went on while paused";
        EXPECT_EQ(arcade->figure(window), paused);

        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_FALSE(pauseSign->isVisible());
        ASSERT_TRUE(loop().isRunning());
        // Nothing held: once at rest the figure stays where it is.
        EXPECT_TRUE(QTest::qWaitFor([&] { return arcade->atRest(window) || !loop().isRunning(); }, 5000))
            << "still steering";
        const QPoint rest = arcade->figure(window);
        runFrames(loop(), 3);
        EXPECT_EQ(arcade->figure(window), rest) << "the figure moved by itself";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, ArcadeFocus,
                         ::testing::Combine(::testing::Range<std::size_t>(0, 5),
                                            ::testing::Values(Leave::ActivateAnother, Leave::Minimise, Leave::Hide)),
                         [](const ::testing::TestParamInfo<ArcadeFocus::ParamType>& info) {
                             return arcades()[std::get<0>(info.param)].name + "_" + leaveName(std::get<1>(info.param));
                         });

class ArcadeFocusNotStarted : public ArcadeFocusBase, public ::testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override { open(arcades()[GetParam()]); }
    void TearDown() override { close(); }
};

TEST_P(ArcadeFocusNotStarted, AGameNotStartedIsLeftAsItIs)
{
    const QString caption = start->Caption();
    const bool signShown = pauseSign->isVisible();
    QTest::keyPress(window, arcade->keys.front());

    leave(Leave::ActivateAnother);
    comeBack(Leave::ActivateAnother);

    EXPECT_FALSE(arcade->anyKeyHeld(window));
    EXPECT_EQ(pauseSign->isVisible(), signShown);
    EXPECT_EQ(start->Caption(), caption);
    EXPECT_FALSE(loop().isRunning());
    // It starts as usual, not paused.
    click(start);
    EXPECT_TRUE(loop().isRunning());
    EXPECT_FALSE(pauseSign->isVisible());
    EXPECT_GE(runFrames(loop(), 2), 2);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, ArcadeFocusNotStarted, ::testing::Range<std::size_t>(0, 5),
                         [](const ::testing::TestParamInfo<std::size_t>& info) { return arcades()[info.param].name; });

// Leaving completes Zumpel's frame in progress as Esc does; when that frame
// catches the last food the game is over, not paused, and Esc cannot start it again.
class ZumpelFocus : public ArcadeFocusBase, public ::testing::Test {
protected:
    void SetUp() override { open(arcades()[0]); }
    void TearDown() override { close(); }
};

TEST_F(ZumpelFocus, LeavingInTheWinningFrameEndsTheGameInsteadOfPausing)
{
    using namespace vandrel::zumpel;
    auto& zumpel = as<frmZumpel>(window);
    click(start);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loop().nextStep() > 0; }, 15000));
    // Mid-frame: the last food left stands still on the figure's cell.
    ZumpelBoard& board = zumpel.game().editBoard();
    for (int i = 1; i < board.foodCount; ++i)
        board.foods[std::size_t(i)].caught = true;
    board.caughtCount = board.foodCount - 1;
    board.foods[0].position = board.figure;
    board.foods[0].direction = Direction::Held;

    leave(Leave::ActivateAnother);
    EXPECT_TRUE(zumpel.game().won());
    EXPECT_FALSE(loop().isRunning());
    comeBack(Leave::ActivateAnother);
    EXPECT_FALSE(pauseSign->isVisible());
    const QString finalTime = window->findChild<QLabel*>(QStringLiteral("lblTime"))->text();

    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(loop().isRunning());
    EXPECT_FALSE(zumpel.game().running());
    EXPECT_FALSE(pauseSign->isVisible());
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblTime"))->text(), finalTime);
}

} // namespace
