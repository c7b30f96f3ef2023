/*
 * Reads and writes the pack's options as text under one group of a QSettings store or, when no
 * store was made, in a hash that lasts only for this run. It also parses stored text into booleans
 * and 16-bit integers.
 */
#include "LauncherSettings.h"

#include "LockFiles.h"
#include "Rounding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <cmath>

namespace vandrel {

namespace {

const QString kGroup = QStringLiteral("Settings");

// Whether an environment variable names an existing folder by an absolute path.
bool namesFolder(const char* variable)
{
    const QString path = qEnvironmentVariable(variable);
    // An empty value, a relative path, or a path that is not a folder all count as unset.
    return !path.isEmpty() && QDir::isAbsolutePath(path) && QFileInfo(path).isDir();
}

} // namespace

LauncherSettings::LauncherSettings()
{
    // Without a home Qt would take the root folder as one and write /.config.
    if (!namesFolder("XDG_CONFIG_HOME") && !namesFolder("HOME"))
        return;
    settings_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            QStringLiteral("VandrelPack"), QStringLiteral("VandrelPack"));
}

LauncherSettings::LauncherSettings(const QString& fileName)
    : settings_(std::make_unique<QSettings>(fileName, QSettings::IniFormat))
{
}

LauncherSettings::~LauncherSettings() = default;

std::optional<QString> LauncherSettings::text(const QString& key) const
{
    if (!settings_) {
        const auto value = thisRunOnly_.constFind(key);
        // Without a store the run's own hash answers; a key never written there is missing.
        return value == thisRunOnly_.cend() ? std::nullopt : std::optional<QString>(*value);
    }
    const QVariant value = settings_->value(kGroup + QLatin1Char('/') + key);
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

bool LauncherSettings::writeText(const QString& key, const QString& value)
{
    if (!settings_) {
        thisRunOnly_.insert(key, value);
        // False tells the caller the value is kept for this run but was not saved.
        return false;
    }
    const QString fullKey = kGroup + QLatin1Char('/') + key;
    const QVariant stored = settings_->value(fullKey);
    // An unchanged value is not written again, so the file and its lock are left alone.
    if (stored.isValid() && stored.toString() == value)
        return true;
    // A lock left by a copy killed while saving would make the save below
    // wait half a minute for it to grow stale; it is judged at once instead.
    const QString lockPath = settings_->fileName() + QStringLiteral(".lock");
    if (QFile::exists(lockPath)) {
        QLockFile lock(lockPath);
        // RemoveAbandonedLock leaves alone a lock whose owner still runs.
        RemoveAbandonedLock(lock);
    }
    settings_->setValue(fullKey, value);
    settings_->sync();
    // After sync, the status says whether the file could be written.
    return settings_->status() == QSettings::NoError;
}

std::optional<bool> LauncherSettings::parseBoolean(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Trimmed and compared in any case: " true " is true.
    if (trimmed.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool isNumber = false;
    const double number = trimmed.toDouble(&isNumber);
    // Any finite number counts: "0.0" is false and "-2" is true.
    if (isNumber && std::isfinite(number))
        return number != 0.0;
    return std::nullopt;
}

std::optional<int> LauncherSettings::parseInteger(const QString& text)
{
    bool isNumber = false;
    const double number = text.trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number))
        return std::nullopt;
    // Half to even gives 2 for 2.5 and 4 for 3.5; 32767.5 rounds to 32768, which is out of range
    // and gives nothing.
    const long long rounded = roundHalfEven(number);
    if (rounded < -32768 || rounded > 32767)
        return std::nullopt;
    return static_cast<int>(rounded);
}

} // namespace vandrel
