/*
 * Checks the player panel widget: where its children sit and how it paints, its label texts and
 * tooltips, and a Click signal that is gated by the panel's own Enabled flag rather than the
 * button's. It also checks the accessible name and description of the picture button, and how the
 * panel saves to and loads from property bags. A fixture hosts one panel in a shown widget with an
 * 11-point Arial font, so that font inheritance and screen grabs can be tested. Saving writes only
 * the changed properties, under fixed keys and in a fixed order, and loading a bag without values
 * restores the defaults.
 */
#include "Dio.h"
#include "TokenPicture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace vandrel::board {
namespace {

using testing::TokenPicture;

// The thirteen saved keys, in the order WriteProperties must emit them when every property is
// changed. The ordering test builds its expected list from this array.
const QString kAllKeys[] = {"BackColor",   "ForeColor", "Enabled", "Font", "BackStyle", "BorderStyle", "Picture",
                            "Kapital_ll", "Imee",      "t2",      "t1",   "t3",        "jaile"};

class DioTest : public ::testing::Test {
protected:
    // The host is shown so that grab paints the panel as it looks on screen. The panel is a Qt
    // child of host, which deletes it, so the fixture never does.
    void SetUp() override
    {
        QFont hostFont(QStringLiteral("Arial"));
        hostFont.setPointSize(11);
        host.setFont(hostFont);
        host.resize(300, 200);
        panel = new Dio(&host);
        panel->move(20, 20);
        host.show();
    }

    // Children are found by object name, so these helpers rely on the names the panel gives them.
    QPushButton* button() const { return panel->findChild<QPushButton*>(QStringLiteral("Slika_ID1")); }
    QLabel* label(const char* name) const { return panel->findChild<QLabel*>(QString::fromLatin1(name)); }

    // Pixels of the jail label that are clearly dark red, as drawn on screen.
    int darkRedPixelsOfJailMark() const
    {
        // Grabs the rendered panel and counts the pixels within the jail label's geometry whose
        // red exceeds 120 while green and blue stay below 80.
        const QImage shot = panel->grab().toImage();
        const QRect area = label("jail")->geometry();
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c.red() > 120 && c.green() < 80 && c.blue() < 80)
                    ++count;
            }
        }
        return count;
    }

    QWidget host;
    Dio* panel = nullptr;
};

// The name label spans y 12 to 28 and the capital label y 43 to 59, while the card Shape1 covers
// the whole 112 by 67 panel as its background.
TEST_F(DioTest, ChildrenSitAtTheirTwipPlacesOnA112By67Panel)
{
    EXPECT_EQ(panel->size(), QSize(112, 67));
    struct Case {
        const char* name;
        QRect place;
    };
    const Case cases[] = {
        {"Shape1", QRect(0, 0, 112, 67)},       {"Slika_ID1", QRect(8, 8, 21, 21)}, {"Ime", QRect(35, 12, 73, 17)},
        {"kapital_l", QRect(35, 43, 81, 17)}, {"jail", QRect(8, 32, 25, 17)},
    };
    for (const Case& c : cases) {
        const auto* child = panel->findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(child, nullptr) << c.name;
        EXPECT_EQ(child->geometry(), c.place) << c.name;
    }
}

// The card follows the panel's size, so after a resize to 200 by 90 it still covers everything.
TEST_F(DioTest, ResizingStretchesTheCardOverTheWholePanel)
{
    panel->resize(200, 90);
    EXPECT_EQ(panel->findChild<QWidget*>(QStringLiteral("Shape1"))->geometry(), QRect(0, 0, 200, 90));
}

// Pixel (60, 35) lies below the name label, which ends at y 28, and above the capital label, which
// starts at y 43. It is also right of the jail label, which ends at x 32, so only the card's
// colour shows there.
TEST_F(DioTest, CardIsFilledWithBackColor)
{
    const QColor colours[] = {QColor(192, 255, 255), QColor(255, 255, 192), QColor(224, 224, 224)};
    for (const QColor& colour : colours) {
        panel->setBackColor(colour);
        // Between the name and the capital, clear of every child.
        EXPECT_EQ(panel->grab().toImage().pixelColor(60, 35), colour) << colour.name().toStdString();
    }
}

// T2 becomes the capital label's tooltip and T3 the jail label's.
TEST_F(DioTest, LabelsShowTheirPropertiesAndToolTips)
{
    panel->setImee(QStringLiteral("Ana "));
    panel->setKapital_ll(QStringLiteral(" 3500"));
    panel->setT2(QStringLiteral("Ukupni kapital"));
    panel->setT3(QStringLiteral("U zatvoru"));
    EXPECT_EQ(label("Ime")->text(), "Ana ");
    EXPECT_EQ(label("kapital_l")->text(), " 3500");
    EXPECT_EQ(label("kapital_l")->toolTip(), "Ukupni kapital");
    EXPECT_EQ(label("jail")->toolTip(), "U zatvoru");

    // A typed name is shown as typed, never as markup.
    panel->setImee(QStringLiteral("<b>Ivo</b>"));
    // Plain text format makes the tags show literally, while the property keeps the exact string.
    EXPECT_EQ(label("Ime")->textFormat(), Qt::PlainText);
    EXPECT_EQ(panel->Imee(), "<b>Ivo</b>");
}

// An empty jail text leaves no dark red on screen, while "# 3" is drawn in 192, 0, 0 and so yields
// some.
TEST_F(DioTest, JailMarkIsBlankWhenEmptyAndDarkRedWhenSet)
{
    panel->setJaile(QString());
    EXPECT_EQ(label("jail")->text(), "");
    EXPECT_EQ(darkRedPixelsOfJailMark(), 0);

    panel->setJaile(QStringLiteral("# 3"));
    EXPECT_EQ(label("jail")->text(), "# 3");
    EXPECT_EQ(label("jail")->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    EXPECT_GT(darkRedPixelsOfJailMark(), 0);
}

// The button stays enabled in every state, so it looks and responds as usual. The panel counts a
// press as a Click only while its own Enabled flag is set, including a press through
// button()->click().
TEST_F(DioTest, ClickIsRaisedOnlyWhileEnabled)
{
    QSignalSpy clicks(panel, &Dio::Click);
    ASSERT_FALSE(panel->Enabled()) << "a new panel starts disabled";
    // Disabled for clicks, but the picture button still looks and acts like a button.
    EXPECT_TRUE(button()->isEnabled());
    QTest::mouseClick(button(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0);

    panel->SetEnabled(true);
    QTest::mouseClick(button(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);

    panel->SetEnabled(false);
    QTest::mouseClick(button(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);

    panel->SetEnabled(true);
    button()->click(); // keyboard and assistive presses
    EXPECT_EQ(clicks.count(), 2);
}

// The accessible name is Imee with its spaces trimmed, so "Ana " gives "Ana" and " 2 Player" gives
// "2 Player". The description and tooltip follow t1 and fall back to "Player's menu" when t1 is
// empty.
TEST_F(DioTest, PictureButtonIsNamedByThePlayerAndDescribedByItsToolTip)
{
    const auto accessible = [this](QAccessible::Text kind) {
        return QAccessible::queryAccessibleInterface(button())->text(kind);
    };
    panel->setImee(QStringLiteral("Ana "));
    EXPECT_EQ(accessible(QAccessible::Name), "Ana");
    EXPECT_EQ(accessible(QAccessible::Description), "Player's menu");
    panel->setT1(QStringLiteral("Igračev meni"));
    EXPECT_EQ(accessible(QAccessible::Description), "Igračev meni");
    EXPECT_EQ(button()->toolTip(), "Igračev meni");
    panel->setT1(QString());
    EXPECT_EQ(accessible(QAccessible::Description), "Player's menu");
    panel->setImee(QStringLiteral(" 2 Player"));
    EXPECT_EQ(accessible(QAccessible::Name), "2 Player");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button())->role(), QAccessible::Button);
}

// The property returns the picture unchanged, while the button's 16 by 16 icon must be fully
// transparent at the corner and show the token's cyan at the centre.
TEST_F(DioTest, PictureShowsOnTheButtonWithItsKeyColourSeeThrough)
{
    const QPixmap token = TokenPicture(QColor(0, 255, 255));
    panel->setPicture(token);
    EXPECT_EQ(panel->Picture().toImage(), token.toImage()) << "the property keeps the picture as given";
    const QImage shown = button()->icon().pixmap(16, 16).toImage();
    ASSERT_EQ(shown.size(), QSize(16, 16));
    EXPECT_EQ(shown.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(shown.pixelColor(8, 8), QColor(0, 255, 255));
}

// A fresh panel takes its font from the host and writes no keys, because only values that differ
// from the defaults are saved.
TEST_F(DioTest, NewPanelHasTheDefaultsAndSavesNothing)
{
    EXPECT_EQ(panel->Imee(), "Label1");
    EXPECT_EQ(panel->Kapital_ll(), "Label2");
    EXPECT_EQ(panel->jaile(), "#");
    EXPECT_EQ(panel->Font(), host.font()) << "starts with its container's font";
    EXPECT_EQ(panel->BackColor(), Dio::defaultBackColor());

    OrderedPropertyBag ordered;
    panel->WriteProperties(ordered);
    EXPECT_EQ(ordered.keysInWriteOrder(), QStringList());
    PropertyBag bag;
    panel->WriteProperties(bag);
    EXPECT_EQ(bag.size(), 0u);
}

// Setting one property makes exactly that key appear in the saved form, and
// reading that form into a fresh panel gives the value back.
TEST_F(DioTest, EachChangedPropertyIsSavedUnderItsOwnKey)
{
    QFont otherFont(QStringLiteral("Courier"));
    otherFont.setPointSize(20);
    const QPixmap token = TokenPicture(QColor(255, 255, 0));
    struct Case {
        QString key;
        std::function<void(Dio&)> change;
        std::function<bool(const Dio&)> readBack;
    };
    // Each change differs from the fresh panel's default, and the jaile case counts clearing the
    // default "#" as a change.
    const Case cases[] = {
        {"BackColor", [](Dio& d) { d.setBackColor(QColor(192, 255, 192)); },
         [](const Dio& d) { return d.BackColor() == QColor(192, 255, 192); }},
        {"ForeColor", [](Dio& d) { d.setForeColor(QColor(1, 2, 3)); },
         [](const Dio& d) { return d.ForeColor() == QColor(1, 2, 3); }},
        {"Enabled", [](Dio& d) { d.SetEnabled(true); }, [](const Dio& d) { return d.Enabled(); }},
        {"Font", [&](Dio& d) { d.SetFont(otherFont); }, [&](const Dio& d) { return d.Font() == otherFont; }},
        {"BackStyle", [](Dio& d) { d.setBackStyle(1); }, [](const Dio& d) { return d.BackStyle() == 1; }},
        {"BorderStyle", [](Dio& d) { d.setBorderStyle(1); }, [](const Dio& d) { return d.BorderStyle() == 1; }},
        {"Picture", [&](Dio& d) { d.setPicture(token); },
         [&](const Dio& d) { return d.Picture().toImage() == token.toImage(); }},
        {"Kapital_ll", [](Dio& d) { d.setKapital_ll(QStringLiteral(" 3000")); },
         [](const Dio& d) { return d.Kapital_ll() == " 3000"; }},
        {"Imee", [](Dio& d) { d.setImee(QStringLiteral("Igrač 2 ")); },
         [](const Dio& d) { return d.Imee() == "Igrač 2 "; }},
        {"t2", [](Dio& d) { d.setT2(QStringLiteral("Total capital")); },
         [](const Dio& d) { return d.t2() == "Total capital"; }},
        {"t1", [](Dio& d) { d.setT1(QStringLiteral("Player's menu")); },
         [](const Dio& d) { return d.t1() == "Player's menu"; }},
        {"t3", [](Dio& d) { d.setT3(QStringLiteral("In jail")); }, [](const Dio& d) { return d.t3() == "In jail"; }},
        {"jaile", [](Dio& d) { d.setJaile(QString()); }, [](const Dio& d) { return d.jaile().isEmpty(); }},
    };
    // Each case uses two fresh panels. The changed one must raise exactly one PropertyChanged
    // carrying the key and save just that key. The loaded one must first fail the read-back, so
    // the case really changes something, and pass it after reading the bag.
    for (const Case& c : cases) {
        Dio changed(&host);
        QSignalSpy changes(&changed, &Dio::PropertyChanged);
        c.change(changed);
        ASSERT_EQ(changes.count(), 1) << c.key.toStdString();
        EXPECT_EQ(changes.front().front().toString(), c.key);

        OrderedPropertyBag bag;
        changed.WriteProperties(bag);
        EXPECT_EQ(bag.keysInWriteOrder(), QStringList{c.key});

        Dio loaded(&host);
        EXPECT_FALSE(c.readBack(loaded)) << c.key.toStdString() << ": the case must change something";
        loaded.ReadProperties(bag);
        EXPECT_TRUE(c.readBack(loaded)) << c.key.toStdString();
    }
}

TEST_F(DioTest, SavedFormListsItsKeysInTheFixedOrder)
{
    // Set in a different order from the saved one, to show the order is the form's own.
    panel->setJaile(QStringLiteral("# 1"));
    panel->setT3(QStringLiteral("U zatvoru"));
    panel->setT1(QStringLiteral("Igračev meni"));
    panel->setT2(QStringLiteral("Ukupni kapital"));
    panel->setImee(QStringLiteral("Ana "));
    panel->setKapital_ll(QStringLiteral(" 2500"));
    panel->setPicture(TokenPicture(QColor(0, 255, 0)));
    panel->setBorderStyle(1);
    panel->setBackStyle(1);
    QFont otherFont(QStringLiteral("Courier"));
    otherFont.setPointSize(20);
    panel->SetFont(otherFont);
    panel->SetEnabled(true);
    panel->setForeColor(QColor(10, 20, 30));
    panel->setBackColor(QColor(192, 255, 192));

    // Every property was changed, so all thirteen keys appear, in kAllKeys order rather than the
    // order the setters ran in.
    OrderedPropertyBag bag;
    panel->WriteProperties(bag);
    QStringList expected;
    for (const QString& key : kAllKeys)
        expected << key;
    EXPECT_EQ(bag.keysInWriteOrder(), expected);
}

TEST_F(DioTest, PanelLoadedWithoutValuesShowsTheDefaults)
{
    panel->setJaile(QStringLiteral("# 2"));
    panel->setImee(QStringLiteral("Ivo "));
    panel->SetEnabled(true);
    panel->setBackColor(QColor(255, 255, 192));

    // Reading an empty bag resets every property changed above to its default, including the jail
    // label's visible text and the Enabled flag.
    panel->ReadProperties(PropertyBag());
    EXPECT_EQ(panel->jaile(), "#");
    EXPECT_EQ(label("jail")->text(), "#");
    EXPECT_EQ(panel->Imee(), "Label1");
    EXPECT_FALSE(panel->Enabled());
    EXPECT_EQ(panel->BackColor(), Dio::defaultBackColor());
    EXPECT_EQ(panel->Font(), host.font());

    // Loading it so leaves nothing to save: the defaults read are the defaults written.
    PropertyBag written;
    panel->WriteProperties(written);
    EXPECT_EQ(written.size(), 0u);
}

} // namespace
// Assistive tools see a press action on the button. Its disabled state mirrors the panel's Enabled
// flag while the button itself stays enabled. The false, true, false sequence checks both
// transitions, and doAction adds a Click only in the enabled round.
TEST_F(DioTest, APanelThatTakesNoPressTellsAssistiveToolsAndIgnoresTheirPress)
{
    QSignalSpy clicks(panel, &Dio::Click);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button());
    ASSERT_NE(accessible->actionInterface(), nullptr);
    const QString press = QAccessibleActionInterface::pressAction();
    ASSERT_TRUE(accessible->actionInterface()->actionNames().contains(press));
    for (const bool enabled : {false, true, false}) {
        panel->SetEnabled(enabled);
        EXPECT_EQ(accessible->state().disabled, !enabled) << enabled;
        EXPECT_TRUE(button()->isEnabled()) << "the panel looks as usual either way";
        const int before = clicks.count();
        accessible->actionInterface()->doAction(press);
        EXPECT_EQ(clicks.count(), before + (enabled ? 1 : 0)) << enabled;
    }
}

} // namespace vandrel::board
