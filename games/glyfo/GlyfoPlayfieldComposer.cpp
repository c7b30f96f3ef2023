#include "GlyfoPlayfieldComposer.h"

#include "GlyfoGame.h"
#include "GlyfoPictures.h"
#include "SpriteStrip.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace vandrel::glyfo {

namespace {

const QRect kField(0, 0, kFieldPixels, kFieldPixels);

// The first pixel of row y of a 32-bit picture, without the detach check of scanLine().
QRgb* row(const QImage& image, uchar* bits, int y)
{
    return reinterpret_cast<QRgb*>(bits + std::ptrdiff_t(y) * image.bytesPerLine());
}
const QRgb* row(const QImage& image, int y)
{
    return reinterpret_cast<const QRgb*>(image.constBits() + std::ptrdiff_t(y) * image.bytesPerLine());
}

// Copies the pixels of area from source to the same place in target (both 32-bit).
void copyPixels(QImage& target, const QImage& source, const QRect& area)
{
    uchar* bits = target.bits();
    const auto bytes = std::size_t(area.width()) * sizeof(QRgb);
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memcpy(row(target, bits, y) + area.left(), row(source, y) + area.left(), bytes);
}

// Draws the area of target from a keyed sprite picture (every pixel opaque or clear, as
// KeyedToAlpha makes them), whose pixel for target pixel p is at p + offset.
void drawKeyed(QImage& target, const QImage& sprite, const QRect& area, QPoint offset)
{
    uchar* bits = target.bits();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb* out = row(target, bits, y) + area.left();
        const QRgb* in = row(sprite, y + offset.y()) + area.left() + offset.x();
        for (int x = 0; x < area.width(); ++x)
            out[x] = qAlpha(in[x]) != 0 ? in[x] : out[x];
    }
}

} // namespace

QRect GlyfoPlayfieldComposer::Sprite::rect() const { return {at, QSize(kCellSize, kCellSize)}; }

GlyfoPlayfieldComposer::GlyfoPlayfieldComposer(QImage background) { setBackground(background); }

void GlyfoPlayfieldComposer::setBackground(const QImage& background)
{
    background_ = background.convertToFormat(QImage::Format_RGB32);
    drawn_.clear();
}

void GlyfoPlayfieldComposer::collect(const GlyfoGame& game, std::vector<Sprite>& sprites) const
{
    const GlyfoBoard& board = game.board();
    const QImage& tiles = LetterTiles();
    const QImage& strip = SpriteStrip();
    // Objects above the field wait unseen; below it they are out of sight.
    const auto visible = [](int y) { return y >= 0 && y < kFieldPixels; };
    sprites.clear();
    for (const Symbol& symbol : board.symbols)
        sprites.push_back(visible(symbol.y) ? Sprite{&tiles, symbol.tile() * kCellSize, {symbol.x, symbol.y}} : Sprite{});
    for (std::size_t i = 0; i < board.foodA.size(); ++i)
        for (const FoodPiece* food : {&board.foodA[i], &board.foodB[i]})
            sprites.push_back(visible(food->y) ? Sprite{&strip, food->frame * kCellSize, {food->x, food->y}} : Sprite{});
    sprites.push_back({&strip, board.facing * kCellSize, {board.figureX, kFigureY}});
}

void GlyfoPlayfieldComposer::composeAll(QImage& target, const GlyfoGame& game)
{
    collect(game, drawn_);
    staged_ = false;
    drawAll(target);
}

void GlyfoPlayfieldComposer::drawAll(QImage& target) const
{
    if (target.size() == background_.size() && target.format() == background_.format())
        std::memcpy(target.bits(), background_.constBits(), std::size_t(background_.sizeInBytes()));
    else
        target = background_.copy();
    for (const Sprite& sprite : drawn_) {
        if (!sprite.shown())
            continue;
        const QRect part = sprite.rect() & kField;
        if (!part.isEmpty())
            drawKeyed(target, *sprite.source, part, QPoint(sprite.sourceX - sprite.at.x(), -sprite.at.y()));
    }
}

std::vector<QRect> GlyfoPlayfieldComposer::compose(QImage& target, const GlyfoGame& game)
{
    stage(game);
    return drawStaged(target);
}

void GlyfoPlayfieldComposer::stage(const GlyfoGame& game)
{
    collect(game, next_);
    staged_ = true;
}

std::vector<QRect> GlyfoPlayfieldComposer::drawStaged(QImage& target)
{
    if (!std::exchange(staged_, false))
        return {};
    if (target.size() != background_.size() || target.format() != background_.format()) {
        drawn_.swap(next_);
        drawAll(target);
        return {target.rect()};
    }
    findChangedAreas();
    drawn_.swap(next_);
    indexColumns();
    for (const QRect& area : changed_)
        redraw(target, area);
    return changed_;
}

// The places of what moved, came or went between drawn_ and next_.
void GlyfoPlayfieldComposer::findChangedAreas()
{
    changed_.clear();
    const std::size_t slotCount = std::max(drawn_.size(), next_.size());
    for (std::size_t i = 0; i < slotCount; ++i) {
        const Sprite before = i < drawn_.size() ? drawn_[i] : Sprite{};
        const Sprite after = i < next_.size() ? next_[i] : Sprite{};
        if (before == after)
            continue;
        const QRect from = before.shown() ? before.rect() & kField : QRect();
        const QRect to = after.shown() ? after.rect() & kField : QRect();
        // A step of a pixel: one rectangle covers both places.
        if (from.isValid() && to.isValid() && from.intersects(to)) {
            changed_.push_back(from | to);
            continue;
        }
        if (from.isValid())
            changed_.push_back(from);
        if (to.isValid())
            changed_.push_back(to);
    }
}

// Objects keep to their columns, so an area seldom needs more than its column's sprites.
void GlyfoPlayfieldComposer::indexColumns()
{
    for (std::vector<int>& column : byColumn_)
        column.clear();
    for (int i = 0; i < int(drawn_.size()); ++i) {
        const Sprite& sprite = drawn_[std::size_t(i)];
        if (!sprite.shown())
            continue;
        const QRect rect = sprite.rect() & kField;
        for (int column = rect.left() / kCellSize; column <= rect.right() / kCellSize; ++column)
            byColumn_[std::size_t(column)].push_back(i);
    }
}

// The background under area, then everything drawn over it, in order, so overlaps stay right.
void GlyfoPlayfieldComposer::redraw(QImage& target, const QRect& area) const
{
    copyPixels(target, background_, area);
    const auto drawPart = [&](const Sprite& sprite) {
        const QRect part = sprite.rect() & area;
        if (!part.isEmpty())
            drawKeyed(target, *sprite.source, part, QPoint(sprite.sourceX - sprite.at.x(), -sprite.at.y()));
    };
    const int column = area.left() / kCellSize;
    if (column == area.right() / kCellSize) {
        for (int i : byColumn_[std::size_t(column)])
            drawPart(drawn_[std::size_t(i)]);
        return;
    }
    for (const Sprite& sprite : drawn_)
        if (sprite.shown())
            drawPart(sprite);
}

} // namespace vandrel::glyfo
