/*
 * Keeps the one game file up to date from a writer thread. save() and remove() overwrite a single
 * pending job under the mutex and wake the thread. run() takes that job, drops the lock while
 * carryOut touches the disk, then clears busy_ and notifies. flush() waits on the same condition
 * variable until nothing is pending or in progress. read() and setAside() call flush() first, so
 * they see the file as the queued jobs leave it.
 */
#include "SavedGameStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstdio>

namespace vandrel::board {

namespace {

// run() deletes every file named this plus a dot and a suffix. The names setAside() gives begin
// with "tervana-game.refused-", so those files are not deleted.
const QString kFileName = QStringLiteral("tervana-game.json");

} // namespace

// Members start in declaration order and writer_ comes last, so the thread starts only after the
// path, mutex and flags exist. An empty directory_ gives an empty path_, so every job fails and
// read() finds Nothing.
SavedGameStore::SavedGameStore(QString directory)
    : directory_(directory.isEmpty() ? defaultDirectory() : std::move(directory)),
      path_(directory_.isEmpty() ? QString() : QDir(directory_).filePath(kFileName)),
      writer_([this] { run(); })
{
}

SavedGameStore::~SavedGameStore()
{
    {
        std::lock_guard lock(mutex_);
        // run() returns only when no job waits, so a queued save is still carried out before
        // join() returns.
        stopping_ = true;
    }
    changed_.notify_all();
    writer_.join();
}

QString SavedGameStore::defaultDirectory()
{
    // Without a home Qt would take the root folder for one: keep nothing then.
    if (qEnvironmentVariableIsEmpty("XDG_DATA_HOME") && qEnvironmentVariableIsEmpty("HOME"))
        return {};
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void SavedGameStore::save(QByteArray bytes)
{
    {
        std::lock_guard lock(mutex_);
        // Replaces any job the writer has not taken yet. With save(A) then save(B) before it
        // wakes, only B is written; a remove() after a save() cancels that save.
        waiting_ = Job{false, std::move(bytes)};
    }
    changed_.notify_all();
}

void SavedGameStore::remove()
{
    {
        std::lock_guard lock(mutex_);
        waiting_ = Job{true, {}};
    }
    changed_.notify_all();
}

void SavedGameStore::flush()
{
    std::unique_lock lock(mutex_);
    // An empty waiting_ alone is not enough, because busy_ stays true while the writer is still in
    // the middle of a job.
    changed_.wait(lock, [this] { return !waiting_ && !busy_; });
}

void SavedGameStore::run()
{
    // A write cut short by a kill leaves its temporary file; only this store writes here.
    if (!directory_.isEmpty()) {
        const QDir folder(directory_);
        // This runs once, before the first job is taken, so it never deletes the temporary file of
        // a write this store has started.
        for (const QString& left : folder.entryList({kFileName + QStringLiteral(".*")}, QDir::Files | QDir::Hidden))
            QFile::remove(folder.filePath(left));
    }
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_)
            return;
        const Job job = std::move(*waiting_);
        waiting_.reset();
        busy_ = true;
        // The lock is released for the disk work, so save() and remove() never wait on a slow
        // disk.
        lock.unlock();
        QString why;
        const bool done = carryOut(job, why);
        lock.lock();
        // Reports only a change from success to failure. A success clears failing_, so the next
        // failure is reported again; failed removals count too.
        if (!done && !failing_) {
            std::fprintf(stderr, "Tervana INT: the game could not be saved to %s (%s); the next move tries again\n",
                         qPrintable(QDir::toNativeSeparators(path_)), qPrintable(why));
            std::fflush(stderr);
        }
        failing_ = !done;
        busy_ = false;
        // Wakes flush() waiters as well as this loop's own wait.
        changed_.notify_all();
    }
}

bool SavedGameStore::carryOut(const Job& job, QString& why)
{
    if (path_.isEmpty()) {
        why = QStringLiteral("there is no data folder");
        return false;
    }
    if (job.remove) {
        const QFileInfo file(path_);
        // A dangling link reports no existence but still stands in the way, so it is removed too.
        if (!file.exists() && !file.isSymLink())
            return true;
        if (QFile::remove(path_))
            return true;
        why = QStringLiteral("the old save could not be removed");
        return false;
    }
    if (!QDir().mkpath(directory_)) {
        why = QStringLiteral("the folder could not be made");
        return false;
    }
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) {
        why = file.errorString();
        return false;
    }
    if (file.write(job.bytes) != job.bytes.size()) {
        why = file.errorString();
        // Drops the temporary file, so the old save stays.
        file.cancelWriting();
        return false;
    }
    // commit() flushes the data to the disk before it renames the file into place.
    if (!file.commit()) {
        why = file.errorString();
        return false;
    }
    return true;
}

SavedGameStore::Contents SavedGameStore::read(qsizetype limit)
{
    flush();
    Contents contents;
    if (path_.isEmpty())
        return contents;
    const QFileInfo info(path_);
    if (!info.exists() && !info.isSymLink())
        return contents;
    // From here on, any early return reports Unreadable.
    contents.found = Found::Unreadable;
    if (!info.isFile()) {
        contents.why = QStringLiteral("something other than a file stands in its place");
        return contents;
    }
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        contents.why = file.errorString();
        return contents;
    }
    // With a limit of 65536, up to 65537 bytes are read; a result longer than the limit tells the
    // caller the file is too big without reading all of it.
    contents.bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) {
        contents.why = file.errorString();
        // An Unreadable result never carries partial bytes.
        contents.bytes.clear();
        return contents;
    }
    contents.found = Found::Bytes;
    return contents;
}

QString SavedGameStore::setAside()
{
    flush();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QDir folder(directory_);
    // The first name has no suffix; later tries add "-1", "-2" and so on, for files set aside
    // within the same second.
    for (int n = 0; n < 1000; ++n) {
        const QString name = QStringLiteral("tervana-game.refused-%1%2.json")
                                 .arg(stamp, n == 0 ? QString() : QStringLiteral("-%1").arg(n));
        const QString aside = folder.filePath(name);
        if (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink())
            continue;
        // rename() moves a directory or a link as well as a file, and never copies.
        if (std::rename(QFile::encodeName(path_).constData(), QFile::encodeName(aside).constData()) == 0)
            return aside;
        // Only a name that is already taken moves on to the next n; a failed rename gives up at
        // once.
        return {};
    }
    return {};
}

} // namespace vandrel::board
