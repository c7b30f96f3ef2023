/*
 * Checks that CourtPainter composes the court picture from a CourtLook and reports exactly the
 * cells it redrew. A PlayedGame drives a real TumblaGame with rotating keys over a court seeded
 * with pieces. After every frame, the incremental picture must equal one composed from nothing by
 * a fresh painter, and the reported region must equal the cells whose look changed. Further tests
 * check that forget() forces a full redraw, and that a catch is drawn over the figure and fire
 * over the last row.
 */
#include "CourtPainter.h"
#include "Random.h"
#include "TumblaGame.h"

#include <QPainter>
#include <cstring>
#include <gtest/gtest.h>

namespace vandrel::tumbla {
namespace {

// The cells whose pixels differ between two pictures of the court.
QRegion differingCells(const QImage& a, const QImage& b)
{
    // Each cell is compared one scan line at a time, kCellSize pixels per line, and the first
    // differing line adds the cell. This assumes both images have 32-bit pixels and the same
    // layout. Pixels outside the kGridCells-square grid are not compared.
    QRegion region;
    const std::size_t rowBytes = kCellSize * sizeof(QRgb);
    for (int column = 0; column < kGridCells; ++column)
        for (int row = 0; row < kGridCells; ++row)
            for (int y = row * kCellSize; y < (row + 1) * kCellSize; ++y) {
                // This is the byte offset of the cell's first pixel in a scan line. For example,
                // column 2 with 16-pixel cells starts 2 × 16 × 4 = 128 bytes in.
                const int offset = column * kCellSize * int(sizeof(QRgb));
                if (std::memcmp(a.constScanLine(y) + offset, b.constScanLine(y) + offset, rowBytes) != 0) {
                    region += QRect(column * kCellSize, row * kCellSize, kCellSize, kCellSize);
                    break;
                }
            }
    return region;
}

// A game played with changing keys over a court with pieces to push and collect.
class PlayedGame {
public:
    PlayedGame()
    {
        game.reset();
        TumblaBoard& board = game.editBoard();
        // Forty pieces are spread by stepping 7 columns and 5 rows at a time. Their contents cycle
        // through the four values 1 to 4.
        for (int i = 0; i < 40; ++i)
            board.grid.set({(i * 7) % kGridCells, (i * 5 + 3) % kGridCells},
                           static_cast<Content>(1 + i % 4));
        game.setRunning(true);
    }
    // Plays one frame; the held key changes every few frames.
    void step(int frame)
    {
        static constexpr int kKeys[] = {kKeyK, kKeyW, kKeyL, kKeyS, kKeyL, kKeyW};
        // Every fifth frame all keys are released and the next key of the cycle is held. A game
        // that has ended is restarted, so all 200 frames keep producing changes.
        if (frame % 5 == 0) {
            for (int key : kKeys)
                game.keyUp(key);
            game.keyDown(kKeys[(frame / 5) % 6]);
        }
        if (!game.running()) {
            game.reset();
            game.setRunning(true);
        }
        game.frame();
    }

    ClockSeededRandom random{2024};
    // The game is declared after random because it takes random at construction, and members are
    // initialised in declaration order.
    TumblaGame game{random, nullptr};
};

TEST(CourtPainter, TheFirstPictureIsTheWholeCourtAndEachChangeRedrawsOnlyWhatDiffers)
{
    CourtPainter incremental(EmptyCourt(), CourtSprites::shared());
    PlayedGame played;
    QImage picture;
    const QRegion first = incremental.composeChanges(picture, played.game.court());
    EXPECT_EQ(first, QRegion(0, 0, 336, 337));

    int framesWithChanges = 0;
    for (int frame = 0; frame < 200; ++frame) {
        SCOPED_TRACE(frame);
        // The look is captured before the step so the cells that changed can be worked out
        // afterwards.
        const CourtLook lookBefore = played.game.court();
        played.step(frame);
        // A copy of the picture before composing, for comparing pixels afterwards.
        const QImage before = picture.copy();
        const QRegion changed = incremental.composeChanges(picture, played.game.court());

        // The same look drawn from nothing.
        CourtPainter fresh(EmptyCourt(), CourtSprites::shared());
        QImage reference;
        fresh.composeChanges(reference, played.game.court());
        ASSERT_EQ(picture, reference);
        // Exactly the cells whose look changed are redrawn and reported, and every
        // pixel that changed lies among them.
        QRegion lookChanged;
        for (int column = 0; column < kGridCells; ++column)
            for (int row = 0; row < kGridCells; ++row)
                if (!(lookBefore.at({column, row}) == played.game.court().at({column, row})))
                    lookChanged += QRect(column * kCellSize, row * kCellSize, kCellSize, kCellSize);
        ASSERT_EQ(changed, lookChanged);
        // No pixel may change outside the reported region. Reported cells whose pixels came out
        // the same are allowed.
        ASSERT_TRUE((differingCells(before, picture) - changed).isEmpty());
        framesWithChanges += changed.isEmpty() ? 0 : 1;
    }
    // More than 150 of the 200 frames must report changes, so the checks above are not passing on
    // an idle court.
    EXPECT_GT(framesWithChanges, 150);
}

TEST(CourtPainter, AfterForgetTheCourtIsDrawnAfreshOverWhateverTheTargetHeld)
{
    CourtPainter painter(EmptyCourt(), CourtSprites::shared());
    PlayedGame played;
    QImage picture;
    painter.composeChanges(picture, played.game.court());
    // Blacking the target shows that after forget() the painter redraws everything, rather than
    // trusting what the target held.
    picture.fill(Qt::black);
    painter.forget();
    EXPECT_EQ(painter.composeChanges(picture, played.game.court()), QRegion(0, 0, 336, 337));

    CourtPainter fresh(EmptyCourt(), CourtSprites::shared());
    QImage reference;
    fresh.composeChanges(reference, played.game.court());
    EXPECT_EQ(picture, reference);
}

TEST(CourtPainter, ACatchIsDrawnOverTheFigureAndFireOverTheLastRow)
{
    const CourtSprites sprites = CourtSprites::shared();
    CourtPainter painter(EmptyCourt(), sprites);
    CourtLook look;
    // One cell has the figure facing right with a present over it. The other, on the last row,
    // holds a square with fire.
    look.at({4, 7}) = CellLook{Content::Empty, kFacingRight, Content::Present};
    look.at({9, kLastCell}) = CellLook{Content::Square, 0, Content::Empty, true};
    QImage picture;
    painter.composeChanges(picture, look);

    // Where the present has a drawn pixel, the cell shows the present, not the figure.
    const QImage present = sprites.present.convertToFormat(QImage::Format_ARGB32);
    const QImage fire = sprites.fire.convertToFormat(QImage::Format_ARGB32);
    int presentPixels = 0;
    int firePixels = 0;
    for (int y = 0; y < kCellSize; ++y)
        for (int x = 0; x < kCellSize; ++x) {
            // Only fully opaque sprite pixels are compared, since blended ones depend on what lies
            // beneath them.
            if (qAlpha(present.pixel(x, y)) == 255) {
                EXPECT_EQ(picture.pixel(4 * kCellSize + x, 7 * kCellSize + y), present.pixel(x, y));
                ++presentPixels;
            }
            if (qAlpha(fire.pixel(x, y)) == 255) {
                // Row 320 is the top of the last row, where the fire cell is drawn.
                EXPECT_EQ(picture.pixel(9 * kCellSize + x, 320 + y), fire.pixel(x, y));
                ++firePixels;
            }
        }
    // These minimum counts make sure each sprite had enough opaque pixels for the check to mean
    // something.
    EXPECT_GT(presentPixels, 100);
    EXPECT_GT(firePixels, 60);
}

} // namespace
} // namespace vandrel::tumbla
