#pragma once

#include "FrameLoop.h"
#include "PixelScaler.h"

#include <QImage>
#include <QRegion>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QBackingStore;

namespace vandrel {

// A picture area that keeps what is drawn on it and shows it scaled to the
// widget at the screen's own resolution.
//
// A game draws each new state into picture() and tells which rectangles of
// the picture changed. Only those are rescaled and repainted (straight into
// the window's backing store, which keeps the rest), and repaints are paced to
// the display: however often the game steps, the box paints at most once per
// refresh of its screen, always showing the newest state.
//
// Scaling keeps pixel art even (PixelScaler): at a whole factor every picture
// pixel becomes the same square of device pixels; at a fractional factor only
// the step beyond the whole part is smoothed.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    // Replaces the whole picture; all of it repaints, and a state the drawer
    // has not drawn yet is dropped.
    void setImage(const QImage& image);
    const QImage& image() const { return image_; }
    // The picture itself, to draw the next state into without a copy; tell
    // markChanged() what was drawn.
    QImage& picture() { return image_; }

    void markChanged(const QRect& pictureRect);
    void markChanged(const QRegion& pictureRegion);
    void markChanged(std::span<const QRect> pictureRects);
    void markAllChanged();

    // The whole picture moved `rows` down (up when negative), the way a road
    // scrolls under a car. Draw the moved picture, tell the box, then mark
    // what else changed where it now lies; the rows that came in at the edge
    // the box marks itself. The paint moves the pixels already on screen
    // instead of scaling them again whenever the scale moves them exactly
    // (at a fractional scale, when the rows make whole device pixels), and
    // scales only what came in and what changed. From kMarkScrollsFromScale
    // device pixels a picture pixel up, a scroll that changed at most a third
    // of the picture (a picture of even colours) is instead shown by scaling
    // the pixels it changed, the screen's pixels left where they are: moving
    // them all would cost the display server far more.
    void scrolled(int rows);
    static constexpr int kMarkScrollsFromScale = 3;
    // Moves the picture itself `rows` down (up when negative) without copying
    // its rows: the picture becomes a window onto a taller buffer of the
    // box's, and slides over it; only when it reaches the buffer's end are its
    // rows copied back. The rows that come in at the edge hold whatever lay
    // there. Draw them and what else changed, then call scrolled(rows).
    // movePicture(0) only puts the picture into that buffer, ready for moves
    // down: a game calling it as it loads holds two pictures at once only then.
    void movePicture(int rows);

    // A game stepping faster than the screen refreshes may leave the drawing
    // to the box: the drawer draws the present state into the picture and
    // returns the rectangles it changed, and markOutdated() after a step says
    // the state moved on. The box runs the drawer once, just before the paint
    // that shows it, so states no paint would show are never drawn.
    // The drawer may call scrolled() before returning its rectangles.
    void setDrawer(std::function<std::vector<QRect>(QImage&)> drawer);
    // scrolledRows: how far the new state will have scrolled the picture,
    // which tells the box what the paint showing it will cost.
    void markOutdated(int scrolledRows = 0);
    // Draws the present state at once: one the game will change before any
    // paint could show it, yet wants shown.
    void drawNow();
    // The picture with the newest state drawn: one waiting for its paint is drawn now.
    const QImage& drawnImage();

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
    // Tests pace the box by a clock of their own and a fixed refresh interval
    // (none: the screen's), so what they check does not hang on the machine's speed.
    // A box yielding to a frame loop keeps the steady clock the loop runs on.
    void setClock(std::function<std::chrono::steady_clock::time_point()> clock,
                  std::chrono::microseconds refreshInterval = {});

    // While the loop steps more often than the screen refreshes, paints are
    // made right after a step, in the step's own wake-up: the first step
    // ending a refresh interval or more after the last paint brings it about.
    // A paint then never needs a wake-up of its own nor delays a step, and
    // shows the newest state. A paint the timer still makes (the loop idle or
    // far from its next step) that would be running when the next step is
    // due waits for that step. A paint that would not be over before the next
    // step either waits for a step leaving room (at a fractional scale, a step
    // after which the road's scroll makes whole device pixels) or is skipped
    // for that refresh; only after kLongestPutOff refreshes without one does
    // it go ahead all the same (at a step moving whole device pixels, if one
    // comes within as long again), since a still screen is worse than a late step.
    void yieldTo(const FrameLoop* loop);
    static constexpr int kLongestPutOff = 4;

signals:
    // A paint has finished; it took the given time (benchmarks count and time paints).
    void painted(double milliseconds);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The box draws no focus mark: taking or losing the focus repaints nothing.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point now() const;
    void requestPaint();
    // Clears the stale tiles a paint of that region wrote whole, and those
    // that no paint can reach (under opaque widgets, outside the parents).
    void clearPaintedTiles(const QRegion& painted, double ratio);
    // Fits staleBounds_ to the tiles still stale in it.
    void shrinkStaleBounds();
    // Draws what is outdated and paints the stale tiles: at once, or with the
    // event loop's next pass, so that changes made until then join in.
    enum class When { Now, NextPass };
    void paintDue(When when);
    void paintQueued();
    // Asks Qt for a paint of the stale region, with its next update of the window.
    void updateStale(const QRegion& stale);
    void paceTimerFired();
    void loopStepped();
    QSize deviceSize() const;
    // Makes the scaler for the present picture and device sizes, if it changed.
    bool ensureScaler();
    // The ratio is asked for once per paint and passed on: finding it walks
    // up to the window and its screen.
    QRect toWidget(const QRect& deviceRect, double ratio) const;
    // The device pixels a rectangle of the widget covers, partly covered ones included.
    static QRect toDevice(const QRect& widgetRect, double ratio);
    std::vector<QRect> toWidget(std::span<const QRect> deviceRects, double ratio) const;
    void markTiles(const QRect& deviceRect, QSize device);
    // Marks the tiles the picture rectangles reach; the device rectangles they
    // are. Rectangles known to differ throughout (Differing::Already) are not
    // compared with the shown picture again.
    enum class Differing { ToBeFound, Already };
    std::vector<QRect> markTilesOf(std::span<const QRect> pictureRects, Differing known = Differing::ToBeFound);
    void drawOutdated();
    void runDrawer();
    // Asks for the paint that shows changes just marked (as device rectangles).
    void changesMarked(const std::vector<QRect>& deviceRects);
    void markAllStale();
    void markRowsStale(int deviceTop, int deviceBottom);
    // The device rows a scroll of the picture by sourceRows makes; whole
    // tells whether they are a whole number.
    int deviceShift(int sourceRows, bool& whole) const;
    // Moves the stale tiles with the picture's content.
    void shiftStaleTiles(int sourceRows);
    // Whether scrolls are marked by their differences (kMarkScrollsFromScale).
    bool marksScrolls() const;
    // The screen will show the whole picture as it is now: shownPicture_ becomes it.
    void keepShownPicture();
    // Marks the pixels of the picture that differ from what the screen shows
    // (shownPicture_), when they are few; false, marking nothing, when many do.
    bool markDifferences();
    // Moves the screen's pixels by the pending scroll where they move exactly
    // and marks the rest stale; everything, when they cannot move.
    void applyScroll();
    // The widest band of whole rows of the box no other widget lies over: the
    // part whose pixels the window can move without a repaint.
    QRect scrollBand();
    // Whether the screen's pixels could move with the picture's scroll now.
    bool scrollMovesWhole() const;
    std::size_t stalePixelsIfPaintedNow() const;
    void notePaintCost(Clock::duration cost, std::size_t pixels);
    // Whether the paint due now would be over before the loop's next step.
    bool paintFitsBeforeNextStep() const;
    // The stale tiles as rectangles of device pixels, in the y-x banded order
    // a region keeps: the runs of each row of tiles, a row with the same runs
    // as the rows right above it joining their band; as they are, and merged
    // into at most `most`, the few a paint hands the display server.
    struct StaleRects {
        std::vector<QRect> changed;
        std::vector<QRect> merged;
    };
    StaleRects staleRects(int most) const;
    // Rectangles of device pixels as the region of the widget they reach.
    QRegion widgetRegionOf(const std::vector<QRect>& deviceRects) const;
    // Where widgets lie over the box (its children, and later siblings of it
    // and of its ancestors), in the box's coordinates; every widget looked at
    // is watched from then on (see eventFilter).
    std::vector<QRect> covers();
    void watch(QWidget* widget);

    QImage image_;
    // The buffer movePicture() slides the picture over, and the buffer row
    // the picture's first row lies on. Every image made onto it holds a share,
    // so a copy of the picture never outlives its pixels.
    std::shared_ptr<std::vector<uchar>> slideBuffer_;
    int slideTop_ = 0;
    // While scrolls are marked by their differences (and after any scroll
    // at such a scale): the picture as the screen shows it (after a pending
    // scroll) wherever no tile is stale. Every change marked is copied in, so
    // a scroll's differences from it are what the scroll really changed.
    QImage shownPicture_;
    // A scroll moved the screen and shownPicture_ was taken from the picture
    // before the changes that came with it were marked: until the paint, no
    // change is cut down by comparing with it.
    bool shownAheadOfScreen_ = false;
    // The device pixels the last scroll marked as differing, when it was so
    // marked instead of moving the screen: what the next is likely to cost.
    std::optional<std::size_t> differingPixels_;
    // How the picture is scaled to the device pixels the box covers.
    std::optional<PixelScaler> scaler_;
    // Which tiles of the device picture are stale (changed since last
    // shown), and the box of tiles holding them all. Tiles are a few device
    // pixels wide: the margins a change brings need not round up to whole
    // sprites, and a place stale twice is repainted once.
    std::vector<unsigned char> staleTiles_;
    int tileColumns_ = 0;
    int tileRows_ = 0;
    QRect staleBounds_; // in tiles
    // Picture rows the picture moved since the screen last moved with it.
    int pendingScroll_ = 0;
    // Rows an outdated state will scroll the picture once drawn.
    int expectedScroll_ = 0;
    // The drawer runs: its changes are marked, the paint it serves follows.
    bool drawing_ = false;
    // A paint waits for the event loop's next pass.
    bool paintQueued_ = false;
    // paintDue() times its own repaint, the flush to the screen included.
    bool ownRepaint_ = false;
    // Parts of the box's own repaint whose pixels the backing store holds
    // already, but for the changes in them (changedParts_, widget
    // rectangles): flushed, only the changes scaled again.
    QRegion keptGood_;
    std::vector<QRect> changedParts_;
    // What scroll() moved and no paint has written since, in the box's
    // pixels. A window system may move those pixels in its own copy of the
    // window only (X11 does), leaving the store's image as it was before:
    // flushed from there unscaled, they would bring the old pixels back.
    QRegion movedElsewhere_;
    // The device pixels changed since the screen last showed the whole
    // picture (kept until a change comes with nothing stale), when every
    // stale tile is known by them: a change seldom fills its tiles, and the
    // rest of them need no scaling (see keptGood_).
    std::vector<QRect> changedExactly_;
    bool changesExact_ = false;
    // Widgets that could lie over the box, watched for coming, going or
    // moving (which leaves pixels that are not the picture's).
    QSet<QWidget*> watched_;
    bool coversChanged_ = true;
    // The backing store the last paint went to, and its size: another (or a
    // new size) holds none of the box's pixels.
    const QBackingStore* lastStore_ = nullptr;
    QSize lastStoreSize_;
    // A paint costs about an overhead plus a time per device pixel. Both rise
    // at once with a dearer paint and fall back slowly, so that a paint is
    // rather put off once too often than made to delay a step.
    double paintOverheadNs_ = 300e3;
    double paintNsPerPixel_ = 2.0;
    std::optional<std::chrono::steady_clock::time_point> putOffSince_;
    QTimer paceTimer_;
    bool paintRequested_ = false;
    Clock::time_point lastPaint_{};
    Clock::duration lastPaintCost_{};
    const FrameLoop* loop_ = nullptr;
    bool waitingForStep_ = false; // a step's end brings the pending paint about
    std::function<Clock::time_point()> clock_;
    std::chrono::microseconds fixedRefresh_{};
    std::function<std::vector<QRect>(QImage&)> drawer_;
    bool outdated_ = false; // the drawer has a newer state to draw
};

} // namespace vandrel
