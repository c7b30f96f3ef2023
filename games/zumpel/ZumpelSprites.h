#pragma once

#include "ZumpelBoard.h"

#include <QImage>

namespace vandrel::zumpel {

// The sprite strip `bp`: fifteen 16 x 16 frames side by side (fire, the
// figure facing left and right, ten foods, the penguin facing left and right),
// its magenta key already turned into transparency. Glyfo and Tumbla draw
// with it too, so it is shared rather than owned by the Zumpel window.
const QImage& SpriteStrip();

// Draws frame k of the strip with its top-left corner at (x, y).
void DrawSprite(class QPainter& painter, int frame, int x, int y);

class ZumpelGame;

// Composes the playfield as the game stands: the empty field, fire, the foods
// not caught, the penguin (when it plays) and the figure, in that order.
// The field with its fire is kept between sub-steps: fire changes at most
// twice a frame, the moving pieces every sub-step.
class PlayfieldComposer {
public:
    explicit PlayfieldComposer(QImage emptyField = {});
    void setEmptyField(const QImage& emptyField);
    void compose(QImage& target, const ZumpelGame& game);

private:
    QImage emptyField_;
    QImage fieldWithFire_;
    FireGrid fireDrawn_;
};

} // namespace vandrel::zumpel
