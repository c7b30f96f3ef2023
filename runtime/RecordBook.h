#pragma once

#include "RecordTable.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace vandrel {

// The arcade games' best results, kept in one JSON file in the user's data
// folder. Every change reads the file afresh under a lock, makes the change
// and replaces the file whole, so two copies of the pack writing at once
// both keep their records and a reader never sees half a file. A file that
// is damaged or was edited by hand (a bad number, an overfull or unordered
// table, a name no table would keep, a newer format) is refused whole: it is
// kept aside under a new name, one line goes to standard error, and the
// tables start empty.
class RecordBook {
public:
    using Clock = std::function<QDateTime()>;

    // Where the pack keeps it: records.json in the application's data folder.
    static QString defaultFileName();

    explicit RecordBook(QString fileName = defaultFileName(), Clock clock = {});

    QString fileName() const { return fileName_; }
    // A different file from now on (tests, a second book); read at once.
    void setFileName(const QString& fileName);

    // Reads the file again, as another copy of the pack may have changed it.
    void reload();
    const RecordTable& table(int game, int skill) const;
    // The name a new record is offered under: the last one given, else the
    // user's full name, else the login name.
    QString suggestedName() const;
    QString lastName() const { return contents_.lastName; }

    struct Entry {
        int place = 0; // from 1
        QString id;
    };
    // Enters a finished game's result under the suggested name if it earns a
    // place; nothing when it does not or the file cannot be written.
    std::optional<Entry> submit(int game, int skill, Record result);
    // Gives the record its player's name, which becomes the next suggestion.
    // False when the name is blank or the record has left the table.
    bool rename(int game, int skill, const QString& id, const QString& name);
    // Empties every table; the last name given stays.
    bool clearAll();

    // The format this version writes and reads; a file of a newer one is refused.
    static constexpr int kFormat = 1;
    // A larger file is no file of ours.
    static constexpr qint64 kMaxFileSize = 256 * 1024;

private:
    struct Contents {
        QString lastName;
        std::array<std::array<RecordTable, kRecordSkills>, kRecordGames> tables;
        Contents();
    };
    enum class ReadOutcome { Read, Missing, Refused };

    ReadOutcome read(Contents& contents, QString& reason) const;
    bool write(const Contents& contents) const;
    // Reads, changes and writes under the lock; false when any step fails.
    bool update(const std::function<bool(Contents&)>& change);
    void setAside(const QString& reason) const;
    QDateTime now() const;

    QString fileName_;
    Clock clock_;
    Contents contents_;
};

// The pack's one record book, in the user's data folder.
RecordBook& Records();

} // namespace vandrel
