#pragma once

#include "BounzoCourt.h"

#include <QImage>

#include <array>

namespace vandrel::bounzo {

// Bounzo's pictures, their key colour already turned into transparency: its
// own from the program's resources, the flower, fire and yellow square shared
// with the launcher. Obstacles come in every size a flash swells them to.
struct BounzoSprites {
    std::array<QImage, 2> ball;    // `ball`(0) grey, `ball`(1) blue
    QImage computerPaddle;         // 31 x 16: `p1` and its mirror image
    QImage playerPaddle;           // 31 x 16: `b1` and its mirror image
    QImage fire;                   // `imgFire`
    std::array<QImage, kMaxFlash + 1> flower;  // `imgFlower` at 16 + flash pixels
    std::array<QImage, kMaxFlash + 1> diamond; // `pz1` at 16 + flash pixels
    std::array<QImage, 3> square;  // `bp`(0) empty, `bp`(1) half, `bp`(2) yellow; opaque

    // Built on first use, then kept for the program's life.
    static const BounzoSprites& get();
};

} // namespace vandrel::bounzo
