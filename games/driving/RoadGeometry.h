#pragma once

// Geometry of the Driving screen and its road ring. The screen is 25 columns of
// 32 x 32 cells; columns are numbered from 1, so column k covers x 32(k - 1) ..
// 32k - 1. The ring of 40 rows is kept in two segments of 20 rows, each drawn
// into an 800 x 640 surface with its row 0 at the bottom.

namespace vandrel::driving {

inline constexpr int kCell = 32;
inline constexpr int kScreenWidth = 800;
inline constexpr int kScreenHeight = 600;
inline constexpr int kColumns = 25;
inline constexpr int kRingRows = 40;
inline constexpr int kSegmentRows = 20;
inline constexpr int kSegmentHeight = kSegmentRows * kCell; // 640
inline constexpr int kCarTop = 544;
inline constexpr int kCarMaxX = kScreenWidth - kCell; // 768
inline constexpr int kBlockRows = 5;

// A curve piece (320 x 128) moves the road this many columns over four rows.
inline constexpr int kCurveShiftColumns = 3;

// Left edge in pixels of column k.
inline constexpr int columnX(int column) { return kCell * (column - 1); }

// y of ring row `row` within its segment's surface (row 0 of a segment at the bottom).
inline constexpr int rowYInSegment(int row) { return kSegmentHeight - kCell - kCell * (row % kSegmentRows); }
inline constexpr int segmentOfRow(int row) { return row / kSegmentRows; }

} // namespace vandrel::driving
