#pragma once

#include "DrivingGame.h"

#include <QImage>
#include <QRegion>

#include <array>
#include <functional>

class QPainter;

namespace vandrel::driving {

// Draws the road view of Driving: the two road segments, each in a surface of
// its own (800 x 640) drawn afresh only when the game generates it, and the
// car over their visible rows.
//
// drawChanges() keeps a draw state (which generation of each segment its
// surface holds, how much of its art, where the segments stood and where the
// car was drawn) and tells what differs from the view last drawn: how far the
// road scrolled (the view's rows all moved down that far), and beside that the
// marks added over hit obstacles and the old and new places of the car. A
// segment is drawn afresh only while it lies above the view, so its rows come
// in with the scroll.
class RoadPainter {
public:
    // Loads the pictures from the program's resources.
    RoadPainter();

    struct ViewChanges {
        // The old view's rows moved down this far (0: nothing moved) ...
        int scrolledRows = 0;
        // ... and where they lie now, these pixels changed besides the rows
        // that came in at the top.
        QRegion changed;
    };
    // Moves the view's rows down `rows` (up when negative); the rows left at
    // the edge may hold anything. A picture box does it without copying them
    // (PictureBox::movePicture); without a mover the rows are copied.
    using ViewMover = std::function<void(int rows)>;
    // Brings view (800 x 600, 32-bit) from the state it was last drawn in to
    // the game's state. The first call, and the first after forget(), draws
    // the whole view and reports it all changed. A scroll moves the view's
    // rows, and draws only the rows that came in and what changed besides.
    ViewChanges drawChanges(QImage& view, const DrivingState& state, const ViewMover& moveView = {});
    void forget() { shown_.valid = false; }

    const QImage& segmentSurface(int s) const { return segSurface_[std::size_t(s)]; }
    // Pictures the game-over panel shows too.
    const QImage& moneyPicture() const { return ometalo_[Money]; }
    const QImage& bunnyPicture() const { return ometalo_[Rabbit]; }
    // The car's frame f, keyed to alpha.
    const QImage& carPicture(int frame) const { return autic_[std::size_t(frame)]; }

private:
    void drawSegment(const Segment& segment, QImage& surface) const;
    void drawArt(QPainter& painter, const PlacedArt& art) const;
    void copyRows(QImage& view, const QRect& screenRect, const DrivingState& state) const;

    // Road pieces are opaque; the rest are keyed to alpha.
    QImage sravno_, sdesno_, slijevo_;
    QImage house_, firTree_;
    std::array<QImage, 3> autic_;
    std::array<QImage, kObstacleKinds> ometalo_;
    std::array<QImage, 2> nemaga_;

    std::array<QImage, 2> segSurface_;

    struct Shown {
        bool valid = false;
        std::array<unsigned, 2> generation{};
        std::array<std::size_t, 2> art{};
        std::array<int, 2> top{};
        int carX = 0;
        int carFrame = 0;
    } shown_;
};

} // namespace vandrel::driving
