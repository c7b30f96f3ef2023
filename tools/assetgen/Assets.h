#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

// Every asset family draws its pictures or clips in memory; main() writes them.
namespace assetgen {

struct Clip {
    const char* fileName;
    QByteArray wave;  // a complete RIFF/WAVE file
};

// Tileable backgrounds (Backgrounds.cpp).
QImage drawSky();      // 162 x 100 clouds on blue
QImage drawGround();   // 30 x 30 reddish gravel
QImage drawRipples();  // 58 x 58 blue water

// Small shared pictures, the icon and the cursor (Pictures.cpp).
QImage drawFire();    // 16 x 16, magenta key
QImage drawFlower();  // 16 x 16, magenta key
QImage drawSquare();  // 16 x 16 yellow tile
QImage drawIcon();    // 64 x 64 with alpha
QImage drawCursor();  // 32 x 32 with alpha, hot spot (0, 0)

// The button skin strip, 144 x 24 (Buttons.cpp).
QImage drawButtonSkin();

// The game sprites, fifteen 16 x 16 frames side by side (Sprites.cpp).
QImage drawSpriteStrip();

// The six sound-slot clips, 8-bit mono PCM (Sounds.cpp).
std::vector<Clip> makeSoundClips();

}  // namespace assetgen
