#include "ZumpelSprites.h"

#include "Surfaces.h"
#include "ZumpelBoard.h"
#include "ZumpelGame.h"

#include <QPainter>
#include <cstring>

namespace vandrel::zumpel {

const QImage& SpriteStrip()
{
    static const QImage strip = KeyedToAlpha(QImage(QStringLiteral(":/assets/bp.png")));
    return strip;
}

void DrawSprite(QPainter& painter, int frame, int x, int y)
{
    painter.drawImage(QPoint(x, y), SpriteStrip(), QRect(frame * kCellSize, 0, kCellSize, kCellSize));
}

PlayfieldComposer::PlayfieldComposer(QImage emptyField) { setEmptyField(emptyField); }

void PlayfieldComposer::setEmptyField(const QImage& emptyField)
{
    emptyField_ = emptyField;
    fieldWithFire_ = emptyField;
    fireDrawn_.clear();
}

void PlayfieldComposer::compose(QImage& target, const ZumpelGame& game)
{
    const FireGrid& fire = game.fire();
    if (!(fire == fireDrawn_)) {
        fieldWithFire_ = emptyField_;
        QPainter painter(&fieldWithFire_);
        for (int column = 0; column < kGridCells; ++column)
            for (int row = 0; row < kGridCells; ++row)
                if (fire.burns({column, row}))
                    DrawSprite(painter, kFireFrame, column * kCellSize, row * kCellSize);
        fireDrawn_ = fire;
    }
    if (target.size() == fieldWithFire_.size() && target.format() == fieldWithFire_.format())
        std::memcpy(target.bits(), fieldWithFire_.constBits(), std::size_t(fieldWithFire_.sizeInBytes()));
    else
        target = fieldWithFire_.copy();
    QPainter painter(&target);
    for (const Food& food : game.foods())
        if (!food.caught)
            DrawSprite(painter, food.kind, food.position.x, food.position.y);
    if (game.penguinEnabled())
        DrawSprite(painter, game.penguin().facing, game.penguin().position.x, game.penguin().position.y);
    DrawSprite(painter, game.figureFacing(), game.figure().x, game.figure().y);
}

} // namespace vandrel::zumpel
