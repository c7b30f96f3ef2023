#include "ZumpelPlayfieldComposer.h"

#include "SpriteStrip.h"
#include "ZumpelBoard.h"
#include "ZumpelGame.h"

#include <QPainter>
#include <cstring>
#include <optional>

namespace vandrel::zumpel {

namespace {

// The changes of a step are many places of one sprite or less. A painter's
// set-up, clip and blend dispatch per place cost more than the pixels, so
// these copy 32-bit pixels directly.

bool directlyDrawable(const QImage& image)
{
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
}

// 32-bit pixels of an image, found once rather than per line (each
// QImage::scanLine call checks for sharing).
struct Pixels {
    QRgb* first;
    qsizetype stride;
    explicit Pixels(QImage& image)
        : first(reinterpret_cast<QRgb*>(image.bits())), stride(image.bytesPerLine() / qsizetype(sizeof(QRgb)))
    {
    }
    QRgb* at(int x, int y) const { return first + y * stride + x; }
};

// Copies rect of the field to the same place in target (same format and size).
void copyRect(const Pixels& target, const QImage& field, const QRect& rect)
{
    const auto* from = reinterpret_cast<const QRgb*>(field.constBits());
    const qsizetype stride = field.bytesPerLine() / qsizetype(sizeof(QRgb));
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        std::memcpy(target.at(rect.left(), y), from + y * stride + rect.left(),
                    std::size_t(rect.width()) * sizeof(QRgb));
}

// Draws the part of frame's sprite at (x, y) that lies inside clip (which
// lies inside the target). The strip's pixels are opaque or clear (its key),
// so an opaque pixel replaces what lies under it and a clear one keeps it, as
// a painter's SourceOver does.
void drawSpritePart(const Pixels& target, int frame, int x, int y, const QRect& clip)
{
    const QRect part = QRect(x, y, kCellSize, kCellSize) & clip;
    if (part.isEmpty())
        return;
    const QImage& strip = SpriteStrip();
    const auto* sprite = reinterpret_cast<const QRgb*>(strip.constBits()) + frame * kCellSize;
    const qsizetype stride = strip.bytesPerLine() / qsizetype(sizeof(QRgb));
    for (int row = part.top(); row <= part.bottom(); ++row) {
        const QRgb* from = sprite + (row - y) * stride + (part.left() - x);
        QRgb* to = target.at(part.left(), row);
        // A select rather than a branch: the compiler makes it vector code.
        for (int i = 0; i < part.width(); ++i)
            to[i] = qAlpha(from[i]) != 0 ? from[i] : to[i];
    }
}

} // namespace

ZumpelPlayfieldComposer::ZumpelPlayfieldComposer(QImage emptyField) { setEmptyField(emptyField); }

void ZumpelPlayfieldComposer::setEmptyField(const QImage& emptyField)
{
    emptyField_ = emptyField;
    fieldWithFire_ = emptyField;
    burning_ = {};
    drawn_ = false;
}

void ZumpelPlayfieldComposer::updateFire(const FireGrid& fire, std::vector<QRect>& changed)
{
    // Fire comes and goes seldom: the painter is set up only when it does.
    std::optional<QPainter> painter;
    for (int column = 0; column < kGridCells; ++column)
        for (int row = 0; row < kGridCells; ++row) {
            const bool burns = fire.burns({column, row});
            bool& drawn = burning_[std::size_t(column)][std::size_t(row)];
            if (burns == drawn)
                continue;
            if (!painter)
                painter.emplace(&fieldWithFire_);
            const QRect cell(column * kCellSize, row * kCellSize, kCellSize, kCellSize);
            painter->setCompositionMode(QPainter::CompositionMode_Source);
            painter->drawImage(cell.topLeft(), emptyField_, cell);
            if (burns) {
                painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
                DrawSprite(*painter, kFireFrame, cell.x(), cell.y());
            }
            drawn = burns;
            changed.push_back(cell);
        }
}

std::vector<ZumpelPlayfieldComposer::Piece> ZumpelPlayfieldComposer::piecesOf(const ZumpelGame& game)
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

void ZumpelPlayfieldComposer::compose(QImage& target, const ZumpelGame& game)
{
    std::vector<QRect> ignored;
    updateFire(game.fire(), ignored);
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

std::vector<QRect> ZumpelPlayfieldComposer::composeChanges(QImage& target, const ZumpelGame& game)
{
    std::vector<Piece> pieces = piecesOf(game);
    if (!drawn_ || target.size() != fieldWithFire_.size() || target.format() != fieldWithFire_.format()
        || !directlyDrawable(target)) {
        compose(target, game);
        piecesDrawn_ = std::move(pieces);
        drawn_ = true;
        return {target.rect()};
    }
    std::vector<QRect> changed;
    updateFire(game.fire(), changed);
    const std::size_t count = std::max(pieces.size(), piecesDrawn_.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Piece* now = i < pieces.size() ? &pieces[i] : nullptr;
        const Piece* before = i < piecesDrawn_.size() ? &piecesDrawn_[i] : nullptr;
        if (now && before && *now == *before)
            continue;
        const QRect was = before ? QRect(before->x, before->y, kCellSize, kCellSize) : QRect();
        const QRect is = now ? QRect(now->x, now->y, kCellSize, kCellSize) : QRect();
        // A piece moves a pixel a sub-step: one place covers where it was and is.
        if (was.intersects(is)) {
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
    const Pixels pixels(target);
    for (QRect rect : changed) {
        rect &= target.rect();
        copyRect(pixels, fieldWithFire_, rect);
        for (const Piece& piece : piecesDrawn_)
            if (piece.x <= rect.right() && piece.x + kCellSize > rect.left() && piece.y <= rect.bottom()
                && piece.y + kCellSize > rect.top())
                drawSpritePart(pixels, piece.frame, piece.x, piece.y, rect);
    }
    return changed;
}

} // namespace vandrel::zumpel
