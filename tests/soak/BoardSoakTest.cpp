#include "AppGlobals.h"
#include "BoardData.h"
#include "BoardInvariants.h"
#include "LauncherSettings.h"
#include "Random.h"
#include "SoakTest.h"
#include "frmTervana.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <sstream>

using namespace vandrel;
using namespace vandrel::board;
using namespace vandrel::soak;

namespace {

// The board window with its own settings file and seeded dice. Its close
// button ends the program; the next window starts from the same store.
class BoardAdapter final : public SoakAdapter, public QObject {
public:
    explicit BoardAdapter(std::uint64_t seed) : random_(seed)
    {
        RunningGame = kBoardGameIndex;
        settingsFile_ = dir_.filePath(QStringLiteral("VandrelPack.conf"));
        // The saved game lives here too, so a reopened window may continue it.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path()));
        open();
    }
    ~BoardAdapter() override { delete window_.data(); }

    QWidget* window() override { return window_; }
    QList<QWidget*> favouredTargets() override
    {
        // A game is played by its buttons: the ones that move it on come up most.
        static const std::pair<const char*, int> kTargets[] = {
            {"cmdRoll", 6},    {"cmdNext", 4},   {"cmdStartGame", 4}, {"zatvok", 2},      {"cmdNewGame", 1},
            {"cmdHelp", 1},    {"Odabir(2)", 1}, {"Odabir(3)", 1},    {"Odabir(4)", 1},   {"pravila", 1},
            {"Combo1", 1},     {"cmdContinue", 2}, {"Picture1(1)", 1}, {"Picture1(2)", 1}, {"Picture1(3)", 1}, {"Picture1(4)", 1},
        };
        QList<QWidget*> targets;
        for (const auto& [name, weight] : kTargets) {
            if (auto* control = window_->findChild<QWidget*>(QString::fromLatin1(name)); control && control->isVisible())
                targets.append(QList<QWidget*>(weight, control));
        }
        return targets;
    }

    std::string brokenInvariant() override
    {
        const BoardState& state = window_->state();
        std::string broken;
        if (state.PlayerCount < kMinPlayers || state.PlayerCount > kMaxPlayers)
            broken += "PlayerCount " + std::to_string(state.PlayerCount) + "; ";
        else if (state.GameStarted)
            broken += board::testing::brokenBoardInvariant(state);
        for (int p = 1; state.GameStarted && p <= state.PlayerCount; ++p) {
            if (state.Position(p) < 1 || state.Position(p) > kFieldCount)
                broken += "player " + std::to_string(p) + " on field " + std::to_string(state.Position(p)) + "; ";
        }
        QSettings stored(settingsFile_, QSettings::IniFormat);
        for (const QString& key : stored.allKeys()) {
            if (key != QStringLiteral("Settings/LangM"))
                broken += "a key the board never writes: " + key.toStdString() + "; ";
        }
        const QVariant language = stored.value(QStringLiteral("Settings/LangM"));
        if (language.isValid() && language.toString() != QStringLiteral("0") && language.toString() != QStringLiteral("1"))
            broken += "LangM stored as " + language.toString().toStdString() + "; ";
        if (state.GameStarted) {
            ++startedChecks_;
            for (int p = 1; p <= state.PlayerCount; ++p)
                moved_ = moved_ || state.Position(p) != kGoField;
        }
        return broken;
    }

    bool ended() override { return closed_ || !window_; }
    void reopen() override
    {
        delete window_.data();
        open();
        ++opened_;
    }
    std::string brokenAfterClose() override
    {
        if (!closed_)
            return "the close request did not reach the board";
        if (window_ && window_->moveRunning())
            return "a token move runs on after the close";
        return {};
    }

    bool moved_ = false;
    int startedChecks_ = 0;
    int opened_ = 1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == watched_ && event->type() == QEvent::Close)
            closed_ = true;
        return false;
    }

private:
    void open()
    {
        closed_ = false;
        window_ = new frmTervana(std::make_unique<LauncherSettings>(settingsFile_), &random_);
        window_->installEventFilter(this);
        watched_ = window_;
    }

    QTemporaryDir dir_;
    QString settingsFile_;
    ClockSeededRandom random_;
    QPointer<frmTervana> window_;
    const QObject* watched_ = nullptr; // compared only: it may be half destroyed
    bool closed_ = false;
};

TEST(BoardSoak, RandomInputKeepsTheBoardsBooksStraight)
{
    qputenv("LC_ALL", "en_GB.UTF-8");
    const auto adapter = soakCleanly<BoardAdapter>("board game", 0x1998);
    // The stream reached the game: games were set up and tokens moved.
    EXPECT_GT(adapter->startedChecks_, 0);
    EXPECT_TRUE(adapter->moved_);
}

} // namespace
