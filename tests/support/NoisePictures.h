#pragma once

#include "PictureBox.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

// A picture of random colours: no two neighbouring pixels alike, so a pixel
// shown in the wrong place always shows.
inline QImage noisePicture(QSize size, quint32 seed)
{
    QImage picture(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, 0xff000000u | random.bounded(0x1000000u));
    return picture;
}

// A box's picture moved down by rows, fresh noise coming in at the top.
inline void scrollPicture(vandrel::PictureBox* box, int rows, quint32 seed)
{
    box->movePicture(rows);
    QPainter(&box->picture()).drawImage(0, 0, noisePicture(QSize(box->image().width(), rows), seed));
}
