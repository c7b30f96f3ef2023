#pragma once

#include "OrderedPropertyBag.h"
#include "PropertyBag.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace vandrel::board {

// A player's token: an 18 x 18 pixel control (270 twips) that shows only its
// picture, a 16 x 16 face whose magenta corners let the board show through.
// The board moves it from field to field.
class Igrac : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(QColor ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(qint16 BackStyle READ BackStyle WRITE setBackStyle)
    Q_PROPERTY(qint16 BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)

public:
    explicit Igrac(QWidget* parent = nullptr);

    // Kept for the saved form only; the token draws nothing but its picture.
    QColor BackColor() const { return backColor_; }
    void setBackColor(const QColor& colour) { backColor_ = colour; }
    QColor ForeColor() const { return foreColor_; }
    void setForeColor(const QColor& colour) { foreColor_ = colour; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    qint16 BackStyle() const { return backStyle_; }
    void setBackStyle(qint16 style) { backStyle_ = style; }
    qint16 BorderStyle() const { return borderStyle_; }
    void setBorderStyle(qint16 style) { borderStyle_ = style; }

    // Drawn at the top left, unscaled.
    QPixmap Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);

    // The saved form: "Font" is always written empty and never read.
    void ReadProperties(const PropertyBag& bag);
    void ReadProperties(const OrderedPropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;
    void WriteProperties(OrderedPropertyBag& bag) const;

    static constexpr int kSizeTwips = 270;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    template <class Bag>
    void read(const Bag& bag);
    template <class Bag>
    void write(Bag& bag) const;

    QColor backColor_{0, 0, 0};
    QColor foreColor_{0, 0, 0};
    bool enabled_ = false;
    qint16 backStyle_ = 0;
    qint16 borderStyle_ = 0;
    QPixmap picture_;
    QImage shown_; // picture_ with its key colour already see-through
};

} // namespace vandrel::board
