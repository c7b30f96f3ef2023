/*
 * Draws and drives the skinned push button. DrawFace composes a face at logical width from the
 * shared skin strip (left end, repeated middle pieces, right end). It stores that face with its
 * caption offset and pressed flag, and derives the widget mask from it. paintEvent scales the face
 * by the stage's factor and writes the caption over it, and hitButton tests presses against the
 * same face's alpha. Mouse, Space, Return/Enter and QAbstractButton::click all end in runClick,
 * which emits Click and puts the raised face back; enabledWrites_ lets it tell whether the Click
 * handler set the enabled state itself.
 */
#include "ctrl_SkinableButton.h"

#include "AppGlobals.h"
#include "Rounding.h"
#include "Stage.h"
#include "Surfaces.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <cmath>

namespace vandrel {

namespace {
constexpr int kFaceHeight = 24;
constexpr int kEndWidth = 15;
constexpr int kMiddleWidth = 15;
constexpr int kRightEndWidth = 16;
const QString kDefaultCaption = QStringLiteral("Caption");
} // namespace

// The strip is loaded and keyed once, on the first call, and shared by every button.
const QImage& ctrl_SkinableButton::skin()
{
    static const QImage strip = KeyedToAlpha(QImage(QStringLiteral(":/assets/buttons.png")));
    return strip;
}

// Example for a 113-pixel button: 113 / 15 = 7.53 rounds to 8 middle pieces, and the right end
// goes at 113 - 16 = 97. DrawFace draws the middle pieces at x = 15..120 and then the right end
// over them; whatever lies past the face's width is clipped.
ctrl_SkinableButton::Geometry ctrl_SkinableButton::faceGeometry(double width)
{
    return {static_cast<int>(roundHalfEven(width / kMiddleWidth)), static_cast<int>(roundHalfEven(width - kRightEndWidth))};
}

ctrl_SkinableButton::ctrl_SkinableButton(QWidget* parent) : QAbstractButton(parent)
{
    setText(kDefaultCaption);
    // Tab reaches the button; a click leaves the focus where the game keeps it.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    QFont captionFont(QStringLiteral("Tahoma"));
    captionFont.setPointSizeF(8.25);
    setFont(captionFont);
    // Keyboard and accessibility presses come through QAbstractButton::click().
    connect(this, &QAbstractButton::clicked, this, [this] { runClick(); });
    // Matches sizeHint; a button off the stage keeps this size until resized.
    resize(113, kFaceHeight);
    Refresh();
}

QString ctrl_SkinableButton::Caption()
{
    setText(text());
    return text();
}

void ctrl_SkinableButton::setCaption(const QString& caption)
{
    setText(caption);
    update();
}

void ctrl_SkinableButton::SetEnabled(bool enabled)
{
    // Counted before the state changes, so runClick can compare the count across a Click handler.
    ++enabledWrites_;
    m_Enabled = enabled;
    ApplyEnabled();
}

int ctrl_SkinableButton::indb()
{
    Refresh();
    return indb_;
}

void ctrl_SkinableButton::setIndb(int index) { indb_ = index; }

void ctrl_SkinableButton::Refresh() { DrawFace(kUpFace); }

void ctrl_SkinableButton::ReadProperties(const PropertyBag& bag)
{
    setCaption(bag.read(QStringLiteral("Caption"), kDefaultCaption).toString());
    SetEnabled(bag.read(QStringLiteral("Enabled"), true).toBool());
    setIndb(bag.read(QStringLiteral("indb"), 0).toInt());
}

void ctrl_SkinableButton::WriteProperties(PropertyBag& bag) const
{
    bag.write(QStringLiteral("Caption"), text(), kDefaultCaption);
    bag.writeAlways(QStringLiteral("Enabled"), m_Enabled);
    bag.write(QStringLiteral("indb"), indb_, 0);
}

double ctrl_SkinableButton::logicalWidth() const
{
    // On the stage, the placed logical rectangle wins; without one, the pixel width is divided
    // back by the scale, e.g. 226 pixels at scale 2 gives 113.
    if (const Stage* stage = Stage::of(this)) {
        const QRect placed = stage->logicalGeometry(this);
        if (placed.isValid())
            return placed.width();
        return width() / stage->scale();
    }
    return width();
}

QSize ctrl_SkinableButton::sizeHint() const { return {113, kFaceHeight}; }

void ctrl_SkinableButton::DrawFace(const Face& face)
{
    // Off the stage the face height is fixed; on the stage the height follows the stage's scaled
    // placement.
    if (!Stage::of(this) && height() != kFaceHeight)
        resize(width(), kFaceHeight);

    const double w = logicalWidth();
    // At least one column, so a zero-width button still gets a valid image.
    const int faceWidth = qMax(1, static_cast<int>(roundHalfEven(w)));
    QImage composed(faceWidth, kFaceHeight, QImage::Format_ARGB32_Premultiplied);
    composed.fill(Qt::transparent);
    {
        QPainter painter(&composed);
        // Source mode copies the strip's alpha as it is, so the right end replaces the middle
        // pieces beneath it, transparent pixels included, instead of blending over them.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const QImage& strip = skin();
        painter.drawImage(QPoint(0, 0), strip, QRect(face.leftX, 0, kEndWidth, kFaceHeight));
        const Geometry geometry = faceGeometry(w);
        for (int i = 1; i <= geometry.middlePieces; ++i)
            painter.drawImage(QPoint(kMiddleWidth * i, 0), strip, QRect(face.middleX, 0, kMiddleWidth, kFaceHeight));
        painter.drawImage(QPoint(geometry.rightEndX, 0), strip, QRect(face.rightX, 0, kRightEndWidth, kFaceHeight));
    }
    face_ = composed;
    captionTop_ = face.captionTop;
    // The pressed look is told apart by the left piece's position in the strip.
    pressedFace_ = (face.leftX == kDownFace.leftX);
    updateMask();
    update();
}

void ctrl_SkinableButton::updateMask()
{
    if (face_.isNull() || width() <= 0 || height() <= 0)
        return;
    // The face is scaled to device pixels exactly as paintEvent draws it, so the mask and the
    // painted face line up.
    const double scale = Stage::scaleOf(this);
    QImage scaled(size(), QImage::Format_ARGB32_Premultiplied);
    scaled.fill(Qt::transparent);
    {
        QPainter painter(&scaled);
        painter.drawImage(QRectF(0, 0, face_.width() * scale, face_.height() * scale), face_);
    }
    setMask(QBitmap::fromImage(scaled.createAlphaMask()));
}

bool ctrl_SkinableButton::hitButton(const QPoint& pos) const
{
    const double scale = Stage::scaleOf(this);
    // Widget pixels map back to face pixels, e.g. (9, 5) at scale 2 is (4, 2). floor keeps a
    // negative position negative, so it falls outside the face rather than on column 0.
    const QPoint pixel(int(std::floor(pos.x() / scale)), int(std::floor(pos.y() / scale)));
    return face_.valid(pixel) && qAlpha(face_.pixel(pixel)) != 0;
}

void ctrl_SkinableButton::ApplyEnabled()
{
    // Enabling also brings back the raised face; disabling leaves whatever face is shown, which
    // runClick's closing Refresh later restores.
    if (m_Enabled) {
        Refresh();
        QWidget::setEnabled(true);
    } else {
        QWidget::setEnabled(false);
    }
}

void ctrl_SkinableButton::runClick()
{
    // An accessibility tool can press a button the player cannot see or use:
    // one hidden, or inside a hidden panel (the window's own state aside).
    if (!isEnabled() || !isVisibleTo(window())) {
        if (pressedFace_)
            Refresh();
        return;
    }
    // A Click handler may delete the button; the guard stops any further use of it.
    QPointer<ctrl_SkinableButton> self(this);
    const bool wasEnabled = m_Enabled;
    // The board game keeps a button greyed and deaf while its handler runs.
    const bool boardGame = RunningGame == kBoardGameIndex;
    if (boardGame)
        SetEnabled(false);
    // Read after the button's own SetEnabled(false), so only writes made by the handler change it.
    const unsigned writes = enabledWrites_;
    emit Click();
    if (!self)
        return;
    // Unless the handler decided the button's state itself (the turn passed to
    // the computer, whose Roll and Next no person presses).
    if (!boardGame || enabledWrites_ == writes)
        SetEnabled(wasEnabled);
    // Ends the pressed look, whether the Click came from the mouse, Space or a key that never drew
    // the down face.
    Refresh();
}

void ctrl_SkinableButton::mousePressEvent(QMouseEvent* event)
{
    // An ignored press goes on to the parent, which is how presses on see-through parts reach what
    // lies beneath.
    if (event->button() != Qt::LeftButton || !hitButton(event->position().toPoint())) {
        event->ignore();
        return;
    }
    // The base handler is not called, so the mouse never goes through QAbstractButton's own press
    // and click; Click comes only from the release below.
    DrawFace(kDownFace);
}

// Moves are taken without the base handler, so the face stays down even when the pointer leaves
// the button.
void ctrl_SkinableButton::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void ctrl_SkinableButton::mouseReleaseEvent(QMouseEvent* event)
{
    // There is no hit test here: a release anywhere clicks, provided the press drew the down face.
    if (event->button() != Qt::LeftButton || !pressedFace_) {
        event->ignore();
        return;
    }
    runClick();
}

void ctrl_SkinableButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Select:
        // Like the mouse: the face goes down on the press, Click comes with the release.
        if (!event->isAutoRepeat()) {
            spaceHeld_ = true;
            DrawFace(kDownFace);
        }
        // Auto-repeats are accepted too, so a held Space is not passed on to the window.
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        // A held Return clicks once, on its first press only.
        if (!event->isAutoRepeat())
            runClick();
        return;
    default:
        event->ignore();
    }
}

void ctrl_SkinableButton::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space && event->key() != Qt::Key_Select) {
        event->ignore();
        return;
    }
    event->accept();
    // spaceHeld_ rejects a release whose press this button did not see, for instance when focus
    // arrived while the key was down.
    if (event->isAutoRepeat() || !spaceHeld_)
        return;
    spaceHeld_ = false;
    runClick();
}

void ctrl_SkinableButton::focusOutEvent(QFocusEvent* event)
{
    // Space held while the focus moves on: the press is let go without a Click.
    if (spaceHeld_) {
        spaceHeld_ = false;
        Refresh();
    }
    QAbstractButton::focusOutEvent(event);
}

void ctrl_SkinableButton::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    // The face is recomposed at the new width and keeps its pressed look.
    DrawFace(pressedFace_ ? kDownFace : kUpFace);
}

void ctrl_SkinableButton::changeEvent(QEvent* event)
{
    QAbstractButton::changeEvent(event);
    // Both change only how the caption is painted; the face stays as it is.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange)
        update();
}

void ctrl_SkinableButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Smoothing is off so the scaled face keeps hard pixel edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const double scale = Stage::scaleOf(this);
    painter.drawImage(QRectF(0, 0, face_.width() * scale, face_.height() * scale), face_);
    // The caption label spans the whole width, centred, its top set by the face.
    const QRectF captionRect(0, captionTop_ * scale, width(), height() - captionTop_ * scale);
    painter.setPen(isEnabled() ? QColor(Qt::black) : palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(captionRect, Qt::AlignHCenter | Qt::AlignTop, text());
    if (hasFocus())
        paintFocusMark(painter, scale);
}

void ctrl_SkinableButton::paintFocusMark(QPainter& painter, double scale) const
{
    // A dotted ring three pixels inside the bar, rounded like it, following the
    // face down when pressed. The bar spans the face but its last two columns
    // (the shadow), 22 pixels high, with half-circle ends.
    constexpr double kInset = 3;
    constexpr double kBarHeight = 22;
    // 0 for the raised face, 1 for the pressed one.
    const double shift = captionTop_ - kUpFace.captionTop;
    // For a 113-pixel face: x 3, y 3, width 113 - 2 - 6 = 105, height 16, so the corner radius is
    // 8.
    const QRectF ring(kInset + shift, kInset + shift, face_.width() - 2 - 2 * kInset, kBarHeight - 2 * kInset);
    const double radius = ring.height() / 2;
    // Whole device pixels keep the dots crisp at any scale.
    const double penWidth = qMax(1.0, std::floor(scale));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(48, 48, 56), penWidth, Qt::DotLine, Qt::FlatCap));
    // Inset by half the pen width, so the stroke stays inside the ring instead of straddling its
    // edge.
    const QRectF device(ring.x() * scale + penWidth / 2, ring.y() * scale + penWidth / 2,
                        ring.width() * scale - penWidth, ring.height() * scale - penWidth);
    painter.drawRoundedRect(device, radius * scale, radius * scale);
    painter.restore();
}

ctrl_SkinableButton* makeButton(Stage* stage, const QString& objectName, const QString& caption, const QRect& place,
                                QWidget* parent)
{
    // Without a panel the stage itself is the parent.
    auto* button = new ctrl_SkinableButton(parent ? parent : stage);
    button->setObjectName(objectName);
    button->setCaption(caption);
    stage->place(button, place);
    return button;
}

} // namespace vandrel
