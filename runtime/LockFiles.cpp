#include "LockFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

bool AnotherCopyRuns()
{
    const long long self = getpid();
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : processes) {
        bool isNumber = false;
        const long long pid = entry.toLongLong(&isNumber);
        if (isNumber && pid != self && IsLiveProcessOfOurs(pid))
            return true;
    }
    return false;
}

LeftLock RemoveLeftLock(const QString& path, const std::function<bool()>& anotherCopyRuns)
{
    const QByteArray name = QFile::encodeName(path);
    const auto removedIf = [](bool done) { return done ? LeftLock::Removed : LeftLock::Stuck; };
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0)
        return removedIf(errno == ENOENT);
    // No copy makes a directory or a link there: it is simply in the way.
    if (S_ISDIR(info.st_mode))
        return removedIf(::rmdir(name.constData()) == 0);
    if (!S_ISREG(info.st_mode))
        return removedIf(::unlink(name.constData()) == 0);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Nothing to judge the file by: it may go only while no other copy runs.
        if (anotherCopyRuns())
            return LeftLock::Held;
        return removedIf(::unlink(name.constData()) == 0);
    }
    // A live owner keeps its kernel lock on the file for as long as it runs.
    LeftLock result = LeftLock::Held;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        result = removedIf(::unlink(name.constData()) == 0);
    ::close(fd);
    return result;
}

} // namespace vandrel
