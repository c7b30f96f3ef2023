#include "AppGlobals.h"
#include "ctrl_SkinableButton.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using vandrel::ctrl_SkinableButton;
using vandrel::PropertyBag;

namespace {

class SkinableButton : public ::testing::Test {
protected:
    void SetUp() override
    {
        vandrel::RunningGame = 0;
        host.resize(300, 100);
        button = new ctrl_SkinableButton(&host);
        button->setGeometry(10, 10, 145, 24);
        button->setCaption(QStringLiteral("Start the Game"));
        host.show();
    }
    void TearDown() override { vandrel::RunningGame = 0; }

    QPoint centre() const { return QPoint(button->width() / 2, 12); }

    QWidget host;
    ctrl_SkinableButton* button = nullptr;
};

struct GeometryCase {
    double width;
    int middlePieces;
    int rightEndX;
};

TEST(SkinableButtonGeometry, MiddlePiecesAndRightEndFollowTheWidth)
{
    const GeometryCase cases[] = {{145.0, 10, 129}, {670.0 / 15, 3, 29}, {113.0, 8, 97}, {30.0, 2, 14}};
    for (const auto& c : cases) {
        const auto geometry = ctrl_SkinableButton::faceGeometry(c.width);
        EXPECT_EQ(geometry.middlePieces, c.middlePieces) << c.width;
        EXPECT_EQ(geometry.rightEndX, c.rightEndX) << c.width;
    }
}

TEST_F(SkinableButton, FaceIsComposedFromTheSkinPieces)
{
    const QImage& skin = ctrl_SkinableButton::skin();
    ASSERT_EQ(skin.size(), QSize(144, 24));
    const QImage& face = button->face();
    ASSERT_EQ(face.size(), QSize(145, 24));
    for (int y = 0; y < 24; y += 5) {
        EXPECT_EQ(face.pixel(3, y), skin.pixel(3, y)) << "left end, row " << y;
        EXPECT_EQ(face.pixel(15 * 4 + 7, y), skin.pixel(15 + 7, y)) << "middle piece, row " << y;
        EXPECT_EQ(face.pixel(129 + 15, y), skin.pixel(54 + 15, y)) << "right end, row " << y;
    }
}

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

TEST_F(SkinableButton, RightButtonChangesNothing)
{
    QSignalSpy clicks(button, &ctrl_SkinableButton::Click);
    QTest::mousePress(button, Qt::RightButton, {}, centre());
    EXPECT_FALSE(button->showsPressedFace());
    QTest::mouseRelease(button, Qt::RightButton, {}, centre());
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(SkinableButton, BoardGameDisablesTheButtonOnlyWhileItsHandlerRuns)
{
    const struct {
        short runningGame;
        bool enabledInHandler;
    } cases[] = {{5, false}, {0, true}, {3, true}};
    for (const auto& c : cases) {
        vandrel::RunningGame = c.runningGame;
        std::optional<bool> seen;
        const auto connection = QObject::connect(button, &ctrl_SkinableButton::Click, [&] { seen = button->isEnabled(); });
        QTest::mouseClick(button, Qt::LeftButton, {}, centre());
        QObject::disconnect(connection);
        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(*seen, c.enabledInHandler) << c.runningGame;
        EXPECT_TRUE(button->isEnabled());
        EXPECT_TRUE(button->Enabled());
    }
}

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
    EXPECT_TRUE(clicks.wait(1000) || clicks.count() == 1);
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
