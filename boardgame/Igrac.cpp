/*
 * Implements the token control. setPicture keeps the given picture for saving and a see-through
 * copy for painting, and paintEvent draws only that copy. read and write map the Qt properties to
 * a saved form's entries, using black, false or 0 as the defaults. One template serves both kinds
 * of bag.
 */
#include "Igrac.h"

#include "Rounding.h"
#include "Surfaces.h"

#include <QPainter>

namespace vandrel::board {

namespace {
const QColor kBlack(0, 0, 0);
} // namespace

Igrac::Igrac(QWidget* parent) : QWidget(parent)
{
    // Both sides come from the one twip size, so the control stays square.
    const int side = twipsToPixelsRounded(kSizeTwips);
    resize(side, side);
    setAccessibleName(QStringLiteral("Token"));
}

void Igrac::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    // The key colour is converted once for each new picture, not on every paint. A null picture
    // leaves shown_ null, so paintEvent draws nothing.
    shown_ = picture.isNull() ? QImage() : KeyedToAlpha(picture.toImage());
    update();
}

void Igrac::paintEvent(QPaintEvent*)
{
    if (shown_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, shown_);
}

template <class Bag>
void Igrac::read(const Bag& bag)
{
    // The template keyword is needed because Bag is a dependent type and value is a member
    // template.
    setBackColor(bag.read(QStringLiteral("BackColor"), kBlack).template value<QColor>());
    setForeColor(bag.read(QStringLiteral("ForeColor"), kBlack).template value<QColor>());
    SetEnabled(bag.read(QStringLiteral("Enabled"), false).toBool());
    setBackStyle(static_cast<qint16>(bag.read(QStringLiteral("BackStyle"), 0).toInt()));
    setBorderStyle(static_cast<qint16>(bag.read(QStringLiteral("BorderStyle"), 0).toInt()));
    setPicture(bag.read(QStringLiteral("Picture"), QVariant()).template value<QPixmap>());
}

template <class Bag>
void Igrac::write(Bag& bag) const
{
    bag.write(QStringLiteral("BackColor"), backColor_, kBlack);
    bag.write(QStringLiteral("ForeColor"), foreColor_, kBlack);
    bag.write(QStringLiteral("Enabled"), enabled_, false);
    bag.writeAlways(QStringLiteral("Font"), QVariant());
    bag.write(QStringLiteral("BackStyle"), backStyle_, qint16(0));
    bag.write(QStringLiteral("BorderStyle"), borderStyle_, qint16(0));
    // A null picture is stored as an empty QVariant that equals the default, so the bag drops the
    // key instead of keeping an empty pixmap.
    bag.write(QStringLiteral("Picture"), picture_.isNull() ? QVariant() : QVariant::fromValue(picture_), QVariant());
}

void Igrac::ReadProperties(const PropertyBag& bag) { read(bag); }
void Igrac::ReadProperties(const OrderedPropertyBag& bag) { read(bag); }
void Igrac::WriteProperties(PropertyBag& bag) const { write(bag); }
void Igrac::WriteProperties(OrderedPropertyBag& bag) const { write(bag); }

} // namespace vandrel::board
