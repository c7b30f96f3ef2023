/*
 * Checks GlyfoPlayfieldComposer: composeAll draws a whole picture of a game, stage records a game
 * state, and drawStaged brings a picture up to the last staged state and returns the rectangles it
 * changed. A second composer on the same background draws the reference afresh, so incremental
 * drawing is compared pixel for pixel with whole drawing. The game runs on a clock-seeded random
 * with fixed seed 11 and no sound callback.
 */
#include "GlyfoGame.h"
#include "GlyfoPictures.h"
#include "GlyfoPlayfieldComposer.h"
#include "PatternedPicture.h"
#include "SpriteStrip.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

namespace vandrel::glyfo {
namespace {

// Cuts cell index out of a strip one cell tall.
QImage sprite(const QImage& strip, int index)
{
    return strip.copy(index * kCellSize, 0, kCellSize, kCellSize);
}

class GlyfoComposing : public ::testing::Test {
protected:
    void SetUp() override
    {
        composer.setBackground(BuildPlayfieldBackground(patterned(162, 100, 3), patterned(350, 30, 50)));
        // Shares the background, so the two composers' pictures can compare equal.
        reference.setBackground(composer.background());
        game.load();
        // Facing left makes the figure's sprite strip cell kFacingLeft.
        game.editBoard().facing = kFacingLeft;
        game.pressNewGame();
        // Parks every object above the field, so only placed objects show.
        for (std::size_t i = 0; i < game.board().symbols.size(); ++i) {
            game.editBoard().symbols[i].y = -400;
            game.editBoard().foodA[i].y = -400;
            game.editBoard().foodB[i].y = -400;
        }
    }

    const QImage& fresh()
    {
        // Draws the reference afresh from the game's current state.
        reference.composeAll(freshPicture, game);
        return freshPicture;
    }

    ClockSeededRandom random{11};
    GlyfoGame game{random, nullptr};
    GlyfoPlayfieldComposer composer;
    GlyfoPlayfieldComposer reference;
    QImage freshPicture;
};

TEST_F(GlyfoComposing, LaterObjectsAreDrawnOverEarlierOnesAndNothingAboveTheField)
{
    GlyfoBoard& board = game.editBoard();
    board.symbols[0] = {240, 456, 1, 1, 0};  // an A block behind the figure
    board.foodB[0] = {240, 456, 1, 5};       // food between them
    board.symbols[1] = {0, 0, 1, 0, 3};      // a 3 just entered
    board.symbols[2] = {16, -1, 1, 0, 3};    // still waiting above
    QImage picture;
    composer.composeAll(picture, game);

    const QImage figure = sprite(SpriteStrip(), kFacingLeft);
    const QImage banana = sprite(SpriteStrip(), 5);
    // Digit 3 is letter tile 7.
    const QImage three = sprite(LetterTiles(), 7);
    int figurePixels = 0;
    int foodPixels = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb shown = picture.pixel(240 + x, 456 + y);
            // The figure wins where it is opaque, food shows where the figure is clear, and the
            // 'A' block underneath shows in neither place.
            if (qAlpha(figure.pixel(x, y)) == 255) {
                EXPECT_EQ(shown, figure.pixel(x, y));
                ++figurePixels;
            } else if (qAlpha(banana.pixel(x, y)) == 255) {
                EXPECT_EQ(shown, banana.pixel(x, y));
                ++foodPixels;
            }
            if (qAlpha(three.pixel(x, y)) == 255) {
                EXPECT_EQ(picture.pixel(x, y), three.pixel(x, y));
            }
            // The cell at x 16 must stay background: the symbol at row −1 is not drawn at all.
            EXPECT_EQ(picture.pixel(16 + x, y), composer.background().pixel(16 + x, y));
        }
    }
    EXPECT_GT(figurePixels, 0);
    EXPECT_GT(foodPixels, 0);
}

// Plays a seeded Hard game for many frames, moving the figure and starting again after
// each game over. Every frame is staged as it begins, as the window does, but drawn only
// every few frames, as paints come: each incremental picture must equal the last staged
// state drawn afresh, and every pixel it changed must lie in a place handed on.
TEST_F(GlyfoComposing, DrawingOnlyWhatChangedSinceTheLastDrawingGivesTheSamePictureAsDrawingAfresh)
{
    // The fixture's game ran at skill 0; the first press returns to idle and the second starts a
    // Hard game with fresh objects.
    game.setSkill(2);
    game.pressNewGame();
    game.pressNewGame(); // a Hard game, objects where the throws put them
    QImage picture;
    composer.composeAll(picture, game);
    QImage before = picture.copy();
    QImage staged;
    const auto drawAndCheck = [&](const char* when, int frame) {
        // Keeps the picture as it was before drawing, to find which pixels changed.
        std::memcpy(before.bits(), picture.constBits(), std::size_t(picture.sizeInBytes()));
        const std::vector<QRect> changed = composer.drawStaged(picture);
        ASSERT_EQ(picture, staged) << when << " " << frame;
        for (int y = 0; y < picture.height(); ++y) {
            const auto* now = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            const auto* then = reinterpret_cast<const QRgb*>(before.constScanLine(y));
            // Whole rows that are unchanged are skipped.
            if (std::memcmp(now, then, std::size_t(picture.bytesPerLine())) == 0)
                continue;
            for (int x = 0; x < picture.width(); ++x)
                if (now[x] != then[x]) {
                    // Every changed pixel must lie inside some returned rectangle.
                    ASSERT_TRUE(std::any_of(changed.begin(), changed.end(),
                                            [&](const QRect& place) { return place.contains(x, y); }))
                        << when << " " << frame << " at " << x << ", " << y;
                }
        }
    };
    int gamesOver = 0;
    for (int frame = 0; frame < 500; ++frame) {
        // Staged as the frame begins; staged keeps the reference picture of that same state.
        composer.stage(game);
        staged = fresh().copy();
        // K for 20 frames, then L for 20, so the figure sweeps back and forth.
        game.keyDown(frame % 40 < 20 ? kKeyK : kKeyL);
        game.frame();
        // Drawn only every third frame, so up to three staged states meet in one drawing.
        if (frame % 3 == 2)
            drawAndCheck("frame", frame);
        // At game over the picture is drawn, the game goes to idle with no objects, and that state
        // is drawn and checked before the restart.
        if (game.over()) {
            ++gamesOver;
            drawAndCheck("game over", frame);
            game.pressNewGame(); // idle: no objects
            composer.stage(game);
            staged = fresh().copy();
            drawAndCheck("idle", frame);
            game.pressNewGame();
        }
    }
    EXPECT_GT(gamesOver, 0) << "the run should cover games ending and starting again";
    drawAndCheck("end", 500);
    // With nothing staged since, drawStaged changes nothing and returns no rectangle.
    EXPECT_TRUE(composer.drawStaged(picture).empty()) << "nothing staged since the last drawing";
}

TEST_F(GlyfoComposing, DrawingTheWholePictureDropsAStagedState)
{
    QImage picture;
    composer.composeAll(picture, game);
    game.editBoard().symbols[0] = {96, 40, 1, 3, 0};
    // The letter is staged, then removed before the whole drawing; the later drawStaged must not
    // bring it back.
    composer.stage(game);
    game.editBoard().symbols[0].y = -400;
    composer.composeAll(picture, game);
    const QImage whole = picture.copy();
    EXPECT_TRUE(composer.drawStaged(picture).empty());
    EXPECT_EQ(picture, whole) << "the letter staged before the whole drawing never shows";
}

} // namespace
} // namespace vandrel::glyfo
