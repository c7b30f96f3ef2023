#include "AppGlobals.h"
#include "BoardData.h"
#include "LauncherSettings.h"
#include "Random.h"
#include "SoakDriver.h"
#include "frmTervana.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>

using namespace vandrel;
using namespace vandrel::board;
using namespace vandrel::soak;

namespace {

// Cash plus half the value of what is owned and not mortgaged: what every
// panel's capital must add up to at any moment.
Money expectedCapital(const BoardState& state, int p)
{
    Money capital = state.Cash(p);
    for (int f = 1; f <= kFieldCount; ++f) {
        if (IsProperty(f) && state.Owner(f) == p && state.Mortgaged(f) == 0)
            capital += Price(f) / 2 + state.Buildings(f) * HousePrice(f) / 2;
    }
    return capital;
}

std::string brokenBoardInvariant(const BoardState& state)
{
    std::ostringstream broken;
    const int players = state.PlayerCount;
    if (players < kMinPlayers || players > kMaxPlayers)
        broken << "PlayerCount " << players << "; ";
    if (!state.GameStarted)
        return broken.str();
    if (state.CurrentPlayer < 1 || state.CurrentPlayer > players)
        broken << "CurrentPlayer " << state.CurrentPlayer << " of " << players << "; ";
    std::array<int, kCardCount> deck{};
    for (int i = 1; i <= kCardCount; ++i)
        deck[std::size_t(i - 1)] = state.Deck(i);
    std::sort(deck.begin(), deck.end());
    for (int i = 1; i <= kCardCount; ++i) {
        if (deck[std::size_t(i - 1)] != i) {
            broken << "the deck is not a permutation of the 28 cards; ";
            break;
        }
    }
    for (int f = 1; f <= kFieldCount; ++f) {
        const int owner = state.Owner(f);
        if (!IsProperty(f)) {
            if (owner != kNotProperty || state.Buildings(f) != 0)
                broken << "field " << f << " is no property but owned or built on; ";
            continue;
        }
        if (!(owner == kBank || owner == kOffered || (owner >= 1 && owner <= players)))
            broken << "field " << f << " owned by " << owner << "; ";
        if (state.Mortgaged(f) != 0 && state.Mortgaged(f) != 1)
            broken << "field " << f << " mortgaged " << state.Mortgaged(f) << "; ";
        const int buildings = state.Buildings(f);
        if (buildings < 0 || buildings > kMaxBuildings || (buildings > 0 && !IsCountry(f)))
            broken << "field " << f << " carries " << buildings << " buildings; ";
        if (buildings > 0 && (state.Mortgaged(f) == 1 || owner < 1 || owner > players))
            broken << "field " << f << " has buildings while mortgaged or unowned; ";
    }
    for (int p = 1; p <= players; ++p) {
        if (state.Position(p) < 1 || state.Position(p) > kFieldCount)
            broken << "player " << p << " on field " << state.Position(p) << "; ";
        for (int creditor = kBank; creditor <= kMaxPlayers; ++creditor) {
            if (state.Debt(creditor, p) < 0)
                broken << "player " << p << " owes " << creditor << " a negative " << state.Debt(creditor, p) << "; ";
        }
        if (!state.Bankrupt(p) && state.Capital(p) != expectedCapital(state, p))
            broken << "player " << p << " shows capital " << state.Capital(p) << " but has "
                   << expectedCapital(state, p) << "; ";
    }
    return broken.str();
}

// The board window with its own settings file and seeded dice. Its close
// button ends the program; the next window starts from the same store.
class BoardAdapter final : public SoakAdapter, public QObject {
public:
    explicit BoardAdapter(std::uint64_t seed) : random_(seed)
    {
        RunningGame = kBoardGameIndex;
        settingsFile_ = dir_.filePath(QStringLiteral("VandrelPack.conf"));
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
            {"Combo1", 1},     {"Picture1(1)", 1}, {"Picture1(2)", 1}, {"Picture1(3)", 1}, {"Picture1(4)", 1},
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
        std::string broken = brokenBoardInvariant(state);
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
    const SoakOptions options = soakOptionsFromEnvironment(0x1998);
    BoardAdapter adapter(options.seed);
    const SoakReport report = runSoak(adapter, options);
    std::cout << "[soak] board game, seed " << options.seed << ": " << report.summary() << std::endl;
    EXPECT_EQ(report.failure, "");
    EXPECT_EQ(report.events, options.events);
    // The stream reached the game: games were set up and tokens moved.
    EXPECT_GT(adapter.startedChecks_, 0);
    EXPECT_TRUE(adapter.moved_);
}

} // namespace
