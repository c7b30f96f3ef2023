/*
 * Tests drive the Tumbla window through its buttons, keys and accessibility, then check its
 * labels, the drawn court, the frame loop and the game state. The fixture sets the globals
 * RunningGame and ShuttingDown, builds and loads one window per test, finds its controls by object
 * name, and deletes the window afterwards, restoring the globals. Most tests start a game with the
 * new-game button and let a counted number of frames pass with waitForFrames. Some edit the board
 * through editBoard between frames to force a catch or the end of the game. Court pictures are
 * compared with resetPicture, the empty court with the figure drawn at its start.
 */
#include "AppGlobals.h"
#include "BundledFonts.h"
#include "FakeGameHost.h"
#include "FrameLoop.h"
#include "GameHost.h"
#include "LabelInk.h"
#include "PictureBox.h"
#include "ScreenShows.h"
#include "SpriteStrip.h"
#include "StepsPass.h"
#include "RecordChecks.h"
#include "ctrl_SkinableButton.h"
#include "frmTumbla.h"

#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using namespace vandrel;
using namespace vandrel::tumbla;

namespace {

class TumblaWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The globals are set before the window is built and loaded; a later test shows that load
        // refuses when RunningGame is 0.
        RunningGame = 2;
        ShuttingDown = false;
        window = new frmTumbla;
        ASSERT_TRUE(window->load());
        window->show();
        newGame = button("cmdNewg");
        help = button("cmdHelp");
        ok = button("cmdOK");
        paused = window->findChild<QLabel*>(QStringLiteral("lblPaused"));
        score = window->findChild<QLabel*>(QStringLiteral("lblScore"));
        helpPanel = window->findChild<QWidget*>(QStringLiteral("picHelp"));
        // A fatal assertion in SetUp skips the test body, so the tests below can use every control
        // without null checks.
        ASSERT_TRUE(newGame && help && ok && paused && score && helpPanel);
    }
    void TearDown() override
    {
        // The QPointer goes null if the window was already destroyed, and deleting a null pointer
        // does nothing, so TearDown works in either case.
        delete window.data();
        // Closing the window sets ShuttingDown, so it is cleared here to keep the next test from
        // starting in a shut-down state.
        ShuttingDown = false;
        RunningGame = 0;
    }

    ctrl_SkinableButton* button(const char* name)
    {
        return window->findChild<ctrl_SkinableButton*>(QString::fromLatin1(name));
    }
    // The click lands at the button's horizontal centre, 12 pixels from its top, so it hits the
    // button whatever its width.
    void click(ctrl_SkinableButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, 12)); }
    // Keys go to the window itself, which is where the game reads them.
    void press(Qt::Key key) { QTest::keyPress(window, key); }
    // Lets the frame loop run this many frames (or until it stops).
    bool waitForFrames(int frames)
    {
        int seen = 0;
        // Each frameStarted signal counts one frame begun.
        const auto connection =
            QObject::connect(&window->frameLoop(), &FrameLoop::frameStarted, [&] { ++seen; });
        // A frame has begun when it is counted; one more start means it has also ended.
        const bool done = QTest::qWaitFor([&] { return seen > frames || !window->frameLoop().isRunning(); }, 10000);
        // Disconnecting here keeps the lambda, which holds a reference to the local seen, from
        // running after this call returns.
        QObject::disconnect(connection);
        return done;
    }
    // The court as a reset leaves it: the empty court and the figure at its start.
    QImage resetPicture() const
    {
        QImage picture = EmptyCourt();
        QPainter painter(&picture);
        // The sprite is drawn at pixel (160, 256) with the game's current facing, so a reset is
        // expected to keep the facing.
        DrawSprite(painter, window->game().facing(), 160, 256);
        return picture;
    }
    QImage courtCell(Cell c) const
    {
        // Cell coordinates are scaled by kCellSize, so cell {3, 3} is the square whose corner is
        // at 3 * kCellSize pixels on both axes.
        return window->court().copy(c.column * kCellSize, c.row * kCellSize, kCellSize, kCellSize);
    }

    QPointer<frmTumbla> window;
    ctrl_SkinableButton* newGame = nullptr;
    ctrl_SkinableButton* help = nullptr;
    ctrl_SkinableButton* ok = nullptr;
    QLabel* paused = nullptr;
    QLabel* score = nullptr;
    QWidget* helpPanel = nullptr;
};

TEST_F(TumblaWindow, LoadsReadyWithTheFigureAloneOnTheCourt)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tumbla"));
    EXPECT_EQ(window->size(), QSize(640, 480));
    EXPECT_EQ(newGame->Caption(), QStringLiteral("Start the Game"));
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(helpPanel->isVisible());
    EXPECT_FALSE(paused->isVisible());
    EXPECT_EQ(score->text(), QStringLiteral("0"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblZero1"))->text(), QStringLiteral("Score:"));
    // Both images are compared in RGB32, so only the pixels decide the result, not the image
    // format.
    EXPECT_EQ(window->court().convertToFormat(QImage::Format_RGB32), resetPicture());
    EXPECT_EQ(window->game().frameTimeMs(), 100); // Medium without a launcher
    const QString helpText = window->findChild<QLabel*>(QStringLiteral("lblHelp"))->text();
    EXPECT_TRUE(helpText.startsWith(QStringLiteral("Prevent the falling squares")));
    EXPECT_TRUE(helpText.endsWith(QStringLiteral("\n   W-up   S-down   K-left   L-right   <ESC>-pause")));
}

TEST_F(TumblaWindow, LoadDoesNothingWhenAnotherGameWasStarted)
{
    // With RunningGame at 0, load returns false and the court image is never made.
    RunningGame = 0;
    frmTumbla other;
    EXPECT_FALSE(other.load());
    EXPECT_TRUE(other.court().isNull());
}

// The window with the fonts the program carries, as the launcher registers them.
class TumblaWindowWithBundledFonts : public TumblaWindow {
protected:
    void SetUp() override
    {
        registerBundledFonts();
        TumblaWindow::SetUp();
    }
};

TEST_F(TumblaWindowWithBundledFonts, BoldLabelsDrawClearlyMoreInkThanRegularOnes)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (const char* name : {"lblPaused", "lblZero1", "lblScore"}) {
        SCOPED_TRACE(name);
        auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_TRUE(label);
        ASSERT_FALSE(label->text().isEmpty());
        // The family is checked first, because the ink ratio means nothing if another font stands
        // in for Tahoma.
        ASSERT_EQ(QFontInfo(label->font()).family(), QStringLiteral("Tahoma"));
        // The label drawn bold must lay down more ink than the same text drawn regular, by more
        // than kBoldInkRatio.
        EXPECT_GT(boldToRegularInk(label), kBoldInkRatio);
    }
}

TEST_F(TumblaWindow, TheLaunchersSkillSetsTheFramesPerRowAndTheFrameTime)
{
    struct Case {
        int skill;
        int framesPerRow;
        double frameTimeMs;
    };
    // Each step up in skill takes one frame per row and 20 ms per frame away: skill 0 gives 4
    // frames and 120 ms, skill 2 gives 2 frames and 80 ms.
    for (const Case& c : {Case{0, 4, 120}, Case{1, 3, 100}, Case{2, 2, 80}}) {
        SCOPED_TRACE(c.skill);
        // The fake host exists before the window loads, so load reads this case's skill.
        FakeGameHost host(c.skill);
        frmTumbla skilled;
        ASSERT_TRUE(skilled.load());
        EXPECT_EQ(skilled.game().framesPerRow(), c.framesPerRow);
        skilled.findChild<ctrl_SkinableButton*>(QStringLiteral("cmdNewg"))->click();
        // The step time is only checked after the start, because the start is what runs the loop.
        EXPECT_EQ(skilled.frameLoop().stepTime(), c.frameTimeMs);
        // The loop is stopped so this case's window does not keep stepping until it is destroyed.
        skilled.frameLoop().stop();
    }
}

TEST_F(TumblaWindow, HelpOpensAndOKOrTheStartCloseIt)
{
    click(help);
    EXPECT_TRUE(helpPanel->isVisible());
    click(ok);
    EXPECT_FALSE(helpPanel->isVisible());

    click(help);
    // Starting a game while help is open closes the panel and also hides the help button.
    click(newGame);
    EXPECT_FALSE(helpPanel->isVisible());
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(newGame->Caption(), QStringLiteral("New Game"));
}

TEST_F(TumblaWindow, TheGameStartsOnTheBoardTheResetMadeAndRunsAtTheSkillsFrameTime)
{
    const int facing = window->game().facing();
    // A present is placed on the board before the start, so the test can check that the start
    // keeps the board as the reset left it.
    window->game().editBoard().grid.set({3, 3}, Content::Present);
    // The cell is captured while the present is not yet drawn.
    const QImage emptyCell = courtCell({3, 3});
    click(newGame);
    EXPECT_TRUE(window->frameLoop().isRunning());
    EXPECT_EQ(window->frameLoop().stepTime(), 100.0);
    ASSERT_TRUE(waitForFrames(1));
    EXPECT_EQ(window->game().at({3, 3}), Content::Present);
    EXPECT_EQ(window->game().facing(), facing);
    EXPECT_NE(courtCell({3, 3}), emptyCell) << "the present is drawn";
}

TEST_F(TumblaWindow, HeldKeysWalkTheFigureACellPerFrameAndReleasesStopIt)
{
    click(newGame);
    press(Qt::Key_K);
    // Key K is held for three frames, and each frame steps the figure one cell left.
    ASSERT_TRUE(waitForFrames(3));
    QTest::keyRelease(window, Qt::Key_K);
    const Cell afterLeft = window->game().figure();
    // Only the direction of the move is checked, not the number of cells walked.
    EXPECT_LT(afterLeft.column, kFigureStart.column);
    EXPECT_EQ(afterLeft.row, kFigureStart.row);
    EXPECT_EQ(window->game().facing(), kFacingLeft);

    press(Qt::Key_W);
    ASSERT_TRUE(waitForFrames(2));
    QTest::keyRelease(window, Qt::Key_W);
    const Cell afterUp = window->game().figure();
    EXPECT_LT(afterUp.row, kFigureStart.row);
    EXPECT_EQ(afterUp.column, afterLeft.column);

    // With W released and no other key held, two more frames must leave the figure where it
    // stands.
    ASSERT_TRUE(waitForFrames(2));
    EXPECT_EQ(window->game().figure(), afterUp) << "no key held, no step";
    // The figure is drawn where it stands and nowhere else.
    EXPECT_EQ(window->game().court().at(afterUp).figure, kFacingLeft);
    EXPECT_NE(courtCell(afterUp), courtCell(kFigureStart));
}

TEST_F(TumblaWindow, AnAutoRepeatedReleaseDoesNotLetGoOfAHeldKey)
{
    click(newGame);
    press(Qt::Key_L);
    // The final argument marks this release as auto-repeated, as the system sends while a key is
    // held.
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_L, Qt::NoModifier, QStringLiteral("l"), true);
    QCoreApplication::sendEvent(window, &repeatRelease);
    // The held-key bit stays set through the repeated release and is cleared only by the real
    // release.
    EXPECT_EQ(window->game().board().keys.horizontal(), kKeyMoreBit);
    QTest::keyRelease(window, Qt::Key_L);
    EXPECT_EQ(window->game().board().keys.horizontal(), 0);
}

TEST_F(TumblaWindow, EscBeforeTheStartDoesNothing)
{
    press(Qt::Key_Escape);
    EXPECT_FALSE(paused->isVisible());
    EXPECT_FALSE(window->frameLoop().isRunning());
    // Before the start, Esc neither shows the pause label nor starts the loop.
    EXPECT_FALSE(window->game().running());
}

TEST_F(TumblaWindow, EscPausesBetweenFramesAndResumesOnTheSameBoard)
{
    click(newGame);
    ASSERT_TRUE(waitForFrames(2));
    press(Qt::Key_Escape);
    EXPECT_TRUE(paused->isVisible());
    EXPECT_FALSE(window->frameLoop().isRunning());
    EXPECT_FALSE(window->game().running());
    // The board and the picture are copied so the state after the pause can be compared with them.
    const TumblaBoard board = window->game().board();
    const QImage picture = window->court().copy();

    // An auto-repeated Esc neither resumes nor flickers the pause.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(window, &repeat);
    EXPECT_TRUE(paused->isVisible());
    // Three frame times pass while paused, and the board, the falling square and the picture must
    // stay the same.
    ASSERT_TRUE(letStepsPass(3, window->game().frameTimeMs()));
    EXPECT_EQ(window->game().board().grid, board.grid);
    EXPECT_EQ(window->game().fallingSquare(), board.falling);
    EXPECT_EQ(window->court(), picture);

    press(Qt::Key_Escape);
    EXPECT_FALSE(paused->isVisible());
    EXPECT_TRUE(window->game().running());
    EXPECT_TRUE(window->frameLoop().isRunning());
    ASSERT_TRUE(waitForFrames(1));
    // After resuming, the square continues in its own column.
    EXPECT_EQ(window->game().fallingSquare().column, board.falling.column);
}

TEST_F(TumblaWindow, TheSquareOnTheGroundEndsTheGameAndEscThenDoesNothing)
{
    click(newGame);
    ASSERT_TRUE(waitForFrames(1));
    // The falling square sits on the last row, one frame from the ground; the figure is elsewhere.
    TumblaBoard& board = window->game().editBoard();
    board.figure = {10, 5};
    // The square goes to column 3, or to column 4 if the figure stands in column 3, so it never
    // falls onto the figure.
    board.falling = {board.figure.column == 3 ? 4 : 3, kLastCell};
    // With periodCounter one short of framesPerRow, the next frame moves the square a row down,
    // onto the ground.
    board.periodCounter = window->game().framesPerRow() - 1;
    const QImage groundBefore = courtCell({board.falling.column, kLastCell});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->frameLoop().isRunning(); }, 5000));

    EXPECT_FALSE(window->game().running());
    EXPECT_EQ(newGame->Caption(), QStringLiteral("New Game"));
    EXPECT_FALSE(help->isVisible());
    // The ground cell where the square fell is marked with fire, and its picture changes.
    EXPECT_TRUE(window->game().court().at({window->game().fallingSquare().column, kLastCell}).fire);
    EXPECT_NE(courtCell({window->game().fallingSquare().column, kLastCell}), groundBefore);

    press(Qt::Key_Escape);
    EXPECT_FALSE(paused->isVisible()) << "an ended game is never paused";
    EXPECT_FALSE(window->frameLoop().isRunning());
    press(Qt::Key_Escape);
    EXPECT_FALSE(window->frameLoop().isRunning());

    // After the end, New Game brings back the ready state: the start caption, the help button and
    // the reset court.
    click(newGame);
    EXPECT_EQ(newGame->Caption(), QStringLiteral("Start the Game"));
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(window->court().convertToFormat(QImage::Format_RGB32), resetPicture());
}

TEST_F(TumblaWindow, AnEndedGameKeepsItsScoreBesideTheUnchangedEndAndNewGameKeepsItUnnamed)
{
    ScratchRecords records;
    click(newGame);
    ASSERT_TRUE(waitForFrames(1));
    TumblaBoard& board = window->game().editBoard();
    // The score is set to 9 so the record kept at the end can be recognised.
    board.score = 9;
    board.figure = {10, 5};
    board.falling = {3, kLastCell};
    board.periodCounter = window->game().framesPerRow() - 1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->frameLoop().isRunning(); }, 5000));

    RecordPanel* panel = window->records();
    ASSERT_TRUE(panel->entry());
    const Record kept = keptRecord(2, 1);
    // The record read back holds the score from the board.
    EXPECT_EQ(kept.result, 9);
    expectPanelBesideTheEndScreen(panel, QColor(0, 192, 192));

    click(newGame);
    EXPECT_FALSE(panel->isVisible());
    // Starting anew keeps the same record, with its id and name unchanged.
    EXPECT_EQ(keptRecord(2, 1).id, kept.id);
    EXPECT_EQ(keptRecord(2, 1).name, kept.name);
    EXPECT_EQ(panel->bestLine()->text(), QStringLiteral("Best: 9 by %1").arg(kept.name));
    EXPECT_TRUE(panel->bestLine()->isVisible());
}

TEST_F(TumblaWindow, ACatchScoresAtOnce)
{
    click(newGame);
    ASSERT_TRUE(waitForFrames(1));
    TumblaBoard& board = window->game().editBoard();
    // The square is put on the figure, and with periodCounter at 1 the catch happens within the
    // next frame.
    board.falling = board.figure; // it lands on the figure in the next frame
    board.periodCounter = 1;
    ASSERT_TRUE(waitForFrames(1));
    EXPECT_EQ(window->game().score(), 1);
    // The score label shows the catch in the same frame, without waiting for the end of the game.
    EXPECT_EQ(score->text(), QStringLiteral("1"));
}

TEST_F(TumblaWindow, NewGameWhileRunningOrPausedShowsAFreshReadyBoard)
{
    // Each case resets a running game, then a paused one.
    for (bool pause : {false, true}) {
        SCOPED_TRACE(pause);
        click(newGame);
        press(Qt::Key_L);
        ASSERT_TRUE(waitForFrames(2));
        QTest::keyRelease(window, Qt::Key_L);
        // A score of 5 makes it visible that the reset brings the label back to "0".
        window->game().editBoard().score = 5;
        if (pause) {
            press(Qt::Key_Escape);
            ASSERT_TRUE(paused->isVisible());
        }
        click(newGame);
        EXPECT_EQ(newGame->Caption(), QStringLiteral("Start the Game"));
        EXPECT_FALSE(window->frameLoop().isRunning());
        EXPECT_FALSE(paused->isVisible());
        EXPECT_EQ(score->text(), QStringLiteral("0"));
        EXPECT_EQ(window->game().figure(), kFigureStart);
        EXPECT_EQ(window->game().board().grid, Grid{});
        // Two frame times pass so the test can confirm that nothing redraws the reset court
        // afterwards.
        ASSERT_TRUE(letStepsPass(2, window->game().frameTimeMs()));
        EXPECT_EQ(window->court().convertToFormat(QImage::Format_RGB32), resetPicture());
    }
}

TEST_F(TumblaWindow, ExitAndClosingStopTheLoopAndEndTheProgram)
{
    for (bool useExit : {false, true}) {
        SCOPED_TRACE(useExit);
        // The first case closed the window, so the second one needs a new window with its own
        // button.
        if (useExit) { // a fresh window after the closed one
            delete window.data();
            // Closing set ShuttingDown, which must be cleared before the new window loads.
            ShuttingDown = false;
            window = new frmTumbla;
            ASSERT_TRUE(window->load());
            window->show();
            newGame = button("cmdNewg");
        }
        click(newGame);
        ASSERT_TRUE(window->frameLoop().isRunning());
        if (useExit)
            click(button("cmdExit"));
        else
            window->close();
        EXPECT_TRUE(ShuttingDown);
        // The window may already be destroyed, leaving the QPointer null; otherwise its loop must
        // have stopped.
        EXPECT_FALSE(window && window->frameLoop().isRunning());
    }
}

} // namespace

// The help panel lies over the court. Shown and hidden through accessibility
// while the cleared court of a new game waits for the next refresh, its paint
// of the court must not drop the rest of that change: the screen shows the
// court's picture, no square of the last game left.
TEST_F(TumblaWindow, HelpShownAndHiddenThroughAccessibilityLeavesNoStaleSquareOnScreen)
{
    auto* court = window->findChild<PictureBox*>(QStringLiteral("picDisplay"));
    ASSERT_TRUE(court);
    click(newGame);
    ASSERT_TRUE(waitForFrames(12));
    // Until release() is called, the court's refresh is held back, so the cleared court waits
    // while help opens and closes.
    StillClock clearedCourtWaits(court);
    // New Game is pressed through accessibility rather than by a mouse click.
    ASSERT_TRUE(pressThroughAccessibility(newGame)); // "New Game": the court is cleared
    ASSERT_TRUE(QTest::qWaitFor([&] { return newGame->Caption() == QStringLiteral("Start the Game"); }, 5000));
    ASSERT_TRUE(pressThroughAccessibility(help));
    ASSERT_TRUE(QTest::qWaitFor([&] { return helpPanel->isVisible(); }, 5000));
    ASSERT_TRUE(pressThroughAccessibility(ok));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !helpPanel->isVisible(); }, 5000));
    clearedCourtWaits.release();
    // The court's picture is the reset one.
    EXPECT_EQ(window->court().convertToFormat(QImage::Format_RGB32), resetPicture());
    // The screen must end up showing that same picture, with no square left over from the last
    // game.
    EXPECT_TRUE(screenComesToShowPicture(court));
}
