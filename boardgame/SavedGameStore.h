#pragma once

// Where the board game keeps the game in progress: one file in the per-user data
// folder, written whole or not at all.
//
// Writing never holds up the game. save() hands the bytes to a writer thread of
// the store's own and returns; the thread writes through QSaveFile (a temporary
// file, flushed to the disk, then renamed over the old one), so a kill, a full
// disk or a power cut leaves the previous save or the new one, never a part.
// Saves that pile up behind a slow disk are merged: only the newest is written.
// A failed write is reported on standard error once until a write succeeds
// again, and the next save simply tries again.

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace vandrel::board {

class SavedGameStore {
public:
    // directory: where the file lives; empty for the per-user data folder.
    explicit SavedGameStore(QString directory = {});
    // Finishes the write in progress and the one waiting, if any.
    ~SavedGameStore();

    SavedGameStore(const SavedGameStore&) = delete;
    SavedGameStore& operator=(const SavedGameStore&) = delete;

    static QString defaultDirectory();
    QString filePath() const { return path_; }

    // Queues the bytes as the file's new content.
    void save(QByteArray bytes);
    // Queues the file's removal: the game it held is over.
    void remove();
    // Waits until every queued save and removal has been carried out.
    void flush();

    enum class Found { Nothing, Bytes, Unreadable };
    struct Contents {
        Found found = Found::Nothing;
        QByteArray bytes; // Bytes: at most limit + 1 of them, so a longer file shows itself
        QString why;      // Unreadable: what stood in the way
    };
    // What the file holds now (after the queued writes).
    Contents read(qsizetype limit);

    // Moves the file (or whatever stands in its place) aside under a new name in
    // the same folder, for the player to inspect. Gives that name, or an empty
    // text when it could not be moved.
    QString setAside();

private:
    struct Job {
        bool remove = false;
        QByteArray bytes;
    };
    void run();
    bool carryOut(const Job& job, QString& why);

    QString directory_;
    QString path_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Job> waiting_;
    bool busy_ = false;
    bool stopping_ = false;
    bool failing_ = false; // the last write failed: its report has been made
    std::thread writer_;
};

} // namespace vandrel::board
