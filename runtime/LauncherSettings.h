#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

class QSettings;

namespace vandrel {

// The pack's options in the per-user settings store: application
// "VandrelPack", group "Settings", every value kept as text.
class LauncherSettings {
public:
    // The user's own store (~/.config/VandrelPack/VandrelPack.conf on Linux).
    // Without a usable home (no $XDG_CONFIG_HOME, no $HOME naming a folder)
    // nothing is written: the options live for this run only.
    LauncherSettings();
    // A store in the given file, for tests.
    explicit LauncherSettings(const QString& fileName);
    ~LauncherSettings();

    std::optional<QString> text(const QString& key) const;
    // Writes and flushes at once; false when the store could not be written.
    bool writeText(const QString& key, const QString& value);

    // "True"/"False" in any case, or a number (non-zero is true); nothing for
    // anything else or a missing key.
    static std::optional<bool> parseBoolean(const QString& text);
    // A whole number (fractions round half to even) in the 16-bit range, or nothing.
    static std::optional<int> parseInteger(const QString& text);
    static QString booleanText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

    // Whether the options are kept beyond this run.
    bool persistent() const { return settings_ != nullptr; }

private:
    std::unique_ptr<QSettings> settings_;
    QHash<QString, QString> thisRunOnly_;
};

} // namespace vandrel
