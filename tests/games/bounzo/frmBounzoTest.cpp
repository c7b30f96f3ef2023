/*
 * Drives the Bounzo window through its buttons, keys and accessibility interface, and checks what
 * it shows: the court, the squares strip, the balls-left boxes, the labels, the frame loop's
 * running state and the kept records. The fixture sets the globals RunningGame and ShuttingDown,
 * which load() depends on, then creates and shows the window and finds its named children. It
 * counts frameStarted signals so a test can wait for a given number of frames. Expected pictures
 * are built either from the sprites and shared pictures or from the composer's composeFrame for
 * the game as it stands. To reach lost-ball and game-end states, tests put a falling ball near the
 * bottom with editBall and wait for the loop to stop.
 */
#include "AppGlobals.h"
#include "FakeGameHost.h"
#include "BounzoSprites.h"
#include "FrameLoop.h"
#include "MakeBall.h"
#include "PictureBox.h"
#include "ScreenShows.h"
#include "GameHost.h"
#include "SharedPictures.h"
#include "StepsPass.h"
#include "Stage.h"
#include "RecordChecks.h"
#include "ctrl_SkinableButton.h"
#include "frmBounzo.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using namespace vandrel;
using namespace vandrel::bounzo;
using vandrel::bounzo::testing::makeBall;

namespace {

// The window's background colour. It fills the space around each balls-left picture and is passed
// to the records panel check.
const QColor kWindowColour(0, 192, 192);

class BounzoWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // load() fails when RunningGame is not 3 or ShuttingDown is set, as
        // LoadsOnlyAsTheRunningGame shows. Both globals are set before the window is created.
        RunningGame = 3;
        ShuttingDown = false;
        window = new frmBounzo;
        ASSERT_TRUE(window->load());
        window->show();
        cont = button("cmdCont");
        newGame = button("cmdNewg");
        help = button("cmdHelp");
        paused = label("lblPaused");
        squares = label("lblSquares");
        score = label("lblScore");
        helpPanel = window->findChild<QWidget*>(QStringLiteral("picHelp"));
        ASSERT_TRUE(cont && newGame && help && paused && squares && score && helpPanel);
        // Counting frame starts lets the tests wait for frames without depending on timing.
        QObject::connect(&window->frameLoop(), &FrameLoop::frameStarted, [this] { ++framesStarted; });
    }
    void TearDown() override
    {
        // The window may already have deleted itself after Exit or close. The QPointer is then
        // null, and deleting a null pointer does nothing.
        delete window.data();
        // Closing the window sets ShuttingDown. Resetting both globals keeps the next test's
        // load() from failing.
        ShuttingDown = false;
        RunningGame = 0;
    }

    ctrl_SkinableButton* button(const char* name) const
    {
        return window->findChild<ctrl_SkinableButton*>(QLatin1String(name));
    }
    QLabel* label(const char* name) const { return window->findChild<QLabel*>(QLatin1String(name)); }

    void click(ctrl_SkinableButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, 12)); }
    void press(Qt::Key key) { QTest::keyPress(window, key); }
    // Builds the key event by hand so it can carry the auto-repeat flag. The pause and held-key
    // tests need that flag.
    void sendKey(QEvent::Type type, Qt::Key key, bool autoRepeat)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(window, &event);
    }
    // Lets the loop run the given number of frames (fewer if it stops).
    bool waitForFrames(int frames)
    {
        // The target is counted from the frames already started. The wait also ends when the loop
        // stops, so a run that ends early still returns true. It returns false only after 5
        // seconds with neither happening.
        const int target = framesStarted + frames;
        return QTest::qWaitFor([&] { return framesStarted >= target || !window->frameLoop().isRunning(); }, 5000);
    }
    bool waitForStop()
    {
        return QTest::qWaitFor([&] { return !window->frameLoop().isRunning(); }, 5000);
    }

    // What a serve shows: the empty court and the two paddles at their places.
    static QImage servedCourt()
    {
        const BounzoSprites& sprites = BounzoSprites::get();
        // The court is 336 pixels square. At a serve the computer's paddle sits at (152, 288) and
        // the player's at (152, 256).
        QImage picture = Pictures().picBounzoBck.copy(0, 0, 336, 336).convertToFormat(QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.drawImage(152, 288, sprites.computerPaddle);
        painter.drawImage(152, 256, sprites.playerPaddle);
        return picture;
    }
    // Each balls-left box is 18 pixels square in the window colour, with the 16-pixel picture
    // inset by one pixel on every side.
    static QImage ballsLeftBox(const QImage& picture)
    {
        QImage box(18, 18, QImage::Format_RGB32);
        box.fill(kWindowColour);
        QPainter(&box).drawImage(1, 1, picture);
        return box;
    }
    // Pictures are converted to the same format as the expected ones so that only their pixels are
    // compared.
    QImage courtNow() const { return window->court().convertToFormat(QImage::Format_RGB32); }
    QImage ballsLeftShown(bool computer, int i) const
    {
        return window->ballsLeftPicture(computer, i).convertToFormat(QImage::Format_RGB32);
    }

    QPointer<frmBounzo> window;
    ctrl_SkinableButton* cont = nullptr;
    ctrl_SkinableButton* newGame = nullptr;
    ctrl_SkinableButton* help = nullptr;
    QLabel* paused = nullptr;
    QLabel* squares = nullptr;
    QLabel* score = nullptr;
    QWidget* helpPanel = nullptr;
    int framesStarted = 0;
};

TEST_F(BounzoWindow, LoadsReadyWithTheServedCourtTheEmptySquaresAndItsTexts)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Bounzo"));
    EXPECT_EQ(window->size(), QSize(640, 480));
    EXPECT_TRUE(cont->isVisible());
    EXPECT_EQ(cont->text(), QStringLiteral("Continue"));
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(newGame->text(), QStringLiteral("New Game"));
    EXPECT_EQ(button("cmdExit")->text(), QStringLiteral("Exit"));
    EXPECT_FALSE(helpPanel->isVisible());
    EXPECT_FALSE(paused->isVisible());
    EXPECT_EQ(paused->text(), QStringLiteral("Paused"));
    // Without a launcher host the window uses medium skill, which requires 15 squares.
    EXPECT_EQ(squares->text(), QStringLiteral("0/15")); // Medium without a launcher
    EXPECT_EQ(score->text(), QStringLiteral("0"));
    EXPECT_EQ(label("lblZero1")->text(), QStringLiteral("Squares:"));
    EXPECT_EQ(label("lblZero2")->text(), QStringLiteral("Score:"));
    EXPECT_EQ(label("lblTitle(0)")->text(), QStringLiteral("Bounzo"));
    EXPECT_EQ(label("lblTitle(1)")->text(), QStringLiteral("Bounzo"));
    // The help label's text has word joiners (U+2060) inserted. They are removed so the text can
    // be matched as plain words.
    const QString helpText = label("lblHelp")->text().remove(QChar(0x2060)); // word joiners
    EXPECT_TRUE(helpText.startsWith(QStringLiteral("Bounzo is a ball game that you play")));
    EXPECT_TRUE(helpText.endsWith(
        QStringLiteral("rush.\n\n  Use the keys:\n   W-up    S-down    K-left     L-right     <ESC>-pause")));
    EXPECT_FALSE(window->frameLoop().isRunning());

    EXPECT_EQ(courtNow(), servedCourt());
    const BounzoSprites& sprites = BounzoSprites::get();
    const QImage strip = window->squaresStrip().convertToFormat(QImage::Format_RGB32);
    // Squares are 16 pixels apart and start one pixel in, so square i is at x = 16 * i + 1. For
    // example, square 3 is at x 49, as the new-game test checks.
    ASSERT_EQ(strip.size(), QSize(339, 18));
    for (int i = 0; i < kSquareCount; ++i)
        ASSERT_EQ(strip.copy(16 * i + 1, 0, 16, 16), sprites.square[0]) << "square " << i;
    // Each side starts with three balls: the computer's boxes show the blue ball and the player's
    // the grey one.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ballsLeftShown(true, i), ballsLeftBox(sprites.ball[1]));
        EXPECT_EQ(ballsLeftShown(false, i), ballsLeftBox(sprites.ball[0]));
    }
}

TEST_F(BounzoWindow, LoadsOnlyAsTheRunningGame)
{
    // Either a different running game or a shutdown in progress makes load() refuse.
    RunningGame = 0;
    QPointer<frmBounzo> other = new frmBounzo;
    EXPECT_FALSE(other->load());
    RunningGame = 3;
    ShuttingDown = true;
    EXPECT_FALSE(other->load());
    delete other.data();
}

TEST_F(BounzoWindow, TheLauncherSkillSetsTheRequiredSquaresAndFullScreenScalesTheStage)
{
    struct Case {
        int skill;
        bool fullScreen;
        QString squares;
    };
    const Case cases[] = {{0, false, QStringLiteral("0/10")}, {2, true, QStringLiteral("0/21")}};
    for (const Case& c : cases) {
        // The fake host supplies the launcher's skill and full-screen choice for the window loaded
        // in this case. Skill 0 requires 10 squares and skill 2 requires 21.
        FakeGameHost options(c.skill, c.fullScreen);
        QPointer<frmBounzo> other = new frmBounzo;
        ASSERT_TRUE(other->load());
        other->show();
        EXPECT_EQ(other->findChild<QLabel*>(QStringLiteral("lblSquares"))->text(), c.squares);
        EXPECT_EQ(other->game().requiredSquares(), c.skill == 0 ? 10 : 21);
        EXPECT_EQ(other->fullScreen(), c.fullScreen);
        if (c.fullScreen) {
            EXPECT_GT(other->stage()->scale(), 1.0);
            // The court is placed in stage pixels and follows the scale.
            const QWidget* court = other->findChild<QWidget*>(QStringLiteral("picDisplay"));
            // The court is laid out in stage pixels, so its width on screen is 336 times the stage
            // scale, within a pixel of rounding.
            EXPECT_NEAR(court->width(), 336 * other->stage()->scale(), 1.0);
        }
        delete other.data();
    }
}

TEST_F(BounzoWindow, HelpShowsThePanelAndOKHidesItWithoutStartingAnything)
{
    click(help);
    EXPECT_TRUE(helpPanel->isVisible());
    EXPECT_FALSE(window->frameLoop().isRunning());
    click(button("cmdOK"));
    EXPECT_FALSE(helpPanel->isVisible());
    EXPECT_TRUE(cont->isVisible());
}

TEST_F(BounzoWindow, ContinueAndHelpAreReachableThroughAccessibility)
{
    QAccessibleInterface* helpButton = QAccessible::queryAccessibleInterface(help);
    ASSERT_TRUE(helpButton && helpButton->actionInterface());
    EXPECT_EQ(helpButton->role(), QAccessible::Button);
    EXPECT_EQ(helpButton->text(QAccessible::Name), QStringLiteral("Help"));
    // A press animates the button and clicks it a moment later.
    helpButton->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return helpPanel->isVisible(); }, 2000));
    click(button("cmdOK"));

    QAccessibleInterface* continueButton = QAccessible::queryAccessibleInterface(cont);
    ASSERT_TRUE(continueButton && continueButton->actionInterface());
    EXPECT_EQ(continueButton->role(), QAccessible::Button);
    EXPECT_EQ(continueButton->text(QAccessible::Name), QStringLiteral("Continue"));
    continueButton->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->frameLoop().isRunning(); }, 2000));
    EXPECT_FALSE(cont->isVisible());
}

TEST_F(BounzoWindow, EscWhileContinueIsShownDoesNothing)
{
    // Before a serve there is nothing to pause, so Esc must neither show Paused nor start the
    // loop.
    press(Qt::Key_Escape);
    EXPECT_FALSE(paused->isVisible());
    EXPECT_FALSE(window->frameLoop().isRunning());
    EXPECT_FALSE(window->game().running());
}

TEST_F(BounzoWindow, ContinueServesAndPlaysFramesThatShowTheGameAsItStands)
{
    click(cont);
    EXPECT_FALSE(cont->isVisible());
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(window->frameLoop().isRunning());
    ASSERT_TRUE(waitForFrames(5));
    // Only the direction of movement is checked: the ball starts below y 224 and the computer's
    // paddle at y 288.
    EXPECT_LT(window->game().ball().y, 224) << "the served ball rises";
    EXPECT_LT(window->game().computer().y, 288) << "the computer climbs";
    // Between frames the court shows exactly what composeFrame makes of the current game.
    EXPECT_EQ(courtNow(), window->composer().composeFrame(window->game()));
}

TEST_F(BounzoWindow, EscPausesAfterTheFrameAndResumesOnTheSameCourt)
{
    click(cont);
    ASSERT_TRUE(waitForFrames(2));
    press(Qt::Key_Escape);
    EXPECT_TRUE(paused->isVisible());
    EXPECT_FALSE(window->frameLoop().isRunning());
    EXPECT_FALSE(window->game().running());
    const Ball ball = window->game().ball();
    // Esc takes effect after the current frame, so the court is the whole frame for the game state
    // at the pause.
    EXPECT_EQ(courtNow(), window->composer().composeFrame(window->game())) << "the frame was completed";
    const int framesAtPause = framesStarted;
    // Four frame periods pass with no frame started and the ball exactly where it was, so the
    // pause holds.
    ASSERT_TRUE(letStepsPass(4, kFrameMs));
    EXPECT_EQ(framesStarted, framesAtPause);
    EXPECT_EQ(window->game().ball(), ball);

    // A held Esc repeats; the repeats neither resume nor pause again.
    sendKey(QEvent::KeyPress, Qt::Key_Escape, true);
    EXPECT_TRUE(paused->isVisible());
    EXPECT_FALSE(window->frameLoop().isRunning());

    press(Qt::Key_Escape);
    EXPECT_FALSE(paused->isVisible());
    EXPECT_TRUE(window->frameLoop().isRunning());
    ASSERT_TRUE(waitForFrames(1));
    EXPECT_NE(window->game().ball(), ball);
    sendKey(QEvent::KeyPress, Qt::Key_Escape, true);
    EXPECT_FALSE(paused->isVisible());
}

TEST_F(BounzoWindow, HeldKeysMoveThePlayersPaddleUntilTheRealRelease)
{
    click(cont);
    press(Qt::Key_L);
    ASSERT_TRUE(waitForFrames(3));
    const int x = window->game().player().x;
    EXPECT_GT(x, 152);
    // An auto-repeated release comes with a new press: the key stays held.
    sendKey(QEvent::KeyRelease, Qt::Key_L, true);
    ASSERT_TRUE(waitForFrames(2));
    EXPECT_GT(window->game().player().x, x);
    // Only the real release stops the paddle. Its x then stays put, and y stays at 256 because
    // only L was ever pressed.
    QTest::keyRelease(window, Qt::Key_L);
    const int released = window->game().player().x;
    ASSERT_TRUE(waitForFrames(2));
    EXPECT_EQ(window->game().player().x, released);
    EXPECT_EQ(window->game().player().y, 256);
}

TEST_F(BounzoWindow, NewGameDuringPlayStartsAFreshGameOnceTheFrameHasEnded)
{
    click(cont);
    ASSERT_TRUE(waitForFrames(3));
    // Painting square 3 by hand lets the test see whether New Game clears the squares and the
    // strip, which shows square 3 at x 49.
    window->game().editSquares()[3] = kSquareYellow;
    ASSERT_TRUE(waitForFrames(1));
    ASSERT_EQ(courtNow(), window->composer().composeFrame(window->game())) << "between frames, the frame is whole";

    // New Game pressed while frames run waits for the current frame to end. Afterwards no restart
    // is left pending and no frame of the old game runs.
    click(newGame);
    EXPECT_FALSE(window->frameLoop().isRunning());
    EXPECT_FALSE(window->game().running());
    EXPECT_FALSE(window->game().restartPending());
    EXPECT_TRUE(cont->isVisible());
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(window->game().squares()[3], kSquareEmpty);
    EXPECT_EQ(squares->text(), QStringLiteral("0/15"));
    EXPECT_EQ(window->squaresStrip().convertToFormat(QImage::Format_RGB32).copy(49, 0, 16, 16),
              BounzoSprites::get().square[0]);
    EXPECT_EQ(courtNow(), servedCourt());
    const int framesAtNewGame = framesStarted;
    // Three more frame periods start nothing, and the court still shows only the serve.
    ASSERT_TRUE(letStepsPass(3, kFrameMs));
    EXPECT_EQ(framesStarted, framesAtNewGame);
    EXPECT_EQ(courtNow(), servedCourt()) << "no frame of the old game ran after the new one";
}

TEST_F(BounzoWindow, NewGameWhilePausedStartsAFreshGameAtOnce)
{
    click(cont);
    ASSERT_TRUE(waitForFrames(2));
    press(Qt::Key_Escape);
    ASSERT_TRUE(paused->isVisible());
    click(newGame);
    EXPECT_FALSE(paused->isVisible());
    EXPECT_TRUE(cont->isVisible());
    EXPECT_EQ(courtNow(), servedCourt());
    press(Qt::Key_Escape);
    EXPECT_FALSE(window->frameLoop().isRunning());
}

TEST_F(BounzoWindow, ALostBallEndsTheRunOffersContinueAndContinueKeepsTheScore)
{
    click(cont);
    // A blue ball falling at y 316, below both paddles, loses one of the computer's balls. Each of
    // the computer's lost balls scores 50.
    window->game().editBall() = makeBall(60, 316, 1, 1, BallColour::Blue);
    ASSERT_TRUE(waitForStop());
    EXPECT_TRUE(cont->isVisible());
    // Continue returns after a lost ball, but Help stays hidden until a new game.
    EXPECT_FALSE(help->isVisible()) << "Help comes back only with a new game";
    EXPECT_EQ(score->text(), QStringLiteral("50"));
    EXPECT_EQ(window->game().ball().colour, BallColour::Dead);
    EXPECT_EQ(courtNow(), window->composer().composeFrame(window->game())) << "the ball lies there as fire";
    const BounzoSprites& sprites = BounzoSprites::get();
    // The first of the computer's boxes turns to fire and the other two still show its ball.
    EXPECT_EQ(ballsLeftShown(true, 0), ballsLeftBox(sprites.fire));
    EXPECT_EQ(ballsLeftShown(true, 1), ballsLeftBox(sprites.ball[1]));

    // Between serves Esc does nothing: it neither pauses nor starts the loop.
    press(Qt::Key_Escape);
    EXPECT_FALSE(paused->isVisible());
    EXPECT_FALSE(window->frameLoop().isRunning());

    click(cont);
    EXPECT_TRUE(window->frameLoop().isRunning());
    EXPECT_EQ(score->text(), QStringLiteral("50"));
    EXPECT_EQ(window->game().computerBallsLeft(), 2);
    // The new serve redraws the court from scratch, so the fire from the lost ball is gone.
    EXPECT_EQ(courtNow(), servedCourt());
}

TEST_F(BounzoWindow, TheComputersLastBallLostEndsTheGameWithoutContinue)
{
    click(cont);
    // The first value is the computer's balls and the second the player's. The blue ball dropping
    // here takes the computer's last ball.
    window->game().setBallsLeft(1, 2);
    window->game().editBall() = makeBall(60, 316, 1, 1, BallColour::Blue);
    ASSERT_TRUE(waitForStop());
    EXPECT_FALSE(cont->isVisible());
    EXPECT_EQ(score->text(), QStringLiteral("100")); // 50, and 25 for each of the player's two balls
    const BounzoSprites& sprites = BounzoSprites::get();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ballsLeftShown(true, i), ballsLeftBox(sprites.fire));
    EXPECT_EQ(ballsLeftShown(false, 0), ballsLeftBox(sprites.fire));
    // The player's boxes turn to fire from the first one as balls are lost: with two left, box 0
    // is fire and box 2 still shows the grey ball.
    EXPECT_EQ(ballsLeftShown(false, 2), ballsLeftBox(sprites.ball[0]));

    // The game is over, not paused: Esc neither pauses nor resumes it.
    press(Qt::Key_Escape);
    EXPECT_FALSE(paused->isVisible());
    press(Qt::Key_Escape);
    EXPECT_FALSE(window->frameLoop().isRunning());

    click(newGame);
    EXPECT_TRUE(cont->isVisible());
    EXPECT_EQ(score->text(), QStringLiteral("0"));
    EXPECT_EQ(ballsLeftShown(true, 0), ballsLeftBox(sprites.ball[1]));
}

TEST_F(BounzoWindow, AnEndedGameKeepsItsOutcomeBesideTheUnchangedEndAndNewGameKeepsItUnnamed)
{
    ScratchRecords records;
    // A loss first: the player's last ball drops.
    click(cont);
    // This leaves the player one ball, so the grey ball dropping ends the game as a loss with
    // score 0.
    window->game().setBallsLeft(2, 1);
    window->game().editBall() = makeBall(60, 316, 1, 1, BallColour::Grey);
    ASSERT_TRUE(waitForStop());
    ASSERT_TRUE(window->game().over());
    RecordPanel* panel = window->records();
    ASSERT_TRUE(panel->entry());
    EXPECT_FALSE(keptRecord(3, 1).won);
    expectPanelBesideTheEndScreen(panel, QColor(0, 192, 192));
    click(newGame);
    EXPECT_FALSE(panel->isVisible());
    // After New Game the panel is hidden, and its best line shows the kept loss under the kept
    // name.
    EXPECT_EQ(panel->bestLine()->text(), QStringLiteral("Best: lost 0 by %1").arg(keptRecord(3, 1).name));

    // Then a win by the computer's last ball, which goes ahead of the loss.
    click(cont);
    EXPECT_FALSE(panel->bestLine()->isVisible());
    window->game().setBallsLeft(1, 2);
    window->game().editBall() = makeBall(60, 316, 1, 1, BallColour::Blue);
    ASSERT_TRUE(waitForStop());
    ASSERT_TRUE(panel->entry());
    // A win ranks ahead of the earlier loss, so it takes first place with its score of 100.
    EXPECT_EQ(panel->entry()->place, 1);
    EXPECT_TRUE(keptRecord(3, 1).won);
    EXPECT_EQ(keptRecord(3, 1).result, 100);
    click(newGame);
    EXPECT_EQ(keptRecord(3, 1, 2).won, false);
    EXPECT_EQ(panel->bestLine()->text(), QStringLiteral("Best: won 100 by %1").arg(keptRecord(3, 1).name));
}

TEST_F(BounzoWindow, PaintingTheRequiredSquaresWinsWithFireOnTheComputersPaddle)
{
    click(cont);
    BounzoGame& game = window->game();
    // The first 14 squares are painted, one short of the 15 that medium skill requires.
    for (int i = 0; i < 14; ++i)
        game.editSquares()[std::size_t(i)] = kSquareYellow;
    game.editBall() = makeBall(316, 3, 1, -1, BallColour::Blue); // square 20 next frame
    // The win stops the loop before the winning frame is drawn. The fires therefore go over the
    // picture captured here.
    const QImage before = courtNow();
    ASSERT_TRUE(waitForStop());
    ASSERT_TRUE(game.won());
    EXPECT_EQ(squares->text(), QStringLiteral("15/15"));
    EXPECT_EQ(score->text(), QStringLiteral("126")); // the square, 50, and 25 for each of three balls
    EXPECT_FALSE(cont->isVisible());
    // The winning frame is not drawn: the fires go over the picture shown before it.
    QImage expected = before;
    {
        QPainter painter(&expected);
        painter.drawImage(game.computer().x, game.computer().y, BounzoSprites::get().fire);
        painter.drawImage(game.computer().x + 16, game.computer().y, BounzoSprites::get().fire);
    }
    EXPECT_EQ(courtNow(), expected);

    // Once the game is won, Esc can neither pause nor restart it.
    press(Qt::Key_Escape);
    EXPECT_FALSE(paused->isVisible());
    EXPECT_FALSE(window->frameLoop().isRunning());
}

TEST_F(BounzoWindow, ClosingWhileTheLoopRunsStopsItAndEndsTheProgram)
{
    click(cont);
    ASSERT_TRUE(window->frameLoop().isRunning());
    // Closing sets ShuttingDown and stops the loop. The window may delete itself, so the running
    // check only applies while it still exists.
    window->close();
    EXPECT_TRUE(ShuttingDown);
    EXPECT_FALSE(window && window->frameLoop().isRunning());
}

TEST_F(BounzoWindow, ExitEndsTheProgram)
{
    click(button("cmdExit"));
    EXPECT_TRUE(ShuttingDown);
    // Exit deletes the window a little later. The QPointer turning null shows that the deletion
    // happened.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 2000));
}

} // namespace

// "Continue" lies over the court and hides as the serve is drawn. A paint
// of its place must not drop the serve when that waits for the next refresh
// (a paint of the court came just before, as the press's animation may make
// one): what the screen shows is the court's picture, the lost round's fire
// gone.
TEST_F(BounzoWindow, ContinuePressedThroughAccessibilityLeavesNoStalePieceOnScreen)
{
    auto* court = window->findChild<PictureBox*>(QStringLiteral("picDisplay"));
    ASSERT_TRUE(court);
    click(cont);
    ASSERT_TRUE(waitForFrames(3));
    window->game().editBall() = makeBall(60, 316, 1, 1, BallColour::Blue);
    ASSERT_TRUE(waitForStop());
    ASSERT_TRUE(cont->isVisible());

    // Holds the court's refresh so the serve's drawing has to wait for it, as described above. It
    // is released once the loop is running.
    StillClock serveWaits(court);
    ASSERT_TRUE(pressThroughAccessibility(cont));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->frameLoop().isRunning(); }, 5000));
    serveWaits.release();
    ASSERT_TRUE(waitForFrames(3));
    press(Qt::Key_Escape);
    ASSERT_TRUE(paused->isVisible());
    // After pausing, the screen must come to show the court's own picture, with no fire left from
    // the lost ball.
    EXPECT_TRUE(screenComesToShowPicture(court));
}
