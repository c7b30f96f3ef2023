#include "AppGlobals.h"
#include "FrameLoop.h"
#include "OnScreen.h"
#include "PictureBox.h"
#include "RecordChecks.h"
#include "ScreenShows.h"
#include "SpriteStrip.h"
#include "StepsPass.h"
#include "Stage.h"
#include "ZumpelPlayfieldComposer.h"
#include "ctrl_SkinableButton.h"
#include "frmZumpel.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using namespace vandrel;
using namespace vandrel::zumpel;

namespace {

class ZumpelWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        RunningGame = 0;
        ShuttingDown = false;
        window = new frmZumpel;
        ASSERT_TRUE(window->load());
        window->show();
        newGame = window->findChild<ctrl_SkinableButton*>(QStringLiteral("cmdNewg"));
        paused = window->findChild<QLabel*>(QStringLiteral("lblPaused"));
        time = window->findChild<QLabel*>(QStringLiteral("lblTime"));
        ASSERT_TRUE(newGame && paused && time);
    }
    void TearDown() override
    {
        delete window.data();
        ShuttingDown = false;
    }

    void click(ctrl_SkinableButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(56, 12)); }
    void press(Qt::Key key) { QTest::keyPress(window, key); }
    // Leaves one food, on the figure's own cell, as the next frame begins.
    void leaveTheLastFoodOnTheFigure()
    {
        ZumpelBoard& board = window->game().editBoard();
        for (int i = 1; i < board.foodCount; ++i)
            board.foods[std::size_t(i)].caught = true;
        board.caughtCount = board.foodCount - 1;
        board.foods[0].position = board.figure;
        board.fire.set(cellOf(board.figure), 3); // held in place by fire
    }
    // Lets the frame loop run until the next frame is about to start.
    bool waitForFrames(int frames)
    {
        int seen = 0;
        int last = window->frameLoop().nextStep();
        return QTest::qWaitFor(
            [&] {
                const int now = window->frameLoop().nextStep();
                if (now == 0 && last != 0)
                    ++seen;
                last = now;
                return seen >= frames || !window->frameLoop().isRunning();
            },
            30000);
    }
    // The playfield of a fresh board: empty but for the figure facing left at its start.
    static QImage resetPicture()
    {
        QImage picture(480, 480, QImage::Format_RGB32);
        picture.fill(QColor(192, 255, 255));
        QPainter painter(&picture);
        DrawSprite(painter, kFigureFacingLeft, kFigureStartX, kFigureStartY);
        return picture;
    }

    QPointer<frmZumpel> window;
    ctrl_SkinableButton* newGame = nullptr;
    QLabel* paused = nullptr;
    QLabel* time = nullptr;
};

TEST_F(ZumpelWindow, LoadsReadyWithTheFigureAloneAndTheHelpText)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zumpel"));
    EXPECT_EQ(window->size(), QSize(640, 480));
    EXPECT_EQ(newGame->Caption(), QStringLiteral("Start the Game"));
    EXPECT_EQ(time->text(), QStringLiteral("0:0:0"));
    EXPECT_FALSE(paused->isVisible());
    EXPECT_EQ(window->playfield().convertToFormat(QImage::Format_RGB32), resetPicture());
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("lblHelp"))->text().startsWith(QStringLiteral("Collect all")));
    EXPECT_EQ(window->game().foodCount(), 60); // Medium without a launcher
}

TEST_F(ZumpelWindow, EscBeforeTheFirstStartDoesNothing)
{
    press(Qt::Key_Escape);
    EXPECT_FALSE(paused->isVisible());
    EXPECT_FALSE(window->frameLoop().isRunning());
    EXPECT_FALSE(window->game().running());
}

TEST_F(ZumpelWindow, EscPausesByCompletingTheFrameAndResumesOnTheSameBoard)
{
    click(newGame);
    EXPECT_EQ(newGame->Caption(), QStringLiteral("New Game"));
    ASSERT_TRUE(window->frameLoop().isRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->frameLoop().nextStep() > 3; }, 15000));

    press(Qt::Key_Escape);
    EXPECT_TRUE(paused->isVisible());
    EXPECT_FALSE(window->frameLoop().isRunning());
    // The frame in progress ran to its end at once: every piece is back on the grid.
    EXPECT_EQ(window->frameLoop().nextStep(), 0);
    for (const Food& food : window->game().foods()) {
        EXPECT_EQ(food.position.x % kCellSize, 0);
        EXPECT_EQ(food.position.y % kCellSize, 0);
    }
    const auto foodsWhenPaused = std::vector<Food>(window->game().foods().begin(), window->game().foods().end());

    press(Qt::Key_Escape);
    EXPECT_FALSE(paused->isVisible());
    EXPECT_TRUE(window->frameLoop().isRunning());
    EXPECT_EQ(window->game().foods()[0].kind, foodsWhenPaused[0].kind);
}

TEST_F(ZumpelWindow, HeldKeysMoveTheFigureAFrameAtATime)
{
    click(newGame);
    press(Qt::Key_L);
    ASSERT_TRUE(waitForFrames(2));
    QTest::keyRelease(window, Qt::Key_L);
    EXPECT_GT(window->game().figure().x, kFigureStartX);
    EXPECT_EQ(window->game().figure().y, kFigureStartY);
    EXPECT_EQ(window->game().figureFacing(), kFigureFacingRight);
}

TEST_F(ZumpelWindow, NewGameDuringAPauseShowsAFreshReadyBoard)
{
    click(newGame);
    ASSERT_TRUE(waitForFrames(1));
    press(Qt::Key_Escape);
    ASSERT_TRUE(paused->isVisible());

    click(newGame);
    EXPECT_EQ(newGame->Caption(), QStringLiteral("Start the Game"));
    EXPECT_FALSE(paused->isVisible());
    EXPECT_EQ(time->text(), QStringLiteral("0:0:0"));
    EXPECT_FALSE(window->frameLoop().isRunning());
    EXPECT_EQ(window->game().figure(), (Position{kFigureStartX, kFigureStartY}));
    EXPECT_EQ(window->playfield().convertToFormat(QImage::Format_RGB32), resetPicture());
}

TEST_F(ZumpelWindow, NewGameWhileRunningStopsTheLoopAtOnce)
{
    click(newGame);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->frameLoop().nextStep() > 2; }, 15000));
    click(newGame);
    EXPECT_FALSE(window->frameLoop().isRunning());
    ASSERT_TRUE(letStepsPass(kSubSteps, window->frameLoop().stepTime()));
    EXPECT_EQ(window->playfield().convertToFormat(QImage::Format_RGB32), resetPicture());
}

TEST_F(ZumpelWindow, CatchingTheLastFoodEndsTheGameAndEscThenDoesNothing)
{
    click(newGame);
    leaveTheLastFoodOnTheFigure();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->frameLoop().isRunning(); }, 15000));
    EXPECT_TRUE(window->game().won());
    EXPECT_FALSE(window->game().running());
    EXPECT_EQ(newGame->Caption(), QStringLiteral("New Game"));
    const QString finalTime = time->text();

    press(Qt::Key_Escape);
    EXPECT_FALSE(paused->isVisible());
    EXPECT_FALSE(window->frameLoop().isRunning());
    EXPECT_EQ(time->text(), finalTime);
}

TEST_F(ZumpelWindow, AWonGameKeepsTheClocksTimeBesideTheUnchangedEndAndNewGameKeepsItUnnamed)
{
    ScratchRecords records;
    click(newGame);
    leaveTheLastFoodOnTheFigure();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->frameLoop().isRunning(); }, 15000));
    ASSERT_TRUE(window->game().won());

    RecordPanel* panel = window->records();
    ASSERT_TRUE(panel->entry());
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblRecord"))->text(), QStringLiteral("New record! 1st place"));
    const Record kept = keptRecord(kZumpelRecords, 1);
    EXPECT_EQ(kept.name, Records().suggestedName());
    // The clock's own figure, with the tenths it leaves out.
    EXPECT_TRUE(recordResultText(kZumpelRecords, kept).startsWith(time->text() + QLatin1Char('.')))
        << recordResultText(kZumpelRecords, kept).toStdString() << " against " << time->text().toStdString();
    EXPECT_FALSE(panel->bestLine()->isVisible());
    expectPanelBesideTheEndScreen(panel, QColor(0, 192, 192));

    click(newGame);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(keptRecord(kZumpelRecords, 1).id, kept.id);
    EXPECT_EQ(keptRecord(kZumpelRecords, 1).name, kept.name);
    EXPECT_TRUE(panel->bestLine()->isVisible());
    EXPECT_EQ(panel->bestLine()->text(),
              QStringLiteral("Best: %1 by %2").arg(recordResultText(kZumpelRecords, kept), kept.name));
    click(newGame);
    EXPECT_FALSE(panel->bestLine()->isVisible()) << "the line belongs to the ready screen";
}

// The playfield is drawn piece by piece (only what moved or caught fire) and
// repainted only where it changed; after a run of frames the screen must show
// exactly what composing and scaling the whole field shows.
class ZumpelPresentation : public ZumpelWindow, public ::testing::WithParamInterface<double> {};

TEST_P(ZumpelPresentation, ScreenAfterPlayingEqualsTheWholeFieldComposedAndScaled)
{
    const double scale = GetParam();
    // A window big enough to show the whole scaled stage; a window lays its
    // stage out one to one, so the scale is set once the size has settled.
    window->setFixedSize(QSize(640, 480) * scale);
    QCoreApplication::processEvents();
    window->stage()->setScale(scale);
    auto* box = window->findChild<PictureBox*>(QStringLiteral("picDisplay"));
    ASSERT_TRUE(box);
    click(newGame);
    // The figure walks right then down, laying fire the foods must run around.
    press(Qt::Key_L);
    ASSERT_TRUE(waitForFrames(6));
    QTest::keyRelease(window, Qt::Key_L);
    press(Qt::Key_S);
    ASSERT_TRUE(waitForFrames(6));
    QTest::keyRelease(window, Qt::Key_S);
    // Stopped between two sub-steps of a frame, the picture shows exactly the
    // state: a frame's end (catches, fire put out) is drawn only by the next
    // frame's sub-steps.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->frameLoop().nextStep() > 1; }, 15000));
    window->frameLoop().stop();

    // Once the last paint (which draws the state the loop stopped in) is
    // made, the picture is the whole field composed afresh, and the screen
    // shows it, every pixel an equal square.
    QImage field(480, 480, QImage::Format_RGB32);
    field.fill(QColor(192, 255, 255));
    ZumpelPlayfieldComposer reference(field);
    QImage whole;
    reference.compose(whole, window->game());
    whole = whole.convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window->playfield().convertToFormat(QImage::Format_RGB32) == whole; }, 2000));
    EXPECT_TRUE(screenComesToShowPicture(box));
}

INSTANTIATE_TEST_SUITE_P(WholeScales, ZumpelPresentation, ::testing::Values(1.0, 2.0));

// Esc completes the frame in progress; when that frame catches the last food
// the game is won, not paused, and a second Esc must not start it again.
TEST_F(ZumpelWindow, EscInTheWinningFrameEndsTheGameInsteadOfPausing)
{
    click(newGame);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->frameLoop().nextStep() > 0; }, 15000));
    // Mid-frame: the last food left stands still on the figure's cell.
    ZumpelBoard& board = window->game().editBoard();
    for (int i = 1; i < board.foodCount; ++i)
        board.foods[std::size_t(i)].caught = true;
    board.caughtCount = board.foodCount - 1;
    board.foods[0].position = board.figure;
    board.foods[0].direction = Direction::Held;

    press(Qt::Key_Escape);
    EXPECT_TRUE(window->game().won());
    EXPECT_FALSE(paused->isVisible());
    EXPECT_FALSE(window->frameLoop().isRunning());
    const QString finalTime = time->text();

    press(Qt::Key_Escape);
    EXPECT_FALSE(window->frameLoop().isRunning());
    EXPECT_FALSE(window->game().running());
    int frames = 0;
    QObject::connect(&window->frameLoop(), &FrameLoop::frameStarted, window, [&] { ++frames; });
    ASSERT_TRUE(letStepsPass(3 * kSubSteps, window->frameLoop().stepTime()));
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(time->text(), finalTime);
}

// "Start the Game" deals one fresh board: the throws of exactly one reset.
TEST(ZumpelWindowStart, StartingResetsTheBoardOnce)
{
    RunningGame = 0;
    ShuttingDown = false;
    ScriptedRandom random;
    frmZumpel window(&random);
    ASSERT_TRUE(window.load());
    const std::size_t perReset = random.drawn();
    ASSERT_EQ(perReset, std::size_t(window.game().foodCount() * 3 + 2));
    auto* start = window.findChild<ctrl_SkinableButton*>(QStringLiteral("cmdNewg"));
    QTest::mouseClick(start, Qt::LeftButton, {}, QPoint(56, 12));
    EXPECT_EQ(random.drawn(), 2 * perReset);
    window.frameLoop().stop();
}

TEST_F(ZumpelWindow, ClosingWhileTheLoopRunsStopsItAndEndsTheProgram)
{
    click(newGame);
    ASSERT_TRUE(window->frameLoop().isRunning());
    window->close();
    EXPECT_TRUE(ShuttingDown);
    EXPECT_FALSE(window && window->frameLoop().isRunning());
}

} // namespace

// Pressed through accessibility while the playfield's change waits for the
// next refresh, "New Game" and "Start the Game" leave the screen showing the
// playfield's picture: the fresh board, then the paused game.
TEST_F(ZumpelWindow, ButtonsPressedThroughAccessibilityLeaveNoStalePieceOnScreen)
{
    auto* playfield = window->findChild<PictureBox*>(QStringLiteral("picDisplay"));
    ASSERT_TRUE(playfield);
    click(newGame);
    ASSERT_TRUE(waitForFrames(2));
    {
        StillClock freshBoardWaits(playfield);
        ASSERT_TRUE(pressThroughAccessibility(newGame));
        ASSERT_TRUE(QTest::qWaitFor([&] { return newGame->Caption() == QStringLiteral("Start the Game"); }, 5000));
    }
    EXPECT_EQ(window->playfield().convertToFormat(QImage::Format_RGB32), resetPicture());
    EXPECT_TRUE(screenComesToShowPicture(playfield));

    ASSERT_TRUE(pressThroughAccessibility(newGame));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->frameLoop().isRunning(); }, 5000));
    ASSERT_TRUE(waitForFrames(2));
    press(Qt::Key_Escape);
    ASSERT_TRUE(paused->isVisible());
    EXPECT_TRUE(screenComesToShowPicture(playfield));
}
