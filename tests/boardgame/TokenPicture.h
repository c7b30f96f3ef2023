#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace vandrel::board::testing {

// A 16 x 16 token like the board's: a square face in the player's colour on the
// magenta key, so tests can tell see-through corners from the face.
inline QPixmap TokenPicture(const QColor& face)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 255));
    QPainter painter(&picture);
    painter.fillRect(3, 3, 10, 10, face);
    painter.end();
    return QPixmap::fromImage(picture);
}

} // namespace vandrel::board::testing
