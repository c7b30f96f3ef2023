// The store writes whole files or nothing, says once that it cannot write until
// it can again, and sets a refused file aside untouched.

#include "SavedGameStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace vandrel::board {
namespace {

// Counts newline characters, so one reported line ending in a newline gives 1; a final line
// without a newline is not counted.
long linesIn(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// An empty array when the file cannot be opened, so a missing file never compares equal to
// expected non-empty contents.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SavedGameStore, KeepsTheNewestSaveAndRemovesItWhenAsked)
{
    QTemporaryDir dir;
    // Neither level of this folder exists yet; the first save has to create both.
    SavedGameStore store(dir.filePath(QStringLiteral("deep/folder")));
    EXPECT_EQ(store.read(100).found, SavedGameStore::Found::Nothing);
    // Fifty saves in a row: only the last, "49", may be read back.
    for (int i = 0; i < 50; ++i)
        store.save(QByteArray::number(i));
    const SavedGameStore::Contents contents = store.read(100);
    ASSERT_EQ(contents.found, SavedGameStore::Found::Bytes);
    EXPECT_EQ(contents.bytes, QByteArray("49"));
    store.remove();
    EXPECT_EQ(store.read(100).found, SavedGameStore::Found::Nothing);
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("deep/folder"))).isEmpty()) << "a temporary file was left behind";
}

TEST(SavedGameStore, AFailingFolderIsReportedOncePerStreakAndTheNextSaveTriesAgain)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("data"));
    SavedGameStore store(folder);
    // A plain file at the folder's path makes every save into that folder fail until it is
    // removed.
    const auto block = [&] {
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)) << "a file where the folder should be";
    };
    block();
    ::testing::internal::CaptureStderr();
    // Five failed saves in a row are one streak and must yield exactly one line on stderr.
    for (int i = 0; i < 5; ++i) {
        store.save("lost");
        store.flush();
    }
    std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesIn(reported), 1) << reported;
    EXPECT_NE(reported.find("could not be saved"), std::string::npos) << reported;

    // Removing the blocking file ends the streak; the very next save must create the folder and
    // succeed.
    ASSERT_TRUE(QFile::remove(folder));
    store.save("kept");
    EXPECT_EQ(store.read(100).bytes, QByteArray("kept"));

    ASSERT_TRUE(QDir(folder).removeRecursively());
    // Blocking again starts a new streak, which has to be reported once more.
    block();
    ::testing::internal::CaptureStderr();
    store.save("lost again");
    store.flush();
    reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesIn(reported), 1) << "a new streak is reported anew: " << reported;
}

TEST(SavedGameStore, SetsWhateverStandsInThePlaceOfTheFileAsideUnderANewName)
{
    QTemporaryDir dir;
    SavedGameStore store(dir.path());
    store.save("damaged");
    store.flush();
    // A non-empty name is expected back, and the original path must be gone afterwards.
    const QString first = store.setAside();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_FALSE(QFile::exists(store.filePath()));
    EXPECT_EQ(fileBytes(first), QByteArray("damaged"));

    // A second refusal in the same second gets a name of its own.
    store.save("damaged too");
    store.flush();
    const QString second = store.setAside();
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(second, first);
    EXPECT_EQ(fileBytes(first), QByteArray("damaged"));
    EXPECT_EQ(fileBytes(second), QByteArray("damaged too"));

    // A directory where the file belongs reads as Unreadable, is still set aside, and saves work
    // again afterwards.
    ASSERT_TRUE(QDir().mkdir(store.filePath()));
    const SavedGameStore::Contents folder = store.read(100);
    EXPECT_EQ(folder.found, SavedGameStore::Found::Unreadable);
    const QString third = store.setAside();
    EXPECT_TRUE(QFileInfo(third).isDir());
    store.save("new");
    EXPECT_EQ(store.read(100).bytes, QByteArray("new"));
}

TEST(SavedGameStore, ReadsNoMoreThanOneByteBeyondItsLimit)
{
    QTemporaryDir dir;
    SavedGameStore store(dir.path());
    store.save(QByteArray(10 * 1024 * 1024, 'x'));
    // Getting 1001 bytes tells the reader the file is over the limit of 1000, while the rest of
    // the 10 MiB stays unread.
    EXPECT_EQ(store.read(1000).bytes.size(), 1001);
}

} // namespace
} // namespace vandrel::board
