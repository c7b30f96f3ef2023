#include "SingleInstance.h"

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vandrel::SingleInstance;

TEST(SingleInstance, ASecondCopyIsRefusedWhileTheFirstRuns)
{
    QTemporaryDir dir;
    const QString lock = dir.filePath(QStringLiteral("pack.lock"));
    auto first = std::make_unique<SingleInstance>(lock);
    ASSERT_TRUE(first->tryAcquire());
    SingleInstance second(lock);
    EXPECT_FALSE(second.tryAcquire());
    first.reset();
    SingleInstance third(lock);
    EXPECT_TRUE(third.tryAcquire());
}

TEST(SingleInstance, ALockLeftByAKilledCopyDoesNotBlockTheNextStart)
{
    QTemporaryDir dir;
    const QString lock = dir.filePath(QStringLiteral("pack.lock"));
    QFile stale(lock);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // The lock's owner: a process number that no running process has.
    stale.write("2147483000\nVandrelPack\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    SingleInstance next(lock);
    EXPECT_TRUE(next.tryAcquire());
}
