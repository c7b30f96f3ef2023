#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace vandrel::board {

// A button that shows nothing but its picture: the flags on the board and the
// title bar's minimise and close pictures. Being a real button, it takes a press
// for itself (so a press on it never reaches the title bar underneath), can be
// reached with Tab and pressed with Space (a dotted frame shows the focus), and
// is a push button with a Press action to accessibility tools.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace vandrel::board
