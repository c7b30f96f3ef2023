#pragma once

#include <QImage>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace vandrel {

// A picture area that keeps what is drawn on it and shows it scaled to the
// widget at the screen's own resolution.
//
// A game draws each new state into picture() and tells which rectangles of
// the picture changed. Only those are rescaled and repainted, and repaints are
// paced to the display: however often the game steps, the box paints at most
// once per refresh of its screen, always showing the newest state.
//
// Scaling keeps pixel art even: at a whole factor every picture pixel becomes
// the same square of device pixels; at a fractional factor the picture is
// first enlarged by the whole part without smoothing and only the remainder
// is smoothed, so no picture pixel ends up a device pixel wider than another.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Replaces the whole picture; all of it repaints.
    void setImage(const QImage& image);
    const QImage& image() const { return image_; }
    // The picture itself, to draw the next state into without a copy; tell
    // markChanged() what was drawn.
    QImage& picture() { return image_; }

    void markChanged(const QRect& pictureRect);
    void markChanged(const QRegion& pictureRegion);
    void markAllChanged();

    // Maps a point of the widget to a pixel of the picture.
    QPoint toImage(const QPointF& widgetPoint) const;

    // How changes reach the screen. Paced is the program's way; EveryChange
    // repaints the whole box at once after every change, the way it was done
    // before, kept as the reference the benchmarks and picture tests compare with.
    enum class Presentation { Paced, EveryChange };
    static void setPresentation(Presentation presentation);
    static Presentation presentation();

    // The shortest time between two paints: one refresh of the box's screen.
    std::chrono::microseconds refreshInterval() const;

signals:
    // A paint has finished; it took the given time (benchmarks count and time paints).
    void painted(double milliseconds);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    using Clock = std::chrono::steady_clock;

    void requestPaint();
    void paintDue();
    // Brings the device-resolution copy up to date for the stale picture region.
    void refreshScaled();
    QSize deviceSize() const;
    QRect toWidget(const QRect& pictureRect) const;

    QImage image_;
    // The picture enlarged by the whole part of the scale factor (only kept
    // at fractional factors) and at the full device resolution.
    QImage enlarged_;
    QImage scaled_;
    double scaledRatio_ = 0;
    // Picture pixels that changed since they were last scaled.
    QRegion stale_;
    QTimer paceTimer_;
    bool paintRequested_ = false;
    Clock::time_point lastPaint_{};
};

} // namespace vandrel
