/*
 * Collects boxes around the pixels of a clipped rectangle that differ between two equal-size
 * 32-bit images, scanning it in bands of rowsPerBox rows. Each changed row is searched from both
 * ends, and a band's box spans the outermost changed columns and its first to last changed row.
 */
#include "Differences.h"

#include <algorithm>

namespace vandrel {

void appendDifferingBoxes(const QImage& now, const QImage& before, const QRect& place, std::vector<QRect>& out,
                          int rowsPerBox)
{
    const QRect inside = place & now.rect();
    // Mismatched sizes or depths, an empty clip or a band height below 1 add nothing.
    if (inside.isEmpty() || rowsPerBox < 1 || before.size() != now.size() || now.depth() != 32 || before.depth() != 32)
        return;
    const auto rowOf = [](const QImage& image, int y) {
        // Rows are stepped by bytesPerLine, which can exceed width times four when rows are
        // padded.
        return reinterpret_cast<const QRgb*>(image.constBits() + qsizetype(y) * image.bytesPerLine());
    };
    const std::size_t firstOfPlace = out.size();
    const int width = inside.width();
    for (int top = inside.top(); top <= inside.bottom(); top += rowsPerBox) {
        const int bottom = std::min(top + rowsPerBox - 1, inside.bottom());
        int left = width, right = -1, first = -1, last = -1;
        for (int y = top; y <= bottom; ++y) {
            const QRgb* is = rowOf(now, y) + inside.left();
            const QRgb* was = rowOf(before, y) + inside.left();
            int x = 0;
            while (x < width && is[x] == was[x])
                ++x;
            if (x == width)
                continue;
            int end = width - 1;
            // Stops at x at the latest, since that pixel differs.
            while (is[end] == was[end])
                --end;
            left = std::min(left, x);
            right = std::max(right, end);
            if (first < 0)
                first = y;
            last = y;
        }
        if (right < 0)
            continue;
        const QRect box(QPoint(inside.left() + left, first), QPoint(inside.left() + right, last));
        // With two-row bands, rows 10–11 changed in columns 3..7 give (3,10)-(7,11), and rows
        // 12–13 with the same columns extend its bottom to 13; columns 3..8 would start a new box,
        // and only boxes from this call can merge.
        if (out.size() > firstOfPlace && out.back().bottom() + 1 == box.top() && out.back().left() == box.left()
            && out.back().right() == box.right())
            out.back().setBottom(box.bottom());
        else
            out.push_back(box);
    }
}

} // namespace vandrel
