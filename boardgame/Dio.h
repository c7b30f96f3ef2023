#pragma once

#include "OrderedPropertyBag.h"
#include "PropertyBag.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;

namespace vandrel::board {

class PanelButton;

// A player's panel on the board: a rounded card in the player's colour with his
// picture button, name, total capital and jail mark. Pressing the picture button
// is how a player opens his business menu, so the panel raises Click for it, but
// only while its own Enabled property is true. That property is not the widget's
// enabled state: a panel that may not be clicked still looks as usual (assistive
// tools hear that its button is unavailable).
class Dio : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(QColor ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(QFont Font READ Font WRITE SetFont)
    Q_PROPERTY(qint16 BackStyle READ BackStyle WRITE setBackStyle)
    Q_PROPERTY(qint16 BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)
    Q_PROPERTY(QString Kapital_ll READ Kapital_ll WRITE setKapital_ll)
    Q_PROPERTY(QString Imee READ Imee WRITE setImee)
    Q_PROPERTY(QString t1 READ t1 WRITE setT1)
    Q_PROPERTY(QString t2 READ t2 WRITE setT2)
    Q_PROPERTY(QString t3 READ t3 WRITE setT3)
    Q_PROPERTY(QString jaile READ jaile WRITE setJaile)

public:
    // A new panel starts as one placed in its parent: default texts, not enabled,
    // the parent's font, 1680 x 1005 twips.
    explicit Dio(QWidget* parent = nullptr);

    // Fill colour of the card.
    QColor BackColor() const { return backColor_; }
    void setBackColor(const QColor& colour);

    // ForeColor, Font, BackStyle and BorderStyle are kept for the saved form only;
    // the panel's own labels keep their fixed font and colours.
    QColor ForeColor() const { return foreColor_; }
    void setForeColor(const QColor& colour);
    bool Enabled() const { return clickable_; }
    void SetEnabled(bool enabled);
    QFont Font() const { return font_; }
    void SetFont(const QFont& font);
    qint16 BackStyle() const { return backStyle_; }
    void setBackStyle(qint16 style);
    qint16 BorderStyle() const { return borderStyle_; }
    void setBorderStyle(qint16 style);

    // The player's picture on the button; magenta in it is see-through.
    QPixmap Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);

    // Total capital, as number text.
    QString Kapital_ll() const;
    void setKapital_ll(const QString& text);
    // The player's name.
    QString Imee() const;
    void setImee(const QString& text);
    // Tool tips of the picture button, the capital and the jail mark.
    QString t1() const { return t1_; }
    void setT1(const QString& text);
    QString t2() const { return t2_; }
    void setT2(const QString& text);
    QString t3() const { return t3_; }
    void setT3(const QString& text);
    // Jail mark: "#" before a game, empty while free, "# " and a count while in jail.
    QString jaile() const;
    void setJaile(const QString& text);

    // The saved form: read with defaults for what is missing; written without the
    // values that equal their defaults, keys in a fixed order.
    void ReadProperties(const PropertyBag& bag);
    void ReadProperties(const OrderedPropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;
    void WriteProperties(OrderedPropertyBag& bag) const;

    // Defaults of the saved form.
    static QColor defaultBackColor();
    QFont containerFont() const;

    static constexpr int kWidthTwips = 1680;
    static constexpr int kHeightTwips = 1005;

signals:
    // The picture button was pressed while Enabled.
    void Click();
    // A property was set; its owner keeps the saved form up to date.
    void PropertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    template <class Bag>
    void read(const Bag& bag);
    template <class Bag>
    void write(Bag& bag) const;
    void updateButtonAccessibleName();

    QWidget* shape_ = nullptr;
    PanelButton* pictureButton_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLabel* capitalLabel_ = nullptr;
    QLabel* jailLabel_ = nullptr;

    QColor backColor_;
    QColor foreColor_{0, 0, 0};
    bool clickable_ = false;
    QFont font_;
    qint16 backStyle_ = 0;
    qint16 borderStyle_ = 0;
    QPixmap picture_;
    QString t1_;
    QString t2_;
    QString t3_;
};

} // namespace vandrel::board
