#include "AppGlobals.h"
#include "BoardData.h"
#include "BoardInvariants.h"
#include "ComputerPlayer.h"
#include "LauncherSettings.h"
#include "Random.h"
#include "SoakTest.h"
#include "frmTervana.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <array>
#include <sstream>

using namespace vandrel;
using namespace vandrel::board;
using namespace vandrel::soak;

namespace {

// What the deal counting compares, event by event.
struct BoardSnapshot {
    bool started = false;
    bool over = false;
    bool moving = false;
    std::array<int, kFieldCount + 1> owner{};
    std::array<int, kFieldCount + 1> mortgaged{};
    std::array<int, kFieldCount + 1> buildings{};
    std::array<Money, kMaxPlayers + 1> cash{};
    std::array<int, kMaxPlayers + 1> jail{};
    std::array<int, kMaxPlayers + 1> licence{};
    std::array<int, kMaxPlayers + 1> bankrupt{};
};

bool isPlayer(int owner) { return owner >= 1 && owner <= kMaxPlayers; }

// What a default run reaches at the least: every kind of deal, the taxes and
// whole games. Selling buildings and leaving jail by paying vary most from
// seed to seed (from 10 and 18 in five seeds), so their minimums keep a
// margin below what other seeds reach.
const Reach kBoardMinimum = {
    {"deals: bought from the bank", 20}, {"deals: bought from a player", 20}, {"deals: bankrupt", 20},
    {"deals: mortgaged", 20},            {"deals: unmortgaged", 20},          {"deals: out of jail", 15},
    {"deals: building bought", 20},      {"deals: building sold", 8},         {"landings on a tax", 10},
    {"landings", 300},                   {"games ended", 10},
};

// The board window with its own settings file and seeded dice. Its close
// button ends the program; the next window starts from the same store. It
// counts what the stream reached: games, landings (taxes among them), every
// kind of deal and the bankruptcies, each read off the books as it happens.
// The computer's seats act ten times as fast as people follow, and the token
// walks in eight times the usual game time between inputs: a default run then
// plays some twenty games, long enough to build, each to its end.
constexpr int kComputerPaceMs = 100;
constexpr int kGameTimeScale = 8;
// How often each business is picked in an open menu, by its number: the rare
// deals (selling a building, leaving jail) most; going bankrupt is weighed
// apart.
const std::array<int, kBusinessCount + 1> kOptionWeight = {0, 16, 8, 24, 12, 0, 40};

class BoardAdapter final : public SoakAdapter, public QObject {
public:
    explicit BoardAdapter(std::uint64_t seed) : random_(seed)
    {
        RunningGame = kBoardGameIndex;
        settingsFile_ = dir_.filePath(QStringLiteral("VandrelPack.conf"));
        // The saved game lives here too, so a reopened window may continue it.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path()));
        for (const auto& [what, least] : kBoardMinimum)
            reached_[what] = 0; // what was never reached shows as such
        open();
    }
    ~BoardAdapter() override { delete window_.data(); }

    QWidget* window() override { return window_; }
    // A game is played by its controls, the ones that take it on from where
    // it stands: in the set-up dialog all of its controls (whatever it comes
    // to offer) and its start; in a game the turn buttons, the players' menus
    // and the flags; in an open menu the flags that may be picked, then the
    // businesses offered, then OK; after a game "New Game". Bankruptcy comes
    // rarely, so that games last long enough to build.
    QList<QWidget*> favouredTargets() override
    {
        QList<QWidget*> targets;
        const auto add = [&targets](QWidget* control, int weight) {
            if (control && control->isVisible())
                targets.append(QList<QWidget*>(weight, control));
        };
        const auto named = [this](const QString& name) { return window_->findChild<QWidget*>(name); };
        if (QWidget* setup = named(QStringLiteral("Picture3")); setup && setup->isVisible()) {
            for (QWidget* control : setup->findChildren<QWidget*>()) {
                if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control))
                    add(control, control->objectName() == QStringLiteral("cmdStartGame") ? 6 : 1);
            }
            return targets;
        }
        if (last_.over) {
            add(named(QStringLiteral("cmdNewGame")), 1);
            return targets;
        }
        add(named(QStringLiteral("zatvok")), 1);
        BoardState& state = window_->state();
        const QList<QWidget*> panels = window_->findChildren<QWidget*>(QStringLiteral("Slika_ID1"));
        QWidget* menu = named(QStringLiteral("Posao_podloga"));
        const bool menuOpen = menu && menu->isVisible();
        add(named(QStringLiteral("cmdRoll")), menuOpen ? 1 : 6);
        add(named(QStringLiteral("cmdNext")), menuOpen ? 1 : 4);
        for (QWidget* panel : panels)
            add(panel, menuOpen ? 1 : 4);
        if (!menuOpen)
            return targets;
        // A player goes bankrupt when even selling up would not pay his debts,
        // and now and then gives up over a field; out of jail and bankruptcy
        // need no field picked. The fields with buildings or a mortgage are
        // picked most, so that they are sold and lifted.
        const Money owed = ComputerPlayer::debtsOf(state, state.MenuPlayer);
        const bool ruined = owed > state.Cash(state.MenuPlayer) + ComputerPlayer::liquidationValue(state, state.MenuPlayer);
        bool chosen = false;
        const auto* picked = window_->findChild<QLabel*>(QStringLiteral("Odabir_terena"));
        const bool fieldPicked = picked && !picked->text().trimmed().isEmpty();
        for (int n = 1; n <= kBusinessCount; ++n) {
            auto* option = window_->findChild<QAbstractButton*>(QStringLiteral("Posao_op(%1)").arg(n));
            chosen = chosen || (option && option->isChecked());
            if (option && option->isEnabled() && (fieldPicked || n == ExitJail || n == GoBankrupt))
                add(option, n == GoBankrupt ? (ruined ? 6 : fieldPicked ? 1 : 0) : kOptionWeight[std::size_t(n)]);
        }
        if (!fieldPicked && !chosen) {
            for (int f = 1; f <= kFieldCount; ++f) {
                if (state.Selectable(f) == 1)
                    add(named(QStringLiteral("Zastava(%1)").arg(f)), state.Buildings(f) > 0 || state.Mortgaged(f) ? 16 : 4);
            }
            add(named(QStringLiteral("Prihvati_p")), 1);
            return targets;
        }
        add(named(QStringLiteral("Prihvati_p")), chosen ? 30 : 1);
        return targets;
    }
    int favouredPressPercent() const override { return 50; }
    int gameTimeScale() const override { return kGameTimeScale; }
    QList<QWidget*> endingTargets() override { return {window_->findChild<QWidget*>(QStringLiteral("clos"))}; }

    std::string brokenInvariant() override
    {
        std::string broken = brokenBooks();
        QSettings stored(settingsFile_, QSettings::IniFormat);
        for (const QString& key : stored.allKeys()) {
            if (key != QStringLiteral("Settings/LangM"))
                broken += "a key the board never writes: " + key.toStdString() + "; ";
        }
        const QVariant language = stored.value(QStringLiteral("Settings/LangM"));
        if (language.isValid() && language.toString() != QStringLiteral("0") && language.toString() != QStringLiteral("1"))
            broken += "LangM stored as " + language.toString().toStdString() + "; ";
        const BoardState& state = window_->state();
        if (state.GameStarted) {
            ++startedChecks_;
            for (int p = 1; p <= state.PlayerCount; ++p)
                moved_ = moved_ || state.Position(p) != kGoField;
        }
        return broken;
    }

    // The books are checked after every event, so a fault is seen before a
    // bankruptcy or a new game wipes it out.
    std::string afterEvent(bool) override
    {
        const BoardSnapshot now = snapshot();
        count(last_, now);
        last_ = now;
        return brokenBooks();
    }

    Reach reach() const override
    {
        Reach reached = reached_;
        reached["frame steps"] = moveSteps_.total();
        reached["windows opened"] = opened_;
        return reached;
    }

    bool ended() override { return closed_ || !window_; }
    void reopen() override
    {
        delete window_.data();
        open();
        ++opened_;
        last_ = snapshot();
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == watched_ && event->type() == QEvent::Close)
            closed_ = true;
        return false;
    }

private:
    std::string brokenBooks()
    {
        const BoardState& state = window_->state();
        std::string broken;
        if (state.PlayerCount < kMinPlayers || state.PlayerCount > kMaxPlayers)
            return "PlayerCount " + std::to_string(state.PlayerCount) + "; ";
        if (!state.GameStarted)
            return {};
        broken += board::testing::brokenBoardInvariant(state);
        for (int p = 1; p <= state.PlayerCount; ++p) {
            if (state.Position(p) < 1 || state.Position(p) > kFieldCount)
                broken += "player " + std::to_string(p) + " on field " + std::to_string(state.Position(p)) + "; ";
        }
        return broken;
    }

    BoardSnapshot snapshot()
    {
        const BoardState& state = window_->state();
        BoardSnapshot s;
        s.started = state.GameStarted != 0;
        s.moving = window_->moveRunning();
        int solvent = 0;
        int inGame = 0;
        for (int p = 1; p <= state.PlayerCount; ++p) {
            s.cash[std::size_t(p)] = state.Cash(p);
            s.jail[std::size_t(p)] = state.JailCounter(p);
            s.licence[std::size_t(p)] = state.JailLicence(p);
            s.bankrupt[std::size_t(p)] = state.Bankrupt(p);
            solvent += state.Capital(p) > 0 ? 1 : 0;
            inGame += state.Bankrupt(p) == 0 ? 1 : 0;
        }
        s.over = s.started && (solvent <= 1 || inGame <= 1);
        for (int f = 1; f <= kFieldCount; ++f) {
            s.owner[std::size_t(f)] = state.Owner(f);
            s.mortgaged[std::size_t(f)] = state.Mortgaged(f);
            s.buildings[std::size_t(f)] = state.Buildings(f);
        }
        return s;
    }

    // What changed from one event to the next within one game.
    void count(const BoardSnapshot& before, const BoardSnapshot& after)
    {
        if (!before.started && after.started)
            ++reached_["games started"];
        if (!before.started || !after.started)
            return;
        if (!before.over && after.over)
            ++reached_["games ended"];
        if (before.moving && !after.moving) {
            ++reached_["landings"];
            const int field = window_->state().Position(window_->state().CurrentPlayer);
            if (field == kPropertyTaxField || field == kLuxuryTaxField)
                ++reached_["landings on a tax"];
        }
        for (std::size_t f = 1; f <= kFieldCount; ++f) {
            const int was = before.owner[f];
            const int is = after.owner[f];
            if (was == kOffered && isPlayer(is))
                ++reached_["deals: bought from the bank"];
            else if (isPlayer(was) && isPlayer(is) && was != is)
                ++reached_["deals: bought from a player"];
            if (was != is || !isPlayer(is))
                continue;
            if (before.mortgaged[f] == 1 && after.mortgaged[f] == 0)
                ++reached_["deals: unmortgaged"];
            if (before.mortgaged[f] == 0 && after.mortgaged[f] == 1)
                ++reached_["deals: mortgaged"];
            if (after.buildings[f] == before.buildings[f] + 1)
                ++reached_["deals: building bought"];
            if (after.buildings[f] == before.buildings[f] - 1)
                ++reached_["deals: building sold"];
        }
        for (std::size_t p = 1; p <= kMaxPlayers; ++p) {
            // Out of jail by paying or by the licence; a double thrown in jail costs nothing.
            const bool paid = after.cash[p] < before.cash[p] || after.licence[p] < before.licence[p];
            if (before.jail[p] > 0 && after.jail[p] == 0 && paid)
                ++reached_["deals: out of jail"];
            if (before.bankrupt[p] == 0 && after.bankrupt[p] != 0)
                ++reached_["deals: bankrupt"];
        }
    }

    void open()
    {
        closed_ = false;
        window_ = new frmTervana(std::make_unique<LauncherSettings>(settingsFile_), &random_);
        window_->installEventFilter(this);
        window_->setComputerPace(kComputerPaceMs);
        watched_ = window_;
        moveSteps_.watch(window_->moveLoop());
    }

    QTemporaryDir dir_;
    QString settingsFile_;
    ClockSeededRandom random_;
    QPointer<frmTervana> window_;
    const QObject* watched_ = nullptr; // compared only: it may be half destroyed
    bool closed_ = false;
    long opened_ = 1;
    StepTally moveSteps_;
    BoardSnapshot last_;
    Reach reached_;
};


TEST(BoardSoak, RandomInputKeepsTheBoardsBooksStraight)
{
    qputenv("LC_ALL", "en_GB.UTF-8");
    const auto adapter = soakCleanly<BoardAdapter>("board game", 0x1998, kBoardMinimum);
    // The stream reached the game: games were set up and tokens moved.
    EXPECT_GT(adapter->startedChecks_, 0);
    EXPECT_TRUE(adapter->moved_);
}

TEST(BoardSoak, ASeedReplaysTheRunExactly)
{
    qputenv("LC_ALL", "en_GB.UTF-8");
    expectReplay<BoardAdapter>(0x1998, 1500);
}

} // namespace
