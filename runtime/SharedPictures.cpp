/*
 * Builds the shared pictures from the program's resources on the first call to Pictures and
 * returns the same set after that. The ground strip is made first because both backgrounds are
 * laid over it; the sky and fortumbla pictures are then tiled into the two backgrounds, and the
 * sprite pictures are keyed to alpha.
 */
#include "SharedPictures.h"

#include "Surfaces.h"

#include <QColor>
#include <QPainter>

namespace vandrel {

namespace {

SharedPictures preparePictures()
{
    SharedPictures pictures;
    pictures.picSky = QImage(QStringLiteral(":/assets/sky.png")).convertToFormat(QImage::Format_RGB32);
    pictures.picForTumbla = QImage(QStringLiteral(":/assets/fortumbla.png")).convertToFormat(QImage::Format_RGB32);
    pictures.picGround = QImage(350, 30, QImage::Format_RGB32);
    // The fill shows wherever ground.png is transparent or smaller than the 350 x 30 strip.
    pictures.picGround.fill(QColor(255, 255, 192));
    {
        QPainter painter(&pictures.picGround);
        painter.drawImage(0, 0, QImage(QStringLiteral(":/assets/ground.png")));
    }
    TileGround(pictures.picGround);
    BuildBackground(pictures.picBounzoBck, pictures.picSky, 2, 3, pictures.picGround);
    BuildBackground(pictures.picTumblaBck, pictures.picForTumbla, 5, 5, pictures.picGround);
    pictures.imgFire = KeyedToAlpha(QImage(QStringLiteral(":/assets/fire.png")));
    pictures.imgFlower = KeyedToAlpha(QImage(QStringLiteral(":/assets/flower.png")));
    pictures.imgSquare = KeyedToAlpha(QImage(QStringLiteral(":/assets/square.png")));
    return pictures;
}

} // namespace

const SharedPictures& Pictures()
{
    // A function-local static is built once, on the first call, and lives until the program exits.
    static const SharedPictures pictures = preparePictures();
    return pictures;
}

} // namespace vandrel
