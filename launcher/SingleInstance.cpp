#include "SingleInstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace vandrel {

SingleInstance::SingleInstance(const QString& lockPath, std::function<bool()> anotherCopyRuns)
    : anotherCopyRuns_(std::move(anotherCopyRuns))
{
    if (lockPath.isEmpty())
        return;
    lock_ = std::make_unique<QLockFile>(lockPath);
    // Age never makes the lock stale: a copy may run for days.
    lock_->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

namespace {

// Held while a copy takes the lock. A copy holds it for an instant; one
// stopped in that instant keeps the others waiting only so long, after which
// they go on without it, as they would where the file cannot be made.
class StartGate {
public:
    explicit StartGate(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600))
    {
        using namespace std::chrono_literals;
        constexpr auto kLongestWait = 5s;
        constexpr auto kPoll = 5ms;
        if (fd_ < 0)
            return;
        for (auto waited = 0ms; waited < kLongestWait; waited += kPoll) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
                return;
            std::this_thread::sleep_for(kPoll);
        }
    }
    ~StartGate()
    {
        if (fd_ >= 0)
            ::close(fd_); // and with it the kernel lock
    }
    StartGate(const StartGate&) = delete;
    StartGate& operator=(const StartGate&) = delete;

private:
    int fd_;
};

} // namespace

SingleInstance::Outcome SingleInstance::tryAcquire()
{
    if (!lock_)
        return Outcome::Unavailable;
    const StartGate gate(startGatePath(lockPath()));
    if (lock_->tryLock(0))
        return Outcome::Acquired;
    if (lock_->error() != QLockFile::LockFailedError)
        return Outcome::Unavailable;
    if (RemoveAbandonedLock(*lock_) && lock_->tryLock(0))
        return Outcome::Acquired;
    // Only a live copy of this user keeps others out. Whatever else stands
    // there (a lock this user may not open for writing, a directory) is
    // removed; what cannot be removed leaves this copy running unguarded.
    if (lock_->error() != QLockFile::LockFailedError)
        return Outcome::Unavailable;
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock_->getLockInfo(&pid, &host, &application) && host == QSysInfo::machineHostName()
        && application == QCoreApplication::applicationName() && IsLiveProcessOfOurs(pid))
        return Outcome::AlreadyRunning;
    switch (RemoveLeftLock(lockPath(), anotherCopyRuns_)) {
    case LeftLock::Held:
        return Outcome::AlreadyRunning;
    case LeftLock::Stuck:
        return Outcome::Unavailable;
    case LeftLock::Removed:
        break;
    }
    if (lock_->tryLock(0))
        return Outcome::Acquired;
    // Another copy starting at the same moment may have made it first.
    return lock_->error() == QLockFile::LockFailedError ? Outcome::AlreadyRunning : Outcome::Unavailable;
}

QString SingleInstance::lockPath() const { return lock_ ? lock_->fileName() : QString(); }

QString SingleInstance::startGatePath(const QString& lockPath) { return lockPath + QStringLiteral(".start"); }

QString SingleInstance::defaultLockPath()
{
    // Only this user's own runtime folder, which nobody else may write in: in
    // a shared one (the temporary folder) another user could make the lock
    // first and keep this one out.
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    struct stat info {};
    if (folder.isEmpty() || folder.front() != '/' || ::stat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode)
        || info.st_uid != ::getuid() || (info.st_mode & 077) != 0)
        return {};
    return QFile::decodeName(folder) + QStringLiteral("/vandrel-pack.lock");
}

} // namespace vandrel
