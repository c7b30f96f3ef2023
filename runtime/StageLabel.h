#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace vandrel {

class Stage;

// A font as the game layouts give it: a family, a size in points, bold or not.
QFont makeFont(const QString& family, double points, bool bold);

// The labels of the game windows: see-through, word-wrapped plain text at the top of
// their place on the stage, in the given colour and font. A label inside a panel
// names the panel as its parent; its place is then relative to the panel.
QLabel* makeLabel(Stage* stage, const QString& objectName, const QRect& place, const QColor& colour,
                  const QFont& font, Qt::Alignment align = Qt::AlignLeft, QWidget* parent = nullptr);
// The same look given to a label made elsewhere (one that wraps in its own way).
QLabel* styleLabel(QLabel* label, Stage* stage, const QString& objectName, const QRect& place, const QColor& colour,
                   const QFont& font, Qt::Alignment align = Qt::AlignLeft);

} // namespace vandrel
