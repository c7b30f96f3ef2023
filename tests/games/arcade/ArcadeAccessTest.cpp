// What the five arcade windows share for players without a mouse or without
// sight: the skinned buttons by keyboard (the start button has the focus as a
// window opens, Tab runs through the buttons, Return and Space press them, the
// game keys pass a focused button), and every figure that changes during play
// read by assistive tools as it is shown.

#include "AppGlobals.h"
#include "GameSpeed.h"
#include "GameWindow.h"
#include "KeyRecorder.h"
#include "LauncherSettings.h"
#include "ctrl_SkinableButton.h"
#include "frmBounzo.h"
#include "frmDriving.h"
#include "frmGlyfo.h"
#include "frmTumbla.h"
#include "frmZumpel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace vandrel;

namespace {

// One entry per arcade game; index is the value RunningGame takes while that game's window is
// open.
struct ArcadeGame {
    const char* name;
    short index;
    // Receives the settings file path; only Driving uses it.
    std::function<GameWindow*(const QString& settingsFile)> open;
    // Reads the running flag of the game model behind the window.
    std::function<bool(GameWindow*)> running;
    const char* startButton;
    // The Tab stops from the start button on, back round to it.
    QStringList tabOrder;
    // Labels whose text changes during play.
    QStringList changingLabels;
};

// The static_cast holds only because each entry pairs runningOf with the window type its own open
// creates.
template <typename Window>
bool runningOf(GameWindow* window)
{
    return static_cast<Window*>(window)->game().running();
}

const std::vector<ArcadeGame>& arcadeGames()
{
    // Built once; positions 0 to 4 match each index field, and the fixtures below pick games by
    // these positions.
    static const std::vector<ArcadeGame> games = {
        {"Zumpel", 0, [](const QString&) -> GameWindow* { return new zumpel::frmZumpel; },
         runningOf<zumpel::frmZumpel>, "cmdNewg", {"cmdNewg", "cmdExit", "picDisplay"}, {"lblTime"}},
        {"Glyfo", 1, [](const QString&) -> GameWindow* { return new glyfo::frmGlyfo; }, runningOf<glyfo::frmGlyfo>,
         "cmdNewg", {"cmdNewg", "cmdExit", "picDisplay"}, {"lblSequence", "lblScore"}},
        {"Tumbla", 2, [](const QString&) -> GameWindow* { return new tumbla::frmTumbla; },
         runningOf<tumbla::frmTumbla>, "cmdNewg", {"cmdNewg", "cmdExit", "cmdHelp", "picDisplay"}, {"lblScore"}},
        {"Bounzo", 3, [](const QString&) -> GameWindow* { return new bounzo::frmBounzo; },
         runningOf<bounzo::frmBounzo>, "cmdCont", {"cmdCont", "cmdNewg", "cmdExit", "cmdHelp", "picDisplay"},
         {"lblSquares", "lblScore"}},
        {"Driving", 4,
         [](const QString& settingsFile) -> GameWindow* {
             // Driving reads and writes its settings in the test's temporary directory, never in a
             // real settings file.
             return new driving::frmDriving(std::make_unique<LauncherSettings>(settingsFile));
         },
         runningOf<driving::frmDriving>, "cmdStart", {"cmdStart", "cmdExit", "VScrollbar", "cmdSave", "picDisplay"},
         {"lblStatus", "lblGameSpeed", "lblRoadScore", "lblMoneyCount", "lblMoneyScore", "lblBunnyCount",
          "lblBunnyScore", "lblTotalScore"}},
    };
    return games;
}

class ArcadeWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both globals are reset on setup and teardown so one test leaves nothing behind for the
        // next; RunningGame is set before the window opens.
        ShuttingDown = false;
        RunningGame = game().index;
        window = game().open(dir.filePath(QStringLiteral("VandrelPack.conf")));
        ASSERT_TRUE(window->load());
        window->show();
        window->activateWindow();
        // The window must be active, since typed keys go to the application's focus widget.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // Records the keys that reach the window itself, which is how tests see what the game
        // would get.
        window->installEventFilter(&windowKeys);
    }
    void TearDown() override
    {
        // The QPointer is null if the window has already gone, and deleting null does nothing.
        delete window.data();
        RunningGame = 0;
        ShuttingDown = false;
    }

    virtual const ArcadeGame& game() const = 0;
    template <typename T = QWidget>
    T* child(const QString& name) const
    {
        return window->findChild<T*>(name);
    }
    static QString focusName()
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(none)");
    }
    // A key typed on whatever has the focus, as the window system delivers it.
    static void type(Qt::Key key)
    {
        // The focus widget is looked up again for the release, so if the press moved the focus the
        // release lands on the new widget.
        QTest::keyPress(QApplication::focusWidget(), key);
        QTest::keyRelease(QApplication::focusWidget(), key);
    }
    static QString accessibleName(QWidget* widget)
    {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    }

    QTemporaryDir dir;
    QPointer<GameWindow> window;
    KeyRecorder windowKeys;
};

class ArcadeAccess : public ArcadeWindow, public ::testing::WithParamInterface<std::size_t> {
protected:
    const ArcadeGame& game() const override { return arcadeGames()[GetParam()]; }
};

TEST_P(ArcadeAccess, TheStartButtonHasTheFocusAndTabRunsThroughTheButtons)
{
    EXPECT_EQ(focusName(), QString::fromLatin1(game().startButton));
    QStringList stops;
    // One stop is recorded before each Tab, so the last Tab should bring the focus back to the
    // start button.
    for (int i = 0; i < game().tabOrder.size(); ++i) {
        stops << focusName();
        type(Qt::Key_Tab);
    }
    EXPECT_EQ(stops, game().tabOrder);
    EXPECT_EQ(focusName(), QString::fromLatin1(game().startButton)) << "Tab goes round";
    // Tab is the window system's: it never reaches the game as a key.
    EXPECT_TRUE(windowKeys.pressed.isEmpty());
}

TEST_P(ArcadeAccess, ReturnOrSpaceOnTheStartButtonStartsTheGameAndGivesThePlayAreaTheFocus)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Space");
        if (key == Qt::Key_Space) {
            // Space needs a fresh window that is not running, so the fixture is rebuilt by hand.
            TearDown();
            SetUp();
        }
        ASSERT_FALSE(game().running(window));
        type(key);
        EXPECT_TRUE(game().running(window));
        EXPECT_EQ(focusName(), QStringLiteral("picDisplay"));
    }
}

TEST_P(ArcadeAccess, GameKeysPassAFocusedButtonEscPausesAndResumes)
{
    type(Qt::Key_Return);
    ASSERT_TRUE(game().running(window));
    // Driving hides its menu while driving: its buttons are reached in the pause.
    const bool menuOnlyInPause = game().index == 4;
    if (menuOnlyInPause)
        type(Qt::Key_Escape);
    // From the play area, Tab is expected to land on a skinned button.
    type(Qt::Key_Tab);
    auto* focused = qobject_cast<ctrl_SkinableButton*>(QApplication::focusWidget());
    ASSERT_NE(focused, nullptr) << focusName().toStdString();
    QSignalSpy clicks(focused, &ctrl_SkinableButton::Click);

    // Return, Esc and Tab typed above may have been recorded; clearing leaves only the game keys
    // to compare.
    windowKeys.pressed.clear();
    windowKeys.released.clear();
    const QList<int> moves = {Qt::Key_K, Qt::Key_L, Qt::Key_W, Qt::Key_S};
    for (const int key : moves)
        type(Qt::Key(key));
    EXPECT_EQ(windowKeys.pressed, moves);
    EXPECT_EQ(windowKeys.released, moves);

    type(Qt::Key_Escape);
    // Other games pause on the first Esc and resume on the second; Driving is already paused here,
    // so its first Esc resumes and the second pauses.
    EXPECT_EQ(game().running(window), menuOnlyInPause) << "the first Esc";
    type(Qt::Key_Escape);
    EXPECT_EQ(game().running(window), !menuOnlyInPause) << "the second Esc";
    // Neither Esc may press the focused button.
    EXPECT_EQ(clicks.count(), 0);
    // Driving on hides the menu, and the focus goes on to the road.
    if (menuOnlyInPause)
        EXPECT_EQ(focusName(), QStringLiteral("picDisplay"));
    else
        EXPECT_EQ(QApplication::focusWidget(), focused);
}

TEST_P(ArcadeAccess, EveryChangingLabelReadsItsTextAsShown)
{
    type(Qt::Key_Return);
    ASSERT_TRUE(game().running(window));
    // Runs pending events so the labels show their first in-game text before they are read.
    QTest::qWait(0);
    for (const QString& name : game().changingLabels) {
        auto* label = child<QLabel>(name);
        ASSERT_NE(label, nullptr) << name.toStdString();
        EXPECT_FALSE(label->text().isEmpty()) << name.toStdString();
        EXPECT_EQ(accessibleName(label), label->text()) << name.toStdString();
        // Appending to the text checks that the accessible name follows later changes too, not
        // only the first text.
        label->setText(label->text() + QStringLiteral(" 7"));
        EXPECT_EQ(accessibleName(label), label->text()) << name.toStdString() << " after a change";
    }
}

// The range ends before 5, giving one instance per game, each named after its game.
INSTANTIATE_TEST_SUITE_P(EveryArcadeGame, ArcadeAccess, ::testing::Range<std::size_t>(0, 5),
                         [](const auto& info) { return std::string(arcadeGames()[info.param].name); });

class DrivingAccess : public ArcadeWindow {
protected:
    const ArcadeGame& game() const override { return arcadeGames()[4]; }
    // The cast holds because game() is fixed to the Driving entry.
    driving::DrivingGame& model() const { return static_cast<driving::frmDriving*>(window.data())->game(); }
};

TEST_F(DrivingAccess, TheStatusLineReadsGearAndDamageExactlyAsShown)
{
    type(Qt::Key_Return);
    ASSERT_TRUE(model().running());
    // Damage is written straight into the model so the status line has a known value to show.
    model().editState().Damage = 13;
    // Out of neutral, W goes straight to the skill's lowest gear: 2 at Medium.
    type(Qt::Key_W);
    auto* status = child<QLabel>(QStringLiteral("lblStatus"));
    // Two leading spaces and four between the fields; the accessible name must match them exactly.
    ASSERT_EQ(status->text(), QStringLiteral("  GEAR: 2/4    DAMAGE: 13%"));
    EXPECT_EQ(accessibleName(status), QStringLiteral("  GEAR: 2/4    DAMAGE: 13%"));
}

TEST_F(DrivingAccess, TheSpeedBarGivesAndTakesTheShownSpeed)
{
    auto* bar = child<QScrollBar>(QStringLiteral("VScrollbar"));
    auto* shown = child<QLabel>(QStringLiteral("lblGameSpeed"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bar);
    QAccessibleValueInterface* value = accessible->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Game speed"));
    // The bar runs opposite to the speed: 301 shows 200 and speed 250 puts the bar at 251, and
    // both pairs sum to 501.
    EXPECT_EQ(bar->value(), driving::kDefaultSpeedValue);
    EXPECT_EQ(value->currentValue().toInt(), 100);
    EXPECT_EQ(accessibleName(shown), QStringLiteral("100"));
    EXPECT_EQ(value->minimumValue().toInt(), 1);
    EXPECT_EQ(value->maximumValue().toInt(), 500);

    bar->setValue(301);
    EXPECT_EQ(value->currentValue().toInt(), 200);
    EXPECT_EQ(accessibleName(shown), QStringLiteral("200"));
    value->setCurrentValue(250);
    EXPECT_EQ(bar->value(), 251);
    EXPECT_EQ(shown->text(), QStringLiteral("250"));
    EXPECT_EQ(accessibleName(shown), QStringLiteral("250"));
}

TEST_F(DrivingAccess, HiddenButtonsSayInvisibleAndAPressThroughAccessibilityDoesNothing)
{
    type(Qt::Key_Return);
    ASSERT_TRUE(model().running());
    // While driving, these three buttons are hidden.
    for (const char* name : {"cmdStart", "cmdExit", "cmdOK"}) {
        auto* button = child<ctrl_SkinableButton>(QString::fromLatin1(name));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        EXPECT_TRUE(accessible->state().invisible) << name;
        QSignalSpy pressed(button, &QAbstractButton::clicked);
        QSignalSpy clicks(button, &ctrl_SkinableButton::Click);
        // The accessibility press reaches the button as clicked, yet no Click must follow, and the
        // game and window must be left as they were.
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press reaches the button (at once or after its short animation).
        ASSERT_TRUE(pressed.count() == 1 || pressed.wait(2000)) << name;
        EXPECT_EQ(clicks.count(), 0) << name;
        EXPECT_TRUE(model().running()) << name;
        EXPECT_TRUE(window->isVisible()) << name;
    }
    // Once a game has started, the start button's caption reads New Game.
    EXPECT_EQ(child<ctrl_SkinableButton>(QStringLiteral("cmdStart"))->Caption(), QStringLiteral("New Game"));
    EXPECT_FALSE(child(QStringLiteral("picHelp"))->isVisible());
}

class BounzoAccess : public ArcadeWindow {
protected:
    const ArcadeGame& game() const override { return arcadeGames()[3]; }
};

TEST_F(BounzoAccess, TheHelpReadsWithoutTheJoinersThatKeepItsWordsWhole)
{
    auto* help = child<QLabel>(QStringLiteral("lblHelp"));
    // U+2060 is the word joiner.
    const QChar joiner(0x2060);
    // The joiners around the hyphen keep "W-up" on one line when the help text wraps.
    ASSERT_TRUE(help->text().contains(QStringLiteral("W\u2060-\u2060up"))) << "the wrapping needs the joiners";
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(help);
    const QString name = accessible->text(QAccessible::Name);
    EXPECT_FALSE(name.contains(joiner));
    EXPECT_EQ(name, QString(help->text()).remove(joiner));
    EXPECT_TRUE(name.contains(QStringLiteral("W-up")));
    // Not every accessible has a text interface, so this check runs only when one exists.
    if (QAccessibleTextInterface* text = accessible->textInterface()) {
        EXPECT_FALSE(text->text(0, text->characterCount()).contains(joiner));
    }
}

// The help panel of Tumbla and Bounzo by keyboard: Help hands the focus to
// OK, and OK hands it back.
class HelpByKeyboard : public ArcadeWindow, public ::testing::WithParamInterface<std::size_t> {
protected:
    const ArcadeGame& game() const override { return arcadeGames()[GetParam()]; }
};

TEST_P(HelpByKeyboard, HelpThenOKWithReturn)
{
    auto* help = child<ctrl_SkinableButton>(QStringLiteral("cmdHelp"));
    auto* panel = child(QStringLiteral("picHelp"));
    // The focus is set with the Tab reason, as a keyboard user would reach the button.
    help->setFocus(Qt::TabFocusReason);
    type(Qt::Key_Return);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(focusName(), QStringLiteral("cmdOK"));
    type(Qt::Key_Space);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(focusName(), QStringLiteral("cmdHelp"));
    // Opening and closing the help must not start the game.
    EXPECT_FALSE(game().running(window));
}

// Positions 2 and 3 are Tumbla and Bounzo, the two games with a Help button.
INSTANTIATE_TEST_SUITE_P(TumblaAndBounzo, HelpByKeyboard, ::testing::Values(std::size_t(2), std::size_t(3)),
                         [](const auto& info) { return std::string(arcadeGames()[info.param].name); });

} // namespace
