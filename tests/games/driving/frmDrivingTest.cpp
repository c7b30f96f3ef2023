#include "AppGlobals.h"
#include "FrameLoop.h"
#include "GameSpeed.h"
#include "LauncherSettings.h"
#include "PictureBox.h"
#include "ScreenShows.h"
#include "Stage.h"
#include "Surfaces.h"
#include "StepsPass.h"
#include "RecordChecks.h"
#include "ctrl_SkinableButton.h"
#include "frmDriving.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

using namespace vandrel;
using namespace vandrel::driving;
using Phase = DrivingGame::Phase;

namespace {

class DrivingWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        RunningGame = 4;
        ShuttingDown = false;
        settingsFile = dir.filePath(QStringLiteral("VandrelPack.conf"));
    }
    void TearDown() override
    {
        delete window.data();
        RunningGame = 0;
        ShuttingDown = false;
    }

    void store(const QString& value)
    {
        QSettings settings(settingsFile, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Settings/Speed"), value);
    }
    QVariant stored() const
    {
        QSettings settings(settingsFile, QSettings::IniFormat);
        return settings.value(QStringLiteral("Settings/Speed"));
    }

    void open()
    {
        window = new frmDriving(std::make_unique<LauncherSettings>(settingsFile));
        ASSERT_TRUE(window->load());
        window->show();
        start = child<ctrl_SkinableButton>("cmdStart");
        ok = child<ctrl_SkinableButton>("cmdOK");
        menu = child<QWidget>("picHelp");
        gameOver = child<QWidget>("picGameOver");
        status = child<QLabel>("lblStatus");
        speedBar = child<QScrollBar>("VScrollbar");
        speedShown = child<QLabel>("lblGameSpeed");
        ASSERT_TRUE(start && ok && menu && gameOver && status && speedBar && speedShown);
    }
    template <typename T>
    T* child(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QString text(const char* label) const { return child<QLabel>(label)->text(); }

    void click(ctrl_SkinableButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 12)); }
    void press(Qt::Key key, bool autoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(window, &event);
    }
    void release(Qt::Key key, bool autoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(window, &event);
    }
    // Lets the loop run until the condition holds (or it stops).
    bool waitFor(const std::function<bool()>& condition, int ms = 5000) { return QTest::qWaitFor(condition, ms); }
    // Starts driving, then at 98 % damage with these scores puts a bomb right
    // ahead: the next tick hits it and ends the game.
    void endOnABomb(long long moneyScore, long long bunnyPenalty, long long bunnyCount)
    {
        click(start);
        ASSERT_TRUE(waitFor([&] { return window->game().state().RoadScore == 1; }));
        DrivingState& st = window->game().editState();
        st.Damage = 98;
        st.MoneyScore = moneyScore;
        st.BunnyPenalty = bunnyPenalty;
        st.BunnyCount = bunnyCount;
        st.ObstacleCol[Bomb][3] = 13;
        ASSERT_TRUE(waitFor([&] { return window->game().phase() == Phase::Over; }));
    }

    // The road view as a full redraw would show it: both segments' visible rows, then the car.
    QImage fullRedraw()
    {
        window->roadView(); // the segments drawn up to the game's state
        QImage view = MakeSurface(kScreenWidth, kScreenHeight);
        QPainter painter(&view);
        for (int s = 0; s < 2; ++s)
            painter.drawImage(0, window->game().state().segments[std::size_t(s)].top, window->segmentSurface(s));
        const QImage car = KeyedToAlpha(QImage(QStringLiteral(":/assets/driving_car.png")));
        const DrivingState& st = window->game().state();
        painter.drawImage(QPoint(st.CarX, kCarTop), car, QRect(kCell * st.CarFrame, 0, kCell, kCell));
        return view;
    }
    QImage shown() { return window->roadView().convertToFormat(QImage::Format_RGB32); }

    QTemporaryDir dir;
    QString settingsFile;
    QPointer<frmDriving> window;
    ctrl_SkinableButton* start = nullptr;
    ctrl_SkinableButton* ok = nullptr;
    QWidget* menu = nullptr;
    QWidget* gameOver = nullptr;
    QLabel* status = nullptr;
    QScrollBar* speedBar = nullptr;
    QLabel* speedShown = nullptr;
};

TEST_F(DrivingWindow, LoadsReadyWithTheMenuTheStatusAndAStraightRoad)
{
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Driving"));
    EXPECT_EQ(window->size(), QSize(800, 600));
    EXPECT_EQ(start->Caption(), QStringLiteral("Start the Game"));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(gameOver->isVisible());
    EXPECT_TRUE(child<QWidget>("picStatus")->isVisible());
    EXPECT_EQ(status->text(), QStringLiteral("  GEAR: 0/4    DAMAGE: 0%")); // Medium without a launcher
    EXPECT_EQ(speedShown->text(), QStringLiteral("100"));
    EXPECT_EQ(speedBar->value(), 401);
    EXPECT_EQ(window->game().baseFrameTime(), 45);
    EXPECT_TRUE(text("lblHelp").startsWith(QStringLiteral("Drive a car on unlimited road")));
    EXPECT_TRUE(text("lblHelp").contains(QStringLiteral("\n     K left                       L right")));
    EXPECT_EQ(text("lblZero1"), QStringLiteral("GAME SPEED:"));
    EXPECT_EQ(child<QPushButton>("cmdSave")->text(), QStringLiteral("Save"));

    const QImage view = shown();
    EXPECT_EQ(view, fullRedraw());
    // Grass left of the road, its black edge, the light-cyan surface, the red car in lane 13.
    EXPECT_EQ(view.pixelColor(100, 300), QColor(204, 255, 204));
    EXPECT_EQ(view.pixelColor(288 + 25, 300), QColor(0, 0, 0));
    EXPECT_EQ(view.pixelColor(288 + 40, 300), QColor(192, 255, 255));
    const QColor carBody = view.pixelColor(384 + 16, 544 + 26);
    EXPECT_GT(carBody.red(), 180);
    EXPECT_LT(carBody.green(), 80);
}

TEST_F(DrivingWindow, StartThenWScrollsTheRoadAndEveryPictureMatchesAFullRedraw)
{
    open();
    click(start);
    EXPECT_EQ(start->Caption(), QStringLiteral("New Game"));
    EXPECT_FALSE(menu->isVisible());
    ASSERT_TRUE(window->frameLoop().isRunning());
    ASSERT_TRUE(waitFor([&] { return window->game().state().RoadScore == 1; }));
    EXPECT_EQ(window->game().state().segments[0].top, 0); // neutral: nothing scrolls yet
    const QImage standing = shown();

    press(Qt::Key_W);
    EXPECT_EQ(window->game().state().CarSpeed, 4); // Medium: straight to gear 2
    EXPECT_EQ(status->text(), QStringLiteral("  GEAR: 2/4    DAMAGE: 0%"));
    EXPECT_EQ(window->frameLoop().stepTime(), 45.0 / 4);
    ASSERT_TRUE(waitFor([&] { return window->game().state().segments[0].top >= 40; }));
    EXPECT_NE(shown(), standing);
    EXPECT_EQ(shown(), fullRedraw());
    press(Qt::Key_W);
    press(Qt::Key_W);
    EXPECT_EQ(window->game().state().CarSpeed, 16);
    EXPECT_EQ(FrameLoop::stepOffsetMs(window->frameLoop().stepTime(), 1), 3);
}

TEST_F(DrivingWindow, MarksAndSteeringInNeutralRedrawOnlyWhatChanged)
{
    open();
    click(start);
    ASSERT_TRUE(waitFor([&] { return window->game().state().RoadScore == 1; }));
    // A rabbit right ahead of the car, in neutral: hit by the next tick.
    window->game().editState().ObstacleCol[Rabbit][3] = 13;
    ASSERT_TRUE(waitFor([&] { return window->game().state().BunnyCount == 1; }));
    ASSERT_TRUE(waitFor([&] { return shown() == fullRedraw(); }, 1000));
    // Steering in neutral: the car moves along its row, the road stands still.
    press(Qt::Key_L);
    release(Qt::Key_L);
    ASSERT_TRUE(waitFor([&] {
        const DrivingState& st = window->game().state();
        return st.CarX == 416 && st.CarFrame == kCarStraight;
    }));
    ASSERT_TRUE(waitFor([&] { return shown() == fullRedraw(); }, 1000));
    EXPECT_EQ(window->game().state().segments[0].top, 0);
}

TEST_F(DrivingWindow, AutoRepeatedKeysSteerButOnlyTheRealReleaseLetsGo)
{
    open();
    click(start);
    press(Qt::Key_K);
    press(Qt::Key_K, true);
    press(Qt::Key_K, true);
    EXPECT_LE(window->game().state().CarX, 384 - 6);
    release(Qt::Key_K, true);
    EXPECT_EQ(window->game().state().SteerKeys, kSteerLeftBit);
    release(Qt::Key_K);
    EXPECT_EQ(window->game().state().SteerKeys, 0);
}

TEST_F(DrivingWindow, EscPausesInNeutralAndResumesInNeutral)
{
    open();
    press(Qt::Key_Escape); // ready: nothing happens
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(window->frameLoop().isRunning());

    click(start);
    press(Qt::Key_W);
    press(Qt::Key_W);
    ASSERT_EQ(window->game().state().CarSpeed, 8);
    press(Qt::Key_Escape);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(window->frameLoop().isRunning());
    EXPECT_EQ(window->game().phase(), Phase::Paused);
    EXPECT_EQ(window->game().state().CarSpeed, kNeutral);
    EXPECT_EQ(start->Caption(), QStringLiteral("New Game"));
    EXPECT_EQ(status->text(), QStringLiteral("  GEAR: 0/4    DAMAGE: 0%"));
    // A held Esc does not flicker.
    press(Qt::Key_Escape, true);
    EXPECT_TRUE(menu->isVisible());
    const int top = window->game().state().segments[0].top;

    press(Qt::Key_Escape);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(window->frameLoop().isRunning());
    EXPECT_EQ(window->frameLoop().stepTime(), 45.0);
    int frames = 0;
    QObject::connect(&window->frameLoop(), &FrameLoop::frameStarted, window, [&] { ++frames; });
    ASSERT_TRUE(waitFor([&] { return frames >= 3; }));
    EXPECT_EQ(window->game().state().segments[0].top, top); // in neutral
}

TEST_F(DrivingWindow, NewGameDuringThePauseGoesBackToReady)
{
    open();
    click(start);
    press(Qt::Key_W);
    ASSERT_TRUE(waitFor([&] { return window->game().state().segments[0].top > 5; }));
    press(Qt::Key_Escape);
    click(start); // "New Game"
    EXPECT_EQ(start->Caption(), QStringLiteral("Start the Game"));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(window->frameLoop().isRunning());
    EXPECT_EQ(window->game().phase(), Phase::Ready);
    EXPECT_EQ(window->game().state().segments[0].top, 0);
    EXPECT_EQ(window->game().state().RoadScore, 0);
    EXPECT_EQ(shown(), fullRedraw());
}

TEST_F(DrivingWindow, AHitThatEndsTheGameInAFrameShowsTheFiguresAndEscCannotResume)
{
    open();
    ASSERT_NO_FATAL_FAILURE(endOnABomb(7, 2, 1));
    EXPECT_FALSE(window->frameLoop().isRunning());
    EXPECT_TRUE(gameOver->isVisible());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(text("lblZero2(0)"), QStringLiteral("GAME OVER, DAMAGE 100%"));
    EXPECT_EQ(text("lblRoadScore"), QStringLiteral("1"));
    EXPECT_EQ(text("lblMoneyCount"), QStringLiteral("0"));
    EXPECT_EQ(text("lblMoneyScore"), QStringLiteral("7"));
    EXPECT_EQ(text("lblBunnyCount"), QStringLiteral("1"));
    EXPECT_EQ(text("lblBunnyScore"), QStringLiteral("-2"));
    EXPECT_EQ(text("lblTotalScore"), QStringLiteral("6"));
    EXPECT_EQ(status->text(), QStringLiteral("  GEAR: 0/4    DAMAGE: 100%"));
    // The flame lies over the bomb in the picture.
    EXPECT_EQ(shown(), fullRedraw());

    press(Qt::Key_Escape);
    EXPECT_TRUE(gameOver->isVisible());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(window->frameLoop().isRunning());

    click(ok);
    EXPECT_FALSE(gameOver->isVisible());
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(start->Caption(), QStringLiteral("Start the Game"));
    EXPECT_EQ(status->text(), QStringLiteral("  GEAR: 0/4    DAMAGE: 0%"));
}

TEST_F(DrivingWindow, AnEndedGameKeepsItsTotalAndSpeedOnTheGameOverPanelAndOKKeepsItUnnamed)
{
    ScratchRecords records;
    store(QStringLiteral("301"));
    open();
    ASSERT_NO_FATAL_FAILURE(endOnABomb(7, 0, 0));
    ASSERT_EQ(text("lblTotalScore"), QStringLiteral("8"));

    RecordPanel* panel = window->records();
    ASSERT_TRUE(panel->entry());
    EXPECT_TRUE(gameOver->isAncestorOf(panel));
    const Record kept = keptRecord(kDrivingRecords, 1);
    EXPECT_EQ(kept.result, 8);
    EXPECT_EQ(kept.speed, 200);
    expectPanelBesideTheEndScreen(panel, QColor(255, 255, 192));

    // OK on the game-over panel is this game's New Game.
    click(ok);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(keptRecord(kDrivingRecords, 1).id, kept.id);
    EXPECT_EQ(keptRecord(kDrivingRecords, 1).name, kept.name);
    EXPECT_TRUE(panel->bestLine()->isVisible());
    EXPECT_TRUE(menu->isAncestorOf(panel->bestLine()));
    EXPECT_EQ(panel->bestLine()->text(), QStringLiteral("Best: 8 by %1").arg(kept.name));
    click(start);
    press(Qt::Key_Escape);
    ASSERT_TRUE(menu->isVisible());
    EXPECT_FALSE(panel->bestLine()->isVisible()) << "the pause is no idle screen";
}

TEST_F(DrivingWindow, SavingStoresTheScrollBarValueNotTheShownSpeed)
{
    open();
    speedBar->setValue(1);
    EXPECT_EQ(speedShown->text(), QStringLiteral("500"));
    EXPECT_EQ(window->game().baseFrameTime(), 9);
    speedBar->setValue(401);
    EXPECT_EQ(speedShown->text(), QStringLiteral("100"));
    QTest::mouseClick(child<QPushButton>("cmdSave"), Qt::LeftButton);
    EXPECT_EQ(stored().toString(), QStringLiteral("401"));
    speedBar->setValue(321);
    QTest::mouseClick(child<QPushButton>("cmdSave"), Qt::LeftButton);
    EXPECT_EQ(stored().toString(), QStringLiteral("321"));
}

TEST_F(DrivingWindow, TheStoredSpeedIsReadAtEveryNewGameAndABadOneIsSkipped)
{
    struct Case {
        const char* stored;
        int value;
        const char* shown;
        int baseMs;
    };
    const Case cases[] = {
        {"301", 301, "200", 22},
        {"500", 500, "1", 4500},
        {"abc", 401, "100", 45},
        {"0", 401, "100", 45},
        {"501", 401, "100", 45},
        {"", 401, "100", 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        store(QString::fromLatin1(c.stored));
        open();
        EXPECT_EQ(speedBar->value(), c.value);
        EXPECT_EQ(speedShown->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(window->game().baseFrameTime(), c.baseMs);
        delete window.data();
    }
}

TEST_F(DrivingWindow, AnUnsavedSpeedLastsUntilTheNextNewGame)
{
    store(QStringLiteral("301"));
    open();
    speedBar->setValue(451);
    click(start);
    EXPECT_EQ(window->frameLoop().stepTime(), 90.0); // 4500 / 50, in neutral
    press(Qt::Key_Escape);
    click(start); // "New Game" reads the store again
    EXPECT_EQ(speedBar->value(), 301);
    EXPECT_EQ(window->game().baseFrameTime(), 22);
    // A corrupt store leaves the scroll bar where it is.
    speedBar->setValue(451);
    store(QStringLiteral("fast"));
    click(start);
    press(Qt::Key_Escape);
    click(start);
    EXPECT_EQ(speedBar->value(), 451);
}

TEST_F(DrivingWindow, ClosingWhileTheLoopRunsStopsItAndEndsTheProgram)
{
    open();
    click(start);
    press(Qt::Key_W);
    ASSERT_TRUE(window->frameLoop().isRunning());
    window->close();
    EXPECT_TRUE(ShuttingDown);
    EXPECT_FALSE(window && window->frameLoop().isRunning());
}

TEST_F(DrivingWindow, ExitIsOnTheMenuAndEndsTheProgram)
{
    open();
    click(child<ctrl_SkinableButton>("cmdExit"));
    EXPECT_TRUE(ShuttingDown);
}

TEST_F(DrivingWindow, LoadsOnlyAsTheRunningGame)
{
    RunningGame = 0;
    QPointer<frmDriving> other = new frmDriving(std::make_unique<LauncherSettings>(settingsFile));
    EXPECT_FALSE(other->load());
    delete other.data();
}

} // namespace

// The game-over panel and the menu lie over the road. OK pressed through
// accessibility hides the one and shows the other while the new road waits
// for the next refresh: the paint of the panel's place must not drop the rest
// of the road, so the screen shows the view's picture wherever nothing covers it.
TEST_F(DrivingWindow, OKPressedThroughAccessibilityLeavesNoStaleRoadOnScreen)
{
    open();
    auto* view = child<PictureBox>("picDisplay");
    ASSERT_TRUE(view);
    click(start);
    ASSERT_TRUE(waitFor([&] { return window->game().state().RoadScore == 1; }));
    window->game().editState().Damage = 98;
    window->game().editState().ObstacleCol[Bomb][3] = 13; // right ahead: the next tick ends the game
    ASSERT_TRUE(waitFor([&] { return window->game().phase() == Phase::Over; }));
    StillClock newRoadWaits(view);
    ASSERT_TRUE(pressThroughAccessibility(ok));
    ASSERT_TRUE(waitFor([&] { return menu->isVisible(); }));
    newRoadWaits.release();
    EXPECT_TRUE(screenComesToShowPicture(view));
}

// The road scrolls under the car: a paint moves the pixels already on screen
// and scales only the rows that came in, the car's places and the rows under
// the status line; at three device pixels a picture pixel, it leaves them
// and scales the few pixels the scroll changed. After a drive in top gear,
// stopped at once, the screen shows the road view scaled, pixel for pixel,
// at whole and fractional scales; and paints on the way scaled a small part
// of the view.
class DrivingPresentation : public DrivingWindow, public ::testing::WithParamInterface<double> {};

TEST_P(DrivingPresentation, TheScrolledScreenEqualsTheRoadViewScaled)
{
    const double scale = GetParam();
    open();
    // A window lays its stage out one to one: the scale is set once the size has settled.
    window->setFixedSize(QSize(kScreenWidth, kScreenHeight) * scale);
    QCoreApplication::processEvents();
    window->stage()->setScale(scale);
    auto* view = child<PictureBox>("picDisplay");
    ASSERT_TRUE(view);
    struct PaintedAreas : QObject {
        std::vector<qint64> areas;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                qint64 area = 0;
                for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                    area += qint64(rect.width()) * rect.height();
                areas.push_back(area);
            }
            return false;
        }
    } painted;
    // Keeps the car undamaged in a lane of the road, as it winds.
    QObject::connect(&window->frameLoop(), &FrameLoop::frameStarted, window, [&] {
        DrivingState& st = window->game().editState();
        st.Damage = 0;
        st.CarX = columnX(st.RoadCol[std::size_t(st.CarRow)] + 3);
    });
    click(start);
    for (int gear = 0; gear < 3; ++gear)
        press(Qt::Key_W);
    ASSERT_EQ(window->game().state().CarSpeed, 16);
    view->installEventFilter(&painted);
    ASSERT_TRUE(waitFor([&] { return window->game().state().segments[0].top >= 240; }, 60000));
    view->removeEventFilter(&painted);
    window->frameLoop().stop();

    EXPECT_EQ(shown(), fullRedraw());
    EXPECT_TRUE(screenComesToShowPicture(view));
    const qint64 whole = qint64(view->width()) * view->height();
    const auto small = std::count_if(painted.areas.begin(), painted.areas.end(),
                                     [&](qint64 area) { return area < whole / 4; });
    // Scaling the whole view was the only way before; a loaded machine may
    // still put a paint off until it has to scale everything, now and then.
    EXPECT_GE(small, 3) << painted.areas.size() << " paints";
}

INSTANTIATE_TEST_SUITE_P(Scales, DrivingPresentation, testing::Values(1.0, 2.0, 1.5, 3.0));
