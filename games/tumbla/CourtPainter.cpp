/*
 * Builds the empty court picture and the sprite set, then paints a CourtLook onto a target image
 * cell by cell. composeChanges compares each cell's look with the look it last drew there
 * (lookDrawn_) and sends only the differing cells to drawCell. drawCell restores that cell's piece
 * of the background and layers the content, figure, over-picture and fire on it. The first call,
 * and the first after forget(), copies the whole empty court first and reports the whole rectangle
 * as changed.
 */
#include "CourtPainter.h"

#include "SharedPictures.h"
#include "SpriteStrip.h"
#include "Surfaces.h"

#include <QPainter>

#include <cstring>
#include <utility>

namespace vandrel::tumbla {

// 21 cells of 16 pixels give 336 x 336, and the extra pixel row makes the copy 336 x 337.
QImage EmptyCourt() { return Pictures().picTumblaBck.copy(0, 0, kGridCells * kCellSize, kGridCells * kCellSize + 1); }

CourtSprites CourtSprites::shared()
{
    const SharedPictures& pictures = Pictures();
    return {pictures.imgSquare, pictures.imgFlower, KeyedToAlpha(QImage(QStringLiteral(":/assets/present.png"))),
            KeyedToAlpha(QImage(QStringLiteral(":/assets/bag.png"))), pictures.imgFire};
}

CourtPainter::CourtPainter(QImage emptyCourt, CourtSprites sprites)
    : emptyCourt_(std::move(emptyCourt)), sprites_(std::move(sprites))
{
}

const QImage* CourtPainter::pictureOf(Content content) const
{
    switch (content) {
    case Content::Square: return &sprites_.square;
    case Content::Flower: return &sprites_.flower;
    case Content::Present: return &sprites_.present;
    case Content::Bag: return &sprites_.bag;
    case Content::Empty: break;
    }
    return nullptr;
}

void CourtPainter::drawCell(QPainter& painter, Cell cell, const CellLook& look) const
{
    const QPoint corner(cell.column * kCellSize, cell.row * kCellSize);
    const QRect area(corner, QSize(kCellSize, kCellSize));
    // Source mode replaces the old pixels outright, so the previous sprite cannot show through a
    // transparent background pixel.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area, emptyCourt_, area);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (const QImage* picture = pictureOf(look.content))
        painter.drawImage(corner, *picture);
    if (look.figure != 0)
        DrawSprite(painter, look.figure, corner.x(), corner.y());
    if (const QImage* picture = pictureOf(look.over))
        painter.drawImage(corner, *picture);
    // The fire stands on the ground, which the last row covers.
    if (look.fire)
        painter.drawImage(corner, sprites_.fire);
}

QRegion CourtPainter::composeChanges(QImage& target, const CourtLook& court)
{
    QRegion changed;
    const bool whole = !drawn_;
    if (whole) {
        // When size and format match, the existing pixel buffer is overwritten in place instead of
        // allocating a new image.
        if (target.size() == emptyCourt_.size() && target.format() == emptyCourt_.format())
            std::memcpy(target.bits(), emptyCourt_.constBits(), std::size_t(emptyCourt_.sizeInBytes()));
        else
            target = emptyCourt_.copy();
        // Resetting the drawn looks to the default lets empty cells be skipped, since the fresh
        // copy already shows them.
        lookDrawn_.clear();
        changed = target.rect();
        drawn_ = true;
    }
    QPainter painter(&target);
    for (int column = 0; column < kGridCells; ++column) {
        for (int row = 0; row < kGridCells; ++row) {
            const Cell cell{column, row};
            const CellLook& look = court.at(cell);
            if (look == lookDrawn_.at(cell))
                continue;
            drawCell(painter, cell, look);
            lookDrawn_.at(cell) = look;
            // On a whole redraw the region already covers everything, so no cell rectangles are
            // added.
            if (!whole)
                changed += QRect(column * kCellSize, row * kCellSize, kCellSize, kCellSize);
        }
    }
    return changed;
}

} // namespace vandrel::tumbla
