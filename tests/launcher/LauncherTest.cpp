/*
 * Tests the launcher window: its menu captions, how options are read from and written to an INI
 * settings file, which Play items are enabled, how starting a game hides the launcher and sets the
 * global running-game index, full-screen layout, shutdown through EndProgram, and the scores
 * window. ProbeWindow stands in for a game and counts its loads and closings. Each test uses its
 * own settings file in a temporary directory and resets RunningGame and ShuttingDown before and
 * after. TearDown also unregisters every game, so one test's factories never reach the next.
 */
#include "AppGlobals.h"
#include "GameWindow.h"
#include "LauncherSettings.h"
#include "RecordChecks.h"
#include "ScoresWindow.h"
#include "Stage.h"
#include "frmVandrel.h"

#include <QAccessible>
#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vandrel;

namespace {

// A game window that records what its load saw.
class ProbeWindow : public GameWindow {
public:
    // Gives the probe a 640 by 480 stage, the size the windowed and full-screen checks below
    // expect.
    explicit ProbeWindow(int index) : GameWindow(index, QSize(640, 480), Qt::gray) {}
    void onLoad() override
    {
        ++loads;
        // Records the state at the moment load runs. Tests can then check the order: the running
        // index is set and the launcher is hidden before the game loads.
        runningGameAtLoad = RunningGame;
        launcherVisibleAtLoad = frmVandrel::instance() && frmVandrel::instance()->isVisible();
    }
    void onClosing() override { ++closings; }
    int loads = 0;
    int closings = 0;
    // Both start opposite to what a launched load should see. A value left unchanged shows that
    // onLoad never wrote it.
    short runningGameAtLoad = -1;
    bool launcherVisibleAtLoad = true;
};

class Launcher : public ::testing::Test {
protected:
    void SetUp() override
    {
        RunningGame = 0;
        ShuttingDown = false;
        // Only names the file. Nothing exists on disk until store() or the launcher writes to it.
        settingsFile = dir.filePath(QStringLiteral("VandrelPack.conf"));
    }
    void TearDown() override
    {
        launcher.reset();
        for (int i = 0; i < frmVandrel::kGameCount; ++i)
            frmVandrel::registerGame(i, nullptr);
        RunningGame = 0;
        ShuttingDown = false;
    }

    // Each call opens a fresh QSettings on the file, so a value written by the launcher in between
    // is read back. All keys live in the Settings group.
    void store(const QString& key, const QString& value)
    {
        QSettings settings(settingsFile, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Settings/") + key, value);
    }
    QVariant stored(const QString& key) const
    {
        QSettings settings(settingsFile, QSettings::IniFormat);
        return settings.value(QStringLiteral("Settings/") + key);
    }
    // Values stored before open() act as a previous run's settings, read by the new launcher's
    // LauncherSettings.
    void open() { launcher = std::make_unique<frmVandrel>(std::make_unique<LauncherSettings>(settingsFile)); }
    QAction* item(const char* name) const { return launcher->findChild<QAction*>(QString::fromLatin1(name)); }
    std::vector<bool> skillMarks() const
    {
        // The three skill items in Easy, Medium, Hard order. A stored value outside 0 to 2 can
        // leave all three unchecked.
        return {item("skillc(0)")->isChecked(), item("skillc(1)")->isChecked(), item("skillc(2)")->isChecked()};
    }

    QTemporaryDir dir;
    QString settingsFile;
    std::unique_ptr<frmVandrel> launcher;
};

TEST_F(Launcher, WindowMenuAndLabelsAreThoseOfThePack)
{
    open();
    EXPECT_EQ(launcher->windowTitle(), QStringLiteral("Vandrel Pack v1.93"));
    EXPECT_EQ(launcher->centralWidget()->size(), QSize(245, 93));
    // Items are looked up by their object names exactly as the launcher sets them.
    const struct {
        const char* name;
        const char* caption;
    } items[] = {{"cp(0)", "Zumpel - very fast food (year 2007)"},
                 {"cp(5)", "Tervana INT - board game (year 1998?)"},
                 {"fsc", "Full screen (except Tervana)"},
                 {"e9643896", "Skill (except Tervana)"},
                 {"skillc(2)", "Hard"},
                 {"pengo", "Use a penguin in Zumpel"},
                 {"hpg", "HomePage"},
                 {"pleje", "Play"},
                 {"opc", "Options"}};
    for (const auto& entry : items) {
        QAction* action = item(entry.name);
        ASSERT_NE(action, nullptr) << entry.name;
        EXPECT_EQ(action->text(), QString::fromUtf8(entry.caption));
    }
    auto* help = launcher->findChild<QLabel*>(QStringLiteral("lblHelp"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text(), QStringLiteral("Welcome to a freeware Vandrel Pack by Kestrin. Choose a game from a "
                                           "'Play' submenu and have a fun."));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(help);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), help->text());
    EXPECT_EQ(launcher->findChild<QLabel*>(QStringLiteral("lblNote"))->text(),
              QStringLiteral("Note: These games can be running slow on some computers."));
    // The launcher sets the global frame timer on creation; closing a game clears it again, as
    // checked further down.
    EXPECT_NE(FrameTimer, nullptr);
    EXPECT_EQ(launcher->pictures().picBounzoBck.size(), QSize(400, 400));
    EXPECT_EQ(launcher->pictures().picTumblaBck.size(), QSize(400, 400));
}

// Full screen and the penguin are checked by default but are not written until toggled. The skill,
// Medium (1), is written on the first start.
TEST_F(Launcher, FirstStartShowsTheDesignedOptionsAndWritesOnlyTheSkill)
{
    open();
    EXPECT_TRUE(item("fsc")->isChecked());
    EXPECT_TRUE(item("pengo")->isChecked());
    EXPECT_EQ(skillMarks(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(stored(QStringLiteral("Skill")).toString(), QStringLiteral("1"));
    EXPECT_FALSE(stored(QStringLiteral("FullScreen")).isValid());
    EXPECT_FALSE(stored(QStringLiteral("Penguin")).isValid());
}

TEST_F(Launcher, TogglesWriteTrueAndFalseAtOnce)
{
    open();
    // Every toggle writes its new state at once, as the text True or False.
    item("fsc")->trigger();
    EXPECT_EQ(stored(QStringLiteral("FullScreen")).toString(), QStringLiteral("False"));
    item("fsc")->trigger();
    EXPECT_EQ(stored(QStringLiteral("FullScreen")).toString(), QStringLiteral("True"));
    item("pengo")->trigger();
    EXPECT_EQ(stored(QStringLiteral("Penguin")).toString(), QStringLiteral("False"));
    EXPECT_FALSE(launcher->penguinChecked());
    item("skillc(0)")->trigger();
    EXPECT_EQ(stored(QStringLiteral("Skill")).toString(), QStringLiteral("0"));
    EXPECT_EQ(skillMarks(), (std::vector<bool>{true, false, false}));
    // Choosing the checked item again keeps it checked.
    item("skillc(0)")->trigger();
    EXPECT_EQ(skillMarks(), (std::vector<bool>{true, false, false}));
}

struct StoredSkillCase {
    const char* text;
    std::vector<bool> marks;
    const char* storedAfter;
    int skillAGameSees;
};

class StoredSkill : public Launcher, public ::testing::WithParamInterface<StoredSkillCase> {};

TEST_P(StoredSkill, RestoresOrFallsBackAsStored)
{
    const StoredSkillCase& c = GetParam();
    store(QStringLiteral("Skill"), QString::fromLatin1(c.text));
    open();
    EXPECT_EQ(skillMarks(), c.marks);
    EXPECT_EQ(stored(QStringLiteral("Skill")).toString(), QString::fromLatin1(c.storedAfter));
    EXPECT_EQ(launcher->skill(), c.skillAGameSees);
    EXPECT_EQ(GameWindow::launcherSkill(), c.skillAGameSees);
}

// The stored text is never rewritten. A value in range is marked and used as-is. An out-of-range
// number such as "7" or "-1" leaves no item marked, yet a game still sees Medium (1). Text that
// isn't one of these numbers, such as "garbage" or "99999999", marks Medium.
INSTANTIATE_TEST_SUITE_P(Launcher, StoredSkill,
                         ::testing::Values(StoredSkillCase{"2", {false, false, true}, "2", 2},
                                           StoredSkillCase{"0", {true, false, false}, "0", 0},
                                           StoredSkillCase{"7", {false, false, false}, "7", 1},
                                           StoredSkillCase{"-1", {false, false, false}, "-1", 1},
                                           StoredSkillCase{"garbage", {false, true, false}, "garbage", 1},
                                           StoredSkillCase{"99999999", {false, true, false}, "99999999", 1}));

struct StoredBooleanCase {
    const char* text;
    bool checked;
};

class StoredBoolean : public Launcher, public ::testing::WithParamInterface<StoredBooleanCase> {};

TEST_P(StoredBoolean, BooleansInAnyCaseOrNumbersElseTheDesign)
{
    store(QStringLiteral("FullScreen"), QString::fromLatin1(GetParam().text));
    store(QStringLiteral("Penguin"), QString::fromLatin1(GetParam().text));
    open();
    EXPECT_EQ(item("fsc")->isChecked(), GetParam().checked);
    EXPECT_EQ(item("pengo")->isChecked(), GetParam().checked);
}

// "false" in any case and "0" read as unchecked. Any other number, such as "-1", reads as checked.
// Unrecognised text such as "yes", and an empty value, fall back to the checked default.
INSTANTIATE_TEST_SUITE_P(Launcher, StoredBoolean,
                         ::testing::Values(StoredBooleanCase{"False", false}, StoredBooleanCase{"fALSE", false},
                                           StoredBooleanCase{"TRUE", true}, StoredBooleanCase{"0", false},
                                           StoredBooleanCase{"-1", true}, StoredBooleanCase{"yes", true},
                                           StoredBooleanCase{"", true}));

TEST_F(Launcher, AFailedWriteChangesTheMarkForThisRunOnly)
{
    // A settings "file" that is a directory can be read as empty but never written.
    QDir(dir.path()).mkdir(QStringLiteral("blocked.conf"));
    // Points the launcher at the directory before open(). Reading yields no values, so the
    // defaults apply, as the Medium mark shows.
    settingsFile = dir.filePath(QStringLiteral("blocked.conf"));
    open();
    EXPECT_EQ(skillMarks(), (std::vector<bool>{false, true, false}));
    item("fsc")->trigger();
    // The menu mark follows the click even though nothing was saved.
    EXPECT_FALSE(item("fsc")->isChecked());
    LauncherSettings probe(settingsFile);
    // A separate LauncherSettings confirms that every write to this path fails.
    EXPECT_FALSE(probe.writeText(QStringLiteral("Skill"), QStringLiteral("2")));
}

// A copy killed while saving can leave the settings' lock file empty; the
// next save must not wait for it to grow stale (half a minute) but take it over.
TEST_F(Launcher, ALockLeftByACopyKilledWhileSavingDoesNotHoldUpTheNextSave)
{
    // Leaves an empty lock file in place before the launcher first saves.
    QFile lock(settingsFile + QStringLiteral(".lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    QElapsedTimer elapsed;
    elapsed.start();
    open();
    item("fsc")->trigger();
    // Ten seconds is far below the half-minute after which the lock would count as stale.
    EXPECT_LT(elapsed.elapsed(), 10000);
    EXPECT_EQ(stored(QStringLiteral("FullScreen")).toString(),
              item("fsc")->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    // The save took the lock over and released it, so no lock file is left behind.
    EXPECT_FALSE(QFile::exists(settingsFile + QStringLiteral(".lock")));
}

TEST_F(Launcher, PlayItemsOfGamesNotInThePackAreGreyed)
{
    // Only Bounzo's index has a factory. Every other Play item must be disabled.
    frmVandrel::registerGame(3, [] { return new ProbeWindow(3); });
    open();
    EXPECT_TRUE(item("cp(3)")->isEnabled());
    EXPECT_FALSE(item("cp(0)")->isEnabled());
    EXPECT_FALSE(item("cp(4)")->isEnabled());
}

TEST_F(Launcher, StartingAGameHidesTheLauncherFirstAndLoadsWithItsIndex)
{
    ProbeWindow* probe = nullptr;
    // The factory loads the window itself, so onLoad observes RunningGame and the launcher's
    // visibility as they stand while the game is being started.
    frmVandrel::registerGame(2, [&] {
        probe = new ProbeWindow(2);
        probe->load();
        return probe;
    });
    open();
    launcher->show();
    // Full screen is checked by default, so one trigger turns it off. That is why the game below
    // is windowed and keeps its 640 by 480 size.
    item("fsc")->trigger(); // windowed
    item("cp(2)")->trigger();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->loads, 1);
    EXPECT_EQ(probe->runningGameAtLoad, 2);
    EXPECT_FALSE(probe->launcherVisibleAtLoad);
    EXPECT_FALSE(launcher->isVisible());
    EXPECT_TRUE(probe->isVisible());
    EXPECT_FALSE(probe->fullScreen());
    EXPECT_EQ(probe->size(), QSize(640, 480));
    EXPECT_EQ(RunningGame, 2);

    // Closing the game ends the program: every window closes, the launcher does not come back.
    probe->close();
    EXPECT_TRUE(ShuttingDown);
    EXPECT_EQ(FrameTimer, nullptr);
    EXPECT_FALSE(launcher->isVisible());
}

TEST_F(Launcher, TheLauncherAndItsGamesShowThePackIconDrawnForEverySize)
{
    frmVandrel::registerGame(1, [] { return new ProbeWindow(1); });
    open();
    const QList<QSize> sizes = launcher->windowIcon().availableSizes();
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;

    launcher->startGame(1);
    ASSERT_NE(launcher->gameWindow(), nullptr);
    // Equal cache keys show the game window got the launcher's very icon, not a reloaded copy.
    EXPECT_EQ(launcher->gameWindow()->windowIcon().cacheKey(), launcher->windowIcon().cacheKey());
    launcher->gameWindow()->close();
}

TEST_F(Launcher, FullScreenGamesCoverTheScreenWithTheStageScaledAndCentred)
{
    ProbeWindow* probe = nullptr;
    frmVandrel::registerGame(1, [&] {
        probe = new ProbeWindow(1);
        probe->load();
        return probe;
    });
    open();
    item("cp(1)")->trigger();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->fullScreen());
    EXPECT_TRUE(probe->windowFlags() & Qt::FramelessWindowHint);
    // The scale is the smaller ratio: min(1920/640, 1080/480) = min(3, 2.25) = 2.25. The stage
    // becomes 1440 by 1080 and is centred horizontally at x = (1920 - 1440) / 2 = 240.
    probe->resize(1920, 1080); // what the window manager gives a full-screen window
    EXPECT_DOUBLE_EQ(probe->stage()->scale(), 2.25);
    EXPECT_EQ(probe->stage()->geometry(), QRect(240, 0, 1440, 1080));
    probe->close();
}

TEST_F(Launcher, EndProgramClosesEachGameOnceAndReturnsAtOnceWhenReentered)
{
    ProbeWindow* probe = nullptr;
    frmVandrel::registerGame(4, [&] {
        probe = new ProbeWindow(4);
        probe->load();
        return probe;
    });
    open();
    item("cp(4)")->trigger();
    ASSERT_NE(probe, nullptr);
    // The first call closes the game and sets ShuttingDown. The second returns at once without
    // closing the game again.
    EndProgram();
    EXPECT_EQ(probe->closings, 1);
    EXPECT_TRUE(ShuttingDown);
    EndProgram();
    EXPECT_EQ(probe->closings, 1);
}

TEST_F(Launcher, TheLoadGuardSkipsAWindowThatWasNotStarted)
{
    open();
    // load() refuses, without calling onLoad, while RunningGame names another game or ShuttingDown
    // is set. It succeeds only once both allow it.
    RunningGame = 3;
    ProbeWindow notStarted(0);
    EXPECT_FALSE(notStarted.load());
    EXPECT_EQ(notStarted.loads, 0);
    RunningGame = 0;
    ShuttingDown = true;
    EXPECT_FALSE(notStarted.load());
    ShuttingDown = false;
    EXPECT_TRUE(notStarted.load());
    EXPECT_EQ(notStarted.loads, 1);
}

// Keeps a result under a name, as a game's end and its panel do.
void keep(int game, int skill, qint64 result, const QString& name, int speed = 0)
{
    // Submits the record, then names it, as the record panel does after a game ends. The speed
    // defaults to 0 for games that don't show one.
    Record record;
    record.result = result;
    record.speed = speed;
    const auto entry = Records().submit(game, skill, record);
    ASSERT_TRUE(entry);
    ASSERT_TRUE(Records().rename(game, skill, entry->id, name));
}

QStringList row(const QTableWidget* table, int r)
{
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c)
        cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
    return cells;
}

QStringList headers(const QTableWidget* table)
{
    QStringList names;
    for (int c = 0; c < table->columnCount(); ++c)
        names << table->horizontalHeaderItem(c)->text();
    return names;
}

TEST_F(Launcher, ScoresShowAGamesTablesByTabWithThePlayersNewestRecordMarkedAndEscCloses)
{
    ScratchRecords records;
    keep(1, 2, 50, QStringLiteral("Ann"));
    keep(1, 2, 80, QStringLiteral("Bo"));
    keep(1, 2, 30, QStringLiteral("Ann"));
    keep(1, 0, 7, QStringLiteral("Ann"));
    open();
    launcher->show();
    // Choosing Hard makes the scores window open on the Hard tab.
    launcher->chooseSkill(2);

    QAction* glyfo = item("sc(1)");
    ASSERT_NE(glyfo, nullptr);
    EXPECT_EQ(glyfo->text(), QStringLiteral("Glyfo"));
    EXPECT_EQ(item("clr")->text(), QStringLiteral("Clear scores\u2026"));
    glyfo->trigger();
    QPointer<ScoresWindow> scores = launcher->scoresWindow();
    ASSERT_TRUE(scores && scores->isVisible());
    EXPECT_EQ(scores->windowTitle(), QStringLiteral("Best scores - Glyfo"));
    ASSERT_EQ(scores->tabs()->count(), 3);
    EXPECT_EQ(scores->tabs()->tabText(0), QStringLiteral("Easy"));
    EXPECT_EQ(scores->tabs()->currentIndex(), 2) << "the launcher's skill is open";

    const QTableWidget* hard = scores->table(2);
    EXPECT_EQ(headers(hard), (QStringList{QString(), "Place", "Name", "Score", "Date"}));
    ASSERT_EQ(hard->rowCount(), 3);
    // Dates are checked against the stored records, formatted in local time to the minute.
    const std::vector<Record>& kept = Records().table(1, 2).records();
    const QString mark = QString::fromUtf8(ScoresWindow::kMark);
    const auto date = [&](int r) { return kept[std::size_t(r)].when.toLocalTime().toString("yyyy-MM-dd HH:mm"); };
    EXPECT_EQ(row(hard, 0), (QStringList{QString(), "1", "Bo", "80", date(0)}));
    EXPECT_EQ(row(hard, 1), (QStringList{QString(), "2", "Ann", "50", date(1)}));
    // The mark and the bold name go to the most recently kept record in this table, Ann's 30. Her
    // higher 50 above it stays plain.
    EXPECT_EQ(row(hard, 2), (QStringList{mark, "3", "Ann", "30", date(2)})) << "Ann's newest, not her best";
    EXPECT_TRUE(hard->item(2, 2)->font().bold());
    EXPECT_FALSE(hard->item(1, 2)->font().bold());
    // Ann's Easy record appears only in its own tab, and Medium stays empty.
    EXPECT_EQ(scores->table(0)->rowCount(), 1);
    EXPECT_EQ(scores->table(1)->rowCount(), 0);

    QTest::keyClick(scores, Qt::Key_Escape);
    EXPECT_TRUE(!scores || !scores->isVisible());
}

TEST_F(Launcher, DrivingsScoresShowTheSpeedItWasPlayedAtAndBounzosTheOutcome)
{
    ScratchRecords records;
    // Driving keeps a speed of 250 with its score, and its table has a Speed column.
    keep(4, 1, 321, QStringLiteral("Ivo"), 250);
    Record win;
    win.result = 126;
    win.won = true;
    // This Bounzo record is never named. Its result cell joins the outcome with the number, giving
    // "won 126".
    ASSERT_TRUE(Records().submit(3, 1, win));
    open();
    item("sc(4)")->trigger();
    // Skill 1 (Medium) is the table at index 1.
    const QTableWidget* driving = launcher->scoresWindow()->table(1);
    EXPECT_EQ(headers(driving).mid(2), (QStringList{"Name", "Score", "Speed", "Date"}));
    EXPECT_EQ(row(driving, 0).mid(1, 4), (QStringList{"1", "Ivo", "321", "250"}));
    item("sc(3)")->trigger();
    const QTableWidget* bounzo = launcher->scoresWindow()->table(1);
    EXPECT_EQ(headers(bounzo)[3], QStringLiteral("Result"));
    EXPECT_EQ(bounzo->item(0, 3)->text(), QStringLiteral("won 126"));
}

TEST_F(Launcher, ClearingScoresAsksFirstAndNoKeepsThem)
{
    ScratchRecords records;
    keep(0, 1, 905, QStringLiteral("Ann"));
    keep(2, 2, 12, QStringLiteral("Ann"));
    open();
    item("sc(0)")->trigger();
    // Answers No first and then Yes. No is the default button both times, so only an explicit Yes
    // clears.
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        item("clr")->trigger();
        auto* question = launcher->findChild<QMessageBox*>(QStringLiteral("msgClearScores"));
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->defaultButton(), question->button(QMessageBox::No));
        question->button(answer)->click();
        // Runs the pending deferred deletions, so the answered box is removed before the next
        // round looks up a question by its object name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A fresh RecordBook reads the file again, proving the clear, or its absence, reached the
        // disk.
        RecordBook reread(Records().fileName());
        const bool cleared = answer == QMessageBox::Yes;
        EXPECT_EQ(reread.table(0, 1).empty(), cleared);
        EXPECT_EQ(reread.table(2, 2).empty(), cleared);
        // The open scores window refreshes its table to match.
        EXPECT_EQ(launcher->scoresWindow()->table(1)->rowCount(), cleared ? 0 : 1) << "the open table follows";
    }
}

} // namespace
