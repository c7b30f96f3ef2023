/*
 * Soaks the launcher window with random input while each game is replaced by a plain widget titled
 * with that game's caption. Starting a game makes `ended` true, and `reopen` then closes the
 * widget and builds a new launcher on the same settings file, flagging the run if the options
 * shown differ from those before. `brokenInvariant` checks that exactly one skill item is checked
 * and that the checked items match the stored keys. It also reports any other stored key and any
 * game window made, or shown, while the launcher was visible. Https links go to a recorder that
 * counts the home page requests.
 */
#include "AppGlobals.h"
#include "LauncherSettings.h"
#include "SoakTest.h"
#include "frmVandrel.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenuBar>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

using namespace vandrel;
using namespace vandrel::soak;

namespace {

// Takes the home page request instead of a browser.
class HomePageRecorder : public QObject {
    Q_OBJECT
public:
    // Counts the https URLs handed to the recorder.
    int opened = 0;
public slots:
    // Registered by slot name with QDesktopServices, so this name must stay "open".
    void open(const QUrl&) { ++opened; }
};

// A snapshot of the options the menus show; the defaulted == lets reopen compare the snapshots
// taken before and after.
struct Options {
    bool fullScreen;
    bool penguin;
    int skill;
    friend bool operator==(const Options&, const Options&) = default;
};

// The launcher with a settings file of its own. Every "Play" item opens a
// stand-in game window, which ends this launcher's life: the next one starts
// from the same store and must show the options the last one left.
class LauncherAdapter final : public SoakAdapter {
public:
    LauncherAdapter()
    {
        // Set before open() builds the first launcher, which reads this file.
        settingsFile_ = dir_.filePath(QStringLiteral("VandrelPack.conf"));
        // Https URLs go to the recorder until the destructor removes the handler.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &homePage_, "open");
        for (int index = 0; index < frmVandrel::kGameCount; ++index) {
            // Called when the launcher starts game index. It flags a launcher that is still
            // visible at that moment, and a RunningGame that differs from index.
            frmVandrel::registerGame(index, [this, index] {
                if (launcher_ && launcher_->isVisible())
                    lateHide_ = true;
                if (RunningGame != index)
                    wrongIndex_ = true;
                auto* stand = new QWidget;
                // Closing the widget deletes it, so a closed game leaves nothing behind.
                stand->setAttribute(Qt::WA_DeleteOnClose);
                stand->setWindowTitle(frmVandrel::gameCaption(index));
                return stand;
            });
        }
        open();
    }
    // The game goes first because closeGame reads it through the launcher. The factories are then
    // cleared, because each captures this.
    ~LauncherAdapter() override
    {
        closeGame();
        launcher_.reset();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        for (int index = 0; index < frmVandrel::kGameCount; ++index)
            frmVandrel::registerGame(index, nullptr);
    }

    QWidget* window() override { return launcher_.get(); }
    // The menu bar is favoured, so random points often land on the menus that hold the options and
    // the Play items.
    QList<QWidget*> favouredTargets() override { return {static_cast<QWidget*>(launcher_->menuBar())}; }

    std::string brokenInvariant() override
    {
        std::ostringstream broken;
        int checkedSkills = 0;
        // Exactly one of skillc(0) to skillc(2) must be checked; two checked gives "2 skill items
        // checked; ".
        for (int i = 0; i < 3; ++i)
            checkedSkills += action(QStringLiteral("skillc(%1)").arg(i))->isChecked() ? 1 : 0;
        if (checkedSkills != 1)
            broken << checkedSkills << " skill items checked; ";
        QSettings stored(settingsFile_, QSettings::IniFormat);
        const Options now = shown();
        // A missing Skill key reads as an empty string, which no number matches, so an absent key
        // is reported too.
        if (stored.value(QStringLiteral("Settings/Skill")).toString() != QString::number(now.skill))
            broken << "Skill stored as " << stored.value(QStringLiteral("Settings/Skill")).toString().toStdString()
                   << " while item " << now.skill << " is checked; ";
        for (const auto& [key, checked] : {std::pair{QStringLiteral("FullScreen"), now.fullScreen},
                                           std::pair{QStringLiteral("Penguin"), now.penguin}}) {
            const QVariant value = stored.value(QStringLiteral("Settings/") + key);
            // FullScreen and Penguin are checked only once stored, and then must match the text
            // booleanText gives for the item's state.
            if (value.isValid() && value.toString() != LauncherSettings::booleanText(checked))
                broken << key.toStdString() << " stored as " << value.toString().toStdString() << "; ";
        }
        // Any key besides these three is reported.
        for (const QString& key : stored.allKeys()) {
            if (key != QStringLiteral("Settings/Skill") && key != QStringLiteral("Settings/FullScreen")
                && key != QStringLiteral("Settings/Penguin"))
                broken << "a key the launcher never writes: " << key.toStdString() << "; ";
        }
        if (launcher_->gameWindow() && launcher_->isVisible())
            broken << "the launcher is shown beside a game; ";
        if (lateHide_)
            broken << "a game window was made while the launcher was still shown; ";
        if (wrongIndex_)
            broken << "a game window was made with RunningGame not its index; ";
        if (restoredWrong_)
            broken << "a new launcher did not restore the options the last one stored; ";
        return broken.str();
    }

    // A game window exists only after a Play item ran, so the driver reopens before its next
    // event.
    bool ended() override { return launcher_->gameWindow() != nullptr; }
    void reopen() override
    {
        // The options are taken before the teardown and compared with the new launcher's; once
        // set, restoredWrong_ stays set.
        const Options before = shown();
        closeGame();
        launcher_.reset();
        open();
        restoredWrong_ = restoredWrong_ || shown() != before;
        ++gamesStarted_;
    }
    // Checked after the driver's final close: the launcher must have written its file by then.
    std::string brokenAfterClose() override
    {
        return QFile::exists(settingsFile_) ? std::string() : "the launcher never stored its skill";
    }

    Reach reach() const override
    {
        // The test requires 20 option toggles and 20 games started from these counts.
        return {{"options toggled", optionChanges_}, {"games started", gamesStarted_},
                {"home page opened", homePage_.opened}};
    }

    // Public so the test can read it after the soak.
    int gamesStarted_ = 0;
    int optionChanges() const { return optionChanges_; }

private:
    QAction* action(const QString& name) const { return launcher_->findChild<QAction*>(name); }
    Options shown() const
    {
        // The skill comes from the launcher itself, not from the menu items that brokenInvariant
        // counts.
        return {action(QStringLiteral("fsc"))->isChecked(), action(QStringLiteral("pengo"))->isChecked(),
                launcher_->skill()};
    }
    void open()
    {
        // Cleared before each launcher is built, so a new launcher never starts with the flag
        // still set.
        ShuttingDown = false;
        launcher_ = std::make_unique<frmVandrel>(std::make_unique<LauncherSettings>(settingsFile_));
        // The toggles are connected after the launcher is built, so options set while it is built
        // are not counted.
        for (QAction* item : launcher_->findChildren<QAction*>()) {
            if (item->isCheckable())
                QObject::connect(item, &QAction::toggled, [this] { ++optionChanges_; });
        }
    }
    void closeGame()
    {
        if (launcher_ && launcher_->gameWindow())
            delete launcher_->gameWindow();
    }

    // Removes its folder and the settings file when the adapter is destroyed.
    QTemporaryDir dir_;
    QString settingsFile_;
    HomePageRecorder homePage_;
    std::unique_ptr<frmVandrel> launcher_;
    // Each flag stays set once raised, so a fault seen between checks is still reported at the
    // next one.
    bool lateHide_ = false;
    bool wrongIndex_ = false;
    bool restoredWrong_ = false;
    int optionChanges_ = 0;
};

TEST(LauncherSoak, RandomInputKeepsOptionsAndStoreInStep)
{
    // Seed 0x193 must reach 20 option toggles and 20 games started; the adapter is returned for
    // the checks below.
    const auto adapter = soakCleanly<LauncherAdapter>("launcher", 0x193, {{"options toggled", 20}, {"games started", 20}});
    // The stream reached the menus: options changed and games were started.
    EXPECT_GT(adapter->optionChanges(), 0);
    EXPECT_GT(adapter->gamesStarted_, 0);
}

// The same seed over 1500 events must replay the same run.
TEST(LauncherSoak, ASeedReplaysTheRunExactly) { expectReplay<LauncherAdapter>(0x193, 1500); }

} // namespace

#include "LauncherSoakTest.moc"
