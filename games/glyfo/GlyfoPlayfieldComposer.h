#pragma once

#include "GlyfoBoard.h"

#include <QImage>
#include <QPoint>
#include <QRegion>

#include <array>
#include <vector>

namespace vandrel::glyfo {

class GlyfoGame;

// Draws the playfield as a game shows it: letters and digits, food, then the figure,
// later ones on top. It remembers where it drew each object, so bringing the picture up
// to date touches only the places of what moved or changed.
class GlyfoPlayfieldComposer {
public:
    explicit GlyfoPlayfieldComposer(QImage background = {});
    void setBackground(const QImage& background);
    const QImage& background() const { return background_; }

    // Draws the whole picture afresh (target becomes a copy of the background if its
    // size or format differ).
    void composeAll(QImage& target, const GlyfoGame& game);
    // Brings target, last drawn by this composer, to the game as it stands and returns
    // a region holding every pixel that changed (rounded out to 16 x 16 cells).
    QRegion compose(QImage& target, const GlyfoGame& game);

private:
    // One object's picture on the field; an empty source means nothing is shown.
    struct Sprite {
        const QImage* source = nullptr;
        int sourceX = 0;
        QPoint at;
        bool shown() const { return source != nullptr; }
        QRect rect() const;
        friend bool operator==(const Sprite&, const Sprite&) = default;
    };
    void collect(const GlyfoGame& game, std::vector<Sprite>& sprites) const;
    void findChangedAreas();
    void indexColumns();
    void redraw(QImage& target, const QRect& area) const;

    QImage background_;
    std::vector<Sprite> drawn_; // a slot per object, in drawing order: symbols, food A/B pairs, figure
    std::vector<Sprite> next_;
    std::vector<QRect> changed_;
    std::array<std::vector<int>, kColumns> byColumn_; // the slots shown in each column, in drawing order
};

} // namespace vandrel::glyfo
