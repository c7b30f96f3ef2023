/*
 * Drives the Glyfo window through Qt test events under GoogleTest and checks its labels, buttons,
 * frame loop and playfield picture. The fixture sets the global game and shutdown flags, loads and
 * shows a frmGlyfo, and finds its widgets by object name. Tests change the game through
 * editBoard() and read it back through board(). They wait on the board's frame counter rather than
 * on wall time. Pictures are compared against references drawn from the same sky, ground and
 * sprite helpers the window uses. The window is held in a QPointer, so tests that close or exit it
 * can still ask whether it exists.
 */
#include "AppGlobals.h"
#include "BundledFonts.h"
#include "FakeGameHost.h"
#include "FrameLoop.h"
#include "GlyfoPictures.h"
#include "LabelInk.h"
#include "OnScreen.h"
#include "PictureBox.h"
#include "RecordChecks.h"
#include "ScreenShows.h"
#include "SharedPictures.h"
#include "SpriteStrip.h"
#include "StepsPass.h"
#include "ctrl_SkinableButton.h"
#include "frmGlyfo.h"

#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace vandrel;
using namespace vandrel::glyfo;

namespace {

// Each test gets a freshly loaded and shown window. SetUp fails the test before its body runs if
// load() fails or any looked-up widget is missing.
class GlyfoWindow : public ::testing::Test {
protected:
    // The flags are set before the window is built because load() returns false when RunningGame
    // is 0 or ShuttingDown is true, as the last test of the file shows.
    void SetUp() override
    {
        RunningGame = 1;
        ShuttingDown = false;
        window = new frmGlyfo;
        ASSERT_TRUE(window->load());
        window->show();
        newGame = window->findChild<ctrl_SkinableButton*>(QStringLiteral("cmdNewg"));
        exitButton = window->findChild<ctrl_SkinableButton*>(QStringLiteral("cmdExit"));
        paused = window->findChild<QLabel*>(QStringLiteral("lblPaused"));
        sequence = window->findChild<QLabel*>(QStringLiteral("lblSequence"));
        score = window->findChild<QLabel*>(QStringLiteral("lblScore"));
        ASSERT_TRUE(newGame && exitButton && paused && sequence && score);
    }
    void TearDown() override
    {
        // The QPointer is null if closing or exiting already destroyed the window, and deleting
        // null does nothing. ShuttingDown is reset because those tests leave it set.
        delete window.data();
        ShuttingDown = false;
    }

    GlyfoGame& game() { return window->game(); }
    void click(ctrl_SkinableButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(56, 12)); }
    void press(Qt::Key key) { QTest::keyPress(window, key); }
    void pressRepeated(Qt::Key key)
    {
        // The last argument marks the event as an auto-repeat, as a held key produces, so the
        // window's repeat handling is exercised rather than a fresh key-down.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(window, &event);
    }
    // Lets the frame loop run this many frames (or until it stops).
    bool waitForFrames(int frames)
    {
        // The target is fixed before waiting. The wait also ends when the loop stops, so a game
        // that ends early does not time out; it gives up after 30 seconds.
        const int target = game().board().frameCounter + frames;
        return QTest::qWaitFor(
            [&] { return game().board().frameCounter >= target || !window->frameLoop().isRunning(); }, 30000);
    }
    // Keeps every object far above the field, so nothing falls onto the figure by chance.
    void parkObjects()
    {
        // This relies on foodA and foodB being as long as symbols; the launcher test checks that
        // the three sizes match.
        GlyfoBoard& board = game().editBoard();
        for (std::size_t i = 0; i < board.symbols.size(); ++i) {
            board.symbols[i].y = -3000;
            board.foodA[i].y = -3000;
            board.foodB[i].y = -3000;
        }
    }
    // The idle playfield: the empty sky and ground with the figure at its start.
    QImage idlePicture() const
    {
        // The figure is drawn with the board's current facing, so the reference follows whatever
        // facing the reset chose.
        QImage picture = BuildPlayfieldBackground(Pictures().picSky, Pictures().picGround);
        QPainter painter(&picture);
        DrawSprite(painter, window->game().board().facing, kFigureStartX, kFigureY);
        return picture;
    }
    // Cuts one cell-sized square out of the figure's row at pixel column x.
    static QImage figureAt(const QImage& picture, int x) { return picture.copy(x, kFigureY, kCellSize, kCellSize); }
    // The figure as the playfield shows it at column x, over the empty ground.
    QImage expectedFigure(int x, int facing) const
    {
        // Because the reference has nothing but the empty background, callers park every object
        // first so nothing else overlaps the figure's cell.
        QImage picture = BuildPlayfieldBackground(Pictures().picSky, Pictures().picGround);
        QPainter painter(&picture);
        DrawSprite(painter, facing, x, kFigureY);
        painter.end();
        return figureAt(picture, x);
    }

    // Tests that close the window test this pointer before using it, since it turns null once the
    // window is destroyed.
    QPointer<frmGlyfo> window;
    ctrl_SkinableButton* newGame = nullptr;
    ctrl_SkinableButton* exitButton = nullptr;
    QLabel* paused = nullptr;
    QLabel* sequence = nullptr;
    QLabel* score = nullptr;
};

TEST_F(GlyfoWindow, LoadsIdleWithTheSkyTheFigureTheSequenceAndTheTexts)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Glyfo"));
    EXPECT_EQ(window->size(), QSize(640, 480));
    // Centred as it was placed; the frame the platform adds afterwards may shift it a little.
    const QPoint offCentre = window->frameGeometry().center() - window->screen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 4) << "the window opens centred on the screen";
    EXPECT_EQ(newGame->Caption(), QStringLiteral("Start the Game"));
    EXPECT_EQ(exitButton->Caption(), QStringLiteral("Exit"));
    EXPECT_FALSE(paused->isVisible());
    EXPECT_EQ(paused->text(), QStringLiteral("Paused"));
    // The sequence label mirrors the board's sequence, which holds 5 to 10 letters.
    EXPECT_EQ(sequence->text().toStdString(), game().board().sequence);
    EXPECT_GE(sequence->text().size(), 5);
    EXPECT_LE(sequence->text().size(), 10);
    EXPECT_EQ(score->text(), QStringLiteral("0"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblZero1"))->text(), QStringLiteral("Sequence:"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblZero2"))->text(), QStringLiteral("Score:"));
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("lblHelp"))->text().startsWith(
        QStringLiteral("Use the keys K for left and L for right, <ESC> for pause.")));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblTitle(1)"))->text(), QStringLiteral("Glyfo"));
    // The playfield is converted to the reference's format before the images are compared.
    EXPECT_EQ(window->playfield().convertToFormat(QImage::Format_RGB32), idlePicture());
    EXPECT_EQ(game().objectCount(), 26); // Medium without a launcher
}

TEST_F(GlyfoWindow, StartRunsTheFramesAndObjectsFallIntoThePicture)
{
    click(newGame);
    EXPECT_EQ(newGame->Caption(), QStringLiteral("New Game"));
    ASSERT_TRUE(window->frameLoop().isRunning());
    EXPECT_EQ(window->focusWidget(), window->findChild<QWidget*>(QStringLiteral("picDisplay")));
    // Bring a letter into view at once.
    game().editBoard().symbols[0] = {96, 40, 1, 3, 0};
    ASSERT_TRUE(waitForFrames(10));
    EXPECT_TRUE(window->frameLoop().isRunning());
    const QImage picture = window->playfield().convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(picture, idlePicture());
    const int y = game().board().symbols[0].y;
    // After ten frames a letter that began at y 40 must stand at 50 or lower.
    EXPECT_GE(y, 50);
    // The C block is drawn a frame behind the rules: where it stood as that frame began.
    const QImage block = LetterTiles().copy(2 * kCellSize, 0, kCellSize, kCellSize);
    // The centre pixel of the tile, at offset (8, 8), must appear one row above the letter's
    // current y.
    EXPECT_EQ(picture.pixel(96 + 8, y - 1 + 8), block.pixel(8, 8));
}

// The screen shows each object where it stood as a frame began: a letter that has just
// fallen a row is still drawn a row higher, paused or not.
TEST_F(GlyfoWindow, TheScreenShowsTheObjectsOneFrameBehindTheRules)
{
    click(newGame);
    parkObjects();
    game().editBoard().symbols[0] = {96, 40, 1, 3, 0};
    ASSERT_TRUE(waitForFrames(10));
    // Pausing freezes the board, so y stays fixed while the screen catches up.
    press(Qt::Key_Escape);
    ASSERT_TRUE(paused->isVisible());
    const int y = game().board().symbols[0].y;
    ASSERT_GE(y, 50);

    QImage expected = BuildPlayfieldBackground(Pictures().picSky, Pictures().picGround);
    {
        QPainter painter(&expected);
        painter.drawImage(QPoint(96, y - 1), LetterTiles(), QRect(2 * kCellSize, 0, kCellSize, kCellSize));
    }
    // The letter's cell with a row of sky above and below it, as the screen shows it.
    const QRect around(96, y - 2, kCellSize, kCellSize + 2);
    const QImage want = expected.convertToFormat(QImage::Format_RGB32).copy(around);
    auto* display = window->findChild<QWidget*>(QStringLiteral("picDisplay"));
    ASSERT_TRUE(display);
    ASSERT_EQ(display->size(), QSize(kFieldPixels, kFieldPixels));
    // onScreen reads what the widget actually shows. The test waits up to 5 seconds for a repaint
    // to bring the screen to the expected image.
    EXPECT_TRUE(QTest::qWaitFor([&] { return onScreen(display).copy(around) == want; }, 5000));
}

TEST_F(GlyfoWindow, TheLaunchersSkillSetsTheObjectsOfEachKind)
{
    struct Case {
        int skill;
        int objects;
    };
    // The skills 0, 1 and 2 passed by the fake launcher give 22, 26 and 32 objects of each kind.
    for (const Case& c : {Case{0, 22}, Case{1, 26}, Case{2, 32}}) {
        SCOPED_TRACE(c.skill);
        FakeGameHost host(c.skill);
        frmGlyfo skilled;
        ASSERT_TRUE(skilled.load());
        // This window is never shown, so the button is pressed through click() rather than by a
        // mouse event.
        skilled.findChild<ctrl_SkinableButton*>(QStringLiteral("cmdNewg"))->click();
        ASSERT_TRUE(skilled.game().running());
        EXPECT_EQ(skilled.game().board().symbols.size(), std::size_t(c.objects));
        EXPECT_EQ(skilled.game().board().foodA.size(), std::size_t(c.objects));
        EXPECT_EQ(skilled.game().board().foodB.size(), std::size_t(c.objects));
        // The loop is stopped before the window on the stack goes out of scope at the end of the
        // iteration.
        skilled.frameLoop().stop();
    }
}

TEST_F(GlyfoWindow, KAndLMoveTheFigureOnKeyDownAndOnAutoRepeat)
{
    click(newGame);
    parkObjects();
    // A key-down and each auto-repeat move one 16-pixel step: 256 after one press, 288 after two
    // repeats, then back to 272 on K.
    press(Qt::Key_L);
    EXPECT_EQ(game().board().figureX, 256);
    pressRepeated(Qt::Key_L);
    pressRepeated(Qt::Key_L);
    EXPECT_EQ(game().board().figureX, 288);
    EXPECT_EQ(game().board().facing, kFacingRight);
    ASSERT_TRUE(waitForFrames(2));
    // Two frames let the playfield redraw the figure at its new column before the cell is
    // compared.
    EXPECT_EQ(figureAt(window->playfield().convertToFormat(QImage::Format_RGB32), 288),
              expectedFigure(288, kFacingRight));
    press(Qt::Key_K);
    EXPECT_EQ(game().board().figureX, 272);
    EXPECT_EQ(game().board().facing, kFacingLeft);
    QTest::keyRelease(window, Qt::Key_K);
    EXPECT_EQ(game().board().figureX, 272) << "a release does nothing";
}

TEST_F(GlyfoWindow, EscBeforeTheFirstStartDoesNothing)
{
    press(Qt::Key_Escape);
    EXPECT_FALSE(paused->isVisible());
    EXPECT_FALSE(window->frameLoop().isRunning());
    EXPECT_FALSE(game().running());
}

TEST_F(GlyfoWindow, EscPausesAtTheFramesEndAndResumesWithEveryObjectWhereItWas)
{
    click(newGame);
    ASSERT_TRUE(waitForFrames(5));
    press(Qt::Key_Escape);
    EXPECT_TRUE(paused->isVisible());
    EXPECT_FALSE(window->frameLoop().isRunning());
    // The copy of the board and the deep copy of the picture keep the paused state as it was.
    // Later comparisons then show that nothing moved or was redrawn during the pause.
    const GlyfoBoard atPause = game().board();
    const QImage pictureAtPause = window->playfield().copy();

    // Three frame steps pass with the frame counter unchanged, which shows the loop really
    // stopped.
    ASSERT_TRUE(letStepsPass(3, window->frameLoop().stepTime()));
    EXPECT_EQ(game().board().frameCounter, atPause.frameCounter);
    pressRepeated(Qt::Key_Escape); // a held Esc does not resume
    press(Qt::Key_L);              // nor do other keys act while paused
    EXPECT_TRUE(paused->isVisible());
    EXPECT_EQ(game().board().symbols, atPause.symbols);
    EXPECT_EQ(game().board().foodA, atPause.foodA);
    EXPECT_EQ(game().board().figureX, atPause.figureX);
    EXPECT_EQ(window->playfield(), pictureAtPause);

    press(Qt::Key_Escape);
    EXPECT_FALSE(paused->isVisible());
    EXPECT_TRUE(window->frameLoop().isRunning());
    EXPECT_EQ(game().board().symbols, atPause.symbols);
    // Resuming does not advance the counter by itself; only the next frame does.
    EXPECT_EQ(game().board().frameCounter, atPause.frameCounter);
    ASSERT_TRUE(waitForFrames(2));
    EXPECT_GT(game().board().frameCounter, atPause.frameCounter);
}

TEST_F(GlyfoWindow, FoodOnTheFigureEndsTheGameWithGameOverAndEscThenDoesNothing)
{
    click(newGame);
    parkObjects();
    // A piece of food is placed just above the figure's start cell, so it falls onto the figure
    // within a few frames.
    game().editBoard().foodA[3] = {kFigureStartX, 440, 1, 7};
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->frameLoop().isRunning(); }, 15000));
    EXPECT_TRUE(game().over());
    EXPECT_EQ(sequence->text(), QStringLiteral("Game Over"));
    EXPECT_EQ(newGame->Caption(), QStringLiteral("New Game"));

    press(Qt::Key_Escape);
    EXPECT_FALSE(paused->isVisible());
    EXPECT_FALSE(window->frameLoop().isRunning());
    EXPECT_EQ(sequence->text(), QStringLiteral("Game Over"));
}

TEST_F(GlyfoWindow, AnEndedGameKeepsItsScoreBesideTheUnchangedEndAndNewGameKeepsItUnnamed)
{
    // Records go to a scratch store for the length of the test.
    ScratchRecords records;
    click(newGame);
    parkObjects();
    // The score is set directly so the ended game has a known result, 42, to keep.
    game().editBoard().score = 42;
    game().editBoard().foodA[3] = {kFigureStartX, 440, 1, 7};
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->frameLoop().isRunning(); }, 15000));
    ASSERT_EQ(sequence->text(), QStringLiteral("Game Over"));

    RecordPanel* panel = window->records();
    ASSERT_TRUE(panel->entry());
    const Record kept = keptRecord(1, 1);
    EXPECT_EQ(kept.result, 42);
    EXPECT_EQ(kept.name, Records().suggestedName());
    EXPECT_EQ(panel->nameBox()->text(), kept.name);
    expectPanelBesideTheEndScreen(panel, QColor(0, 192, 192));

    // A new game hides the panel but keeps the record as it was, with the same id and the
    // suggested name. It then shows that record on the best line.
    click(newGame);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(keptRecord(1, 1).id, kept.id);
    EXPECT_EQ(keptRecord(1, 1).name, kept.name);
    EXPECT_EQ(panel->bestLine()->text(), QStringLiteral("Best: 42 by %1").arg(kept.name));
    EXPECT_TRUE(panel->bestLine()->isVisible());
}

TEST_F(GlyfoWindow, TheNameTypedAndReturnNameTheRecordAndComeBackAsTheNextSuggestion)
{
    ScratchRecords records;
    // Two ended games: 30 is named by typing and Return, then 50 takes first place with the
    // remembered name.
    for (const int points : {30, 50}) {
        click(newGame);
        parkObjects();
        game().editBoard().score = points;
        game().editBoard().foodA[3] = {kFigureStartX, 440, 1, 7};
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->frameLoop().isRunning(); }, 15000));
        RecordPanel* panel = window->records();
        ASSERT_TRUE(panel->isVisible());
        if (points == 30) {
            EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblRecord"))->text(),
                      QStringLiteral("New record! 1st place"));
            panel->nameBox()->clear();
            // The box holds sixteen characters, as the tables do.
            QTest::keyClicks(panel->nameBox(), QStringLiteral("Ana Wendt-Skolnik"));
            QTest::keyClick(panel->nameBox(), Qt::Key_Return);
            EXPECT_FALSE(panel->isVisible());
            EXPECT_NE(window->focusWidget(), panel->nameBox());
            EXPECT_EQ(keptRecord(1, 1).name, QStringLiteral("Ana Wendt-Skolni"));
        } else {
            EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblRecord"))->text(),
                      QStringLiteral("New record! 1st place"));
            EXPECT_EQ(panel->nameBox()->text(), QStringLiteral("Ana Wendt-Skolni"));
            ASSERT_TRUE(
                pressThroughAccessibility(window->findChild<ctrl_SkinableButton*>(QStringLiteral("cmdRecordOK"))));
            // The press comes as an animated click.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }, 2000));
            // The new 50 ranks first and pushes the earlier 30 to second place.
            EXPECT_EQ(keptRecord(1, 1, 1).result, 50);
            EXPECT_EQ(keptRecord(1, 1, 2).result, 30);
        }
        click(newGame);
    }
}

// A key's own catch check can touch food between frames: an Esc then must not pause the
// game, which ends with the next frame.
TEST_F(GlyfoWindow, FoodTouchedByAKeyEndsTheGameEvenWhenEscFollows)
{
    click(newGame);
    parkObjects();
    // The food sits one cell right of the figure's start, near the figure's row, where a step
    // right meets it.
    game().editBoard().foodB[0] = {kFigureStartX + kCellSize, 452, 1, 4};
    press(Qt::Key_L); // moves onto the food; the next key's check finds it
    // Any key runs the catch check, which ends the game at once. The frame loop only stops at its
    // next frame.
    press(Qt::Key_Space);
    ASSERT_TRUE(game().over());
    press(Qt::Key_Escape);
    EXPECT_FALSE(paused->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->frameLoop().isRunning(); }, 15000));
    EXPECT_EQ(sequence->text(), QStringLiteral("Game Over"));
    EXPECT_FALSE(paused->isVisible());
    press(Qt::Key_Escape);
    EXPECT_FALSE(window->frameLoop().isRunning());
}

TEST_F(GlyfoWindow, CatchingShowsTheNewScoreAndSequence)
{
    click(newGame);
    parkObjects();
    const std::string shown = game().board().sequence;
    const int first = shown.front() - 'A' + 1;
    // The letter is the sequence's first, over the start column. The digit 4 in the fifth value
    // lies over the next column to the right, and catching it scores 4.
    game().editBoard().symbols[1] = {kFigureStartX, 451, 1, first, 0};
    game().editBoard().symbols[2] = {kFigureStartX + kCellSize, 452, 2, 0, 4};
    press(Qt::Key_L); // the figure moved: the next frame checks
    ASSERT_TRUE(waitForFrames(2));
    EXPECT_EQ(score->text(), QStringLiteral("4"));
    // Stepping back left brings the figure under the letter, which removes the letter from the
    // front of the sequence.
    press(Qt::Key_K);
    ASSERT_TRUE(waitForFrames(2));
    EXPECT_EQ(sequence->text().toStdString(), shown.substr(1));
}

TEST_F(GlyfoWindow, NewGameWhileRunningStopsAtOnceAndShowsTheIdlePlayfield)
{
    // The test runs once with the game running and once with it paused. In both cases a second
    // press of the button must return to the idle state.
    for (bool pausedFirst : {false, true}) {
        SCOPED_TRACE(pausedFirst ? "paused" : "running");
        click(newGame);
        ASSERT_TRUE(waitForFrames(3));
        game().editBoard().score = 12;
        if (pausedFirst)
            press(Qt::Key_Escape);
        click(newGame);
        EXPECT_EQ(newGame->Caption(), QStringLiteral("Start the Game"));
        EXPECT_FALSE(window->frameLoop().isRunning());
        EXPECT_FALSE(paused->isVisible());
        EXPECT_EQ(score->text(), QStringLiteral("0"));
        EXPECT_EQ(sequence->text().toStdString(), game().board().sequence);
        // Two steps pass before the idle picture is checked, so any frame that was still due would
        // have drawn over it.
        ASSERT_TRUE(letStepsPass(2, window->frameLoop().stepTime()));
        EXPECT_EQ(window->playfield().convertToFormat(QImage::Format_RGB32), idlePicture());
    }
}

TEST_F(GlyfoWindow, ClosingWhileTheLoopRunsStopsItAndEndsTheProgram)
{
    click(newGame);
    ASSERT_TRUE(window->frameLoop().isRunning());
    // Closing stops the loop and sets ShuttingDown. The window may already be gone, which the
    // QPointer check allows.
    window->close();
    EXPECT_TRUE(ShuttingDown);
    EXPECT_FALSE(window && window->frameLoop().isRunning());
}

TEST_F(GlyfoWindow, ExitEndsTheProgram)
{
    click(newGame);
    click(exitButton);
    EXPECT_TRUE(ShuttingDown);
    EXPECT_FALSE(window && window->isVisible());
}

// The window with the fonts the program carries, as the launcher registers them.
class GlyfoWindowWithBundledFonts : public GlyfoWindow {
protected:
    // Fonts are registered before the fixture builds the window, so its labels resolve to the
    // bundled Tahoma.
    void SetUp() override
    {
        registerBundledFonts();
        GlyfoWindow::SetUp();
    }
};

TEST_F(GlyfoWindowWithBundledFonts, BoldLabelsDrawClearlyMoreInkThanRegularOnes)
{
    // The labels must be on screen before their drawn ink can be measured.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (const char* name : {"lblZero1", "lblSequence", "lblZero2", "lblScore", "lblPaused"}) {
        SCOPED_TRACE(name);
        auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_TRUE(label);
        ASSERT_FALSE(label->text().isEmpty());
        ASSERT_EQ(QFontInfo(label->font()).family(), QStringLiteral("Tahoma"));
        // boldToRegularInk compares the ink of the label as drawn with the same text drawn in a
        // regular weight.
        EXPECT_GT(boldToRegularInk(label), kBoldInkRatio);
    }
}

// This test has no fixture: it builds its own window under each disqualifying flag and restores
// both flags afterwards.
TEST(GlyfoWindowLoad, DoesNothingUnlessGlyfoWasStarted)
{
    RunningGame = 0;
    ShuttingDown = false;
    frmGlyfo window;
    EXPECT_FALSE(window.load());
    RunningGame = 1;
    ShuttingDown = true;
    EXPECT_FALSE(window.load());
    ShuttingDown = false;
}

} // namespace

// Pressed through accessibility while the playfield's change waits for the
// next refresh, "New Game" and "Start the Game" leave the screen showing the
// playfield's picture: the idle field, then the paused game.
TEST_F(GlyfoWindow, ButtonsPressedThroughAccessibilityLeaveNoStaleObjectOnScreen)
{
    auto* playfield = window->findChild<PictureBox*>(QStringLiteral("picDisplay"));
    ASSERT_TRUE(playfield);
    click(newGame);
    ASSERT_TRUE(waitForFrames(5));
    {
        // While this object lives, the playfield's refresh is held back, so the button press
        // happens while the idle picture is still waiting to be shown.
        StillClock idleFieldWaits(playfield);
        ASSERT_TRUE(pressThroughAccessibility(newGame));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->frameLoop().isRunning(); }, 5000));
    }
    // screenComesToShowPicture waits until the screen matches the playfield's current picture.
    EXPECT_TRUE(screenComesToShowPicture(playfield));

    ASSERT_TRUE(pressThroughAccessibility(newGame));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->frameLoop().isRunning(); }, 5000));
    ASSERT_TRUE(waitForFrames(3));
    press(Qt::Key_Escape);
    ASSERT_TRUE(paused->isVisible());
    EXPECT_TRUE(screenComesToShowPicture(playfield));
}
