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

// The device pixels per window pixel the board is shown at: the screen's
// (deviceRatio) where the window fits in the free area (given in window
// pixels at that ratio), else the largest quarter step at which it fits, so
// the whole board is scaled down evenly and its pixel art stays crisp.
double boardDeviceRatio(QSize window, const QRect& available, double deviceRatio);

// Before the board window is made: scales the primary screen down for the
// rest of the run when the board would not fit it at the present scale.
// The launcher is hidden for good by then, so the board is all it changes.
void fitBoardToScreen();

} // namespace vandrel::board
