#include "BundledFonts.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QtEndian>

namespace vandrel {

namespace {

// Wine's bold Tahoma carries the regular outlines on the bold advances: its bold
// look lives only in small monochrome bitmap strikes, which smoothed or scaled text
// never uses, so bold labels drew as thin as regular ones, only wider.
constexpr const char* kBoldWithRegularOutlines = "tahomabd.ttf";

// Declares the face semibold instead of bold, both in its weight class and in its
// style bits. Asked for bold, Qt then picks it as the nearest weight and, finding
// no bold design in it, emboldens its outlines as the desktop does for a family
// without a bold; the advances stay the bold ones the layouts were measured with.
QByteArray asFaceToEmbolden(QByteArray font)
{
    constexpr int kTableDirectory = 12;
    constexpr int kTableRecord = 16;
    constexpr quint16 kSemiBold = 600;
    constexpr quint16 kMacStyleBold = 0x0001;
    constexpr quint16 kSelectionBold = 0x0020;
    auto* bytes = reinterpret_cast<uchar*>(font.data());
    const auto fits = [&](qsizetype offset, qsizetype length) { return offset >= 0 && offset + length <= font.size(); };
    if (!fits(0, kTableDirectory))
        return font;
    const int tables = qFromBigEndian<quint16>(bytes + 4);
    for (int i = 0; i < tables && fits(kTableDirectory + i * kTableRecord, kTableRecord); ++i) {
        const uchar* record = bytes + kTableDirectory + i * kTableRecord;
        const QByteArray tag(reinterpret_cast<const char*>(record), 4);
        const qsizetype offset = qFromBigEndian<quint32>(record + 8);
        if (tag == "head" && fits(offset, 46)) {
            uchar* macStyle = bytes + offset + 44;
            qToBigEndian<quint16>(qFromBigEndian<quint16>(macStyle) & ~kMacStyleBold, macStyle);
        } else if (tag == "OS/2" && fits(offset, 64)) {
            qToBigEndian<quint16>(kSemiBold, bytes + offset + 4);
            uchar* selection = bytes + offset + 62;
            qToBigEndian<quint16>(qFromBigEndian<quint16>(selection) & ~kSelectionBold, selection);
        }
    }
    return font;
}

} // namespace

void registerBundledFonts()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    QDirIterator fonts(QStringLiteral(":/fonts"));
    while (fonts.hasNext()) {
        const QString path = fonts.next();
        if (QFileInfo(path).fileName() != QLatin1String(kBoldWithRegularOutlines)) {
            QFontDatabase::addApplicationFont(path);
            continue;
        }
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            QFontDatabase::addApplicationFontFromData(asFaceToEmbolden(file.readAll()));
    }
    // Free look-alikes with close metrics, so every text fits the label sized for it.
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

} // namespace vandrel
