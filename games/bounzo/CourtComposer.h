#pragma once

#include "BounzoCourt.h"
#include "BounzoSprites.h"

#include <QImage>
#include <QRegion>

#include <array>

namespace vandrel::bounzo {

class BounzoGame;

// Draws the court into a picture and keeps its draw state: where each piece
// was drawn last. A frame restores the empty court only under the pieces that
// moved or changed, redraws the pieces there, and returns that region.
class CourtComposer {
public:
    explicit CourtComposer(const BounzoSprites& sprites = BounzoSprites::get());

    // The empty court: its picture is the top-left 336 x 336 of this one.
    void setCourt(const QImage& court);
    const QImage& court() const { return court_; }

    // After a serve: the whole court, the two paddles on it and nothing else.
    QRegion drawServe(QImage& picture, const BounzoGame& game);
    // After a frame: paddles, obstacles and the ball as they stand, drawn where they changed.
    QRegion drawFrame(QImage& picture, const BounzoGame& game);
    // After the winning frame: fire on the computer's paddle and beside it,
    // over the picture as it stands. The next draw is drawServe().
    QRegion drawWinFires(QImage& picture, const BounzoGame& game);

    // The whole frame drawn from scratch, for comparison in tests and benchmarks.
    QImage composeFrame(const BounzoGame& game) const;

private:
    struct Piece {
        const QImage* image = nullptr; // nothing drawn there
        QPoint at;
        QRect rect() const { return image ? QRect(at, image->size()) : QRect(); }
        friend bool operator==(const Piece&, const Piece&) = default;
    };
    // Computer's paddle, player's paddle, obstacles 0 to 7, ball: the drawing order.
    using Pieces = std::array<Piece, 2 + kObstacleCount + 1>;

    Pieces piecesOf(const BounzoGame& game) const;
    static void drawPieces(QImage& picture, const Pieces& pieces);

    const BounzoSprites& sprites_;
    QImage court_;
    Pieces drawn_{};
};

} // namespace vandrel::bounzo
