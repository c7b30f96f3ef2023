/*
 * Builds one icon from every icon_*.png picture in the :/assets resource folder, each file added
 * as another size.
 */
#include "AppIcon.h"

#include <QDir>

namespace vandrel {

QIcon applicationIcon()
{
    QIcon icon;
    const QDir pictures(QStringLiteral(":/assets"));
    for (const QString& name : pictures.entryList({QStringLiteral("icon_*.png")}, QDir::Files))
        icon.addFile(pictures.filePath(name));
    return icon;
}

} // namespace vandrel
