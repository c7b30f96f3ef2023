#pragma once

#include <QImage>

namespace vandrel {

// The pictures prepared once for the launcher and every game to draw with.
struct SharedPictures {
    QImage picSky;
    QImage picGround;
    QImage picForTumbla;
    QImage picBounzoBck;
    QImage picTumblaBck;
    QImage imgFire;
    QImage imgFlower;
    QImage imgSquare;
};

// Built from the program's resources on first use, then kept for the program's life.
const SharedPictures& Pictures();

} // namespace vandrel
