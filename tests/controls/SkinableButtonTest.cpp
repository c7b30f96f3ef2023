/*
 * Google Test cases for ctrl_SkinableButton in a live Qt widget tree: how its face is built from a
 * 144×24 skin, which pixels the mouse mask lets through, the press, release and click rules for
 * mouse, keys and accessibility, the stored property defaults, and the dotted focus ring drawn
 * through a Stage at scale 1 and 2. The SkinableButton fixture gives each test a shown 300×100
 * host holding a 145×24 button, with RunningGame set to 0. FocusedSkinableButton builds on it: it
 * makes the window active, gives the button Tab focus and uses a KeyRecorder on the host to record
 * the key events that reach the host.
 */
#include "AppGlobals.h"
#include "KeyRecorder.h"
#include "OnScreen.h"
#include "Stage.h"
#include "ctrl_SkinableButton.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using vandrel::ctrl_SkinableButton;
using vandrel::PropertyBag;

namespace {

class SkinableButton : public ::testing::Test {
protected:
    // RunningGame is a global that changes how a click is handled, so each test starts from 0
    // rather than from whatever the previous test left.
    void SetUp() override
    {
        vandrel::RunningGame = 0;
        host.resize(300, 100);
        button = new ctrl_SkinableButton(&host);
        button->setGeometry(10, 10, 145, 24);
        button->setCaption(QStringLiteral("Start the Game"));
        host.show();
    }
    // Reset again so a test that sets RunningGame does not leak into the next test.
    void TearDown() override { vandrel::RunningGame = 0; }

    // y is fixed at 12, half of the 24-pixel height from SetUp; with the 145 width this gives (72,
    // 12), well inside the opaque middle of the face.
    QPoint centre() const { return QPoint(button->width() / 2, 12); }

    QWidget host;
    ctrl_SkinableButton* button = nullptr;
};

// One row of the geometry table: the button width in, then the expected number of middle skin
// pieces and the x where the right end piece starts.
struct GeometryCase {
    double width;
    int middlePieces;
    int rightEndX;
};

TEST(SkinableButtonGeometry, MiddlePiecesAndRightEndFollowTheWidth)
{
    // The expected values fit width / 15 rounded up for the pieces and width − 16 rounded for the
    // right end. For example 670/15 ≈ 44.67 gives 2.98 → 3 pieces and 28.67 → 29; 145 gives 9.67 →
    // 10 and 129. The fractional width checks that rounding happens.
    const GeometryCase cases[] = {{145.0, 10, 129}, {670.0 / 15, 3, 29}, {113.0, 8, 97}, {30.0, 2, 14}};
    for (const auto& c : cases) {
        const auto geometry = ctrl_SkinableButton::faceGeometry(c.width);
        EXPECT_EQ(geometry.middlePieces, c.middlePieces) << c.width;
        EXPECT_EQ(geometry.rightEndX, c.rightEndX) << c.width;
    }
}

// Samples every fifth row at one point in each part of the face, matching the offsets from the 145
// geometry case.
TEST_F(SkinableButton, FaceIsComposedFromTheSkinPieces)
{
    const QImage& skin = ctrl_SkinableButton::skin();
    ASSERT_EQ(skin.size(), QSize(144, 24));
    const QImage& face = button->face();
    ASSERT_EQ(face.size(), QSize(145, 24));
    for (int y = 0; y < 24; y += 5) {
        EXPECT_EQ(face.pixel(3, y), skin.pixel(3, y)) << "left end, row " << y;
        // Face x 67 lies 7 pixels into the middle piece drawn at 60, and the matching skin pixel
        // is 7 pixels into the middle piece that starts at skin x 15.
        EXPECT_EQ(face.pixel(15 * 4 + 7, y), skin.pixel(15 + 7, y)) << "middle piece, row " << y;
        // The right end is drawn at face x 129, from the geometry case, and is taken from skin x
        // 54, so 15 pixels in on each side must agree.
        EXPECT_EQ(face.pixel(129 + 15, y), skin.pixel(54 + 15, y)) << "right end, row " << y;
    }
}

// Finds the first fully transparent pixel in the 15-pixel left end, then checks that the widget
// mask leaves it out, so childAt falls through to the host there but still finds the button at the
// centre.
TEST_F(SkinableButton, MagentaCornersLetTheMouseThrough)
{
    const QImage& face = button->face();
    QPoint seeThrough(-1, -1);
    for (int y = 0; y < 24 && seeThrough.x() < 0; ++y)
        for (int x = 0; x < 15 && seeThrough.x() < 0; ++x)
            if (qAlpha(face.pixel(x, y)) == 0)
                seeThrough = QPoint(x, y);
    ASSERT_GE(seeThrough.x(), 0) << "the rounded end has no transparent corner";
    EXPECT_FALSE(button->mask().contains(seeThrough));
    EXPECT_TRUE(button->mask().contains(centre()));
    EXPECT_EQ(host.childAt(button->mapToParent(seeThrough)), nullptr);
    EXPECT_EQ(host.childAt(button->mapToParent(centre())), button);
}

// While the button is held, the caption drops from y 4 to y 5. A release far outside the button,
// at (-60, 80), still counts as a click.
TEST_F(SkinableButton, PressedFaceWhileHeldAndClickOnReleaseEvenOffTheButton)
{
    QSignalSpy clicks(button, &ctrl_SkinableButton::Click);
    QTest::mousePress(button, Qt::LeftButton, {}, centre());
    EXPECT_TRUE(button->showsPressedFace());
    EXPECT_EQ(button->captionTop(), 5);
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-60, 80));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_FALSE(button->showsPressedFace());
    EXPECT_EQ(button->captionTop(), 4);
}

// Only the left button presses the face or clicks.
TEST_F(SkinableButton, RightButtonChangesNothing)
{
    QSignalSpy clicks(button, &ctrl_SkinableButton::Click);
    QTest::mousePress(button, Qt::RightButton, {}, centre());
    EXPECT_FALSE(button->showsPressedFace());
    QTest::mouseRelease(button, Qt::RightButton, {}, centre());
    EXPECT_EQ(clicks.count(), 0);
}

// Only RunningGame 5 disables the button while the Click handler runs. In every case both Qt's
// isEnabled and the stored Enabled property read true again after the click.
TEST_F(SkinableButton, BoardGameDisablesTheButtonOnlyWhileItsHandlerRuns)
{
    const struct {
        short runningGame;
        bool enabledInHandler;
    } cases[] = {{5, false}, {0, true}, {3, true}};
    for (const auto& c : cases) {
        vandrel::RunningGame = c.runningGame;
        std::optional<bool> seen;
        // The connection is removed after each case so handlers from earlier cases do not also run
        // and overwrite seen.
        const auto connection = QObject::connect(button, &ctrl_SkinableButton::Click, [&] { seen = button->isEnabled(); });
        QTest::mouseClick(button, Qt::LeftButton, {}, centre());
        QObject::disconnect(connection);
        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(*seen, c.enabledInHandler) << c.runningGame;
        EXPECT_TRUE(button->isEnabled());
        EXPECT_TRUE(button->Enabled());
    }
}

// Even the handler's own SetEnabled(false) is reverted once the click is over.
TEST_F(SkinableButton, AHandlerDisablingItsOwnButtonIsUndoneAfterTheClick)
{
    QObject::connect(button, &ctrl_SkinableButton::Click, [&] { button->SetEnabled(false); });
    QTest::mouseClick(button, Qt::LeftButton, {}, centre());
    EXPECT_TRUE(button->Enabled());
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(SkinableButton, DisabledButtonTakesNoMouseAndKeepsItsFace)
{
    QSignalSpy clicks(button, &ctrl_SkinableButton::Click);
    button->SetEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton, {}, centre());
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(button->showsPressedFace());
}

// Reading an empty bag yields the defaults. Writing them leaves out Caption and indb while they
// hold their defaults, but Enabled is always written.
TEST_F(SkinableButton, StoredPropertiesFollowTheirDefaultsAndWriteRules)
{
    ctrl_SkinableButton fresh;
    fresh.ReadProperties(PropertyBag());
    EXPECT_EQ(fresh.Caption(), QStringLiteral("Caption"));
    EXPECT_TRUE(fresh.Enabled());
    EXPECT_EQ(fresh.indb(), 0);

    PropertyBag written;
    fresh.WriteProperties(written);
    EXPECT_FALSE(written.contains(QStringLiteral("Caption")));
    EXPECT_FALSE(written.contains(QStringLiteral("indb")));
    // The fallback given to read is false, so reading true proves that Enabled was actually
    // written.
    EXPECT_EQ(written.read(QStringLiteral("Enabled"), false), QVariant(true));

    PropertyBag design;
    design.writeAlways(QStringLiteral("Caption"), QStringLiteral("Exit"));
    design.writeAlways(QStringLiteral("Enabled"), false);
    fresh.ReadProperties(design);
    EXPECT_EQ(fresh.Caption(), QStringLiteral("Exit"));
    EXPECT_FALSE(fresh.isEnabled());
    PropertyBag again;
    fresh.WriteProperties(again);
    EXPECT_EQ(again.read(QStringLiteral("Caption"), QString()), QVariant(QStringLiteral("Exit")));
    EXPECT_EQ(again.read(QStringLiteral("Enabled"), true), QVariant(false));
}

// Reading indb is not side-effect free: besides returning 0, it redraws the raised face and ends
// the pressed look.
TEST_F(SkinableButton, ReadingIndbRedrawsTheRaisedFace)
{
    QTest::mousePress(button, Qt::LeftButton, {}, centre());
    ASSERT_TRUE(button->showsPressedFace());
    EXPECT_EQ(button->indb(), 0);
    EXPECT_FALSE(button->showsPressedFace());
}

TEST_F(SkinableButton, IsAPushButtonToAccessibilityToolsWithAPressAction)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Start the Game"));
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QSignalSpy clicks(button, &ctrl_SkinableButton::Click);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The press action may emit Click at once or later from the event loop, so the check accepts
    // either a wait that succeeds or a count that is already 1.
    EXPECT_TRUE(clicks.wait(1000) || clicks.count() == 1);
    EXPECT_EQ(clicks.count(), 1);
}

// Key events that the button does not take propagate to the host, where recorder's event filter
// lists them.
class FocusedSkinableButton : public SkinableButton {
protected:
    void SetUp() override
    {
        SkinableButton::SetUp();
        host.installEventFilter(&recorder);
        host.activateWindow();
        // Focus only takes effect in an active window, so SetUp stops the test if the window never
        // becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->hasFocus());
    }
    KeyRecorder recorder;
};

TEST_F(FocusedSkinableButton, TabReachesItButAClickLeavesTheFocusAlone)
{
    // The focus policy is Tab only: clicking the button leaves focus on other, yet Tab from other
    // still reaches the button.
    EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
    auto* other = new QWidget(&host);
    other->setFocusPolicy(Qt::StrongFocus);
    other->show();
    other->setFocus();
    QTest::mouseClick(button, Qt::LeftButton, {}, centre());
    EXPECT_TRUE(other->hasFocus());
    QTest::keyClick(other, Qt::Key_Tab);
    EXPECT_TRUE(button->hasFocus());
}

// Return and Enter click as soon as they are pressed; Space shows the pressed face and clicks only
// on release. recorder staying empty shows that the button consumes all three keys.
TEST_F(FocusedSkinableButton, ReturnEnterAndSpacePressIt)
{
    const struct {
        Qt::Key key;
        bool clicksOnPress; // Space clicks on release, like the mouse
    } cases[] = {{Qt::Key_Return, true}, {Qt::Key_Enter, true}, {Qt::Key_Space, false}};
    for (const auto& c : cases) {
        QSignalSpy clicks(button, &ctrl_SkinableButton::Click);
        QTest::keyPress(button, c.key);
        EXPECT_EQ(clicks.count(), c.clicksOnPress ? 1 : 0) << c.key;
        EXPECT_EQ(button->showsPressedFace(), !c.clicksOnPress) << c.key;
        // A held key repeats: no click for the repeats.
        QKeyEvent repeat(QEvent::KeyPress, c.key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(button, &repeat);
        QTest::keyRelease(button, c.key);
        EXPECT_EQ(clicks.count(), 1) << c.key;
        EXPECT_FALSE(button->showsPressedFace()) << c.key;
    }
    EXPECT_TRUE(recorder.pressed.isEmpty());
}

// Game keys are passed on to the host both with and without Space held. The single click expected
// at the end comes from the one Space release.
TEST_F(FocusedSkinableButton, GameKeysGoOnToTheWindowEvenWhileSpaceHoldsItDown)
{
    QSignalSpy clicks(button, &ctrl_SkinableButton::Click);
    const QList<int> gameKeys = {Qt::Key_K, Qt::Key_L, Qt::Key_W, Qt::Key_S, Qt::Key_Escape};
    for (const bool spaceHeld : {false, true}) {
        recorder.pressed.clear();
        recorder.released.clear();
        if (spaceHeld)
            QTest::keyPress(button, Qt::Key_Space);
        for (const int key : gameKeys) {
            QTest::keyPress(button, Qt::Key(key));
            QTest::keyRelease(button, Qt::Key(key));
        }
        EXPECT_EQ(recorder.pressed, gameKeys) << "Space held: " << spaceHeld;
        EXPECT_EQ(recorder.released, gameKeys) << "Space held: " << spaceHeld;
        if (spaceHeld)
            QTest::keyRelease(button, Qt::Key_Space);
    }
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(button->hasFocus());
}

// Moving focus away drops the pressed face, so a Space release that reaches another widget
// produces no click.
TEST_F(FocusedSkinableButton, SpaceLetGoByAFocusMoveRaisesNoClick)
{
    QSignalSpy clicks(button, &ctrl_SkinableButton::Click);
    auto* other = new QWidget(&host);
    other->setFocusPolicy(Qt::StrongFocus);
    other->show();
    QTest::keyPress(button, Qt::Key_Space);
    other->setFocus();
    EXPECT_FALSE(button->showsPressedFace());
    QTest::keyRelease(other, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 0);
}

// Builds a fresh Stage-hosted button at scale 1 and 2 and compares screenshots taken with and
// without focus.
TEST(SkinableButtonFocusMark, IsADottedRingInsideTheBarAtScaleOneAndTwo)
{
    // Dark dots on the silver, three stage pixels inside the bar: along its top
    // and bottom (the caption lies between them), never outside its rounded ends.
    const auto darkPixels = [](const QImage& shot, const QRect& area) {
        // A pixel counts as dark when its gray value is below 80; the rectangle is scanned with
        // its right and bottom edges included.
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                dark += qGray(shot.pixel(x, y)) < 80;
        return dark;
    };
    for (const int scale : {1, 2}) {
        QWidget host;
        host.resize(200 * scale, 40 * scale);
        auto* stage = new vandrel::Stage(QSize(200, 40), &host);
        auto* button = vandrel::makeButton(stage, QStringLiteral("cmdNewg"), QStringLiteral("New Game"),
                                           QRect(10, 8, 145, 24));
        stage->setScale(scale);
        host.show();
        host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
        const auto shot = [&] {
            // Processing events first lets the repaint after a focus change land before the
            // screenshot is taken.
            QCoreApplication::processEvents();
            return onScreen(button);
        };
        // The window hands its first Tab stop the focus as it opens.
        button->clearFocus();
        const QImage plain = shot();
        button->setFocus(Qt::TabFocusReason);
        const QImage focused = shot();
        ASSERT_FALSE(focused.isNull());
        const int w = button->width();
        // The top and bottom bands are one stage pixel tall and skip 30 stage pixels at each end.
        // At scale 1 with width 145, the top band is 85 pixels wide, so more than 21 dark pixels
        // are required.
        const QRect top(30 * scale, 3 * scale, w - 60 * scale, scale);
        const QRect bottom(30 * scale, 18 * scale, w - 60 * scale, scale);
        EXPECT_GT(darkPixels(focused, top), top.width() * scale / 4) << "scale " << scale;
        EXPECT_GT(darkPixels(focused, bottom), bottom.width() * scale / 4) << "scale " << scale;
        EXPECT_EQ(darkPixels(plain, top) + darkPixels(plain, bottom), 0) << "scale " << scale;
        // The ends of the ring are rounded like the bar: where a square ring
        // would turn, nothing is drawn.
        for (const QRect& corner : {QRect(3 * scale, 3 * scale, 2 * scale, 2 * scale),
                                    QRect(3 * scale, 17 * scale, 2 * scale, 2 * scale),
                                    QRect(w - 7 * scale, 3 * scale, 2 * scale, 2 * scale)})
            EXPECT_EQ(darkPixels(focused, corner), darkPixels(plain, corner)) << "scale " << scale;
        // The mark keeps the whole-pixel look of the face: dots as thick as a stage pixel.
        int thick = 0;
        // In each column both the first and the last device row of the top band must be dark. At
        // scale 2 these are rows 6 and 7, so a dot one device pixel thin would not count.
        for (int x = top.left(); x <= top.right(); ++x)
            thick += qGray(focused.pixel(x, 3 * scale)) < 80 && qGray(focused.pixel(x, 3 * scale + scale - 1)) < 80;
        EXPECT_GT(thick, 0) << "scale " << scale;
    }
}

// Covers a button hidden through its parent panel, one hidden itself, and one disabled. Each case
// first restores the panel, the fixture button and its enabled state, so the cases stay
// independent of each other.
TEST_F(SkinableButton, AHiddenOrDisabledButtonSaysSoAndIgnoresAnAccessibilityPress)
{
    auto* panel = new QWidget(&host);
    panel->setGeometry(0, 40, 300, 40);
    auto* inPanel = new ctrl_SkinableButton(panel);
    inPanel->setCaption(QStringLiteral("New Game"));
    panel->show();
    const struct {
        const char* what;
        ctrl_SkinableButton* target;
        std::function<void()> makeUnusable;
        bool invisible;
        bool disabled;
    } cases[] = {
        {"its panel hidden", inPanel, [&] { panel->hide(); }, true, false},
        {"hidden itself", button, [&] { button->hide(); }, true, false},
        {"disabled", button, [&] { button->SetEnabled(false); }, false, true},
    };
    for (const auto& c : cases) {
        panel->show();
        button->show();
        button->SetEnabled(true);
        c.makeUnusable();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(c.target);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->state().invisible, c.invisible) << c.what;
        EXPECT_EQ(accessible->state().disabled, c.disabled) << c.what;
        QSignalSpy clicks(c.target, &ctrl_SkinableButton::Click);
        QSignalSpy qtClicks(c.target, &QAbstractButton::clicked);
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // A hidden but enabled button still receives the press as QAbstractButton::clicked. A
        // disabled one does not, so clicked is only checked in the hidden cases.
        if (!c.disabled) { // the press reaches the button, which must not act on it
            EXPECT_TRUE(qtClicks.count() == 1 || qtClicks.wait(2000)) << c.what;
        }
        // Whatever reaches the button, Click must not fire and the face must not stay pressed.
        EXPECT_EQ(clicks.count(), 0) << c.what;
        EXPECT_FALSE(c.target->showsPressedFace()) << c.what;
    }
}

} // namespace
