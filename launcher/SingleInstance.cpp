#include "SingleInstance.h"

#include "LockFiles.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace vandrel {

SingleInstance::SingleInstance(const QString& lockPath) : lock_(std::make_unique<QLockFile>(lockPath))
{
    // Age never makes the lock stale: a copy may run for days.
    lock_->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Outcome SingleInstance::tryAcquire()
{
    if (lock_->tryLock(0))
        return Outcome::Acquired;
    if (lock_->error() != QLockFile::LockFailedError)
        return Outcome::Unavailable;
    if (RemoveAbandonedLock(*lock_) && lock_->tryLock(0))
        return Outcome::Acquired;
    return lock_->error() == QLockFile::LockFailedError ? Outcome::AlreadyRunning : Outcome::Unavailable;
}

QString SingleInstance::defaultLockPath()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir + QStringLiteral("/vandrel-pack.lock");
}

} // namespace vandrel
