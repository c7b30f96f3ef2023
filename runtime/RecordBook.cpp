/*
 * Keeps the arcade best-results file on disk. read() checks a file field by field into a fresh
 * Contents and refuses it whole at the first fault, with a reason. write() turns every table back
 * into JSON and replaces the file in one step. update() runs read, a caller's change and write
 * under a lock file, then shows the file's state in contents_. submit(), rename() and clearAll()
 * are such changes, and reload() reads without the lock unless the file is refused.
 */
#include "RecordBook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace vandrel {

namespace {

// A key's place here is the game number that indexes Contents::tables, so read() and write() agree
// only while this order stays fixed.
constexpr std::array<const char*, kRecordGames> kGameKeys = {"zumpel", "glyfo", "tumbla", "bounzo", "driving"};
constexpr std::array<const char*, kRecordSkills> kSkillKeys = {"easy", "medium", "hard"};
// Ten hours in tenths, or a score no game comes near: beyond it a number was made up.
constexpr double kLargestResult = 1e12;
// update() waits this long for another copy's lock before giving up without writing.
constexpr int kLockWaitMs = 10000;

// read() and write() share these keys, so a written file passes read()'s exact field checks.
const QString kFormatKey = QStringLiteral("format");
const QString kLastNameKey = QStringLiteral("lastName");
const QString kTablesKey = QStringLiteral("tables");
const QString kNameKey = QStringLiteral("name");
const QString kResultKey = QStringLiteral("result");
const QString kWonKey = QStringLiteral("won");
const QString kSpeedKey = QStringLiteral("speed");
const QString kDateKey = QStringLiteral("date");
const QString kIdKey = QStringLiteral("id");

// Only a name that cleanRecordName() leaves unchanged passes, so a file holds no name the book
// could not have stored itself; an empty string or a non-string is refused.
bool validName(const QJsonValue& value)
{
    return value.isString() && !value.toString().isEmpty() && cleanRecordName(value.toString()) == value.toString();
}

// JSON numbers arrive as doubles: NaN, infinities and fractions are refused, as is anything
// outside [lowest, highest]. For example, 12.5 gives nothing and 12.0 gives 12.
std::optional<qint64> wholeNumber(const QJsonValue& value, double lowest, double highest)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || number != std::floor(number) || number < lowest || number > highest)
        return std::nullopt;
    return qint64(number);
}

// Lower-case hex digits and hyphens, at most 40 characters; the ids submit() makes with
// QUuid::WithoutBraces are 36 such characters.
bool validId(const QString& id)
{
    if (id.isEmpty() || id.size() > 40)
        return false;
    return std::all_of(id.begin(), id.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || c == u'-';
    });
}

// One record of a file, or nothing with the reason.
std::optional<Record> readRecord(int game, const QJsonValue& value, QString& reason)
{
    if (!value.isObject()) {
        reason = QStringLiteral("a record is not an object");
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    // Every record has these four fields; bounzo adds won and driving adds speed.
    QStringList expected = {kNameKey, kResultKey, kDateKey, kIdKey};
    if (game == kBounzoRecords)
        expected << kWonKey;
    if (game == kDrivingRecords)
        expected << kSpeedKey;
    // Comparing the counts first refuses extra fields, and the loop below then refuses a record
    // whose count is right but which has some other key in place of an expected one.
    if (object.size() != expected.size()) {
        reason = QStringLiteral("a record has other fields than expected");
        return std::nullopt;
    }
    for (const QString& key : expected) {
        if (!object.contains(key)) {
            reason = QStringLiteral("a record has no %1").arg(key);
            return std::nullopt;
        }
    }
    Record record;
    if (!validName(object[kNameKey])) {
        reason = QStringLiteral("a name is blank, too long or not printable");
        return std::nullopt;
    }
    record.name = object[kNameKey].toString();
    const std::optional<qint64> result = wholeNumber(object[kResultKey], 0, kLargestResult);
    if (!result) {
        reason = QStringLiteral("a result is not a whole number in range");
        return std::nullopt;
    }
    record.result = *result;
    if (game == kBounzoRecords) {
        if (!object[kWonKey].isBool()) {
            reason = QStringLiteral("won is not true or false");
            return std::nullopt;
        }
        record.won = object[kWonKey].toBool();
    }
    if (game == kDrivingRecords) {
        const std::optional<qint64> speed = wholeNumber(object[kSpeedKey], 1, 500);
        if (!speed) {
            reason = QStringLiteral("a game speed is not 1 to 500");
            return std::nullopt;
        }
        record.speed = int(*speed);
    }
    // A date that is not a string reads as an empty text, which gives an invalid QDateTime and is
    // refused here.
    const QString date = object[kDateKey].toString();
    record.when = QDateTime::fromString(date, Qt::ISODate);
    if (!record.when.isValid() || record.when.date().year() < 2000 || record.when.date().year() > 9999) {
        reason = QStringLiteral("a date is not a date");
        return std::nullopt;
    }
    // Held in UTC, as write() stores it.
    record.when = record.when.toUTC();
    record.id = object[kIdKey].toString();
    if (!validId(record.id)) {
        reason = QStringLiteral("a record's id is not ours");
        return std::nullopt;
    }
    return record;
}

// The mirror of readRecord(): exactly the fields it expects for this game, with the date in UTC to
// the millisecond.
QJsonObject recordObject(int game, const Record& record)
{
    QJsonObject object;
    object[kNameKey] = record.name;
    object[kResultKey] = double(record.result);
    if (game == kBounzoRecords)
        object[kWonKey] = record.won;
    if (game == kDrivingRecords)
        object[kSpeedKey] = record.speed;
    object[kDateKey] = record.when.toUTC().toString(Qt::ISODateWithMs);
    object[kIdKey] = record.id;
    return object;
}

// Falls back from the account's full name to its login name, then to $USER, then to "Player", each
// passed through cleanRecordName() and skipped when that leaves it empty.
QString systemName()
{
    if (const passwd* entry = getpwuid(getuid())) {
        // The full name is the first field of the comment; the others are rooms and telephones.
        const QString fullName = cleanRecordName(QString::fromLocal8Bit(entry->pw_gecos).section(u',', 0, 0));
        if (!fullName.isEmpty())
            return fullName;
        const QString login = cleanRecordName(QString::fromLocal8Bit(entry->pw_name));
        if (!login.isEmpty())
            return login;
    }
    const QString login = cleanRecordName(qEnvironmentVariable("USER"));
    return login.isEmpty() ? QStringLiteral("Player") : login;
}

} // namespace

RecordBook::Contents::Contents()
{
    // Every table is built with its own game number rather than left default-built.
    for (int game = 0; game < kRecordGames; ++game)
        for (RecordTable& table : tables[std::size_t(game)])
            table = RecordTable(game);
}

QString RecordBook::defaultFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/records.json");
}

RecordBook::RecordBook(QString fileName, Clock clock) : fileName_(std::move(fileName)), clock_(std::move(clock))
{
    reload();
}

void RecordBook::setFileName(const QString& fileName)
{
    fileName_ = fileName;
    reload();
}

// Tests pass a clock to fix the dates of new records; otherwise the current UTC time is used.
QDateTime RecordBook::now() const { return clock_ ? clock_() : QDateTime::currentDateTimeUtc(); }

const RecordTable& RecordBook::table(int game, int skill) const
{
    // An out-of-range game or skill gets one shared empty table instead of an index past the
    // arrays.
    static const RecordTable none;
    if (game < 0 || game >= kRecordGames || skill < 0 || skill >= kRecordSkills)
        return none;
    return contents_.tables[std::size_t(game)][std::size_t(skill)];
}

QString RecordBook::suggestedName() const
{
    return contents_.lastName.isEmpty() ? systemName() : contents_.lastName;
}

RecordBook::ReadOutcome RecordBook::read(Contents& contents, QString& reason) const
{
    // Reset first, so a missing or refused file leaves empty tables; a missing file is no fault
    // and sets no reason.
    contents = Contents();
    QFile file(fileName_);
    if (!file.exists())
        return ReadOutcome::Missing;
    if (!file.open(QIODevice::ReadOnly)) {
        reason = QStringLiteral("it cannot be read");
        return ReadOutcome::Refused;
    }
    if (file.size() > kMaxFileSize) {
        reason = QStringLiteral("it is larger than any table of records");
        return ReadOutcome::Refused;
    }
    QJsonParseError error;
    // Reads at most one byte past the limit, so the amount read stays bounded even if the file
    // grew after the size check.
    const QJsonDocument document = QJsonDocument::fromJson(file.read(kMaxFileSize + 1), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        reason = QStringLiteral("it is not a JSON object");
        return ReadOutcome::Refused;
    }
    const QJsonObject root = document.object();
    // A whole number above kFormat gets the newer-version reason; a missing, fractional or older
    // format gets the other.
    const std::optional<qint64> format = wholeNumber(root[kFormatKey], 1, 1e9);
    if (!format || *format != kFormat) {
        reason = format && *format > kFormat ? QStringLiteral("a newer version of the pack wrote it")
                                             : QStringLiteral("it has no format this version knows");
        return ReadOutcome::Refused;
    }
    // Only these three keys may appear at the top; lastName may be left out.
    for (const QString& key : root.keys()) {
        if (key != kFormatKey && key != kLastNameKey && key != kTablesKey) {
            reason = QStringLiteral("it holds an unknown field");
            return ReadOutcome::Refused;
        }
    }
    if (root.contains(kLastNameKey)) {
        if (!validName(root[kLastNameKey])) {
            reason = QStringLiteral("the last name is blank, too long or not printable");
            return ReadOutcome::Refused;
        }
        contents.lastName = root[kLastNameKey].toString();
    }
    const QJsonValue tablesValue = root[kTablesKey];
    if (!tablesValue.isObject()) {
        reason = QStringLiteral("it has no tables");
        return ReadOutcome::Refused;
    }
    const QJsonObject tables = tablesValue.toObject();
    // Missing games or skills are allowed and stay empty; counting the known keys and comparing
    // with the object's size afterwards refuses any key not in kGameKeys or kSkillKeys.
    int gamesKnown = 0;
    for (int game = 0; game < kRecordGames; ++game) {
        const QString gameKey = QString::fromLatin1(kGameKeys[std::size_t(game)]);
        if (!tables.contains(gameKey))
            continue;
        ++gamesKnown;
        if (!tables[gameKey].isObject()) {
            reason = QStringLiteral("a game's tables are not an object");
            return ReadOutcome::Refused;
        }
        const QJsonObject skills = tables[gameKey].toObject();
        int skillsKnown = 0;
        for (int skill = 0; skill < kRecordSkills; ++skill) {
            const QString skillKey = QString::fromLatin1(kSkillKeys[std::size_t(skill)]);
            if (!skills.contains(skillKey))
                continue;
            ++skillsKnown;
            const QJsonValue list = skills[skillKey];
            // A list that is too long is refused before any of its records is read.
            if (!list.isArray() || list.toArray().size() > kRecordsPerTable) {
                reason = QStringLiteral("a table is not a list of at most %1 records").arg(kRecordsPerTable);
                return ReadOutcome::Refused;
            }
            RecordTable& table = contents.tables[std::size_t(game)][std::size_t(skill)];
            for (const QJsonValue& value : list.toArray()) {
                const std::optional<Record> record = readRecord(game, value, reason);
                if (!record)
                    return ReadOutcome::Refused;
                // Ids must be unique within a table, since rename() finds its record by id.
                for (const Record& other : table.records()) {
                    if (other.id == record->id) {
                        reason = QStringLiteral("two records share an id");
                        return ReadOutcome::Refused;
                    }
                }
                table.append(*record);
            }
            // read() never sorts: the records must come in the order the table's own wellOrdered()
            // accepts.
            if (!table.wellOrdered()) {
                reason = QStringLiteral("a table is out of order");
                return ReadOutcome::Refused;
            }
        }
        if (skillsKnown != skills.size()) {
            reason = QStringLiteral("a game has an unknown skill");
            return ReadOutcome::Refused;
        }
    }
    if (gamesKnown != tables.size()) {
        reason = QStringLiteral("it has tables of an unknown game");
        return ReadOutcome::Refused;
    }
    return ReadOutcome::Read;
}

bool RecordBook::write(const Contents& contents) const
{
    // Every game and skill is written, empty ones included.
    QJsonObject tables;
    for (int game = 0; game < kRecordGames; ++game) {
        QJsonObject skills;
        for (int skill = 0; skill < kRecordSkills; ++skill) {
            QJsonArray list;
            for (const Record& record : contents.tables[std::size_t(game)][std::size_t(skill)].records())
                list.append(recordObject(game, record));
            skills[QString::fromLatin1(kSkillKeys[std::size_t(skill)])] = list;
        }
        tables[QString::fromLatin1(kGameKeys[std::size_t(game)])] = skills;
    }
    QJsonObject root;
    root[kFormatKey] = kFormat;
    // Left out when empty, as read() refuses an empty lastName.
    if (!contents.lastName.isEmpty())
        root[kLastNameKey] = contents.lastName;
    root[kTablesKey] = tables;

    // QSaveFile writes beside the file and commit() puts the whole new file in place only if
    // everything was written; otherwise the old file stays as it was.
    QSaveFile file(fileName_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    return file.commit();
}

void RecordBook::setAside(const QString& reason) const
{
    // The new name is the file name, ".damaged-" and a UTC stamp to the second; while that name
    // exists, -2, -3 and so on are added.
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = QStringLiteral("%1.damaged-%2").arg(fileName_, stamp);
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = QStringLiteral("%1.damaged-%2-%3").arg(fileName_, stamp).arg(n);
    if (QFile::rename(fileName_, aside))
        std::fprintf(stderr, "vandrel-pack: refused the best scores in %s (%s); kept them as %s and started empty\n",
                     qPrintable(fileName_), qPrintable(reason), qPrintable(aside));
    else
        std::fprintf(stderr, "vandrel-pack: refused the best scores in %s (%s) and could not move it aside\n",
                     qPrintable(fileName_), qPrintable(reason));
}

void RecordBook::reload()
{
    QString reason;
    // Read and Missing need no lock; a refused file is read again under the lock by a change that
    // alters nothing, which moves it aside if still refused and sets contents_.
    if (read(contents_, reason) != ReadOutcome::Refused)
        return;
    // Judged again under the lock: a copy writing just now may have left a good file.
    update([](Contents&) { return false; });
}

bool RecordBook::update(const std::function<bool(Contents&)>& change)
{
    // The lock file sits beside the data file, so its folder must exist first.
    if (!QDir().mkpath(QFileInfo(fileName_).absolutePath())) {
        std::fprintf(stderr, "vandrel-pack: cannot make the folder of %s; best scores are not kept\n",
                     qPrintable(fileName_));
        return false;
    }
    QLockFile lock(fileName_ + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs)) {
        std::fprintf(stderr, "vandrel-pack: %s stays locked; best scores are not kept this time\n",
                     qPrintable(fileName_));
        return false;
    }
    Contents contents;
    QString reason;
    // A refused file is moved aside and the change is applied to empty tables, which are written
    // if the change returns true.
    if (read(contents, reason) == ReadOutcome::Refused) {
        setAside(reason);
        contents = Contents();
    }
    // Kept so that a failed write leaves contents_ as the file still stands, not as the unwritten
    // change.
    const Contents before = contents;
    const bool changed = change(contents);
    // A change returning false writes nothing and makes update() return false, yet contents_ is
    // still refreshed from the file.
    const bool written = changed && write(contents);
    if (changed && !written) {
        std::fprintf(stderr, "vandrel-pack: cannot write %s; the change is not kept\n", qPrintable(fileName_));
        contents = before;
    }
    // The tables shown are the file's as it now stands.
    contents_ = contents;
    return written;
}

std::optional<RecordBook::Entry> RecordBook::submit(int game, int skill, Record result)
{
    // A bad game or skill returns before the lock is taken.
    if (game < 0 || game >= kRecordGames || skill < 0 || skill >= kRecordSkills)
        return std::nullopt;
    std::optional<Entry> entry;
    const bool written = update([&](Contents& contents) {
        // Name, date and id are set inside the change, so the name comes from the lastName just
        // read under the lock.
        result.name = contents.lastName.isEmpty() ? systemName() : contents.lastName;
        result.when = now();
        result.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const std::optional<int> index = contents.tables[std::size_t(game)][std::size_t(skill)].insert(result);
        if (!index)
            return false;
        // insert() gives a zero-based index, and places count from 1: index 0 is place 1.
        entry = Entry{*index + 1, result.id};
        return true;
    });
    if (!written)
        return std::nullopt;
    return entry;
}

bool RecordBook::rename(int game, int skill, const QString& id, const QString& name)
{
    // The name is cleaned first; a blank result or a bad game or skill is refused before the lock
    // is taken.
    const QString clean = cleanRecordName(name);
    if (clean.isEmpty() || game < 0 || game >= kRecordGames || skill < 0 || skill >= kRecordSkills)
        return false;
    return update([&](Contents& contents) {
        // The cleaned name becomes lastName, and the record with this id in the freshly read table
        // is renamed.
        contents.lastName = clean;
        contents.tables[std::size_t(game)][std::size_t(skill)].rename(id, clean);
        return true;
    });
}

bool RecordBook::clearAll()
{
    // lastName is left as it is; only the records go.
    return update([](Contents& contents) {
        for (auto& skills : contents.tables)
            for (RecordTable& table : skills)
                table.clear();
        return true;
    });
}

RecordBook& Records()
{
    // Built on the first call with the default file and the real clock, and the file is read then.
    static RecordBook book;
    return book;
}

} // namespace vandrel
