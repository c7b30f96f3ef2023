#pragma once

#include "GlyfoBoard.h"

#include <QImage>
#include <QPoint>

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
    // size or format differ); a staged state is dropped.
    void composeAll(QImage& target, const GlyfoGame& game);
    // Notes the game as it stands, to be drawn later: a game stepping faster than the
    // screen shows has only the last state staged before a paint drawn.
    void stage(const GlyfoGame& game);
    // Brings target, last drawn by this composer, to the state staged last and returns
    // the places whose pixels changed; none when nothing was staged since.
    std::vector<QRect> drawStaged(QImage& target);
    // Stages the game and draws it at once.
    std::vector<QRect> compose(QImage& target, const GlyfoGame& game);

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
    void drawAll(QImage& target) const;

    QImage background_;
    std::vector<Sprite> drawn_; // a slot per object, in drawing order: symbols, food A/B pairs, figure
    std::vector<Sprite> next_; // the state staged, while staged_
    bool staged_ = false;
    std::vector<QRect> changed_;
    std::array<std::vector<int>, kColumns> byColumn_; // the slots shown in each column, in drawing order
};

} // namespace vandrel::glyfo
