#include "BoardWindowPlace.h"

#include "BoardLayout.h"
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
// Qt has no public way to scale one screen at run time; this is the call
// QT_SCREEN_SCALE_FACTORS goes through.
#include <QtGui/private/qhighdpiscaling_p.h>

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

double boardDeviceRatio(QSize window, const QRect& available, double deviceRatio)
{
    const double room = std::min(double(available.width()) / window.width(),
                                 double(available.height()) / window.height());
    if (room >= 1.0)
        return deviceRatio;
    const double fitting = std::floor(deviceRatio * room * 4.0) / 4.0;
    return std::max(0.25, fitting);
}

void fitBoardToScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize window(BoardLayout::kWindowPixels, BoardLayout::kWindowPixels);
    const double ratio = screen->devicePixelRatio();
    const double fitting = boardDeviceRatio(window, screen->availableGeometry(), ratio);
    if (fitting < ratio)
        QHighDpiScaling::setScreenFactor(screen, fitting / ratio);
}

} // namespace vandrel::board
