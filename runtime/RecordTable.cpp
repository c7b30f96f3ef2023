/*
 * Keeps one game's best results in a ranked vector and turns them into the text the tables show.
 * The static ahead is the single ordering rule: placeFor uses it to find where a result belongs,
 * insert uses that place and then trims the table, and wellOrdered uses it to check a whole table.
 * append adds records without ordering them, so a table read from a file can be checked afterwards
 * with wellOrdered. The free functions format a result, a place and a player's name.
 */
#include "RecordTable.h"

#include <algorithm>

namespace vandrel {

bool RecordTable::ahead(int game, const Record& record, const Record& other)
{
    // Zumpel ranks by time, so the smaller result is ahead; an equal time gives false.
    if (game == kZumpelRecords)
        return record.result < other.result;
    // A Bounzo win stands before a loss whatever the scores; the score decides below only when
    // both won or both lost.
    if (game == kBounzoRecords && record.won != other.won)
        return record.won;
    return record.result > other.result;
}

std::optional<int> RecordTable::placeFor(const Record& record) const
{
    // Because ahead is false for equal results, the search passes over them: in a table of 50, 40,
    // 40 a new 40 stops at index 3, after its equals.
    const auto place = std::find_if(records_.begin(), records_.end(),
                                    [&](const Record& other) { return ahead(game_, record, other); });
    const int index = int(place - records_.begin());
    // A full table that the result beats nowhere gives index 10, one past the last place, so the
    // result does not enter.
    if (index >= kRecordsPerTable)
        return std::nullopt;
    return index;
}

std::optional<int> RecordTable::insert(const Record& record)
{
    const std::optional<int> index = placeFor(record);
    if (!index)
        return std::nullopt;
    // Inserting before trimming lets a full table push out its old tenth record: ten plus one make
    // eleven, and resize drops the last.
    records_.insert(records_.begin() + *index, record);
    if (records_.size() > std::size_t(kRecordsPerTable))
        records_.resize(kRecordsPerTable);
    return index;
}

bool RecordTable::rename(const QString& id, const QString& name)
{
    for (Record& record : records_) {
        // The loop stops at the first record with the id and renames only that one.
        if (record.id == id) {
            record.name = name;
            return true;
        }
    }
    return false;
}

bool RecordTable::wellOrdered() const
{
    if (records_.size() > std::size_t(kRecordsPerTable))
        return false;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        // Each record must not be ahead of the one before it; equal neighbours pass, which is the
        // order insert keeps.
        if (i > 0 && ahead(game_, records_[i], records_[i - 1]))
            return false;
    }
    return true;
}

int RecordTable::newestOf(const QString& name) const
{
    int newest = -1;
    for (int i = 0; i < int(records_.size()); ++i) {
        const Record& record = records_[std::size_t(i)];
        // Using >= lets a later index with the same time replace the earlier one, so of two
        // equally old records the one further down is returned.
        if (record.name == name && (newest < 0 || record.when >= records_[std::size_t(newest)].when))
            newest = i;
    }
    return newest;
}

QString recordResultText(int game, const Record& record)
{
    if (game == kZumpelRecords) {
        // Example: 1254 tenths is 125 seconds, giving hours 0, minutes 2, seconds 5, tenth 4,
        // shown as 0:2:5.4 with no zero padding.
        const qint64 tenths = record.result;
        const qint64 seconds = tenths / 10;
        return QStringLiteral("%1:%2:%3.%4")
            .arg(seconds / 3600)
            .arg(seconds / 60 % 60)
            .arg(seconds % 60)
            .arg(tenths % 10);
    }
    if (game == kBounzoRecords)
        return (record.won ? QStringLiteral("won %1") : QStringLiteral("lost %1")).arg(record.result);
    return QString::number(record.result);
}

QString placeText(int place)
{
    // Places ending in 11, 12 or 13 skip the switch and keep "th", so 112 gives 112th while 102
    // gives 102nd and 21 gives 21st.
    const int lastTwo = place % 100;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        switch (place % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
        }
    }
    return QString::number(place) + QLatin1String(suffix);
}

QString cleanRecordName(const QString& name)
{
    QString printable;
    // Working on whole code points means a character outside the basic plane is tested and kept as
    // one, never as two halves.
    for (const uint code : name.toUcs4()) {
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        if (QChar::isPrint(char32_t(code)))
            printable += character;
    }
    // simplified trims the ends and turns each inner run of whitespace into one space before the
    // length is counted.
    printable = printable.simplified();
    // Cut by whole characters, never through a surrogate pair.
    QString kept;
    int characters = 0;
    for (const uint code : printable.toUcs4()) {
        // The post-increment compares the number already kept, so the loop stops with exactly
        // kRecordNameLength characters.
        if (characters++ == kRecordNameLength)
            break;
        kept += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
    }
    // trimmed removes a space left at the end when the cut falls right after one.
    return kept.trimmed();
}

} // namespace vandrel
