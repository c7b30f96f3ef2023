#pragma once

#include <QImage>
#include <QRect>

#include <vector>

namespace vandrel {

// Appends to `out` boxes holding every pixel of `place` (clipped to the
// pictures) in which `now` differs from `before`; both are 32-bit pictures of
// one size. A sprite moving a pixel or two changes well under half of the
// place it covers, and at a large scale every picture pixel left out spares
// many device pixels.
//
// The place's rows are taken rowsPerBox at a time, and each group with a
// differing pixel gives the box around those pixels; a box as wide as the one
// right above it joins it. Single rows would leave out a little more, but
// make many more boxes, each costing a scaler its own set-up and margins.
constexpr int kDifferenceRows = 2;
void appendDifferingBoxes(const QImage& now, const QImage& before, const QRect& place, std::vector<QRect>& out,
                          int rowsPerBox = kDifferenceRows);

} // namespace vandrel
