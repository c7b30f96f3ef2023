/*
 * Builds Bounzo's pictures once: its own from the ":/assets/" resources, the rest from the
 * launcher's SharedPictures. get() holds them in a function-local static, so the first call loads
 * them and every later call returns the same object. A C++ function-local static is built only
 * once, even if first calls race.
 */
#include "BounzoSprites.h"

#include "SharedPictures.h"
#include "Surfaces.h"

#include <QPainter>

namespace vandrel::bounzo {

namespace {

// Turns the key colour into transparency via KeyedToAlpha, for the balls, paddles and diamond.
QImage keyed(const char* name) { return KeyedToAlpha(QImage(QStringLiteral(":/assets/") + QLatin1String(name))); }

// A paddle: its half at x 0 and the same half mirrored at x 15, sharing the middle column.
QImage paddle(const QImage& half)
{
    // Starts transparent so the halves' keyed-out pixels stay see-through.
    QImage image(kPaddleWidth, kPieceSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(0, 0, half);
    painter.drawImage(kPaddleWidth - kPieceSize, 0, half.mirrored(true, false));
    return image;
}

std::array<QImage, kMaxFlash + 1> swollen(const QImage& picture)
{
    // Entry n is the picture stretched to a square of kPieceSize + n, so the composer picks a size
    // by flash without scaling each frame.
    std::array<QImage, kMaxFlash + 1> sizes;
    for (int flash = 0; flash <= kMaxFlash; ++flash)
        sizes[std::size_t(flash)] = picture.scaled(kPieceSize + flash, kPieceSize + flash, Qt::IgnoreAspectRatio,
                                                    Qt::FastTransformation);
    return sizes;
}

BounzoSprites load()
{
    const SharedPictures& shared = Pictures();
    BounzoSprites sprites;
    sprites.ball = {keyed("bounzo_ball0.png"), keyed("bounzo_ball1.png")};
    sprites.computerPaddle = paddle(keyed("bounzo_p1.png"));
    sprites.playerPaddle = paddle(keyed("bounzo_b1.png"));
    sprites.fire = shared.imgFire;
    sprites.flower = swollen(shared.imgFlower);
    sprites.diamond = swollen(keyed("bounzo_pz1.png"));
    // The strip's squares are drawn opaque.
    auto opaque = [](const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); };
    // The squares skip KeyedToAlpha; their order follows the square states, from empty to yellow.
    sprites.square = {opaque(QImage(QStringLiteral(":/assets/bounzo_bp0.png"))),
                      opaque(QImage(QStringLiteral(":/assets/bounzo_bp1.png"))), opaque(shared.imgSquare)};
    return sprites;
}

} // namespace

const BounzoSprites& BounzoSprites::get()
{
    static const BounzoSprites sprites = load();
    return sprites;
}

} // namespace vandrel::bounzo
