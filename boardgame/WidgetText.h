#pragma once

#include <QFont>
#include <QString>
#include <string>
#include <string_view>

namespace vandrel::board {

// The rules hand texts over as UTF-8; the widgets take QString.
inline QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
inline QString qs(const std::string& text) { return QString::fromStdString(text); }

// The board's one typeface, at the sizes its layout gives.
inline QFont tahoma(double points, bool bold = false)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace vandrel::board
