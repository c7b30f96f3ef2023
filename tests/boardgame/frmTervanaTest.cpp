#include "AppGlobals.h"
#include "Dio.h"
#include "Igrac.h"
#include "LauncherSettings.h"
#include "Random.h"
#include "TurnEngine.h"
#include "ctrl_SkinableButton.h"
#include "frmTervana.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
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
    void SetUp() override
    {
        RunningGame = kBoardGameIndex;
        settingsFile = dir.filePath(QStringLiteral("VandrelPack.conf"));
        qputenv("LC_ALL", "en_GB.UTF-8");
    }
    void TearDown() override
    {
        window.reset();
        qunsetenv("LC_ALL");
        RunningGame = 0;
    }
    void open()
    {
        window = std::make_unique<frmTervana>(std::make_unique<LauncherSettings>(settingsFile), &dice);
        window->show();
    }
    QString storedLanguage() const
    {
        return QSettings(settingsFile, QSettings::IniFormat).value(QStringLiteral("Settings/LangM")).toString();
    }
    template <typename T>
    T* child(const QString& name) const
    {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    Dio* panel(int p) const { return child<Dio>(QStringLiteral("Picture1(%1)").arg(p)); }
    void click(const QString& buttonName)
    {
        auto* button = child<ctrl_SkinableButton>(buttonName);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, 12));
    }
    void startWith(int players)
    {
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
    EXPECT_EQ(window->size(), QSize(682, 682));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(child<QWidget>(QStringLiteral("Picture3"))->isVisible());
    EXPECT_TRUE(child<QWidget>(QStringLiteral("picHelp"))->isVisible());
    EXPECT_FALSE(child<QWidget>(QStringLiteral("zatvok"))->isVisible());
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("Odabir(2)"))->isChecked());
    EXPECT_FALSE(child<QWidget>(QStringLiteral("Ime_ID(3)"))->isVisible());
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("Ime_ID(1)"))->text(), QStringLiteral("Player 1"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("Zastava(40)"))->toolTip(), QStringLiteral("Croatia     "));
    for (int p = 1; p <= 4; ++p)
        EXPECT_FALSE(panel(p)->isVisible());
}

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
    window->state().Owner(2) = 1;
    window->state().Buildings(2) = 3;
    window->DrawOwnerMarks();
    window->DrawBuildings(2);
    click(QStringLiteral("cmdNewGame"));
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
    const QImage plain = QImage(QStringLiteral(":/assets/owner_0.png")).convertToFormat(QImage::Format_RGB32);
    const QImage cyan = QImage(QStringLiteral(":/assets/owner_1.png")).convertToFormat(QImage::Format_RGB32);
    BoardState& state = window->state();
    state.Owner(9) = 7; // offered: drawn like the bank's
    state.Owner(12) = 1;
    state.Owner(13) = 1;
    window->DrawOwnerMarks();
    // Field 9, top side: (915 x 9 - 795, 705) twips.
    EXPECT_EQ(boardPiece({496, 47, 16, 16}), plain);
    // Field 12 at (9255, 915 x 12 - 9960); Current, field 13, 15 twips (one pixel) higher.
    EXPECT_EQ(boardPiece({617, 68, 16, 16}), cyan);
    EXPECT_EQ(boardPiece({617, 128, 16, 16}), cyan);

    const QImage strips = QImage(QStringLiteral(":/assets/buildings_h.png")).convertToFormat(QImage::Format_RGB32);
    state.Buildings(7) = 5;
    window->DrawBuildings(7);
    const QRect strip(61 * 7 - 33, 27, 37, 8); // (915 f - 495, 405) twips
    EXPECT_EQ(boardPiece(strip), strips.copy(0, 40, 37, 8)); // the hotel
    state.Buildings(7) = 4;
    window->DrawBuildings(7);
    EXPECT_EQ(boardPiece(strip), strips.copy(0, 30, 37, 8)); // four houses again
    state.Buildings(7) = 0;
    window->DrawBuildings(7);
    QImage erased(37, 8, QImage::Format_RGB32);
    erased.fill(strips.pixel(0, 0));
    EXPECT_EQ(boardPiece(strip), erased);
}

TEST_F(BoardWindow, ACroatianLocaleOpensInCroatianAndStoresIt)
{
    qputenv("LC_ALL", "hr_HR.UTF-8");
    open();
    EXPECT_EQ(storedLanguage(), QStringLiteral("1"));
    EXPECT_EQ(window->state().Language, kCroatian);
    EXPECT_EQ(child<ctrl_SkinableButton>(QStringLiteral("cmdNewGame"))->Caption(), QStringLiteral("Nova igra"));
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("Ime_ID(2)"))->text(), QStringLiteral("Igrač 2"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("Zastava(36)"))->toolTip(), QStringLiteral("Zračna luka "));
}

TEST_F(BoardWindow, AStoredEnglishChoiceWinsOverTheLocale)
{
    qputenv("LC_ALL", "hr_HR.UTF-8");
    QSettings(settingsFile, QSettings::IniFormat).setValue(QStringLiteral("Settings/LangM"), QStringLiteral("0"));
    open();
    EXPECT_EQ(window->state().Language, kEnglish);
    EXPECT_EQ(child<ctrl_SkinableButton>(QStringLiteral("cmdHelp"))->Caption(), QStringLiteral("Help"));
}

TEST_F(BoardWindow, SwitchingLanguageRepaintsTheFrameAndKeepsTypedNames)
{
    open();
    const QImage english = window->boardPicture().copy();
    auto* combo = child<QComboBox>(QStringLiteral("Combo1"));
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
    EXPECT_EQ(child<QLabel>(QStringLiteral("Zastava(7)"))->toolTip().trimmed(), QStringLiteral("Egypt"));
}

TEST_F(BoardWindow, HelpOpensAndItsOkClosesIt)
{
    open();
    startWith(2);
    auto* help = child<QWidget>(QStringLiteral("picHelp"));
    EXPECT_FALSE(help->isVisible());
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
    EXPECT_EQ(token->pos(), QPoint((SpotX(1, 6) - 150) / 15, (SpotY(1, 6) - 165) / 15));
    EXPECT_TRUE(child<ctrl_SkinableButton>(QStringLiteral("cmdNewGame"))->Enabled());
    EXPECT_TRUE(panel(1)->Enabled());
    EXPECT_TRUE(child<QWidget>(QStringLiteral("cmdNext"))->isVisible());
}

} // namespace
