#include "Differences.h"

#include <gtest/gtest.h>

#include <QImage>

#include <vector>

namespace vandrel {
namespace {

// A picture of distinct pixels, so that any pixel set to another value differs.
QImage numbered(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x, y, (x + y) & 0xff));
    return image;
}

TEST(Differences, BoxesHoldEveryDifferingPixelOfThePlaceAndNoRowGroupWithoutOne)
{
    struct Case {
        const char* what;
        QRect place;
        std::vector<QPoint> changed;
        std::vector<QRect> boxes;
        int rowsPerBox = kDifferenceRows;
    };
    const QRect sprite(4, 4, 16, 19);
    const std::vector<Case> cases = {
        {"nothing differs", sprite, {}, {}},
        {"one pixel", sprite, {{10, 9}}, {{10, 9, 1, 1}}},
        // Rows 4 and 5 make one group: its box spans both rows.
        {"a pixel in each row of a group", sprite, {{5, 4}, {12, 5}}, {{5, 4, 8, 2}}},
        {"groups apart", sprite, {{4, 4}, {19, 22}}, {{4, 4, 1, 1}, {19, 22, 1, 1}}},
        {"the first and last column of a row", sprite, {{4, 8}, {19, 8}}, {{4, 8, 16, 1}}},
        // Rows 6-7, 8-9 and 10 alike in width make one box.
        {"groups of one width join", sprite, {{6, 6}, {9, 7}, {6, 8}, {9, 9}, {6, 10}, {9, 10}}, {{6, 6, 4, 5}}},
        {"groups of other widths stay apart", sprite, {{6, 6}, {9, 8}, {7, 9}}, {{6, 6, 1, 1}, {7, 8, 3, 2}}},
        // The place reaches past the picture's corner: what lies outside is no part of it.
        {"a place clipped at the edge", {28, 28, 10, 10}, {{31, 31}}, {{31, 31, 1, 1}}},
        {"a difference outside the place", sprite, {{30, 30}}, {}},
        // Four rows a group: rows 4 to 7 give one box.
        {"groups of four rows", sprite, {{5, 4}, {12, 7}, {8, 8}}, {{5, 4, 8, 4}, {8, 8, 1, 1}}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage before = numbered({32, 32});
        QImage now = before.copy();
        for (const QPoint& pixel : c.changed)
            now.setPixel(pixel, 0xff000000u | ~now.pixel(pixel));
        std::vector<QRect> boxes{{0, 0, 1, 1}}; // boxes already there stay
        appendDifferingBoxes(now, before, c.place, boxes, c.rowsPerBox);
        std::vector<QRect> expected{{0, 0, 1, 1}};
        expected.insert(expected.end(), c.boxes.begin(), c.boxes.end());
        EXPECT_EQ(boxes, expected);
    }
}

} // namespace
} // namespace vandrel
