#pragma once

#include "Rounding.h"

#include <QRect>

namespace vandrel::board {

// The board window is laid out in twips; every place goes through these two.
inline int px(int twips) { return twipsToPixelsRounded(twips); }
inline QRect twipRect(int x, int y, int width, int height) { return {px(x), px(y), px(width), px(height)}; }

} // namespace vandrel::board
