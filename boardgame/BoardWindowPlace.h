#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vandrel::board {

// Where the board window goes: centred across the screen, and down at half
// the screen's spare height less 390 twips (26 pixels), so it clears a
// taskbar. Then moved, as little as needed, into the area the desktop leaves
// free (panels and docks take the rest): inside it along each way it fits,
// else from the area's left or top edge, so the title bar and its buttons,
// along the window's top, stay on the screen.
QPoint boardWindowPosition(QSize window, const QRect& screen, const QRect& available);

} // namespace vandrel::board
