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
    burning_ = {};
    drawn_ = false;
}

QRegion PlayfieldComposer::updateFire(const FireGrid& fire)
{
    QRegion changed;
    QPainter painter(&fieldWithFire_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int column = 0; column < kGridCells; ++column)
        for (int row = 0; row < kGridCells; ++row) {
            const bool burns = fire.burns({column, row});
            bool& drawn = burning_[std::size_t(column)][std::size_t(row)];
            if (burns == drawn)
                continue;
            const QRect cell(column * kCellSize, row * kCellSize, kCellSize, kCellSize);
            painter.drawImage(cell.topLeft(), emptyField_, cell);
            if (burns) {
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                DrawSprite(painter, kFireFrame, cell.x(), cell.y());
                painter.setCompositionMode(QPainter::CompositionMode_Source);
            }
            drawn = burns;
            changed += cell;
        }
    return changed;
}

std::vector<PlayfieldComposer::Piece> PlayfieldComposer::piecesOf(const ZumpelGame& game)
{
    std::vector<Piece> pieces;
    pieces.reserve(game.foods().size() + 2);
    for (const Food& food : game.foods())
        if (!food.caught)
            pieces.push_back({food.kind, food.position.x, food.position.y});
    if (game.penguinEnabled())
        pieces.push_back({game.penguin().facing, game.penguin().position.x, game.penguin().position.y});
    pieces.push_back({game.figureFacing(), game.figure().x, game.figure().y});
    return pieces;
}

void PlayfieldComposer::compose(QImage& target, const ZumpelGame& game)
{
    updateFire(game.fire());
    if (target.size() == fieldWithFire_.size() && target.format() == fieldWithFire_.format())
        std::memcpy(target.bits(), fieldWithFire_.constBits(), std::size_t(fieldWithFire_.sizeInBytes()));
    else
        target = fieldWithFire_.copy();
    QPainter painter(&target);
    for (const Piece& piece : piecesOf(game))
        DrawSprite(painter, piece.frame, piece.x, piece.y);
    // What compose() drew is not what the draw state remembers.
    drawn_ = false;
}

QRegion PlayfieldComposer::composeChanges(QImage& target, const ZumpelGame& game)
{
    std::vector<Piece> pieces = piecesOf(game);
    if (!drawn_ || target.size() != fieldWithFire_.size()) {
        compose(target, game);
        piecesDrawn_ = std::move(pieces);
        drawn_ = true;
        return QRegion(target.rect());
    }
    QRegion changed = updateFire(game.fire());
    const std::size_t count = std::max(pieces.size(), piecesDrawn_.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Piece* now = i < pieces.size() ? &pieces[i] : nullptr;
        const Piece* before = i < piecesDrawn_.size() ? &piecesDrawn_[i] : nullptr;
        if (now && before && *now == *before)
            continue;
        if (before)
            changed += QRect(before->x, before->y, kCellSize, kCellSize);
        if (now)
            changed += QRect(now->x, now->y, kCellSize, kCellSize);
    }
    piecesDrawn_ = std::move(pieces);
    if (changed.isEmpty())
        return changed;

    QPainter painter(&target);
    painter.setClipRegion(changed);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& rect : changed)
        painter.drawImage(rect.topLeft(), fieldWithFire_, rect);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const Piece& piece : piecesDrawn_)
        if (changed.intersects(QRect(piece.x, piece.y, kCellSize, kCellSize)))
            DrawSprite(painter, piece.frame, piece.x, piece.y);
    return changed;
}

} // namespace vandrel::zumpel
