/*
 * Draws the Glyfo playfield from a GlyfoGame, through a tile loader, a background builder and
 * PlayfieldComposer. collect() turns the board into sprite slots in drawing order: one per symbol,
 * two per food index, then the figure. composeAll() paints the whole picture and keeps that list
 * in drawn_. compose() builds a new list in next_, compares it slot by slot with drawn_, repaints
 * only the rectangles that differ and returns them as a region. compose() expects target to still
 * hold what the last composeAll() or compose() drew.
 */
#include "GlyfoPlayfield.h"

#include "GlyfoGame.h"
#include "Surfaces.h"
#include "ZumpelSprites.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace vandrel::glyfo {

namespace {

constexpr QRgb kTilesKey = qRgb(255, 174, 201);
// Used to clip sprite rectangles, so repainting never touches pixels outside the field.
const QRect kField(0, 0, kFieldPixels, kFieldPixels);
constexpr int kGroundY = 464;
constexpr int kGroundPieceWidth = 162;

} // namespace

const QImage& LetterTiles()
{
    static const QImage tiles = KeyedToAlpha(QImage(QStringLiteral(":/assets/glyfo_img.png")), kTilesKey);
    return tiles;
}

QImage BuildPlayfieldBackground(const QImage& sky, const QImage& ground)
{
    QImage field = MakeSurface(kFieldPixels, kFieldPixels);
    QPainter painter(&field);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (!sky.isNull())
        for (int top = 0; top < kFieldPixels; top += sky.height())
            for (int left = 0; left < kFieldPixels; left += sky.width())
                painter.drawImage(left, top, sky);
    for (int left = 0; left < kFieldPixels; left += kGroundPieceWidth)
        painter.drawImage(QPoint(left, kGroundY), ground, QRect(0, 0, kGroundPieceWidth, ground.height()));
    return field;
}

QRect PlayfieldComposer::Sprite::rect() const { return {at, QSize(kCellSize, kCellSize)}; }

PlayfieldComposer::PlayfieldComposer(QImage background) { setBackground(background); }

void PlayfieldComposer::setBackground(const QImage& background)
{
    // The background is converted to RGB32 so that composeAll() can copy it byte for byte into a
    // target of the same format. Clearing drawn_ makes the next compose() treat every shown sprite
    // as new.
    background_ = background.convertToFormat(QImage::Format_RGB32);
    drawn_.clear();
}

void PlayfieldComposer::collect(const GlyfoGame& game, std::vector<Sprite>& sprites) const
{
    const GlyfoBoard& board = game.board();
    const QImage& tiles = LetterTiles();
    const QImage& strip = zumpel::SpriteStrip();
    // Objects above the field wait unseen; below it they are out of sight.
    const auto visible = [](int y) { return y >= 0 && y < kFieldPixels; };
    sprites.clear();
    for (const Symbol& symbol : board.symbols)
        sprites.push_back(visible(symbol.y) ? Sprite{&tiles, symbol.tile() * kCellSize, {symbol.x, symbol.y}} : Sprite{});
    for (std::size_t i = 0; i < board.foodA.size(); ++i)
        for (const FoodPiece* food : {&board.foodA[i], &board.foodB[i]})
            sprites.push_back(visible(food->y) ? Sprite{&strip, food->frame * kCellSize, {food->x, food->y}} : Sprite{});
    // The figure comes last, so it is painted over everything else. Its tile in the strip is
    // picked by facing.
    sprites.push_back({&strip, board.facing * kCellSize, {board.figureX, kFigureY}});
}

void PlayfieldComposer::composeAll(QImage& target, const GlyfoGame& game)
{
    // When size and format match, the background is copied into the target's existing buffer;
    // otherwise target is replaced by a copy.
    if (target.size() == background_.size() && target.format() == background_.format())
        std::memcpy(target.bits(), background_.constBits(), std::size_t(background_.sizeInBytes()));
    else
        target = background_.copy();
    collect(game, drawn_);
    QPainter painter(&target);
    for (const Sprite& sprite : drawn_)
        if (sprite.shown())
            painter.drawImage(sprite.at, *sprite.source, QRect(sprite.sourceX, 0, kCellSize, kCellSize));
}

QRegion PlayfieldComposer::compose(QImage& target, const GlyfoGame& game)
{
    collect(game, next_);
    changed_.clear();
    // Taking the larger size covers a change in object count, such as a new game at another skill;
    // the missing slots compare as empty sprites.
    const std::size_t slotCount = std::max(drawn_.size(), next_.size());
    for (std::size_t i = 0; i < slotCount; ++i) {
        const Sprite before = i < drawn_.size() ? drawn_[i] : Sprite{};
        const Sprite after = i < next_.size() ? next_[i] : Sprite{};
        // Identical slots, including two empty ones, need no repaint.
        if (before == after)
            continue;
        const QRect from = before.shown() ? before.rect() & kField : QRect();
        const QRect to = after.shown() ? after.rect() & kField : QRect();
        // A step of a pixel: one rectangle covers both places.
        if (from.isValid() && to.isValid() && from.intersects(to)) {
            // A sprite moving from y 10 to y 11 gives two intersecting cells, whose union is one
            // cell wide and one pixel taller.
            changed_.push_back(from | to);
            continue;
        }
        if (from.isValid())
            changed_.push_back(from);
        if (to.isValid())
            changed_.push_back(to);
    }
    // After the swap, drawn_ holds the state just painted and next_ keeps the old vector for reuse
    // on the next call.
    drawn_.swap(next_);
    if (changed_.empty())
        return {};

    QPainter painter(&target);
    QRegion region;
    for (const QRect& area : changed_) {
        // Source restores the background pixels exactly. SourceOver then lets transparent sprite
        // pixels show what lies below.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(area.topLeft(), background_, area);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Everything under the area is drawn again, in order, so overlaps stay right.
        for (const Sprite& sprite : drawn_) {
            if (!sprite.shown())
                continue;
            const QRect part = sprite.rect() & area;
            if (part.isEmpty())
                continue;
            // The source rectangle is the part's offset from the sprite's corner, moved by sourceX
            // along the strip. A sprite at (32, 100) with a part starting at (32, 105) reads from
            // x sourceX and y 5.
            painter.drawImage(part.topLeft(), *sprite.source,
                              QRect(sprite.sourceX + part.x() - sprite.at.x(), part.y() - sprite.at.y(), part.width(),
                                    part.height()));
        }
        region += area;
    }
    return region;
}

} // namespace vandrel::glyfo
