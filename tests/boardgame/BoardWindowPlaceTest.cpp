#include "BoardWindowPlace.h"
#include "BoardLayout.h"

#include <gtest/gtest.h>

using namespace vandrel::board;

namespace {

struct ScreenCase {
    int width, height;  // of the screen, in device pixels
    double scale;       // QT_SCALE_FACTOR
    int panel;          // device pixels a panel takes along the top (and a dock along the left)
};

// The screen and its free area in logical pixels, as Qt reports them at that scale.
QRect logical(int x, int y, int width, int height, double scale)
{
    return {int(x / scale), int(y / scale), int(width / scale), int(height / scale)};
}

TEST(BoardWindowPlace, TheWindowLiesInTheFreeAreaWhereItFitsAndItsTitleBarAlwaysDoes)
{
    const QSize window(BoardLayout::kWindowPixels, BoardLayout::kWindowPixels);
    const ScreenCase cases[] = {
        {1920, 1080, 1, 0},   {1920, 1080, 1, 64},  {1920, 1080, 1.5, 0}, {1920, 1080, 1.5, 32},
        {1920, 1080, 2, 0},   {1920, 1080, 2, 64},  {1366, 768, 1, 0},    {1366, 768, 1, 48},
        {1366, 768, 1.5, 32}, {1366, 768, 2, 32},   {1024, 768, 1, 28},   {3840, 2160, 2, 64},
    };
    for (const ScreenCase& c : cases) {
        const QRect screen = logical(0, 0, c.width, c.height, c.scale);
        const QRect available = logical(c.panel, c.panel, c.width - c.panel, c.height - c.panel, c.scale);
        const QRect placed(boardWindowPosition(window, screen, available), window);
        const std::string where = std::to_string(c.width) + " x " + std::to_string(c.height) + " at "
                                  + std::to_string(c.scale) + ", panel " + std::to_string(c.panel);
        // Along each way: inside the free area where it fits, else from its start.
        if (available.width() >= window.width())
            EXPECT_TRUE(placed.left() >= available.left() && placed.right() <= available.right()) << where;
        else
            EXPECT_EQ(placed.left(), available.left()) << where;
        if (available.height() >= window.height())
            EXPECT_TRUE(placed.top() >= available.top() && placed.bottom() <= available.bottom()) << where;
        else
            EXPECT_EQ(placed.top(), available.top()) << where;
    }
}

TEST(BoardWindowPlace, OnAFreeScreenItIsCentredAcrossAnd26PixelsAboveTheMiddle)
{
    const QSize window(BoardLayout::kWindowPixels, BoardLayout::kWindowPixels);
    const QRect screen(0, 0, 1280, 1024);
    EXPECT_EQ(boardWindowPosition(window, screen, screen), QPoint((1280 - 682) / 2, (1024 - 682) / 2 - 26));
    // Too little spare height for the rise: at the top, not above it.
    const QRect low(0, 0, 1024, 720);
    EXPECT_EQ(boardWindowPosition(window, low, low), QPoint((1024 - 682) / 2, 0));
    // A second screen to the right keeps the window on it.
    const QRect right(1280, 0, 1280, 1024);
    EXPECT_EQ(boardWindowPosition(window, right, right), QPoint(1280 + (1280 - 682) / 2, (1024 - 682) / 2 - 26));
}

TEST(BoardWindowPlace, TheBoardIsShownAtTheScreensScaleOrTheLargestQuarterStepThatFits)
{
    const QSize window(BoardLayout::kWindowPixels, BoardLayout::kWindowPixels);
    const struct {
        ScreenCase screen;
        double ratio;
    } cases[] = {
        {{1920, 1080, 1, 0}, 1.0},   {{1920, 1080, 1.5, 0}, 1.5},  {{1920, 1080, 2, 0}, 1.5},
        {{1920, 1080, 2, 64}, 1.25}, {{1366, 768, 1, 0}, 1.0},     {{1366, 768, 1.5, 0}, 1.0},
        {{1366, 768, 2, 0}, 1.0},    {{1366, 768, 1, 100}, 0.75},  {{3840, 2160, 2, 0}, 2.0},
        {{3840, 2160, 3, 0}, 3.0},   {{3840, 2160, 4, 0}, 3.0},    {{640, 480, 1, 0}, 0.5},
    };
    for (const auto& entry : cases) {
        const ScreenCase& c = entry.screen;
        const QRect available = logical(0, c.panel, c.width, c.height - c.panel, c.scale);
        const double ratio = boardDeviceRatio(window, available, c.scale);
        EXPECT_DOUBLE_EQ(ratio, entry.ratio) << c.width << " x " << c.height << " at " << c.scale;
        // In device pixels the board lies in the free area.
        EXPECT_LE(window.height() * ratio, (c.height - c.panel) + 1) << c.width << " x " << c.height;
    }
}

} // namespace
