#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

namespace vandrel {

// The fixed-size area a game is laid out on, in pixels (640 x 480; Driving
// 800 x 600). In a window it is shown one to one; full screen it is scaled
// uniformly to fill the screen. Children placed through place() keep their
// layout and font size in stage pixels and are re-laid at every scale, so text
// stays crisp and pixel art stays sharp instead of stretching a screenshot.
class Stage : public QWidget {
    Q_OBJECT
public:
    explicit Stage(QSize logicalSize, QWidget* parent = nullptr);

    QSize logicalSize() const { return logicalSize_; }
    double scale() const { return scale_; }
    void setScale(double scale);

    // Puts child at the given place in stage pixels; its current font is the
    // one it shows at scale 1.
    void place(QWidget* child, const QRect& logical);
    void setChildFont(QWidget* child, const QFont& font);
    QRect logicalGeometry(const QWidget* child) const;

    // The stage holding widget, if any, and its scale (1 outside a stage).
    static const Stage* of(const QWidget* widget);
    static double scaleOf(const QWidget* widget);

private:
    struct Placement {
        QPointer<QWidget> child;
        QRect rect;
        QFont font;
    };
    void apply(const Placement& placement);
    Placement* find(const QWidget* child);

    QSize logicalSize_;
    double scale_ = 1.0;
    // Children may be deleted at any time; QPointer lets their entries lapse.
    std::vector<Placement> placements_;
};

} // namespace vandrel
