/*
 * Builds a player's panel from a rounded card, a picture button and three labels placed in twips.
 * The panel keeps its properties either in fields or in the labels' own texts. Each setter updates
 * the shown widget where there is one and emits PropertyChanged with the property's name. read and
 * write walk the same keys in the same order for both bag types. read applies each value through
 * its setter, so loading emits one PropertyChanged per key. write passes each value's default
 * along with it, so the bag can leave out values that match.
 */
#include "Dio.h"

#include "BoardTexts.h"
#include "PanelButton.h"
#include "Rounding.h"
#include "Surfaces.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>

namespace vandrel::board {

namespace {

// These are the texts and colour a newly placed panel has. read and write use the same constants,
// so a fresh panel's values count as defaults.
const QString kDefaultName = QStringLiteral("Label1");
const QString kDefaultCapital = QStringLiteral("Label2");
const QString kDefaultJailMark = QStringLiteral("#");
const QColor kDefaultForeColor(0, 0, 0);
// The jail mark's colour is set once, on the label's palette.
const QColor kJailRed(192, 0, 0);

// Each twip value is rounded to pixels on its own, so the right edge is the rounded left plus the
// rounded width.
QRect TwipRect(int left, int top, int width, int height)
{
    return {twipsToPixelsRounded(left), twipsToPixelsRounded(top), twipsToPixelsRounded(width),
            twipsToPixelsRounded(height)};
}

// This fixed font serves every label, whatever the Font property holds.
QFont LabelFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    return font;
}

QVariant PictureValue(const QPixmap& picture)
{
    // No picture is an empty value, so it matches the default and is not saved.
    return picture.isNull() ? QVariant() : QVariant::fromValue(picture);
}

// The card behind the panel's children: a rounded rectangle filled with the
// panel's colour, outlined like the window's other frames.
class RoundedCard : public QWidget {
public:
    // Mouse events pass through the card, so it only paints and never takes a click meant for the
    // panel.
    explicit RoundedCard(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

    void setFill(const QColor& colour)
    {
        fill_ = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(fill_);
        // The corner radius is a sixth of the shorter side, so the rounding scales with the panel.
        const qreal radius = qMin(width(), height()) / 6.0;
        // The rectangle is inset by half a pixel so the one-pixel outline falls on whole pixels
        // inside the widget and is not clipped at its edges.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }

private:
    QColor fill_;
};

QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& place, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(LabelFont());
    // Names come from the players' typing; never read them as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

// backColor_ and font_ start at their saved-form defaults, so write leaves them out for a fresh
// panel.
Dio::Dio(QWidget* parent) : QWidget(parent), backColor_(defaultBackColor()), font_(containerFont())
{
    auto* card = new RoundedCard(this);
    card->setObjectName(QStringLiteral("Shape1"));
    card->setFill(backColor_);
    // shape_ is held as a plain QWidget; setBackColor casts it back to RoundedCard, so it must
    // stay one.
    shape_ = card;

    pictureButton_ = new PanelButton(this);
    pictureButton_->setObjectName(QStringLiteral("Slika_ID1"));
    pictureButton_->setGeometry(TwipRect(120, 120, 320, 315));
    // Only pressedWhileUsable is relayed, so a press while the button is not usable raises no
    // Click.
    connect(pictureButton_, &PanelButton::pressedWhileUsable, this, &Dio::Click);

    nameLabel_ = MakeLabel(this, QStringLiteral("Ime"), TwipRect(525, 180, 1095, 255), kDefaultName);
    capitalLabel_ = MakeLabel(this, QStringLiteral("kapital_l"), TwipRect(525, 650, 1215, 255), kDefaultCapital);
    jailLabel_ = MakeLabel(this, QStringLiteral("jail"), TwipRect(120, 480, 375, 255), kDefaultJailMark);
    QPalette jailPalette = jailLabel_->palette();
    jailPalette.setColor(QPalette::WindowText, kJailRed);
    jailLabel_->setPalette(jailPalette);

    // This gives the button an accessible name and description before any property is read.
    updateButtonAccessibleName();
    resize(twipsToPixelsRounded(kWidthTwips), twipsToPixelsRounded(kHeightTwips));
    // The card fills the panel and is lowered beneath the button and labels so it paints behind
    // them.
    shape_->setGeometry(rect());
    shape_->lower();
}

// This default follows the application palette's active Base colour, not a fixed value.
QColor Dio::defaultBackColor() { return QApplication::palette().color(QPalette::Active, QPalette::Base); }

// The default font is the parent's font when the panel sits in one, and the application font
// otherwise.
QFont Dio::containerFont() const { return parentWidget() ? parentWidget()->font() : QApplication::font(); }

void Dio::setBackColor(const QColor& colour)
{
    backColor_ = colour;
    static_cast<RoundedCard*>(shape_)->setFill(colour);
    emit PropertyChanged(QStringLiteral("BackColor"));
}

void Dio::setForeColor(const QColor& colour)
{
    foreColor_ = colour;
    emit PropertyChanged(QStringLiteral("ForeColor"));
}

// The stored flag and the button's usability change, not QWidget::setEnabled.
void Dio::SetEnabled(bool enabled)
{
    clickable_ = enabled;
    pictureButton_->setUsable(enabled);
    emit PropertyChanged(QStringLiteral("Enabled"));
}

void Dio::SetFont(const QFont& font)
{
    font_ = font;
    emit PropertyChanged(QStringLiteral("Font"));
}

void Dio::setBackStyle(qint16 style)
{
    backStyle_ = style;
    emit PropertyChanged(QStringLiteral("BackStyle"));
}

void Dio::setBorderStyle(qint16 style)
{
    borderStyle_ = style;
    emit PropertyChanged(QStringLiteral("BorderStyle"));
}

void Dio::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    if (picture.isNull()) {
        pictureButton_->setIcon(QIcon());
    } else {
        // The icon comes from a converted copy, while picture_ keeps the picture as given, so
        // Picture() and the saved form return it unchanged. The icon is never drawn larger than
        // the button.
        pictureButton_->setIcon(QIcon(QPixmap::fromImage(KeyedToAlpha(picture.toImage()))));
        pictureButton_->setIconSize(picture.size().boundedTo(pictureButton_->size()));
    }
    emit PropertyChanged(QStringLiteral("Picture"));
}

// Capital, name and jail mark live only in their labels' texts, and their getters read them back
// from there.
QString Dio::Kapital_ll() const { return capitalLabel_->text(); }

void Dio::setKapital_ll(const QString& text)
{
    capitalLabel_->setText(text);
    emit PropertyChanged(QStringLiteral("Kapital_ll"));
}

QString Dio::Imee() const { return nameLabel_->text(); }

void Dio::setImee(const QString& text)
{
    nameLabel_->setText(text);
    // A new name also renames the button for screen readers.
    updateButtonAccessibleName();
    emit PropertyChanged(QStringLiteral("Imee"));
}

void Dio::setT1(const QString& text)
{
    t1_ = text;
    pictureButton_->setToolTip(text);
    updateButtonAccessibleName();
    emit PropertyChanged(QStringLiteral("t1"));
}

void Dio::setT2(const QString& text)
{
    t2_ = text;
    capitalLabel_->setToolTip(text);
    emit PropertyChanged(QStringLiteral("t2"));
}

void Dio::setT3(const QString& text)
{
    t3_ = text;
    jailLabel_->setToolTip(text);
    emit PropertyChanged(QStringLiteral("t3"));
}

QString Dio::jaile() const { return jailLabel_->text(); }

void Dio::setJaile(const QString& text)
{
    jailLabel_->setText(text);
    emit PropertyChanged(QStringLiteral("jaile"));
}

void Dio::updateButtonAccessibleName()
{
    // The button shows only a picture: screen readers hear the player's name, and
    // what the button does from its tool tip (the English one before the
    // language switch has written any).
    const std::string_view fallback = text("t1", kEnglish);
    pictureButton_->setAccessibleName(Imee().trimmed());
    pictureButton_->setAccessibleDescription(
        t1_.isEmpty() ? QString::fromUtf8(fallback.data(), static_cast<qsizetype>(fallback.size())) : t1_);
}

void Dio::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The card follows every resize, so its rounded outline always frames the panel's current
    // size.
    shape_->setGeometry(0, 0, width(), height());
}

template <class Bag>
void Dio::read(const Bag& bag)
{
    setBackColor(bag.read(QStringLiteral("BackColor"), defaultBackColor()).template value<QColor>());
    setForeColor(bag.read(QStringLiteral("ForeColor"), kDefaultForeColor).template value<QColor>());
    // A missing Enabled value leaves the panel unclickable.
    SetEnabled(bag.read(QStringLiteral("Enabled"), false).toBool());
    SetFont(bag.read(QStringLiteral("Font"), containerFont()).template value<QFont>());
    setBackStyle(static_cast<qint16>(bag.read(QStringLiteral("BackStyle"), 0).toInt()));
    setBorderStyle(static_cast<qint16>(bag.read(QStringLiteral("BorderStyle"), 0).toInt()));
    // A missing picture reads as an empty QVariant, whose QPixmap value is null, so setPicture
    // clears the icon.
    setPicture(bag.read(QStringLiteral("Picture"), QVariant()).template value<QPixmap>());
    setKapital_ll(bag.read(QStringLiteral("Kapital_ll"), kDefaultCapital).toString());
    // setImee and setT1 both refresh the button's accessible texts, so after read both reflect the
    // loaded values.
    setImee(bag.read(QStringLiteral("Imee"), kDefaultName).toString());
    setT2(bag.read(QStringLiteral("t2"), QString()).toString());
    setT1(bag.read(QStringLiteral("t1"), QString()).toString());
    setT3(bag.read(QStringLiteral("t3"), QString()).toString());
    setJaile(bag.read(QStringLiteral("jaile"), kDefaultJailMark).toString());
}

template <class Bag>
void Dio::write(Bag& bag) const
{
    // Keys go out in the order read takes them in, each with the default read would fall back to,
    // so both sides agree on what may be left out.
    bag.write(QStringLiteral("BackColor"), backColor_, defaultBackColor());
    bag.write(QStringLiteral("ForeColor"), foreColor_, kDefaultForeColor);
    bag.write(QStringLiteral("Enabled"), clickable_, false);
    bag.write(QStringLiteral("Font"), font_, containerFont());
    bag.write(QStringLiteral("BackStyle"), backStyle_, qint16(0));
    bag.write(QStringLiteral("BorderStyle"), borderStyle_, qint16(0));
    bag.write(QStringLiteral("Picture"), PictureValue(picture_), QVariant());
    bag.write(QStringLiteral("Kapital_ll"), Kapital_ll(), kDefaultCapital);
    bag.write(QStringLiteral("Imee"), Imee(), kDefaultName);
    bag.write(QStringLiteral("t2"), t2_, QString());
    bag.write(QStringLiteral("t1"), t1_, QString());
    bag.write(QStringLiteral("t3"), t3_, QString());
    bag.write(QStringLiteral("jaile"), jaile(), kDefaultJailMark);
}

// Each overload forwards to the same template, so both bag types carry identical keys and
// defaults.
void Dio::ReadProperties(const PropertyBag& bag) { read(bag); }
void Dio::ReadProperties(const OrderedPropertyBag& bag) { read(bag); }
void Dio::WriteProperties(PropertyBag& bag) const { write(bag); }
void Dio::WriteProperties(OrderedPropertyBag& bag) const { write(bag); }

} // namespace vandrel::board
