/*
 * Draws Bounzo's court by difference. court_ keeps the empty court, cropped and opaque. piecesOf()
 * lists each piece's image and place in drawing order, and drawn_ remembers the list last drawn.
 * drawServe() repaints everything, drawFrame() repaints only where the list changed, and
 * drawWinFires() draws over the picture and forgets drawn_. So setCourt() must come first, and a
 * serve must follow a win.
 */
#include "CourtComposer.h"

#include "BounzoGame.h"

#include <QPainter>

#include <algorithm>

namespace vandrel::bounzo {

CourtComposer::CourtComposer(const BounzoSprites& sprites) : sprites_(sprites) {}

void CourtComposer::setCourt(const QImage& court)
{
    court_ = court.copy(0, 0, kCourtSize, kCourtSize).convertToFormat(QImage::Format_RGB32);
    // The old draw state describes a picture of the previous court.
    drawn_ = {};
}

CourtComposer::Pieces CourtComposer::piecesOf(const BounzoGame& game) const
{
    Pieces pieces;
    pieces[0] = {&sprites_.computerPaddle, {game.computer().x, game.computer().y}};
    pieces[1] = {&sprites_.playerPaddle, {game.player().x, game.player().y}};
    for (int i = 0; i < kObstacleCount; ++i) {
        const Obstacle& obstacle = game.obstacles()[std::size_t(i)];
        // kObstacleKind chooses each slot's picture set; the flash, clamped into the table, picks
        // its size.
        const auto& sizes = kObstacleKind[std::size_t(i)] == ObstacleKind::Flower ? sprites_.flower : sprites_.diamond;
        pieces[std::size_t(2 + i)] = {&sizes[std::size_t(std::clamp(obstacle.drawnFlash, 0, kMaxFlash))],
                                      {obstacle.x, kObstacleRow[std::size_t(i)]}};
    }
    const Ball& ball = game.ball();
    const QImage* picture
        = ball.colour == BallColour::Dead ? &sprites_.fire : &sprites_.ball[std::size_t(ball.colour)];
    pieces.back() = {picture, {ball.x, ball.y}};
    return pieces;
}

void CourtComposer::drawPieces(QImage& picture, const Pieces& pieces)
{
    QPainter painter(&picture);
    for (const Piece& piece : pieces)
        if (piece.image)
            painter.drawImage(piece.at, *piece.image);
}

QRegion CourtComposer::drawServe(QImage& picture, const BounzoGame& game)
{
    // Obstacles and the ball are left out and recorded as absent, so the first drawFrame() finds
    // them all changed and draws them.
    picture = court_.copy();
    Pieces pieces = piecesOf(game);
    for (std::size_t i = 2; i < pieces.size(); ++i)
        pieces[i] = {};
    drawPieces(picture, pieces);
    drawn_ = pieces;
    return QRegion(picture.rect());
}

QRegion CourtComposer::drawFrame(QImage& picture, const BounzoGame& game)
{
    const Pieces pieces = piecesOf(game);
    QRegion changed;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i] == drawn_[i])
            continue;
        // Both the old and the new place are repainted, and an absent piece adds an empty rect: a
        // 16-pixel ball going from (100, 200) to (104, 196) repaints two overlapping squares.
        changed += drawn_[i].rect();
        changed += pieces[i].rect();
    }
    // Pieces reaching past the court add nothing outside it.
    changed &= QRegion(court_.rect());
    drawn_ = pieces;
    if (changed.isEmpty())
        return changed;

    QPainter painter(&picture);
    // Source copies the court's pixels over whatever pieces stood there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& rect : changed)
        painter.drawImage(rect.topLeft(), court_, rect);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipRegion(changed);
    // Every piece touching the region is redrawn, unchanged ones too, clipped and in drawing
    // order, so overlaps come out as a full redraw would draw them.
    for (const Piece& piece : pieces)
        if (piece.image && changed.intersects(piece.rect()))
            painter.drawImage(piece.at, *piece.image);
    return changed;
}

QRegion CourtComposer::drawWinFires(QImage& picture, const BounzoGame& game)
{
    const QPoint at(game.computer().x, game.computer().y);
    QPainter painter(&picture);
    painter.drawImage(at, sprites_.fire);
    painter.drawImage(at + QPoint(kPieceSize, 0), sprites_.fire);
    // The picture no longer matches the draw state.
    drawn_ = {};
    return QRegion(QRect(at, QSize(2 * kPieceSize, kPieceSize)));
}

QImage CourtComposer::composeFrame(const BounzoGame& game) const
{
    QImage picture = court_.copy();
    drawPieces(picture, piecesOf(game));
    return picture;
}

} // namespace vandrel::bounzo
