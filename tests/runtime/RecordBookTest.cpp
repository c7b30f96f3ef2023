/*
 * Tests RecordBook, which keeps a ten-place record table for each game and skill in one JSON file,
 * and the free helpers that format results and places and clean names. Most tests use the
 * RecordFile fixture, which points a book at records.json in a fresh temporary directory. They
 * submit results under a ticking clock, then read the file back with a second RecordBook to check
 * what reached disk. A damaged file must be refused whole, kept aside as a records.json.damaged-*
 * file and reported in one line on stderr. Two processes writing at once must each keep all their
 * records.
 */
#include "RecordBook.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace vandrel;

namespace {

// Indexed by game number only to label SCOPED_TRACE output, so it needs at least kRecordGames
// entries.
const char* const kGameNames[] = {"Zumpel", "Glyfo", "Tumbla", "Bounzo", "Driving"};

// A result of the given worth (more is better) as each game ranks it:
// Zumpel's time shrinks as worth grows, Bounzo wins above 500 and loses at or below.
Record worth(int game, int value)
{
    Record record;
    // Zumpel ranks a smaller result higher, so worth is subtracted: worth 1000 gives 99000 and
    // worth 100 gives 99900.
    record.result = game == kZumpelRecords ? 100000 - value : value;
    record.won = game == kBounzoRecords && value > 500;
    // A nonzero speed, since a Driving record with speed 0 is one of the damaged cases the reader
    // refuses.
    record.speed = 100;
    return record;
}

// A clock that moves a minute on at each reading, so every record is younger than the last.
RecordBook::Clock ticking()
{
    // Shared so that every copy of the returned function advances one counter.
    auto minutes = std::make_shared<int>(0);
    // The post-increment makes reading n return midnight UTC plus n minutes: the first reading is
    // 00:00 and the second 00:01.
    return [minutes] { return QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).addSecs(60 * (*minutes)++); };
}

class RecordFile : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("records.json")); }
    QStringList setAside() const
    {
        // Lists the copies the book kept aside after refusing a damaged file.
        return QDir(dir.path()).entryList({QStringLiteral("records.json.damaged-*")}, QDir::Files);
    }
    void writeFile(const QByteArray& bytes) const
    {
        QFile file(path());
        // ASSERT_TRUE here returns only from this helper, and the calling test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readFile(const QString& name) const
    {
        QFile file(dir.filePath(name));
        // A missing or unreadable file reads as empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

// Ten results of worth 1000, 900, ... 100; then the case's result.
struct PlaceCase {
    const char* what;
    int value;
    // One-based place the result should take, or nullopt when it must stay out of the full table.
    std::optional<int> place;
};
// Example: 550 lies between 600 (fifth) and 500 (sixth), so it enters sixth. The tie cases show
// that an equal result ranks below the one already there, so an equal tenth cannot push the old
// tenth out.
const PlaceCase kPlaceCases[] = {
    {"better than all enters first", 2000, 1},
    {"between the fifth and the sixth enters sixth", 550, 6},
    {"between the ninth and the tenth enters last", 150, 10},
    {"worse than the tenth does not enter", 50, std::nullopt},
    {"equal to the fifth goes after it", 600, 6},
    {"equal to the tenth does not push it out", 100, std::nullopt},
};

TEST_F(RecordFile, EachGameAndSkillRanksAResultIntoItsOwnTable)
{
    for (int game = 0; game < kRecordGames; ++game)
        for (int skill = 0; skill < kRecordSkills; ++skill) {
            // Each game and skill starts from no file, so tables filled for earlier combinations
            // do not carry over.
            QFile::remove(path());
            RecordBook full(path(), ticking());
            for (int value = 1000; value >= 100; value -= 100)
                ASSERT_TRUE(full.submit(game, skill, worth(game, value)));
            const std::vector<Record> before = full.table(game, skill).records();
            // The full table's file is restored before every case, so each case ranks against the
            // same ten records.
            const QByteArray fullFile = readFile(QStringLiteral("records.json"));

            for (const PlaceCase& test : kPlaceCases) {
                SCOPED_TRACE(std::string(kGameNames[game]) + ", skill " + std::to_string(skill) + ": " + test.what);
                writeFile(fullFile);
                RecordBook book(path(), ticking());
                const std::optional<RecordBook::Entry> entry = book.submit(game, skill, worth(game, test.value));
                ASSERT_EQ(entry.has_value(), test.place.has_value());
                // Built without a clock and read from disk, so it proves that submit wrote the
                // file.
                RecordBook reread(path());
                const std::vector<Record>& after = reread.table(game, skill).records();
                ASSERT_EQ(after.size(), 10u);
                // Everyone else keeps their order; when the result entered, the old tenth has left.
                std::vector<QString> others;
                for (const Record& record : after) {
                    // With no entry all ten ids are kept; otherwise the new record's id is left
                    // out, leaving nine.
                    if (!entry || record.id != entry->id)
                        others.push_back(record.id);
                }
                // Only others.size() places are compared, so when the result entered, before[9]
                // (the old tenth) is not expected.
                for (std::size_t i = 0; i < others.size(); ++i)
                    EXPECT_EQ(others[i], before[i].id) << "place " << i + 1;
                if (entry) {
                    EXPECT_EQ(entry->place, *test.place);
                    // Places are one-based, so place p sits at index p - 1.
                    EXPECT_EQ(after[std::size_t(*test.place - 1)].id, entry->id);
                }
                // Only the other skills of the same game are checked for emptiness here.
                for (int other = 0; other < kRecordSkills; ++other) {
                    if (other != skill) {
                        EXPECT_TRUE(reread.table(game, other).empty()) << "skill " << other;
                    }
                }
            }
        }
}

TEST_F(RecordFile, BounzosWinsStandBeforeItsLossesWhateverTheScore)
{
    RecordBook book(path(), ticking());
    Record bigLoss;
    bigLoss.result = 900;
    Record smallWin;
    smallWin.result = 60;
    smallWin.won = true;
    // The loss of 900 goes in first, so the win of 60 has to rank ahead of a higher result.
    ASSERT_TRUE(book.submit(kBounzoRecords, 1, bigLoss));
    const auto win = book.submit(kBounzoRecords, 1, smallWin);
    ASSERT_TRUE(win);
    EXPECT_EQ(win->place, 1);
    // The Bounzo text puts the outcome before the result.
    EXPECT_EQ(recordResultText(kBounzoRecords, book.table(kBounzoRecords, 1).records()[0]), QStringLiteral("won 60"));
    EXPECT_EQ(recordResultText(kBounzoRecords, book.table(kBounzoRecords, 1).records()[1]), QStringLiteral("lost 900"));
}

TEST(RecordText, ZumpelShowsItsClockWithTenthsAndPlacesReadAsOrdinals)
{
    Record time;
    // Zumpel results count tenths of a second.
    time.result = 1254; // 125.4 s
    // 1254 tenths is 125.4 s, which is 0 h, 2 min and 5.4 s, written without zero padding.
    EXPECT_EQ(recordResultText(kZumpelRecords, time), QStringLiteral("0:2:5.4"));
    time.result = 36000 + 610;
    // 36610 tenths is 3661.0 s, which is 1 h, 1 min and 1.0 s.
    EXPECT_EQ(recordResultText(kZumpelRecords, time), QStringLiteral("1:1:1.0"));
    // 11, 12 and 13 take "th" although they end in 1, 2 and 3, while 21 takes "st".
    const std::pair<int, const char*> places[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {10, "10th"},
                                                  {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"}};
    for (const auto& [place, text] : places)
        EXPECT_EQ(placeText(place), QString::fromLatin1(text));
}

TEST(RecordNames, AreTrimmedPrintableAndAtMostSixteenCharacters)
{
    // Cleaning trims the ends, drops control characters, cuts to 16 characters and trims again.
    // "Abcdefghijklmno  x" is cut to fifteen letters plus one space, and that space then goes.
    // Letters outside Latin-1 count as one character each.
    const std::pair<QString, QString> names[] = {
        {QStringLiteral("  Ann  "), QStringLiteral("Ann")},
        {QStringLiteral("A\tn\nn\x07"), QStringLiteral("Ann")},
        {QStringLiteral("Abcdefghijklmnopqrstu"), QStringLiteral("Abcdefghijklmnop")},
        {QStringLiteral("Abcdefghijklmno  x"), QStringLiteral("Abcdefghijklmno")},
        {QStringLiteral("Željka Šimić"), QStringLiteral("Željka Šimić")},
        {QStringLiteral("\x01\x02"), QString()},
    };
    for (const auto& [given, kept] : names)
        EXPECT_EQ(cleanRecordName(given), kept) << given.toStdString();
}

TEST_F(RecordFile, ANameGivenRenamesItsRecordAndIsSuggestedNext)
{
    RecordBook book(path(), ticking());
    const auto entry = book.submit(1, 2, worth(1, 300));
    ASSERT_TRUE(entry);
    // A new record takes the book's suggested name.
    EXPECT_EQ(book.table(1, 2).records()[0].name, book.suggestedName());
    // Trimmed and cut to 16 characters this gives "Marta Horvat-Kov", which also becomes the
    // suggested name.
    EXPECT_TRUE(book.rename(1, 2, entry->id, QStringLiteral("  Marta Horvat-Kovačević ")));

    RecordBook reread(path());
    EXPECT_EQ(reread.table(1, 2).records()[0].name, QStringLiteral("Marta Horvat-Kov"));
    EXPECT_EQ(reread.suggestedName(), QStringLiteral("Marta Horvat-Kov"));
    // The name cleans to empty, so the rename is refused.
    EXPECT_FALSE(reread.rename(1, 2, entry->id, QStringLiteral(" \t ")));
    const auto next = reread.submit(2, 0, worth(2, 5));
    ASSERT_TRUE(next);
    // A later record in another game and skill takes the name saved in the file.
    EXPECT_EQ(reread.table(2, 0).records()[0].name, QStringLiteral("Marta Horvat-Kov"));
}

TEST_F(RecordFile, ClearingEmptiesEveryTableAndKeepsTheName)
{
    RecordBook book(path(), ticking());
    const auto entry = book.submit(kDrivingRecords, 0, worth(kDrivingRecords, 77));
    ASSERT_TRUE(entry);
    // The rename sets the suggested name that must outlive clearAll.
    ASSERT_TRUE(book.rename(kDrivingRecords, 0, entry->id, QStringLiteral("Ivo")));
    ASSERT_TRUE(book.submit(kZumpelRecords, 2, worth(kZumpelRecords, 1)));
    EXPECT_TRUE(book.clearAll());
    RecordBook reread(path());
    for (int game = 0; game < kRecordGames; ++game)
        for (int skill = 0; skill < kRecordSkills; ++skill)
            EXPECT_TRUE(reread.table(game, skill).empty());
    EXPECT_EQ(reread.suggestedName(), QStringLiteral("Ivo"));
}

TEST_F(RecordFile, EveryFieldSurvivesTheFile)
{
    RecordBook book(path(), ticking());
    Record drive = worth(kDrivingRecords, 4321);
    // 250 differs from the 100 that worth sets, so the value read back can only come from the
    // file.
    drive.speed = 250;
    ASSERT_TRUE(book.submit(kDrivingRecords, 2, drive));
    Record win = worth(kBounzoRecords, 700);
    ASSERT_TRUE(book.submit(kBounzoRecords, 0, win));
    RecordBook reread(path());
    const Record& read = reread.table(kDrivingRecords, 2).records().at(0);
    const Record& written = book.table(kDrivingRecords, 2).records().at(0);
    EXPECT_EQ(read.result, 4321);
    EXPECT_EQ(read.speed, 250);
    EXPECT_EQ(read.when, written.when);
    EXPECT_EQ(read.id, written.id);
    EXPECT_EQ(read.name, written.name);
    EXPECT_TRUE(reread.table(kBounzoRecords, 0).records().at(0).won);
    // A file the book wrote itself must read back without being set aside.
    EXPECT_TRUE(setAside().isEmpty());
}

// A record as a file holds it, with one field replaced.
QByteArray fileWith(const QByteArray& game, const QByteArray& record, const QByteArray& format = "1")
{
    // For example, fileWith("glyfo", r) gives {"format": 1, "tables": {"glyfo": {"easy": [r]}}}.
    // Table (1, 0) reads the "easy" list under "glyfo".
    return "{\"format\": " + format + ", \"tables\": {\"" + game + "\": {\"easy\": [" + record + "]}}}";
}
// A valid Glyfo record; each damaged case changes one part of it.
const QByteArray kGoodGlyfo = R"({"name": "Ann", "result": 40, "date": "2026-03-01T10:00:00Z", "id": "0a-1"})";

TEST_F(RecordFile, AGoodHandWrittenFileIsRead)
{
    writeFile(fileWith("glyfo", kGoodGlyfo));
    RecordBook book(path());
    ASSERT_EQ(book.table(1, 0).records().size(), 1u);
    EXPECT_EQ(book.table(1, 0).records()[0].name, QStringLiteral("Ann"));
    EXPECT_TRUE(setAside().isEmpty());
}

struct DamagedCase {
    const char* what;
    QByteArray bytes;
};

QByteArray manyRecords(int count)
{
    QByteArray list;
    // The buffer is reserved up front because manyRecords is called for a million copies.
    list.reserve(qsizetype(count) * (kGoodGlyfo.size() + 1));
    for (int i = 0; i < count; ++i)
        list += (i ? "," : "") + kGoodGlyfo;
    return fileWith("glyfo", list);
}

std::vector<DamagedCase> damagedCases()
{
    // Eleven distinct records with results from 100 down to 90 and ids "0" to "10", in the
    // descending order Glyfo keeps, so only their count is wrong.
    QByteArray eleven;
    for (int i = 0; i < 11; ++i)
        eleven += QByteArray(i ? "," : "") + R"({"name": "A", "result": )" + QByteArray::number(100 - i)
                  + R"(, "date": "2026-03-01T10:00:00Z", "id": ")" + QByteArray::number(i) + "\"}";
    // Cases built from kGoodGlyfo change one thing. "Records out of order" puts 40 before 41 where
    // higher ranks first. "Two records with one id" repeats "0a-1". "Bounzo without won" files a
    // Glyfo record under bounzo.
    return {
        {"not JSON", "{\"format\": 1, \"tables\": {"},
        {"not an object", "[1, 2, 3]"},
        {"empty", ""},
        {"a newer format", fileWith("glyfo", kGoodGlyfo, "2")},
        {"no format", R"({"tables": {}})"},
        {"a result that is text", fileWith("glyfo", QByteArray(kGoodGlyfo).replace("40", "\"40\""))},
        {"a negative result", fileWith("glyfo", QByteArray(kGoodGlyfo).replace("40", "-40"))},
        {"a fractional result", fileWith("glyfo", QByteArray(kGoodGlyfo).replace("40", "40.5"))},
        {"a huge result", fileWith("glyfo", QByteArray(kGoodGlyfo).replace("40", "1e300"))},
        {"a million records", manyRecords(1000000)},
        {"eleven records", fileWith("glyfo", eleven)},
        {"a name of ten megabytes",
         fileWith("glyfo", QByteArray(kGoodGlyfo).replace("Ann", QByteArray(10 * 1024 * 1024, 'x')))},
        {"a name of seventeen characters", fileWith("glyfo", QByteArray(kGoodGlyfo).replace("Ann", "Abcdefghijklmnopq"))},
        {"a name with a control character", fileWith("glyfo", QByteArray(kGoodGlyfo).replace("Ann", "A\\u0007nn"))},
        {"a blank name", fileWith("glyfo", QByteArray(kGoodGlyfo).replace("Ann", " "))},
        {"no date", fileWith("glyfo", QByteArray(kGoodGlyfo).replace("2026-03-01T10:00:00Z", "yesterday"))},
        {"an id of another kind", fileWith("glyfo", QByteArray(kGoodGlyfo).replace("0a-1", "../x"))},
        {"a field too many", fileWith("glyfo", QByteArray(kGoodGlyfo).replace("}", ", \"cheat\": 1}"))},
        {"Bounzo without won", fileWith("bounzo", kGoodGlyfo)},
        {"Driving at speed 0",
         fileWith("driving", QByteArray(kGoodGlyfo).replace("}", ", \"speed\": 0}"))},
        {"an unknown game", fileWith("chess", kGoodGlyfo)},
        {"records out of order",
         fileWith("glyfo", kGoodGlyfo + "," + QByteArray(kGoodGlyfo).replace("40", "41").replace("0a-1", "0a-2"))},
        {"two records with one id", fileWith("glyfo", kGoodGlyfo + "," + QByteArray(kGoodGlyfo).replace("40", "39"))},
    };
}

TEST_F(RecordFile, ADamagedFileIsRefusedWholeKeptAsideAndTheTablesStartEmpty)
{
    for (const DamagedCase& test : damagedCases()) {
        SCOPED_TRACE(test.what);
        // Earlier cases' set-aside copies are removed so that exactly one is expected each time.
        for (const QString& name : setAside())
            QFile::remove(dir.filePath(name));
        // A good Zumpel table beside the damage is refused with it.
        QByteArray bytes = test.bytes;
        // Only files with a non-empty tables object get a valid Zumpel table put in front, to show
        // that the refusal covers the whole file.
        if (bytes.contains("\"tables\": {\""))
            bytes.replace("\"tables\": {", R"("tables": {"zumpel": {"hard": [{"name": "Bo", "result": 5, )"
                                           R"("date": "2026-03-01T10:00:00Z", "id": "b"}]}, )");
        writeFile(bytes);

        testing::internal::CaptureStderr();
        RecordBook book(path());
        const std::string complaint = testing::internal::GetCapturedStderr();

        for (int game = 0; game < kRecordGames; ++game)
            for (int skill = 0; skill < kRecordSkills; ++skill)
                EXPECT_TRUE(book.table(game, skill).empty());
        // Exactly one line of complaint on stderr.
        EXPECT_EQ(std::count(complaint.begin(), complaint.end(), '\n'), 1) << complaint;
        EXPECT_FALSE(QFile::exists(path()));
        const QStringList aside = setAside();
        ASSERT_EQ(aside.size(), 1);
        // The copy must match the bytes written, Zumpel table included.
        EXPECT_EQ(readFile(aside[0]), bytes) << "kept aside as it was";

        // The tables go on from empty, and the next record is written afresh.
        ASSERT_TRUE(book.submit(1, 0, worth(1, 10)));
        EXPECT_EQ(RecordBook(path()).table(1, 0).records().size(), 1u);
        EXPECT_EQ(setAside().size(), 1);
    }
}

// Two copies of the pack end games at the same moments: each keeps its
// records, and the file is never damaged.
TEST_F(RecordFile, TwoCopiesWritingAtOnceKeepEveryRecord)
{
    constexpr int kEach = 10;
    // After fork both processes run the block below: the child fills game 1 and the parent fills
    // game 2, each with kEach rising results.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    const bool inChild = child == 0;
    {
        RecordBook book(path());
        const int game = inChild ? 1 : 2;
        bool allKept = true;
        for (int i = 0; i < kEach; ++i) {
            const auto entry = book.submit(game, 0, worth(game, 100 + i));
            // rename writes the file again, so each round doubles the chances of the two writers
            // overlapping.
            allKept = allKept && entry && book.rename(game, 0, entry->id, inChild ? QStringLiteral("Child") : QStringLiteral("Parent"));
        }
        if (inChild)
            _exit(allKept ? 0 : 1);
        EXPECT_TRUE(allKept);
    }
    int status = -1;
    // Waiting first ensures the child's writes are finished before the file is read.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    RecordBook reread(path());
    EXPECT_TRUE(setAside().isEmpty()) << "the file was never damaged";
    // Every record in each game must carry its own writer's name, so neither process overwrote the
    // other's records.
    for (const auto& [game, name] : {std::pair{1, QStringLiteral("Child")}, std::pair{2, QStringLiteral("Parent")}}) {
        const std::vector<Record>& records = reread.table(game, 0).records();
        ASSERT_EQ(records.size(), std::size_t(kEach)) << "game " << game;
        for (const Record& record : records)
            EXPECT_EQ(record.name, name);
    }
}

} // namespace
