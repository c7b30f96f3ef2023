#include "BundledFonts.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>

namespace vandrel {

void registerBundledFonts()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    QDirIterator fonts(QStringLiteral(":/fonts"));
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
    // Free look-alikes with close metrics, so every text fits the label sized for it.
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

} // namespace vandrel
