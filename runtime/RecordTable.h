#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace vandrel {

// The arcade games keep records by their index in the Play menu (Zumpel 0 to
// Driving 4) and by skill (Easy 0, Medium 1, Hard 2).
inline constexpr int kRecordGames = 5;
inline constexpr int kRecordSkills = 3;
inline constexpr int kRecordsPerTable = 10;
inline constexpr int kRecordNameLength = 16;

inline constexpr int kZumpelRecords = 0;
inline constexpr int kBounzoRecords = 3;
inline constexpr int kDrivingRecords = 4;

// One result in a table of best results.
struct Record {
    QString name;
    // Zumpel: the time of the won game in tenths of a second; the others: the score.
    qint64 result = 0;
    // Bounzo: whether the player won.
    bool won = false;
    // Driving: the game speed the menu showed as the game ended (1 to 500).
    int speed = 0;
    QDateTime when;
    // Tells a record from an equal one, so a name given later finds its own.
    QString id;
};

// One game's ten best results at one skill, best first. Zumpel's shorter
// time is better; Bounzo's wins stand before its losses, each by score; the
// others' higher score is better. An equal result goes after those already
// there: the older record keeps its place.
class RecordTable {
public:
    explicit RecordTable(int game = 0) : game_(game) {}

    int game() const { return game_; }
    const std::vector<Record>& records() const { return records_; }
    bool empty() const { return records_.empty(); }

    // Whether record is better than other (never for equal results).
    static bool ahead(int game, const Record& record, const Record& other);

    // The index the result would take, or nothing when it does not enter.
    std::optional<int> placeFor(const Record& record) const;
    // Puts the record in its place, the tenth one dropping out; its index or nothing.
    std::optional<int> insert(const Record& record);
    bool rename(const QString& id, const QString& name);
    // Whether the records stand in their order and the table is not over full.
    bool wellOrdered() const;
    // The newest record under name, or -1; of two as old, the one further down came later.
    int newestOf(const QString& name) const;

    // Adds a record as it stands, for reading a file; wellOrdered() judges the result.
    void append(const Record& record) { records_.push_back(record); }
    void clear() { records_.clear(); }

private:
    int game_;
    std::vector<Record> records_;
};

// A result as the tables show it: Zumpel "0:2:5.4" (the clock with tenths),
// Bounzo "won 325" or "lost 40", the others the score.
QString recordResultText(int game, const Record& record);
// "1st", "2nd", "3rd", "4th" ... for a place counted from 1.
QString placeText(int place);
// A name as the tables keep it: printable characters only, blanks at the
// ends trimmed, at most kRecordNameLength characters.
QString cleanRecordName(const QString& name);

} // namespace vandrel
