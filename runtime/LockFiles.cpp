#include "LockFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <unistd.h>

namespace vandrel {

namespace {

QByteArray processName(const QString& pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    return comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : QByteArray();
}

} // namespace

bool IsLiveProcessOfOurs(long long pid)
{
    if (pid <= 0)
        return false;
    const QString id = QString::number(pid);
    const QFileInfo process(QStringLiteral("/proc/") + id);
    if (!process.exists() || process.ownerId() != uint(getuid()))
        return false;
    const QByteArray name = processName(id);
    return !name.isEmpty() && name == processName(QStringLiteral("self"));
}

bool RemoveAbandonedLock(QLockFile& lock)
{
    qint64 pid = 0;
    QString host;
    QString application;
    const bool readable = lock.getLockInfo(&pid, &host, &application);
    const bool ours = readable && host == QSysInfo::machineHostName()
        && application == QCoreApplication::applicationName() && IsLiveProcessOfOurs(pid);
    if (ours)
        return false;
    // Fails while the owner holds its kernel lock, even in the instant between
    // creating the file and writing its content.
    return lock.removeStaleLockFile();
}

} // namespace vandrel
