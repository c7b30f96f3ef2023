#pragma once

#include "ZumpelBoard.h"

#include <QImage>
#include <QRect>

#include <array>
#include <vector>

namespace vandrel::zumpel {

class ZumpelGame;

// Composes the playfield as the game stands: the empty field, fire, the foods
// not caught, the penguin (when it plays) and the figure, in that order.
//
// composeChanges() keeps a draw state (which cells burn and where each piece
// was drawn) and redraws only what differs from it: the cells whose fire came
// or went and the old and new places of the pieces that moved. compose()
// draws everything; it is the reference the changes are checked against.
class ZumpelPlayfieldComposer {
public:
    explicit ZumpelPlayfieldComposer(QImage emptyField = {});
    void setEmptyField(const QImage& emptyField);

    void compose(QImage& target, const ZumpelGame& game);
    // Brings target from the last state it was composed in to the game's
    // state; returns the rectangles it redrew (they may overlap). The first
    // call, and the first after forget(), draws the whole field.
    std::vector<QRect> composeChanges(QImage& target, const ZumpelGame& game);
    // target was drawn by somebody else: the next composeChanges() starts over.
    void forget() { drawn_ = false; }

private:
    struct Piece {
        int frame;
        int x;
        int y;
        friend bool operator==(const Piece&, const Piece&) = default;
    };
    using BurningCells = std::array<std::array<bool, kGridCells>, kGridCells>;

    // Brings the field with its fire up to date; adds the cells that changed to changed.
    void updateFire(const FireGrid& fire, std::vector<QRect>& changed);
    static std::vector<Piece> piecesOf(const ZumpelGame& game);

    QImage emptyField_;
    QImage fieldWithFire_;
    BurningCells burning_{};
    std::vector<Piece> piecesDrawn_;
    bool drawn_ = false;
};

} // namespace vandrel::zumpel
