#include "LauncherSettings.h"
#include "SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <ostream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using vandrel::SingleInstance;
using Outcome = SingleInstance::Outcome;

TEST(SingleInstance, ASecondCopyIsRefusedWhileTheFirstRuns)
{
    QTemporaryDir dir;
    const QString lock = dir.filePath(QStringLiteral("pack.lock"));
    auto first = std::make_unique<SingleInstance>(lock);
    ASSERT_EQ(first->tryAcquire(), Outcome::Acquired);
    SingleInstance second(lock);
    EXPECT_EQ(second.tryAcquire(), Outcome::AlreadyRunning);
    first.reset();
    SingleInstance third(lock);
    EXPECT_EQ(third.tryAcquire(), Outcome::Acquired);
}

// Whatever a dead copy, a crash mid-write or another program left in the lock
// file, the next start takes it over instead of refusing for ever.
struct LeftBehind {
    const char* what;
    QByteArray content;
};

class SingleInstanceLeftBehind : public testing::TestWithParam<LeftBehind> {};

TEST_P(SingleInstanceLeftBehind, IsTakenOver)
{
    QTemporaryDir dir;
    const QString lock = dir.filePath(QStringLiteral("pack.lock"));
    QFile file(lock);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().content);
    file.close();
    SingleInstance next(lock);
    EXPECT_EQ(next.tryAcquire(), Outcome::Acquired) << GetParam().what;
}

const QByteArray host = QSysInfo::machineHostName().toUtf8();
INSTANTIATE_TEST_SUITE_P(
    Locks, SingleInstanceLeftBehind,
    testing::Values(LeftBehind{"a killed copy", "2147483000\n" + QCoreApplication::applicationName().toUtf8() + "\n" + host + "\n"},
                    LeftBehind{"empty", ""},
                    LeftBehind{"garbage", "\x01\xff not a lock \n\n\n\n"},
                    // A live process, but not this program: init, or this very test under another name.
                    LeftBehind{"another program's process", "1\nSomethingElse\n" + host + "\n"},
                    LeftBehind{"another host", QByteArray::number(qint64(getpid())) + "\nVandrelPack\nelsewhere\n"}));

// Whatever stands at the lock's path, only a live copy of this user keeps the
// next start out; anything else is taken over, or, when it cannot be moved,
// the pack runs without the guard. Never "already running" without a copy.
struct LockState {
    const char* what;
    std::function<void(const QString& path)> make;
    Outcome expected;
    bool anotherCopyRuns = false;
};

void writeLock(const QString& path, const QByteArray& content, QFile::Permissions permissions)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    ASSERT_TRUE(file.setPermissions(permissions));
}

const QFile::Permissions kReadOnly = QFile::ReadOwner;
const QByteArray kDeadCopy = "2147483000\n" + QCoreApplication::applicationName().toUtf8() + "\n" + host + "\n";

void PrintTo(const LockState& state, std::ostream* out) { *out << state.what; }

class SingleInstanceLockState : public testing::TestWithParam<LockState> {};

TEST_P(SingleInstanceLockState, OnlyALiveCopyKeepsTheNextStartOut)
{
    QTemporaryDir dir;
    const QString lock = dir.filePath(QStringLiteral("pack.lock"));
    GetParam().make(lock);
    const bool anotherCopyRuns = GetParam().anotherCopyRuns;
    SingleInstance next(lock, [anotherCopyRuns] { return anotherCopyRuns; });
    EXPECT_EQ(next.tryAcquire(), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Locks, SingleInstanceLockState,
    testing::Values(
        LockState{"missing", [](const QString&) {}, Outcome::Acquired},
        LockState{"a dead copy's", [](const QString& path) { writeLock(path, kDeadCopy, kReadOnly | QFile::WriteOwner); },
                  Outcome::Acquired},
        LockState{"a dead copy's of mode 0400 (left under umask 0277)",
                  [](const QString& path) { writeLock(path, kDeadCopy, kReadOnly); }, Outcome::Acquired},
        LockState{"a dead copy's of mode 000", [](const QString& path) { writeLock(path, kDeadCopy, {}); },
                  Outcome::Acquired},
        // Root opens a file of mode 000 all the same and judges it by its kernel lock.
        LockState{"of mode 000 while another copy runs", [](const QString& path) { writeLock(path, kDeadCopy, {}); },
                  geteuid() == 0 ? Outcome::Acquired : Outcome::AlreadyRunning, true},
        LockState{"an empty directory", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); },
                  Outcome::Acquired},
        LockState{"a directory with something in it",
                  [](const QString& path) {
                      ASSERT_TRUE(QDir().mkdir(path));
                      writeLock(path + QStringLiteral("/inside"), "x", kReadOnly | QFile::WriteOwner);
                  },
                  Outcome::Unavailable},
        LockState{"a link to nowhere",
                  [](const QString& path) { ASSERT_TRUE(QFile::link(path + QStringLiteral(".gone"), path)); },
                  Outcome::Acquired},
        LockState{"another user's",
                  [](const QString& path) {
                      writeLock(path, kDeadCopy, kReadOnly | QFile::WriteOwner | QFile::ReadOther);
                      // Only root can give a file away; as anyone else the row is a plain dead copy's.
                      if (geteuid() == 0) {
                          ASSERT_EQ(chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
                      }
                  },
                  Outcome::Acquired}));

// A copy that holds its lock keeps the next start out even when the lock file
// reads as a dead copy's: its kernel lock on the file is what counts.
TEST(SingleInstance, ALiveCopysLockKeepsTheNextStartOutWhateverItsContent)
{
    QTemporaryDir dir;
    const QString lock = dir.filePath(QStringLiteral("pack.lock"));
    SingleInstance first(lock, [] { return false; });
    ASSERT_EQ(first.tryAcquire(), Outcome::Acquired);
    QFile file(lock);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(kDeadCopy);
    file.close();
    SingleInstance second(lock, [] { return false; });
    EXPECT_EQ(second.tryAcquire(), Outcome::AlreadyRunning);
}

// Two copies starting at once: the first has made its lock file but not yet
// locked it, as it is for an instant while it holds the start gate. The
// second must wait for it, not take the empty file for one left behind.
TEST(SingleInstance, ACopyStartingAtTheSameMomentIsNotTakenForOneLeftBehind)
{
    QTemporaryDir dir;
    const QString lock = dir.filePath(QStringLiteral("pack.lock"));
    const int gate = ::open(QFile::encodeName(SingleInstance::startGatePath(lock)).constData(),
                            O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(gate, 0);
    ASSERT_EQ(::flock(gate, LOCK_EX), 0);
    const int file = ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    ASSERT_GE(file, 0);

    std::future<Outcome> second = std::async(std::launch::async, [&lock] {
        SingleInstance copy(lock, [] { return false; });
        return copy.tryAcquire();
    });
    // The first copy goes on once the second has had ample time to look.
    second.wait_for(std::chrono::milliseconds(200));
    ASSERT_EQ(::flock(file, LOCK_EX), 0);
    ::close(gate);
    EXPECT_EQ(second.get(), Outcome::AlreadyRunning);
    ::close(file);
}

// The lock lives only in the user's own runtime folder: in a shared or
// foreign one another user could make it first and keep this user out.
TEST(SingleInstance, TheLockLivesOnlyInAPrivateRuntimeFolder)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    struct Case {
        const char* what;
        QFile::Permissions permissions;
        bool set;
        bool usable;
    };
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const Case cases[] = {
        {"private", owner, true, true},
        {"open to the group and others", owner | QFile::ReadGroup | QFile::ExeGroup | QFile::WriteOther, true, false},
        {"not set", owner, false, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(QFile::setPermissions(folder, c.permissions));
        if (c.set)
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
        else
            qunsetenv("XDG_RUNTIME_DIR");
        const QString path = SingleInstance::defaultLockPath();
        EXPECT_EQ(path, c.usable ? folder + QStringLiteral("/vandrel-pack.lock") : QString()) << c.what;
        if (!c.usable) {
            EXPECT_EQ(SingleInstance(path).tryAcquire(), Outcome::Unavailable) << c.what;
        }
    }
    if (geteuid() == 0) {
        ASSERT_TRUE(QFile::setPermissions(folder, owner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
        ASSERT_EQ(chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
        EXPECT_EQ(SingleInstance::defaultLockPath(), QString()) << "another user's";
    }
    qputenv("XDG_RUNTIME_DIR", saved);
}

TEST(SingleInstance, NoPlaceForTheLockMeansRunningWithoutTheGuard)
{
    QTemporaryDir dir;
    const QString lock = dir.filePath(QStringLiteral("missing-folder/pack.lock"));
    SingleInstance instance(lock);
    EXPECT_EQ(instance.tryAcquire(), Outcome::Unavailable);
}

// With no home to keep them in (a service started without $HOME, root
// included), the options live for this run only and nothing is written: not
// at the root folder, where Qt would otherwise take the home to be.
TEST(LauncherSettingsWithoutAHome, KeepsOptionsForThisRunAndWritesNothing)
{
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("HOME");
    qunsetenv("XDG_CONFIG_HOME");
    {
        vandrel::LauncherSettings settings;
        EXPECT_FALSE(settings.persistent());
        EXPECT_EQ(settings.text(QStringLiteral("Skill")), std::nullopt);
        EXPECT_FALSE(settings.writeText(QStringLiteral("Skill"), QStringLiteral("2")));
        EXPECT_EQ(settings.text(QStringLiteral("Skill")), QStringLiteral("2"));
    }
    qputenv("HOME", "relative/home");
    EXPECT_FALSE(vandrel::LauncherSettings().persistent());
    QTemporaryDir dir;
    qputenv("HOME", QFile::encodeName(dir.path()));
    EXPECT_TRUE(vandrel::LauncherSettings().persistent());
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", config);
    if (config.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
}
