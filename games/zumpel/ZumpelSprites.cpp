/*
 * Loads the sprite strip once and draws its 16 x 16 frames with a QPainter. PlayfieldComposer
 * keeps fieldWithFire_, the empty field with the fire drawn on it, and burning_, which records
 * which cells of that image show fire. compose() draws everything from this cached field.
 * composeChanges() compares the pieces with piecesDrawn_, the list it drew last time, and repaints
 * only the cells whose fire changed and the old and new places of pieces that moved. drawn_ says
 * whether target still holds what composeChanges() last drew.
 */
#include "ZumpelSprites.h"

#include "Surfaces.h"
#include "ZumpelBoard.h"
#include "ZumpelGame.h"

#include <QPainter>
#include <cstring>

namespace vandrel::zumpel {

const QImage& SpriteStrip()
{
    // A static local: the strip is loaded and keyed on the first call only, and clear pixels then
    // let the field show through.
    static const QImage strip = KeyedToAlpha(QImage(QStringLiteral(":/assets/bp.png")));
    return strip;
}

void DrawSprite(QPainter& painter, int frame, int x, int y)
{
    // Frame n is the square at x = n * 16 in row 0 of the strip; frame 3 starts at x 48.
    painter.drawImage(QPoint(x, y), SpriteStrip(), QRect(frame * kCellSize, 0, kCellSize, kCellSize));
}

PlayfieldComposer::PlayfieldComposer(QImage emptyField) { setEmptyField(emptyField); }

void PlayfieldComposer::setEmptyField(const QImage& emptyField)
{
    emptyField_ = emptyField;
    fieldWithFire_ = emptyField;
    // All false, which matches the copy of the empty field just taken.
    burning_ = {};
    drawn_ = false;
}

void PlayfieldComposer::updateFire(const FireGrid& fire, std::vector<QRect>& changed)
{
    QPainter painter(&fieldWithFire_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int column = 0; column < kGridCells; ++column)
        for (int row = 0; row < kGridCells; ++row) {
            const bool burns = fire.burns({column, row});
            bool& drawn = burning_[std::size_t(column)][std::size_t(row)];
            // A cell is redrawn only when its fire state differs from what was last drawn. Source
            // copies the bare cell over any old flame, and the flame is then drawn with
            // SourceOver.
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
            changed.push_back(cell);
        }
}

// Order is the drawing order: foods, then the penguin, then the figure on top. The index in this
// list is also what composeChanges() pairs with piecesDrawn_.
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
    std::vector<QRect> ignored;
    updateFire(game.fire(), ignored);
    // The target's own buffer is reused when size and format match; otherwise it is replaced by a
    // copy.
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

std::vector<QRect> PlayfieldComposer::composeChanges(QImage& target, const ZumpelGame& game)
{
    std::vector<Piece> pieces = piecesOf(game);
    // A first call, one after forget() or compose(), or a resized target gets a full compose.
    // drawn_ is set after compose() has cleared it.
    if (!drawn_ || target.size() != fieldWithFire_.size()) {
        compose(target, game);
        piecesDrawn_ = std::move(pieces);
        drawn_ = true;
        return {target.rect()};
    }
    std::vector<QRect> changed;
    updateFire(game.fire(), changed);
    const std::size_t count = std::max(pieces.size(), piecesDrawn_.size());
    // Pieces are paired by index. One seen in only one list, such as a food caught this frame or
    // the penguin switched on or off, adds only its old or its new place. The missing side is a
    // null QRect.
    for (std::size_t i = 0; i < count; ++i) {
        const Piece* now = i < pieces.size() ? &pieces[i] : nullptr;
        const Piece* before = i < piecesDrawn_.size() ? &piecesDrawn_[i] : nullptr;
        if (now && before && *now == *before)
            continue;
        const QRect was = before ? QRect(before->x, before->y, kCellSize, kCellSize) : QRect();
        const QRect is = now ? QRect(now->x, now->y, kCellSize, kCellSize) : QRect();
        // A piece moves a pixel a sub-step: one place covers where it was and is.
        if (was.intersects(is)) {
            // A piece from (32, 48) to (33, 48) gives one 17 x 16 rectangle at (32, 48).
            changed.push_back(was | is);
        } else {
            if (!was.isNull())
                changed.push_back(was);
            if (!is.isNull())
                changed.push_back(is);
        }
    }
    piecesDrawn_ = std::move(pieces);

    // Each place is restored and every piece touching it redrawn, in order.
    QPainter painter(&target);
    for (const QRect& rect : changed) {
        // The clip stops a sprite that lies partly outside rect from painting over pixels that
        // were not restored. The field goes back with Source, then every touching piece is drawn
        // in list order, so the stacking matches compose().
        painter.setClipRect(rect);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(rect.topLeft(), fieldWithFire_, rect);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        for (const Piece& piece : piecesDrawn_)
            if (rect.intersects(QRect(piece.x, piece.y, kCellSize, kCellSize)))
                DrawSprite(painter, piece.frame, piece.x, piece.y);
    }
    // The rectangles may overlap, and parts of them may be drawn twice.
    return changed;
}

} // namespace vandrel::zumpel
