#include "SingleInstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

TEST(SingleInstance, NoPlaceForTheLockMeansRunningWithoutTheGuard)
{
    QTemporaryDir dir;
    const QString lock = dir.filePath(QStringLiteral("missing-folder/pack.lock"));
    SingleInstance instance(lock);
    EXPECT_EQ(instance.tryAcquire(), Outcome::Unavailable);
}
