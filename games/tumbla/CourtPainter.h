#pragma once

#include "TumblaBoard.h"

#include <QImage>
#include <QRegion>

class QPainter;

namespace vandrel::tumbla {

// The empty court: the launcher's Tumbla background under the court's client
// area, the 336 x 336 cells and the one row of it that shows below them.
QImage EmptyCourt();

// The pictures the court is drawn with, their key colour already transparent.
struct CourtSprites {
    QImage square;
    QImage flower;
    QImage present;
    QImage bag;
    QImage fire;

    // The launcher's square, flower and fire with the pack's present and bag.
    static CourtSprites shared();
};

// Draws the court as the game's CourtLook describes it, over the empty court.
// It keeps a draw state (the look each cell was drawn with) and repaints only
// the cells whose look changed, each from its own piece of the background.
class CourtPainter {
public:
    CourtPainter(QImage emptyCourt, CourtSprites sprites);

    // Brings target from the last look it was drawn with to court; returns the
    // pixels it changed. The first call, and the first after forget(), starts
    // from the empty court and draws the whole of it.
    QRegion composeChanges(QImage& target, const CourtLook& court);
    // target was drawn by somebody else: the next composeChanges() starts over.
    void forget() { drawn_ = false; }

    const QImage& emptyCourt() const { return emptyCourt_; }

private:
    void drawCell(QPainter& painter, Cell cell, const CellLook& look) const;
    const QImage* pictureOf(Content content) const;

    QImage emptyCourt_;
    CourtSprites sprites_;
    CourtLook lookDrawn_;
    bool drawn_ = false;
};

} // namespace vandrel::tumbla
