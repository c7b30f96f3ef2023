#pragma once

#include "PropertyBag.h"

#include <QAbstractButton>
#include <QImage>

namespace vandrel {

// The pack's push button: a rounded silver bar drawn from the skin strip,
// 24 pixels high, stretched by repeating its middle piece. Magenta parts of
// the face are see-through and let the mouse through to what lies beneath.
// Raises Click when the left button is released, even off the button. Tab
// reaches it; Space (on release), Return and Enter press it. Every other key
// goes on to the window, so a focused button never takes a game's key.
class ctrl_SkinableButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ctrl_SkinableButton(QWidget* parent = nullptr);

    // Reading also writes the caption into the label again.
    QString Caption();
    void setCaption(const QString& caption);

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);

    // Reading redraws the raised face.
    int indb();
    void setIndb(int index);

    void Refresh();
    void LoadSkin() { Refresh(); }

    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // Caption top of the face now shown (4 up, 5 pressed), for tests and painting.
    int captionTop() const { return captionTop_; }
    bool showsPressedFace() const { return pressedFace_; }
    // The composed face at one-to-one scale, magenta already made transparent.
    const QImage& face() const { return face_; }
    // Logical width in pixels, before any full-screen scaling.
    double logicalWidth() const;

    static const QImage& skin();

    // Where DrawFace puts the pieces for a button w pixels wide.
    struct Geometry {
        int middlePieces;
        int rightEndX;
    };
    static Geometry faceGeometry(double width);

    QSize sizeHint() const override;

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void changeEvent(QEvent* event) override;

private:
    struct Face {
        int leftX;
        int middleX;
        int rightX;
        int captionTop;
    };
    static constexpr Face kUpFace{0, 15, 54, 4};
    static constexpr Face kDownFace{72, 83, 128, 5};

    void DrawFace(const Face& face);
    void ApplyEnabled();
    void runClick();
    void updateMask();
    void paintFocusMark(QPainter& painter, double scale) const;

    bool m_Enabled = true;
    unsigned enabledWrites_ = 0; // SetEnabled calls so far: tells whether a Click handler set it
    int indb_ = 0;
    int captionTop_ = kUpFace.captionTop;
    bool pressedFace_ = false;
    bool spaceHeld_ = false;
    QImage face_;
};

class Stage;

// A skinned button with its object name and caption, placed on the stage; a
// button inside a panel names the panel as its parent.
ctrl_SkinableButton* makeButton(Stage* stage, const QString& objectName, const QString& caption, const QRect& place,
                                QWidget* parent = nullptr);

} // namespace vandrel
