/*
 * Paints the button's picture stretched over the whole button and draws a focus frame on top of
 * it. The button is sized to the picture's device-independent size, or 16 x 16 when there is no
 * picture.
 */
#include "PictureButton.h"

#include <QPainter>

namespace vandrel::board {

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

QSize PictureButton::sizeHint() const { return picture_.isNull() ? QSize(16, 16) : picture_.deviceIndependentSize().toSize(); }

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), picture_);
    if (hasFocus()) {
        // A dotted frame in both black and white shows on any picture.
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace vandrel::board
