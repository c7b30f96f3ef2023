#pragma once

#include <QImage>

namespace vandrel::glyfo {

// A sky tile with a different colour in every pixel, and a ground strip the same way,
// so a misplaced copy shows.
inline QImage patterned(int width, int height, int salt)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7 + salt) % 256, (y * 5 + salt) % 256, (x + y + salt) % 256));
    return image;
}

} // namespace vandrel::glyfo
