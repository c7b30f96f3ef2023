#include "Random.h"
#include "ZumpelGame.h"
#include "ZumpelPlayfieldComposer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <vector>

namespace vandrel::zumpel {
namespace {

// The figure walks a square, laying fire the foods flee around, and now and
// then a food is put in its way to be caught. Every sub-step the picture kept
// up to date place by place must equal the whole field composed afresh, and
// the places the composer reported must hold every pixel that changed: the
// screen repaints only those.
TEST(ZumpelPlayfieldComposerTest, ChangesKeepThePictureEqualToAWholeCompositionAndReportEveryChangedPixel)
{
    for (const unsigned seed : {1u, 42u}) {
        SCOPED_TRACE(seed);
        ClockSeededRandom random(seed);
        ZumpelGame game(random, [] { return 0.0; }, [](int) {});
        game.setSkill(2);
        game.setPenguinEnabled(true);
        game.startRun();
        QImage field(480, 480, QImage::Format_RGB32);
        field.fill(QColor(192, 255, 255));
        ZumpelPlayfieldComposer composer(field);
        ZumpelPlayfieldComposer reference(field);
        QImage picture(480, 480, QImage::Format_RGB32);
        composer.composeChanges(picture, game);

        const int keys[] = {kKeyL, kKeyS, kKeyK, kKeyW};
        for (int frame = 0; frame < 60 && game.running(); ++frame) {
            if (frame % 6 == 0) {
                game.keyUp(keys[(frame / 6 + 3) % 4]);
                game.keyDown(keys[(frame / 6) % 4]);
            }
            if (frame % 5 == 4) {
                ZumpelBoard& board = game.editBoard();
                for (int i = 0; i < board.foodCount; ++i)
                    if (!board.foods[std::size_t(i)].caught) {
                        board.foods[std::size_t(i)].position = board.figure;
                        board.foods[std::size_t(i)].direction = Direction::Held;
                        break;
                    }
            }
            game.beginFrame();
            for (int n = 0; n < kSubSteps; ++n) {
                game.moveSubStep(n);
                QImage patched = picture.copy();
                const std::vector<QRect> places = composer.composeChanges(picture, game);
                QImage whole;
                reference.compose(whole, game);
                ASSERT_EQ(picture, whole) << "frame " << frame << " sub-step " << n;
                {
                    QPainter painter(&patched);
                    painter.setCompositionMode(QPainter::CompositionMode_Source);
                    for (const QRect& place : places)
                        painter.drawImage(place.topLeft(), picture, place);
                }
                ASSERT_EQ(patched, picture) << "a pixel outside the reported places changed, frame " << frame;
            }
            game.endFrame();
        }
        EXPECT_GE(game.caughtCount(), 3) << "the run must catch foods, not only move them";
    }
}

} // namespace
} // namespace vandrel::zumpel
