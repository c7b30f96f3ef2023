/*
 * Checks that the court composer's output matches a plain drawing of the same game: the background
 * cropped to the court, then the paddles, then the obstacles at their flash sizes, then the ball
 * or its fire. Before each test the fixture gives the composer the shared court picture and starts
 * a new game. Each test draws the serve first and hands the same picture to every later call, so
 * each call is checked against what the previous one left. The frame test also checks that nothing
 * outside the returned region changed and that the region stays small.
 */
#include "BounzoGame.h"
#include "BounzoSprites.h"
#include "CourtComposer.h"
#include "SharedPictures.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace vandrel::bounzo {
namespace {

class CourtComposerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The composer and expected() both start from this picture, so any difference comes from
        // the pieces drawn over it.
        composer.setCourt(Pictures().picBounzoBck);
        game.newGame();
    }

    // The court with the pieces drawn one by one, written out independently of the composer.
    QImage expected(bool servedOnly) const
    {
        QImage picture
            = Pictures().picBounzoBck.copy(0, 0, kCourtSize, kCourtSize).convertToFormat(QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.drawImage(game.computer().x, game.computer().y, sprites.computerPaddle);
        painter.drawImage(game.player().x, game.player().y, sprites.playerPaddle);
        // A serve shows only the paddles. The obstacles and the ball are added only for frames.
        if (servedOnly)
            return picture;
        // The first four obstacles are flowers and the rest diamonds. Each is drawn from the
        // picture for its drawnFlash, which is 16 + drawnFlash pixels square, at the row
        // kObstacleRow gives for its index.
        for (int i = 0; i < kObstacleCount; ++i) {
            const Obstacle& o = game.obstacles()[std::size_t(i)];
            const auto& sizes = i < 4 ? sprites.flower : sprites.diamond;
            painter.drawImage(o.x, kObstacleRow[std::size_t(i)], sizes[std::size_t(o.drawnFlash)]);
        }
        const Ball& ball = game.ball();
        // A dead ball lies as fire. Otherwise its colour picks the ball picture: grey is index 0
        // and blue is index 1.
        painter.drawImage(ball.x, ball.y,
                          ball.colour == BallColour::Dead ? sprites.fire : sprites.ball[std::size_t(ball.colour)]);
        return picture;
    }

    const BounzoSprites& sprites = BounzoSprites::get();
    ClockSeededRandom random{11};
    BounzoGame game{random, nullptr};
    CourtComposer composer;
};

TEST_F(CourtComposerTest, AServeShowsTheCourtWithThePaddlesAlone)
{
    QImage picture;
    // The serve starts from an empty picture, so the whole court square must be reported as
    // changed.
    const QRegion changed = composer.drawServe(picture, game);
    EXPECT_EQ(picture, expected(true));
    EXPECT_EQ(changed, QRegion(0, 0, kCourtSize, kCourtSize));
}

TEST_F(CourtComposerTest, EachFrameRedrawsOnlyWhatChangedAndMatchesAFullDrawing)
{
    QImage picture;
    composer.drawServe(picture, game);
    game.startRun();
    int frames = 0;
    int largest = 0;
    // Any stop between serves is followed by continuePlay, so up to 800 frames run across several
    // serves.
    while (frames < 800 && !game.over()) {
        if (!game.running())
            game.continuePlay();
        // Keep the player's paddle busy too.
        const int keys[] = {kKeyL, kKeyW, kKeyK, kKeyS};
        // Each key is held for one frame and changes every 20 frames in the order L, W, K, S. For
        // example, frame 45 gives (45 / 20) % 4 = 2, which is K.
        game.keyDown(keys[(frames / 20) % 4]);
        game.frame();
        game.keyUp(keys[(frames / 20) % 4]);
        ++frames;
        // A winning frame is not compared. A win draws fires over the picture shown before it, not
        // a frame.
        if (game.won())
            break;
        const QImage before = picture;
        const QRegion changed = composer.drawFrame(picture, game);
        ASSERT_EQ(picture, expected(false)) << "frame " << frames;
        // Nothing outside the region changed: blank the region in both and compare.
        QImage outsideBefore = before;
        QImage outsideAfter = picture;
        // Blanking the reported rectangles in both the old and the new picture leaves only the
        // pixels outside the region, and those must be equal.
        for (QImage* image : {&outsideBefore, &outsideAfter}) {
            QPainter painter(image);
            for (const QRect& rect : changed)
                painter.fillRect(rect, Qt::black);
        }
        ASSERT_EQ(outsideBefore, outsideAfter) << "frame " << frames;
        int area = 0;
        for (const QRect& rect : changed)
            area += rect.width() * rect.height();
        // This is the largest total area of the rectangles over all frames. Overlapping rectangles
        // would be counted twice, which only makes the bound stricter.
        largest = std::max(largest, area);
    }
    // At least 300 frames must be compared, so a game that ended early would not pass unnoticed.
    EXPECT_GT(frames, 300);
    // Paddles, eight obstacles and a ball, old and new places: far less than the court.
    EXPECT_LT(largest, kCourtSize * kCourtSize / 8);
}

TEST_F(CourtComposerTest, ASwollenObstacleAndADeadBallAreDrawnAsTheyStand)
{
    QImage picture;
    composer.drawServe(picture, game);
    // Obstacle 1 is a flower with drawnFlash 15, so its picture is 16 + 15 = 31 pixels square.
    game.editObstacles()[1] = {200, 1, 15, 15};
    game.editBall().dirY = 0;
    game.editBall().colour = BallColour::Dead;
    const QRegion changed = composer.drawFrame(picture, game);
    EXPECT_EQ(picture, expected(false));
    // The region must hold the whole swollen 31-pixel flower at x 200 on its row, 64, and the dead
    // ball's 16-pixel fire.
    EXPECT_TRUE(changed.contains(QRect(200, 64, 31, 31)));
    EXPECT_TRUE(changed.contains(QRect(game.ball().x, game.ball().y, 16, 16)));

    // Shrinking back, the swollen part is restored to the court.
    game.editObstacles()[1].drawnFlash = 0;
    // The flower drops back to 16 pixels. The 15-pixel margin it leaves must be repainted from the
    // court, or the old swollen edge would remain.
    composer.drawFrame(picture, game);
    EXPECT_EQ(picture, expected(false));
}

TEST_F(CourtComposerTest, TheWinningFiresGoOverThePictureAtTheComputersPaddle)
{
    QImage picture;
    composer.drawServe(picture, game);
    // The computer's paddle is moved to (100, 120). The win fires are placed from its position,
    // not from any frame.
    game.editComputer() = {100, 120, 0};
    QImage expectedPicture = picture;
    {
        QPainter painter(&expectedPicture);
        painter.drawImage(100, 120, sprites.fire);
        // There are two fires, each 16 pixels wide, side by side from the paddle's x. That is why
        // the expected region is 32 by 16 at (100, 120).
        painter.drawImage(116, 120, sprites.fire);
    }
    const QRegion changed = composer.drawWinFires(picture, game);
    EXPECT_EQ(picture, expectedPicture);
    EXPECT_EQ(changed, QRegion(100, 120, 32, 16));
}

} // namespace
} // namespace vandrel::bounzo
