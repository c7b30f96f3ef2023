/*
 * Exercises the whole board window through its real widgets. Each test opens frmTervana with
 * settings in a temporary folder and a ScriptedRandom whose queued values become the next dice
 * faces. It then clicks, types or runs accessibility actions, and reads widgets found by object
 * name. Walks run on the window's own timing, so tests wait on moveRunning with QTest::qWaitFor
 * instead of stepping frames. Board drawings are compared pixel for pixel with the asset images,
 * turning twips into pixels at 15 twips each. The language comes from the stored Settings/LangM
 * value, else from LC_ALL, which SetUp pins to English.
 */
#include "AppGlobals.h"
#include "Dio.h"
#include "Igrac.h"
#include "LauncherSettings.h"
#include "Random.h"
#include "PictureBox.h"
#include "Rounding.h"
#include "SeatButton.h"
#include "ScreenShows.h"
#include "TurnEngine.h"
#include "ctrl_SkinableButton.h"
#include "frmTervana.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPainter>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace vandrel;
using namespace vandrel::board;

namespace {

class BoardWindow : public ::testing::Test {
protected:
    // RunningGame is set before any window exists and cleared last in TearDown. Tests that want
    // Croatian overwrite LC_ALL before calling open().
    void SetUp() override
    {
        RunningGame = kBoardGameIndex;
        settingsFile = dir.filePath(QStringLiteral("VandrelPack.conf"));
        qputenv("LC_ALL", "en_GB.UTF-8");
        // The saved game goes to the test's own folder, never to the user's.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
    }
    void TearDown() override
    {
        // The window is destroyed before the environment is restored, so it never outlives the
        // locale and data folder it was opened with.
        window.reset();
        qunsetenv("LC_ALL");
        qunsetenv("XDG_DATA_HOME");
        RunningGame = 0;
    }
    void open()
    {
        // Builds a fresh window on every call. Tests that loop over cases reset the old one before
        // opening again.
        window = std::make_unique<frmTervana>(std::make_unique<LauncherSettings>(settingsFile), &dice);
        window->show();
    }
    QString storedLanguage() const
    {
        // Reads the language from the INI file itself, so the test sees what was written to disk
        // rather than the window's memory.
        return QSettings(settingsFile, QSettings::IniFormat).value(QStringLiteral("Settings/LangM")).toString();
    }
    template <typename T>
    T* child(const QString& name) const
    {
        // A missing child is reported as a failure naming the object, and the null result is still
        // returned to the caller.
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    Dio* panel(int p) const { return child<Dio>(QStringLiteral("Picture1(%1)").arg(p)); }
    QPushButton* panelButton(int p) const { return panel(p)->findChild<QPushButton*>(QStringLiteral("Slika_ID1")); }
    QWidget* flag(int f) const { return child<QWidget>(QStringLiteral("Zastava(%1)").arg(f)); }
    QRadioButton* option(int n) const { return child<QRadioButton>(QStringLiteral("Posao_op(%1)").arg(n)); }
    QString text(const QString& labelName) const { return child<QLabel>(labelName)->text(); }
    // Near the left edge: an option button answers only on its circle and caption.
    void clickWidget(QWidget* widget)
    {
        // x = min(6, width / 2) keeps the press near the left edge yet inside narrow widgets; y is
        // the vertical middle.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(qMin(6, widget->width() / 2), widget->height() / 2));
    }
    // Runs the accessibility action (Press, Toggle) of a control, as an assistive tool does.
    static void accessibleAction(QWidget* widget, const QString& action)
    {
        // An ASSERT inside a helper returns from the helper only. When the interface or action is
        // missing, doAction is skipped and the failure is recorded.
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->actionInterface(), nullptr);
        ASSERT_TRUE(control->actionInterface()->actionNames().contains(action)) << action.toStdString();
        control->actionInterface()->doAction(action);
    }
    // Throws these faces on the next roll and waits until the move and every move it
    // leads to have landed.
    void rollAndWait(int first, int second)
    {
        // pushBelow(v, 6) queues a value under 6 that reads as face v + 1, so first - 1 throws the
        // face first. Values come out in push order. Ten seconds leaves room for chained walks.
        dice.pushBelow(first - 1, 6);
        dice.pushBelow(second - 1, 6);
        click(QStringLiteral("cmdRoll"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->moveRunning(); }, 10000));
    }
    QPoint tokenCorner(int p, int f) const
    {
        // A token's top-left corner lies 150 twips left of and 165 twips above its field spot,
        // converted to pixels with rounding.
        return {twipsToPixelsRounded(SpotX(p, f) - 150), twipsToPixelsRounded(SpotY(p, f) - 165)};
    }
    void click(const QString& buttonName)
    {
        auto* button = child<ctrl_SkinableButton>(buttonName);
        // Clicks horizontally centred and 12 pixels down, inside the skinned button's face.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, 12));
    }
    void startWith(int players)
    {
        // The player-count option is clicked on its circle at (6, 8), so the count comes from the
        // checked option when Start is pressed.
        QTest::mouseClick(child<QRadioButton>(QStringLiteral("Odabir(%1)").arg(players)), Qt::LeftButton, {},
                          QPoint(6, 8));
        click(QStringLiteral("cmdStartGame"));
    }
    // The board picture a piece of the window shows, as a separate image.
    QImage boardPiece(QRect area) const { return window->boardPicture().copy(area); }

    QTemporaryDir dir;
    QString settingsFile;
    ScriptedRandom dice;
    std::unique_ptr<frmTervana> window;
};

TEST_F(BoardWindow, OpensWithTheSetUpDialogAndItsOwnTitleBar)
{
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tervana INT"));
    // The window is 682 x 682 and frameless: it draws its own title bar.
    EXPECT_EQ(window->size(), QSize(682, 682));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(child<QWidget>(QStringLiteral("Picture3"))->isVisible());
    EXPECT_TRUE(child<QWidget>(QStringLiteral("picHelp"))->isVisible());
    EXPECT_FALSE(child<QWidget>(QStringLiteral("zatvok"))->isVisible());
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("Odabir(2)"))->isChecked());
    EXPECT_FALSE(child<QWidget>(QStringLiteral("Ime_ID(3)"))->isVisible());
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("Ime_ID(1)"))->text(), QStringLiteral("Player 1"));
    // Field tooltips keep the names table's fixed width of 12 characters, so "Croatia" carries
    // five trailing spaces.
    EXPECT_EQ(child<QWidget>(QStringLiteral("Zastava(40)"))->toolTip(), QStringLiteral("Croatia     "));
    for (int p = 1; p <= 4; ++p)
        EXPECT_FALSE(panel(p)->isVisible());
}

// Starting capital depends on the count: 3000 each for three players here, 2500 for four and 3500
// for two in later tests.
TEST_F(BoardWindow, ThreePlayersGetThreeThousandAndTrimmedNames)
{
    open();
    child<QLineEdit>(QStringLiteral("Ime_ID(1)"))->setText(QStringLiteral("  Ana  "));
    child<QLineEdit>(QStringLiteral("Ime_ID(2)"))->clear();
    startWith(3);
    EXPECT_FALSE(child<QWidget>(QStringLiteral("Picture3"))->isVisible());
    for (int p = 1; p <= 3; ++p) {
        EXPECT_TRUE(panel(p)->isVisible()) << p;
        EXPECT_EQ(panel(p)->Kapital_ll(), QStringLiteral(" 3000")) << p;
        // Tokens are numbered from zero, so player p's token is Igracx(p - 1).
        EXPECT_TRUE(child<Igrac>(QStringLiteral("Igracx(%1)").arg(p - 1))->isVisible()) << p;
    }
    EXPECT_FALSE(panel(4)->isVisible());
    EXPECT_FALSE(child<Igrac>(QStringLiteral("Igracx(3)"))->isVisible());
    EXPECT_EQ(panel(1)->Imee(), QStringLiteral("Ana "));
    EXPECT_EQ(panel(2)->Imee(), QStringLiteral(" 2 Player"));
    EXPECT_EQ(panel(3)->Imee(), QStringLiteral("Player 3 "));
    EXPECT_TRUE(child<QWidget>(QStringLiteral("cmdRoll"))->isVisible());
    EXPECT_FALSE(child<QWidget>(QStringLiteral("cmdNext"))->isVisible());
    EXPECT_EQ(child<QLabel>(QStringLiteral("Ime_tekuceg"))->text(), QStringLiteral("Ana "));
}

TEST_F(BoardWindow, ANewGameKeepsThePlayerCountAndClearsTheBoard)
{
    open();
    startWith(4);
    // Owner and buildings are written into the state and drawn, so New Game has to clear both the
    // state and the board picture.
    window->state().Owner(2) = 1;
    window->state().Buildings(2) = 3;
    window->view().DrawOwnerMarks();
    window->view().DrawBuildings(2);
    click(QStringLiteral("cmdNewGame"));
    // The set-up dialog returns with the last count still checked and the fourth name box shown.
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("Odabir(4)"))->isChecked());
    EXPECT_TRUE(child<QWidget>(QStringLiteral("Ime_ID(4)"))->isVisible());
    EXPECT_EQ(window->state().Owner(2), 0);
    for (int p = 1; p <= 4; ++p)
        EXPECT_FALSE(panel(p)->isVisible()) << p;
    startWith(4);
    EXPECT_EQ(panel(4)->Kapital_ll(), QStringLiteral(" 2500"));
}

TEST_F(BoardWindow, OwnerMarksAndBuildingStripsFollowTheTables)
{
    open();
    // Assets are converted to RGB32 so they compare pixel for pixel with copies of the board
    // picture.
    const QImage plain = QImage(QStringLiteral(":/assets/owner_0.png")).convertToFormat(QImage::Format_RGB32);
    const QImage cyan = QImage(QStringLiteral(":/assets/owner_1.png")).convertToFormat(QImage::Format_RGB32);
    BoardState& state = window->state();
    state.Owner(9) = 7; // offered: drawn like the bank's
    state.Owner(12) = 1;
    state.Owner(13) = 1;
    // Field 9: (8235 - 795) / 15 = 496 and 705 / 15 = 47. Field 12: 9255 / 15 = 617 and (10980 -
    // 9960) / 15 = 68. Owner 7 is drawn with the plain mark and owner 1 with the cyan one.
    window->view().DrawOwnerMarks();
    // Field 9, top side: (915 x 9 - 795, 705) twips.
    EXPECT_EQ(boardPiece({496, 47, 16, 16}), plain);
    // Field 12 at (9255, 915 x 12 - 9960); Current, field 13, 15 twips (one pixel) higher.
    EXPECT_EQ(boardPiece({617, 68, 16, 16}), cyan);
    // Field 13: 915 x 13 - 9960 = 1935 twips; one pixel higher gives 1920 / 15 = 128.
    EXPECT_EQ(boardPiece({617, 128, 16, 16}), cyan);

    const QImage strips = QImage(QStringLiteral(":/assets/buildings_h.png")).convertToFormat(QImage::Format_RGB32);
    // The strips image holds one 37 x 8 band per building count: the hotel (5) at y 40, four
    // houses at y 30. Field 7's strip lies at (6405 - 495) / 15 = 394 and 405 / 15 = 27.
    state.Buildings(7) = 5;
    window->view().DrawBuildings(7);
    const QRect strip(61 * 7 - 33, 27, 37, 8); // (915 f - 495, 405) twips
    EXPECT_EQ(boardPiece(strip), strips.copy(0, 40, 37, 8)); // the hotel
    state.Buildings(7) = 4;
    window->view().DrawBuildings(7);
    EXPECT_EQ(boardPiece(strip), strips.copy(0, 30, 37, 8)); // four houses again
    state.Buildings(7) = 0;
    window->view().DrawBuildings(7);
    // Zero buildings paints the strip in the strips image's first pixel colour rather than copying
    // a band.
    QImage erased(37, 8, QImage::Format_RGB32);
    erased.fill(strips.pixel(0, 0));
    EXPECT_EQ(boardPiece(strip), erased);
}

TEST_F(BoardWindow, ACroatianLocaleOpensInCroatianAndStoresIt)
{
    // With no stored language the locale decides, and the choice is written back as "1".
    qputenv("LC_ALL", "hr_HR.UTF-8");
    open();
    EXPECT_EQ(storedLanguage(), QStringLiteral("1"));
    EXPECT_EQ(window->state().Language, kCroatian);
    EXPECT_EQ(child<ctrl_SkinableButton>(QStringLiteral("cmdNewGame"))->Caption(), QStringLiteral("Nova igra"));
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("Ime_ID(2)"))->text(), QStringLiteral("Igrač 2"));
    EXPECT_EQ(child<QWidget>(QStringLiteral("Zastava(36)"))->toolTip(), QStringLiteral("Zračna luka "));
}

TEST_F(BoardWindow, AStoredEnglishChoiceWinsOverTheLocale)
{
    qputenv("LC_ALL", "hr_HR.UTF-8");
    // The stored "0" is read before the locale, so English wins even under a Croatian LC_ALL.
    QSettings(settingsFile, QSettings::IniFormat).setValue(QStringLiteral("Settings/LangM"), QStringLiteral("0"));
    open();
    EXPECT_EQ(window->state().Language, kEnglish);
    EXPECT_EQ(child<ctrl_SkinableButton>(QStringLiteral("cmdHelp"))->Caption(), QStringLiteral("Help"));
}

TEST_F(BoardWindow, SwitchingLanguageRepaintsTheFrameAndKeepsTypedNames)
{
    open();
    // The board picture carries language-specific labels. Comparing with this English copy shows
    // that the Croatian labels were drawn and then fully removed on the way back.
    const QImage english = window->boardPicture().copy();
    auto* combo = child<QComboBox>(QStringLiteral("Combo1"));
    // Changing the combo's index is enough to switch language and store the choice; no click is
    // needed.
    combo->setCurrentIndex(kCroatian);
    EXPECT_EQ(storedLanguage(), QStringLiteral("1"));
    EXPECT_NE(window->boardPicture(), english) << "no Croatian labels were laid over the frame";
    // The window is shown: the name boxes keep what they hold.
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("Ime_ID(1)"))->text(), QStringLiteral("Player 1"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("Tekst_poruke"))->text(),
              QStringLiteral(" Bacite kockice za početak igranja!"));
    combo->setCurrentIndex(kEnglish);
    EXPECT_EQ(window->boardPicture(), english) << "switching back left Croatian labels";
    EXPECT_EQ(storedLanguage(), QStringLiteral("0"));
    EXPECT_EQ(child<QWidget>(QStringLiteral("Zastava(7)"))->toolTip().trimmed(), QStringLiteral("Egypt"));
}

TEST_F(BoardWindow, HelpOpensAndItsOkClosesIt)
{
    open();
    startWith(2);
    auto* help = child<QWidget>(QStringLiteral("picHelp"));
    EXPECT_FALSE(help->isVisible());
    // Help covers the game after Start; its OK picture (zatvok) shows with it and hides it again.
    click(QStringLiteral("cmdHelp"));
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(child<QWidget>(QStringLiteral("zatvok"))->isVisible());
    click(QStringLiteral("zatvok"));
    EXPECT_FALSE(help->isVisible());
}

TEST_F(BoardWindow, ARollWalksTheTokenOverSeveralFramesThenReenablesTheButtons)
{
    open();
    startWith(2);
    dice.pushBelow(1, 6); // 2
    dice.pushBelow(2, 6); // 3: player 1 goes from Go to field 6
    auto* token = child<Igrac>(QStringLiteral("Igracx(0)"));
    const QPoint start = token->pos();
    click(QStringLiteral("cmdRoll"));
    EXPECT_TRUE(window->moveRunning());
    auto* newGame = child<ctrl_SkinableButton>(QStringLiteral("cmdNewGame"));
    std::vector<QPoint> seen{start};
    bool lockedWhileWalking = true;
    // Records each new token position and checks, at that moment, that New Game and player 1's
    // panel are disabled. The wait ends when the walk stops, within 5 s.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (token->pos() != seen.back()) {
                seen.push_back(token->pos());
                lockedWhileWalking = lockedWhileWalking && !newGame->Enabled() && !panel(1)->Enabled();
            }
            return !window->moveRunning();
        },
        5000));
    EXPECT_GT(seen.size(), 5u) << "the token jumped instead of walking";
    EXPECT_TRUE(lockedWhileWalking) << "buttons or panels answered while the token walked";
    EXPECT_EQ(window->state().Position(1), 6);
    // The corner is the spot less 150 and 165 twips, divided by 15.
    EXPECT_EQ(token->pos(), QPoint((SpotX(1, 6) - 150) / 15, (SpotY(1, 6) - 165) / 15));
    EXPECT_TRUE(child<ctrl_SkinableButton>(QStringLiteral("cmdNewGame"))->Enabled());
    EXPECT_TRUE(panel(1)->Enabled());
    EXPECT_TRUE(child<QWidget>(QStringLiteral("cmdNext"))->isVisible());
}


// Each case opens a fresh window. The first goes 25 + 6 = 31, the policeman's field, and back to
// jail with counter 4 and Roll kept for the double. The second goes 33 + 4 = 37 and draws the two
// cards put on top.
TEST_F(BoardWindow, AChainedMoveThroughTheFrameLoopEndsOnItsLastFieldWithTheTurnGoingOn)
{
    struct Case {
        const char* what;
        int from;
        int first, second;
        std::vector<int> deckTop; // the cards drawn in order
        int finalField;
        int jailCounter;
        bool rollsAgain; // a double: Roll stays, otherwise Next
    };
    const Case cases[] = {
        {"a double onto the policeman's field walks back to jail", 25, 3, 3, {}, kJailField, 4, true},
        {"two cards: three fields back, then the airport", 33, 1, 3, {17, 21}, 36, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        startWith(2);
        BoardState& state = window->state();
        state.Position(1) = c.from;
        for (std::size_t i = 0; i < c.deckTop.size(); ++i) {
            // Swap the wanted card into place, so the deck stays a permutation.
            for (int j = 1; j <= kCardCount; ++j) {
                // For card i the loop finds it anywhere in the deck and swaps it into slot i + 1.
                // Earlier picks already sit in slots 1..i, so distinct wanted cards are never
                // disturbed.
                if (state.Deck(j) == c.deckTop[i])
                    std::swap(state.Deck(j), state.Deck(int(i) + 1));
            }
        }
        rollAndWait(c.first, c.second);
        EXPECT_EQ(state.Position(1), c.finalField);
        EXPECT_EQ(child<Igrac>(QStringLiteral("Igracx(0)"))->pos(), tokenCorner(1, c.finalField));
        EXPECT_EQ(state.JailCounter(1), c.jailCounter);
        // The jail mark reads "# 3" for counter 4 and is empty out of jail.
        EXPECT_EQ(panel(1)->jaile(), c.jailCounter ? QStringLiteral("# 3") : QString());
        auto* roll = child<ctrl_SkinableButton>(QStringLiteral("cmdRoll"));
        auto* next = child<ctrl_SkinableButton>(QStringLiteral("cmdNext"));
        EXPECT_EQ(roll->isVisible(), c.rollsAgain);
        EXPECT_EQ(next->isVisible(), !c.rollsAgain);
        EXPECT_TRUE(roll->Enabled());
        EXPECT_TRUE(next->Enabled());
        EXPECT_TRUE(panel(1)->Enabled());
        EXPECT_TRUE(panel(2)->Enabled());
        if (c.finalField == 36) {
            // The airport is on offer: the board keeps the plain mark, the menu sells it.
            EXPECT_EQ(state.Owner(36), kOffered);
            const QImage plain = QImage(QStringLiteral(":/assets/owner_0.png")).convertToFormat(QImage::Format_RGB32);
            // 735 / 15 = 49, and 38220 - 32940 = 5280, which gives 5280 / 15 = 352.
            EXPECT_EQ(boardPiece({49, 352, 16, 16}), plain); // (735, 38220 - 915 x 36) twips
        }
        // Reset so the next case's open() starts from a new window with the initial state.
        window.reset();
    }
}

TEST_F(BoardWindow, BuyingAFieldOnOfferMarksItOnTheBoardAndItsCard)
{
    open();
    startWith(2);
    rollAndWait(1, 2); // Go to Brazil, on offer
    ASSERT_EQ(window->state().Owner(4), kOffered);
    auto* menu = child<QWidget>(QStringLiteral("Posao_podloga"));
    EXPECT_FALSE(menu->isVisible());
    // Panels take presses only after a move, so the menu is opened once the roll has landed.
    clickWidget(panelButton(1));
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(text(QStringLiteral("Ime_l")), QStringLiteral("Player 1 "));
    // Two players start with 3500.
    EXPECT_EQ(text(QStringLiteral("Gotovina_l")), QStringLiteral(" 3500"));
    EXPECT_EQ(text(QStringLiteral("Dug_l")), QStringLiteral(" 0"));
    EXPECT_FALSE(option(BuyProperty)->isEnabled()) << "nothing is offered before a field is picked";
    EXPECT_TRUE(option(GoBankrupt)->isEnabled());

    clickWidget(flag(4));
    EXPECT_EQ(text(QStringLiteral("Odabir_terena")), QStringLiteral(" Brazil      "));
    EXPECT_TRUE(child<QWidget>(QStringLiteral("Info_terena"))->isVisible());
    EXPECT_EQ(text(QStringLiteral("Teren_v")), QStringLiteral("  60"));
    auto* amount = child<QLineEdit>(QStringLiteral("Cifra"));
    EXPECT_FALSE(amount->isVisible());
    clickWidget(option(BuyProperty));
    ASSERT_TRUE(amount->isVisible());
    // The amount box is prefilled with the price, and stays editable for a purchase.
    EXPECT_EQ(amount->text(), QStringLiteral(" 60"));
    EXPECT_TRUE(amount->isEnabled());
    click(QStringLiteral("Prihvati_p"));

    // Buying for 60 takes cash from 3500 to 3440 while the panel's capital falls only to 3470.
    // After the deal the menu clears the picked field and the option.
    EXPECT_EQ(window->state().Owner(4), 1);
    EXPECT_EQ(panel(1)->Kapital_ll(), QStringLiteral(" 3470"));
    EXPECT_TRUE(menu->isVisible()) << "the menu stays open with fresh figures";
    EXPECT_EQ(text(QStringLiteral("Gotovina_l")), QStringLiteral(" 3440"));
    EXPECT_EQ(text(QStringLiteral("Odabir_terena")), QString());
    EXPECT_EQ(option(BuyProperty)->isChecked(), false);
    const QImage cyan = QImage(QStringLiteral(":/assets/owner_1.png")).convertToFormat(QImage::Format_RGB32);
    // (3660 - 795) / 15 = 191 and 705 / 15 = 47.
    EXPECT_EQ(boardPiece({191, 47, 16, 16}), cyan); // (915 x 4 - 795, 705) twips
    auto* cardOwner = child<QLabel>(QStringLiteral("Vlasnik_ID"));
    // The card's owner picture is the same owner mark, and its accessible description names the
    // owner.
    EXPECT_EQ(cardOwner->pixmap().toImage().convertToFormat(QImage::Format_RGB32), cyan);
    EXPECT_EQ(cardOwner->accessibleDescription(), QStringLiteral("Player 1"));

    // OK with nothing chosen closes the menu.
    click(QStringLiteral("Prihvati_p"));
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(BoardWindow, AWholeDealWithTheKeyboardAlone)
{
    open();
    startWith(2);
    rollAndWait(1, 2); // Brazil, on offer
    panelButton(1)->setFocus();
    QTest::keyClick(panelButton(1), Qt::Key_Space);
    ASSERT_TRUE(child<QWidget>(QStringLiteral("Posao_podloga"))->isVisible());

    // The arrows walk the flags; Space picks one.
    flag(2)->setFocus();
    // Right from field 2 jumps to 4, the next flag; Left from 2 wraps round to 40.
    QTest::keyClick(flag(2), Qt::Key_Right);
    ASSERT_TRUE(flag(4)->hasFocus());
    QTest::keyClick(flag(4), Qt::Key_Space);
    EXPECT_EQ(text(QStringLiteral("Odabir_terena")), QStringLiteral(" Brazil      "));
    QTest::keyClick(flag(4), Qt::Key_Left);
    EXPECT_TRUE(flag(2)->hasFocus());
    QTest::keyClick(flag(2), Qt::Key_Left);
    EXPECT_TRUE(flag(40)->hasFocus()) << "round the board";

    // Tab leaves the last flag for the menu's options.
    QTest::keyClick(flag(40), Qt::Key_Tab);
    ASSERT_TRUE(option(BuyProperty)->hasFocus());
    QTest::keyClick(option(BuyProperty), Qt::Key_Space);
    ASSERT_TRUE(option(BuyProperty)->isChecked());
    auto* amount = child<QLineEdit>(QStringLiteral("Cifra"));
    ASSERT_TRUE(amount->isVisible());

    // The amount box takes digits and backspace and nothing else, five at most.
    amount->setFocus();
    // With the cursor after " 60", 5 and 9 are taken, while letters, the minus sign and the space
    // are dropped. 7 is refused once the text holds five characters, giving " 6059". Three
    // backspaces leave " 6".
    amount->end(false);
    QTest::keyClicks(amount, "a5-x9 7");
    EXPECT_EQ(amount->text(), QStringLiteral(" 6059"));
    QTest::keyClick(amount, Qt::Key_Backspace);
    QTest::keyClick(amount, Qt::Key_Backspace);
    QTest::keyClick(amount, Qt::Key_Backspace);
    EXPECT_EQ(amount->text(), QStringLiteral(" 6"));

    QTest::keyClick(amount, Qt::Key_Tab);
    auto* ok = child<ctrl_SkinableButton>(QStringLiteral("Prihvati_p"));
    ASSERT_TRUE(ok->hasFocus());
    QTest::keyClick(ok, Qt::Key_Space);
    EXPECT_EQ(window->state().Owner(4), 1);
    // The deal is paid at the typed 6, not the price: 3500 - 6 = 3494.
    EXPECT_EQ(window->state().Cash(1), 3494);
}

TEST_F(BoardWindow, FlagsPanelsAndTitleBarPicturesAreAccessibleButtons)
{
    open();
    // Each flag and title-bar picture must be an accessible button with its own name and a Press
    // action.
    for (const auto& [name, widget] : {std::pair{QStringLiteral("Croatia"), flag(40)},
                                       {QStringLiteral("Minimise"), child<QWidget>(QStringLiteral("min"))},
                                       {QStringLiteral("Close"), child<QWidget>(QStringLiteral("clos"))}}) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->role(), QAccessible::Button) << name.toStdString();
        EXPECT_EQ(control->text(QAccessible::Name), name);
        ASSERT_NE(control->actionInterface(), nullptr);
        EXPECT_TRUE(control->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    EXPECT_EQ(flag(40)->toolTip(), QStringLiteral("Croatia     "));

    startWith(2);
    QAccessibleInterface* panelControl = QAccessible::queryAccessibleInterface(panelButton(2));
    EXPECT_EQ(panelControl->role(), QAccessible::Button);
    EXPECT_EQ(panelControl->text(QAccessible::Name), QStringLiteral("Player 2"));

    // A flag pressed by an assistive tool shows its card, like a click.
    rollAndWait(1, 2);
    // Flags answer only after a move, hence the roll first. The test then waits up to 2 s for the
    // card the accessibility press opens.
    accessibleAction(flag(40), QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return child<QWidget>(QStringLiteral("Info_terena"))->isVisible(); }, 2000));
    EXPECT_EQ(text(QStringLiteral("Grad_ID")), QStringLiteral(" Croatia     "));
    EXPECT_EQ(text(QStringLiteral("Hotel_v")), QStringLiteral("  1000"));
    EXPECT_EQ(text(QStringLiteral("Grupa_r")), QStringLiteral("  100"));
    EXPECT_EQ(text(QStringLiteral("Hotel_r")), QStringLiteral("  2000"));
}

TEST_F(BoardWindow, ThePlayerCountAndTheRuleSetComeFromTheControlsCheckedState)
{
    open();
    // An assistive tool toggles the option; no click is ever raised.
    accessibleAction(child<QRadioButton>(QStringLiteral("Odabir(3)")), QAccessibleActionInterface::toggleAction());
    // The toggle alone shows the third name box, and Start later reads the count from the checked
    // option.
    ASSERT_TRUE(child<QRadioButton>(QStringLiteral("Odabir(3)"))->isChecked());
    EXPECT_TRUE(child<QWidget>(QStringLiteral("Ime_ID(3)"))->isVisible());
    accessibleAction(child<QCheckBox>(QStringLiteral("pravila")), QAccessibleActionInterface::toggleAction());
    click(QStringLiteral("cmdStartGame"));
    EXPECT_EQ(window->state().PlayerCount, 3);
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(panel(p)->Kapital_ll(), QStringLiteral(" 3000")) << p;
    EXPECT_TRUE(window->view().classicRules());

    // Classic rules, read from the box: Haiti alone is no ground for a house.
    BoardState& state = window->state();
    state.Owner(2) = 1;
    state.Owner(4) = 2;
    rollAndWait(2, 3); // panels answer only after a move
    clickWidget(panelButton(1));
    clickWidget(flag(2));
    // Player 1 owns field 2 and player 2 field 4, so classic rules refuse the building.
    EXPECT_FALSE(option(BuyBuilding)->isEnabled());
    // Unticking the box and picking the field again re-reads the rules, which now offer the
    // building.
    child<QCheckBox>(QStringLiteral("pravila"))->setChecked(false);
    clickWidget(flag(2));
    EXPECT_TRUE(option(BuyBuilding)->isEnabled()) << "the own rules let him build";
}

TEST_F(BoardWindow, APressOnTheTitleBarButtonsNeverStartsADrag)
{
    open();
    auto* bar = child<QWidget>(QStringLiteral("picSkin"));
    int pressesOnTheBar = 0;
    // Counts presses that reach the bar. Returning false passes every event on to the bar
    // unchanged.
    struct Counter : QObject {
        int* presses;
        explicit Counter(int* count) : presses(count) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            *presses += event->type() == QEvent::MouseButtonPress ? 1 : 0;
            return false;
        }
    } counter(&pressesOnTheBar);
    bar->installEventFilter(&counter);
    for (const char* name : {"min", "clos"}) {
        auto* button = child<QWidget>(QString::fromLatin1(name));
        // Press, move a little off the button, release there: no click, and the bar
        // (which would hand the drag to the window manager) never sees the press.
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(button, QPoint(8, 7));
        // The release goes to the bar at a point 40 pixels into the button, mapped through global
        // coordinates, so it lands off the button.
        QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->mapFromGlobal(button->mapToGlobal(QPoint(40, 7))));
        EXPECT_EQ(pressesOnTheBar, 0) << name;
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());
    // A press on the bar's own area must still reach it, bringing the count to 1.
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(100, 10));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(100, 10));
    EXPECT_EQ(pressesOnTheBar, 1) << "the bar itself still takes presses";
}

TEST_F(BoardWindow, FlagsShowNothingBeforeTheFirstStartAndHelpCoversTheMenuAndCards)
{
    open();
    // Before a first Start, a flag press shows no card.
    clickWidget(flag(40));
    EXPECT_FALSE(child<QWidget>(QStringLiteral("Info_terena"))->isVisible());

    startWith(2);
    rollAndWait(1, 2);
    clickWidget(panelButton(1));
    clickWidget(flag(4));
    auto* menu = child<QWidget>(QStringLiteral("Posao_podloga"));
    auto* card = child<QWidget>(QStringLiteral("Info_terena"));
    auto* help = child<QWidget>(QStringLiteral("picHelp"));
    ASSERT_TRUE(menu->isVisible());
    ASSERT_TRUE(card->isVisible());
    click(QStringLiteral("cmdHelp"));
    // A child later in Podloga's children list is drawn above earlier siblings, so Help's larger
    // index puts it over the menu and the card.
    const QObjectList stacking = child<QWidget>(QStringLiteral("Podloga"))->children();
    EXPECT_GT(stacking.indexOf(help), stacking.indexOf(menu));
    EXPECT_GT(stacking.indexOf(help), stacking.indexOf(card));
    click(QStringLiteral("zatvok"));
    // Closing Help returns to the menu exactly as it was, picked field included.
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(text(QStringLiteral("Odabir_terena")), QStringLiteral(" Brazil      ")) << "the menu is unchanged";

    // A new game hides the cards.
    click(QStringLiteral("cmdNewGame"));
    EXPECT_FALSE(card->isVisible());
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(BoardWindow, TheSecondToLastBankruptcyFreezesTheGame)
{
    open();
    startWith(2);
    rollAndWait(1, 2);
    clickWidget(panelButton(2));
    EXPECT_EQ(text(QStringLiteral("Ime_l")), QStringLiteral("Player 2 "));
    // With two players, one bankruptcy leaves a winner and ends the game.
    clickWidget(option(GoBankrupt));
    click(QStringLiteral("Prihvati_p"));

    // The bankrupt panel shows 0 and its token disappears. Roll and Next hide while New Game
    // stays, and the winner's panel opens no menu.
    EXPECT_EQ(panel(2)->Kapital_ll(), QStringLiteral(" 0"));
    EXPECT_FALSE(child<QWidget>(QStringLiteral("Igracx(1)"))->isVisible());
    EXPECT_FALSE(child<QWidget>(QStringLiteral("cmdRoll"))->isVisible());
    EXPECT_FALSE(child<QWidget>(QStringLiteral("cmdNext"))->isVisible());
    EXPECT_TRUE(child<QWidget>(QStringLiteral("cmdNewGame"))->isVisible());
    EXPECT_FALSE(child<QWidget>(QStringLiteral("Posao_podloga"))->isVisible());
    EXPECT_EQ(text(QStringLiteral("Tekst_poruke")), QStringLiteral(" Player 1 wins the game!"));
    clickWidget(panelButton(1));
    EXPECT_FALSE(child<QWidget>(QStringLiteral("Posao_podloga"))->isVisible()) << "no menu opens in a finished game";
}

TEST_F(BoardWindow, TheMenuSpeaksCroatianInACroatianGame)
{
    qputenv("LC_ALL", "hr_HR.UTF-8");
    open();
    startWith(2);
    // Field 2 owned by player 1 and mortgaged, so the buy option becomes lifting the mortgage.
    window->state().Owner(2) = 1;
    window->state().Mortgaged(2) = 1;
    rollAndWait(1, 2);
    clickWidget(panelButton(1));
    EXPECT_EQ(option(MortgageField)->text(), QStringLiteral("Hipoteka"));
    EXPECT_EQ(child<QGroupBox>(QStringLiteral("Frame5"))->title(), QStringLiteral("Izaberite posao:"));
    clickWidget(flag(2));
    EXPECT_EQ(option(BuyProperty)->text(), QStringLiteral("Skini hipoteku"));
    clickWidget(option(BuyProperty));
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("Cifra"))->text(), QStringLiteral(" 33"));
    // The mortgage lift costs a fixed 33 that the amount box will not let the player change.
    EXPECT_FALSE(child<QLineEdit>(QStringLiteral("Cifra"))->isEnabled()) << "the cost of a mortgage is not haggled";
    EXPECT_EQ(text(QStringLiteral("Label2(3)")), QStringLiteral(" Sredstvo"));
}

TEST_F(BoardWindow, PanelsReadUnavailableWhileTheyTakeNoPressBeforeTheFirstMoveAndAfterTheEnd)
{
    // state().disabled follows whether the panel takes presses. It reads disabled before the first
    // move and after the game ends, and a press then opens no menu.
    const auto unavailable = [this](int p) {
        return QAccessible::queryAccessibleInterface(panelButton(p))->state().disabled;
    };
    open();
    auto* menu = child<QWidget>(QStringLiteral("Posao_podloga"));
    startWith(2);
    EXPECT_TRUE(unavailable(1) && unavailable(2)) << "before the first move";
    accessibleAction(panelButton(1), QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(menu->isVisible());

    rollAndWait(1, 2);
    EXPECT_FALSE(unavailable(1) || unavailable(2)) << "during the game";
    accessibleAction(panelButton(2), QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(menu->isVisible());
    clickWidget(option(GoBankrupt));
    click(QStringLiteral("Prihvati_p"));

    EXPECT_TRUE(unavailable(1)) << "after the end";
    accessibleAction(panelButton(1), QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(BoardWindow, TokensMenuPictureAndCardCellsReadTheirOwnWordsInEitherLanguage)
{
    qputenv("LC_ALL", "hr_HR.UTF-8");
    open();
    const auto name = [](QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); };
    const auto token = [this](int p) { return child<QWidget>(QStringLiteral("Igracx(%1)").arg(p - 1)); };
    // Token names follow the language: "Figura igrača p" in Croatian, "Player p's token" in
    // English.
    EXPECT_EQ(name(token(1)), QStringLiteral("Figura igrača 1"));
    EXPECT_EQ(name(token(4)), QStringLiteral("Figura igrača 4"));
    // Value cells still empty read empty, not as their frame's title.
    for (const char* cell : {"Teren_v", "Hotel_v", "Teren_r", "Hotel_r"})
        EXPECT_EQ(name(child<QLabel>(QString::fromLatin1(cell))), QString()) << cell;
    auto* language = child<QComboBox>(QStringLiteral("Combo1"));
    // Switching the combo back and forth renames the tokens each time.
    language->setCurrentIndex(kEnglish);
    EXPECT_EQ(name(token(2)), QStringLiteral("Player 2's token"));
    language->setCurrentIndex(kCroatian);
    EXPECT_EQ(name(token(2)), QStringLiteral("Figura igrača 2"));

    startWith(2);
    rollAndWait(1, 2);
    clickWidget(panelButton(1));
    // The menu's owner cell reads the player's name, and the card cells read their values once a
    // field is picked.
    EXPECT_EQ(name(child<QLabel>(QStringLiteral("Vlasnik_p"))), QStringLiteral("Igrač 1"));
    clickWidget(flag(4));
    EXPECT_EQ(name(child<QLabel>(QStringLiteral("Teren_v"))), QStringLiteral("  60"));
}

} // namespace

// The tokens and Help lie over the board. A roll pressed through
// accessibility walks a token over it while new owner marks and a building
// strip wait for the next refresh, and Help opens and closes over it: the
// paints of those places must not drop the marks, so the screen shows the
// board's picture wherever nothing covers it.
TEST_F(BoardWindow, ARollAndHelpThroughAccessibilityLeaveNoStaleMarkOnScreen)
{
    open();
    startWith(2);
    auto* board = child<PictureBox>(QStringLiteral("picBoard"));
    ASSERT_TRUE(board);
    auto* help = child<QWidget>(QStringLiteral("picHelp"));
    {
        // marksWait lives only for this block. The screen is compared with the board picture only
        // after the block ends.
        StillClock marksWait(board);
        window->state().Owner(12) = 1;
        window->state().Owner(13) = 2;
        window->state().Buildings(7) = 3;
        window->view().DrawOwnerMarks();
        window->view().DrawBuildings(7);
        // Faces 1 and 2 for the accessibility roll.
        dice.pushBelow(0, 6);
        dice.pushBelow(1, 6);
        ASSERT_TRUE(pressThroughAccessibility(child<QWidget>(QStringLiteral("cmdRoll"))));
        // Waits first for the walk to start, since the accessibility press lands a moment later,
        // then for it to end.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->moveRunning(); }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->moveRunning(); }, 10000));
        ASSERT_TRUE(pressThroughAccessibility(child<QWidget>(QStringLiteral("cmdHelp"))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return help->isVisible(); }, 5000));
        ASSERT_TRUE(pressThroughAccessibility(child<QWidget>(QStringLiteral("zatvok"))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !help->isVisible(); }, 5000));
    }
    // The screen must end up showing the board picture wherever nothing covers it, marks and strip
    // included.
    EXPECT_TRUE(screenComesToShowPicture(board));
}

// An assistive tool's press lands as the button comes up again, a moment later.
static bool pressSeat(SeatButton* seat)
{
    // Reports success only when the seat's computer flag flips within 5 s of the accessibility
    // press.
    const bool before = seat->computer();
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(seat);
    control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return QTest::qWaitFor([&] { return seat->computer() != before; }, 5000);
}

TEST_F(BoardWindow, EachSeatIsAPersonsUntilPressedAndTheComputersTakeTheirOwnNames)
{
    open();
    auto* seat = child<SeatButton>(QStringLiteral("seatKind(2)"));
    auto* name = child<QLineEdit>(QStringLiteral("Ime_ID(2)"));
    for (int p = 1; p <= 2; ++p)
        EXPECT_EQ(child<SeatButton>(QStringLiteral("seatKind(%1)").arg(p))->text(), QStringLiteral("Human"));
    auto* absent = child<SeatButton>(QStringLiteral("seatKind(3)"));
    EXPECT_FALSE(absent->isVisible()) << "a seat of a player not in the game";
    // The hidden seat 3 gets a Press too; the later check shows that it did not turn into a
    // computer.
    accessibleAction(absent, QStringLiteral("Press"));
    ASSERT_TRUE(pressSeat(seat));
    EXPECT_FALSE(absent->computer()) << "a hidden seat button acted";
    EXPECT_EQ(seat->text(), QStringLiteral("Computer"));
    EXPECT_EQ(name->text(), QStringLiteral("Computer 2"));

    // The language switch retranslates seat captions and the computer's default name.
    child<QComboBox>(QStringLiteral("Combo1"))->setCurrentIndex(kCroatian);
    EXPECT_EQ(seat->text(), QStringLiteral("Računalo"));
    EXPECT_EQ(child<SeatButton>(QStringLiteral("seatKind(1)"))->text(), QStringLiteral("Čovjek"));
    EXPECT_EQ(name->text(), QStringLiteral("Računalo 2"));

    // A typed name is kept when the seat goes back to a person.
    name->setText(QStringLiteral("Robi"));
    ASSERT_TRUE(pressSeat(seat));
    EXPECT_EQ(seat->text(), QStringLiteral("Čovjek"));
    EXPECT_EQ(name->text(), QStringLiteral("Robi")) << "a chosen name was replaced";
    // The third press makes seat 2 a computer again, and Robi survives into the game.
    ASSERT_TRUE(pressSeat(seat));
    startWith(2);
    EXPECT_EQ(window->state().Seat(1), SeatKind::Human);
    EXPECT_EQ(window->state().Seat(2), SeatKind::Computer);
    EXPECT_EQ(panel(2)->Imee(), QStringLiteral("Robi "));
}

TEST_F(BoardWindow, TheComputersTurnPlaysItselfWithThePersonsControlsLockedAndNewGameStopsIt)
{
    open();
    ASSERT_TRUE(pressSeat(child<SeatButton>(QStringLiteral("seatKind(2)"))));
    startWith(2);
    // A short pace keeps the computer's whole turn within the 20 s wait below.
    window->setComputerPace(200);
    auto* roll = child<ctrl_SkinableButton>(QStringLiteral("cmdRoll"));
    auto* next = child<ctrl_SkinableButton>(QStringLiteral("cmdNext"));
    EXPECT_TRUE(roll->Enabled());
    rollAndWait(1, 2);
    EXPECT_TRUE(panel(1)->Enabled());
    EXPECT_FALSE(panel(2)->Enabled()) << "a person may open the computer's menu";

    // Faces come out in push order: the first pair, 2 and 4, is the computer's throw, and a second
    // pair follows it in the queue.
    dice.pushBelow(1, 6);
    dice.pushBelow(3, 6); // 2 and 4: the computer walks from Go to Egypt, which is on offer
    dice.pushBelow(0, 6);
    dice.pushBelow(4, 6);
    click(QStringLiteral("cmdNext"));
    auto* token = child<Igrac>(QStringLiteral("Igracx(1)"));
    std::vector<QPoint> trail{token->pos()};
    std::vector<QString> messages;
    bool locked = true;
    // Polls the token trail, each new message line, and the lock on Roll, Next and panel 2 while
    // player 2 is current. It stops when the turn comes back to player 1.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (token->pos() != trail.back())
                trail.push_back(token->pos());
            const QString line = text(QStringLiteral("Tekst_poruke"));
            if (!line.isEmpty() && (messages.empty() || messages.back() != line))
                messages.push_back(line);
            if (window->state().CurrentPlayer == 2)
                locked = locked && !roll->Enabled() && !next->Enabled() && !panel(2)->Enabled();
            return window->state().CurrentPlayer == 1;
        },
        20000));
    EXPECT_TRUE(locked) << "Roll, Next or the computer's panel answered during its turn";
    EXPECT_GT(trail.size(), 5u) << "the computer's token jumped";
    // 1 + 2 + 4 = 7, Egypt, which the computer bought.
    EXPECT_EQ(token->pos(), tokenCorner(2, 7));
    EXPECT_EQ(window->state().Owner(7), 2);
    EXPECT_EQ(messages, (std::vector<QString>{QStringLiteral(" Computer 2 throws 2 and 4."),
                                              QStringLiteral(" Computer 2 buys Egypt for 100."),
                                              QStringLiteral(" Computer 2 ends the turn.")}));
    EXPECT_TRUE(roll->Enabled());
    EXPECT_TRUE(roll->isVisible());

    // Its next turn, stopped by New Game between two of its actions.
    rollAndWait(1, 5);
    click(QStringLiteral("cmdNext"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->moveRunning(); }, 10000)) << "the computer did not roll";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->moveRunning(); }, 10000));
    // A long pace leaves the computer waiting between two actions when New Game is clicked.
    window->setComputerPace(60000);
    ASSERT_EQ(window->state().CurrentPlayer, 2);
    click(QStringLiteral("cmdNewGame"));
    // New Game stops both the computer's pace timer and any walk, and hides the tokens with the
    // set-up dialog.
    EXPECT_FALSE(window->computerPaceRunning());
    EXPECT_FALSE(window->moveRunning());
    EXPECT_TRUE(child<QWidget>(QStringLiteral("Picture3"))->isVisible());
    EXPECT_FALSE(token->isVisible());

    // The seat stays the computer's, and the next game runs its turns again.
    window->setComputerPace(20);
    startWith(2);
    // Starting a game with a computer seat runs its pace timer again.
    EXPECT_TRUE(window->computerPaceRunning());
    rollAndWait(1, 2);
    dice.pushBelow(1, 6);
    dice.pushBelow(2, 6);
    click(QStringLiteral("cmdNext"));
    // The turn must pass through the computer and back to player 1 within 20 s.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->state().CurrentPlayer == 1; }, 20000));
}
