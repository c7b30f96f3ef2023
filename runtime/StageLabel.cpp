/*
 * Creates and styles the plain-text labels of the game windows and hands each one to its stage, so
 * it scales with the stage.
 */
#include "StageLabel.h"

#include "Stage.h"

#include <QLabel>

namespace vandrel {

QFont makeFont(const QString& family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel* makeLabel(Stage* stage, const QString& objectName, const QRect& place, const QColor& colour,
                  const QFont& font, Qt::Alignment align, QWidget* parent)
{
    // Without a panel the stage becomes the parent, so place is given in stage pixels.
    return styleLabel(new QLabel(parent ? parent : stage), stage, objectName, place, colour, font, align);
}

QLabel* styleLabel(QLabel* label, Stage* stage, const QString& objectName, const QRect& place, const QColor& colour,
                   const QFont& font, Qt::Alignment align)
{
    label->setObjectName(objectName);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(align | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // The font is set before stage->place, because place records the child's current font as its
    // scale-1 font.
    label->setFont(font);
    stage->place(label, place);
    return label;
}

} // namespace vandrel
