/*
 * Scales a fixed logical area together with the children placed on it. Each placement stores a
 * child's logical rectangle and its unscaled font; apply turns one placement into real geometry
 * and font at the current scale, and setScale resizes the stage and reapplies every placement. A
 * child that was never placed keeps whatever geometry and font it was given.
 */
#include "Stage.h"

#include <cmath>

namespace vandrel {

Stage::Stage(QSize logicalSize, QWidget* parent) : QWidget(parent), logicalSize_(logicalSize)
{
    resize(logicalSize_);
}

void Stage::setScale(double scale)
{
    // A zero or negative scale is ignored, and the last valid scale stays in force.
    if (scale <= 0)
        return;
    scale_ = scale;
    resize(QSize(int(std::lround(logicalSize_.width() * scale)), int(std::lround(logicalSize_.height() * scale))));
    // Children that were deleted leave a null QPointer; their entries are dropped before
    // reapplying.
    std::erase_if(placements_, [](const Placement& placement) { return placement.child.isNull(); });
    for (const Placement& placement : placements_)
        apply(placement);
}

Stage::Placement* Stage::find(const QWidget* child)
{
    for (Placement& placement : placements_) {
        if (placement.child == child)
            return &placement;
    }
    return nullptr;
}

void Stage::place(QWidget* child, const QRect& logical)
{
    if (!child)
        return;
    Placement* placement = find(child);
    // The font is captured only the first time a child is placed; a later place changes only the
    // rectangle.
    if (!placement)
        placement = &placements_.emplace_back(Placement{child, logical, child->font()});
    placement->rect = logical;
    apply(*placement);
}

void Stage::setChildFont(QWidget* child, const QFont& font)
{
    Placement* placement = find(child);
    // A child that was never placed has no placement, so it gets the font as given and does not
    // follow later scale changes.
    if (!placement) {
        child->setFont(font);
        return;
    }
    placement->font = font;
    apply(*placement);
}

QRect Stage::logicalGeometry(const QWidget* child) const
{
    const Placement* placement = const_cast<Stage*>(this)->find(child);
    return placement ? placement->rect : QRect();
}

void Stage::apply(const Placement& placement)
{
    QWidget* child = placement.child;
    if (!child)
        return;
    const QRect& r = placement.rect;
    const int left = int(std::lround(r.x() * scale_));
    const int top = int(std::lround(r.y() * scale_));
    // Rounding both edges rather than the size keeps neighbours flush: at scale 1.5, rectangles x
    // 0 width 1 and x 1 width 1 become 0..2 and 2..3, with no gap.
    const int right = int(std::lround((r.x() + r.width()) * scale_));
    const int bottom = int(std::lround((r.y() + r.height()) * scale_));
    child->setGeometry(left, top, right - left, bottom - top);
    QFont font = placement.font;
    // A point size scales freely, a pixel size is rounded to whole pixels, and a font with neither
    // is applied unchanged.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale_);
    else if (font.pixelSize() > 0)
        font.setPixelSize(int(std::lround(font.pixelSize() * scale_)));
    child->setFont(font);
}

const Stage* Stage::of(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* stage = qobject_cast<const Stage*>(w))
            return stage;
    }
    return nullptr;
}

double Stage::scaleOf(const QWidget* widget)
{
    const Stage* stage = of(widget);
    return stage ? stage->scale() : 1.0;
}

} // namespace vandrel
