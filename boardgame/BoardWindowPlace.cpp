#include "BoardWindowPlace.h"

#include "Twips.h"

#include <algorithm>

namespace vandrel::board {

namespace {

// The start of a span of length `size` moved into [low, low + room).
int into(int start, int size, int low, int room)
{
    return std::max(low, std::min(start, low + room - size));
}

} // namespace

QPoint boardWindowPosition(QSize window, const QRect& screen, const QRect& available)
{
    const int left = screen.x() + (screen.width() - window.width()) / 2;
    const int top = screen.y() + std::max(0, (screen.height() - window.height()) / 2 - px(390));
    return {into(left, window.width(), available.x(), available.width()),
            into(top, window.height(), available.y(), available.height())};
}

} // namespace vandrel::board
