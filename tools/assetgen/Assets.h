#pragma once

#include <QByteArray>
#include <QImage>

#include <string>
#include <vector>

// Every asset family draws its pictures or clips in memory; main() writes them.
namespace assetgen {

struct Picture {
    std::string fileName;
    QImage image;
    int width;  // the size the program expects; main() refuses any other
    int height;
};

struct Clip {
    const char* fileName;
    QByteArray wave;  // a complete RIFF/WAVE file
};

// Tileable backgrounds (Backgrounds.cpp).
QImage drawSky();      // 162 x 100 clouds on blue
QImage drawGround();   // 30 x 30 reddish gravel
QImage drawRipples();  // 58 x 58 blue water

// Small shared pictures and the cursor (Pictures.cpp).
QImage drawFire();    // 16 x 16, magenta key
QImage drawFlower();  // 16 x 16, magenta key
QImage drawSquare();  // 16 x 16 yellow tile
QImage drawCursor();  // 32 x 32 with alpha, hot spot (0, 0)

// The button skin strip, 144 x 24 (Buttons.cpp).
QImage drawButtonSkin();

// The game sprites, fifteen 16 x 16 frames side by side (Sprites.cpp).
QImage drawSpriteStrip();

// Glyfo's letter blocks A..E and digits 1..5, ten 16 x 16 tiles on pink (GlyfoArt.cpp).
QImage drawGlyfoTiles();

// Bounzo's pictures, 16 x 16 (BounzoArt.cpp): balls, paddle halves and the
// diamond on magenta; the squares strip's empty (0) and half (1) squares opaque.
QImage drawBounzoBall(bool blue);
QImage drawBounzoPaddleHalf(bool player);
QImage drawBounzoDiamond();
QImage drawBounzoSquare(int state);
// Tumbla's present and bag, 16 x 16, magenta key (TumblaArt.cpp).
QImage drawPresent();
QImage drawBag();

// The board game's pictures. The frame pictures and the Croatian label strips
// (BoardFrame.cpp) are laid out together, since the strips must cover the names.
std::vector<Picture> drawBoardFrame();
QImage drawFlag(int field);               // 24 x 16, any of the 28 properties (BoardFlags.cpp)
std::vector<Picture> drawBoardFlags();    // flag_<field>.png
std::vector<Picture> drawBoardPieces();   // tokens, owner and mortgage marks, building strips, dice
std::vector<Picture> drawTitleBarPieces();  // the board window's skinned title bar (BoardTitleBar.cpp)

// The application icon, pixel art drawn for each size of kIconSizes (IconArt.cpp):
// icon_<size>.png.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
std::vector<Picture> drawIcons();
// The same icon as SVG, for any size: the 64 px drawing, a square per pixel.
QByteArray drawScalableIcon();

// The car game's road pieces, scenery, car, obstacles and marks, and the money
// bag and rabbit (DrivingArt.cpp).
std::vector<Picture> drawDrivingPictures();

// The six sound-slot clips, 8-bit mono PCM (Sounds.cpp).
std::vector<Clip> makeSoundClips();

}  // namespace assetgen
