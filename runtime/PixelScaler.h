#pragma once

#include <QImage>
#include <QRect>

#include <utility>
#include <vector>

namespace vandrel {

// Scales a picture to a device size the way pixel art should look.
//
// At a whole factor every picture pixel becomes an equal square of device
// pixels. At a fractional factor the picture is taken as enlarged by the
// whole part without smoothing, and only the remaining step is smoothed
// (bilinear): edges between picture pixels are softened by at most one device
// pixel, and every picture pixel keeps the same width on screen.
//
// Each device pixel depends only on its own position, so any rectangle can be
// redrawn alone and comes out exactly as it would in a whole redraw.
class PixelScaler {
public:
    PixelScaler(QSize source, QSize device);

    QSize source() const { return source_; }
    QSize device() const { return device_; }

    // Draws the device pixels of deviceRect (inside device()) from source
    // (sized source(), 32-bit RGB): its top-left pixel goes to to[0], the
    // next line to[stride] on.
    void scale(const QImage& source, const QRect& deviceRect, QRgb* to, qsizetype stride) const;
    // The device pixels whose value depends on the given source pixels.
    QRect deviceRectOf(const QRect& sourceRect) const;
    // The source rows device rows top to bottom read (both included).
    std::pair<int, int> sourceRowsOf(int deviceTop, int deviceBottom) const;
    // Whether device row `row` of a picture moved sourceRows down reads the
    // same as device row `row - deviceRows` did before: then a scroll of the
    // device pixels by deviceRows leaves that row exact.
    bool rowKeptByScroll(int row, int deviceRows, int sourceRows) const;

private:
    // Where one device column (or row) takes its colour: from first, or
    // blended towards second by weight / 256.
    struct Tap {
        int first;
        int second;
        unsigned weight;
    };
    static std::vector<Tap> taps(int source, int device);
    // For each source pixel of a line, the first device pixel reading it and
    // the one past the last: deviceRectOf() is asked hundreds of times a paint.
    struct Reach {
        std::vector<int> from;
        std::vector<int> to;
    };
    static Reach reachOf(const std::vector<Tap>& taps, int source);

    QSize source_;
    QSize device_;
    std::vector<Tap> columns_;
    std::vector<Tap> rows_;
    Reach acrossReach_;
    Reach downReach_;
    // Source rows scaled across, kept between calls: a paint of many small
    // parts then allocates nothing. So one scaler serves one thread.
    mutable std::vector<QRgb> acrossRows_[2];
};

} // namespace vandrel
