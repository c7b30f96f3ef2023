#pragma once

#include "AppGlobals.h"
#include "GameHost.h"
#include "Random.h"
#include "RecordChecks.h"
#include "RecordPanel.h"
#include "SoakTest.h"
#include "ctrl_SkinableButton.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <sstream>

namespace vandrel::soak {

// Stands in for the launcher: each window the soak opens sees the next
// combination of skill, full screen and penguin, so a long run meets them all.
class SoakHost final : public GameHost {
public:
    SoakHost() { install(this); }
    ~SoakHost() { uninstall(this); }
    SoakHost(const SoakHost&) = delete;
    SoakHost& operator=(const SoakHost&) = delete;

    void next() { ++round_; }
    int skill() const override { return round_ % 3; }
    bool fullScreenChecked() const override { return round_ % 2 == 1; }
    bool penguinChecked() const override { return round_ % 4 < 2; }
    QWidget* hostWindow() override { return nullptr; }

private:
    int round_ = 1; // the first window: Medium, full screen, penguin
};

// What every arcade window shares in a soak: it is opened and loaded as the
// launcher opens it with the soak's seeded dice, ends itself through its Exit
// button or a close (then a fresh one takes its place), and must be gone, the
// program shutting down, after the last close. It counts the frame steps its
// windows ran and the games that ended by their rules. Each run keeps its
// records in a fresh book, so a seed meets the same record panels every time.
template <typename Window>
class ArcadeAdapter : public SoakAdapter {
public:
    using Factory = std::function<Window*(Random&)>;

    ArcadeAdapter(int gameIndex, std::uint64_t seed, Factory factory)
        : gameIndex_(gameIndex), random_(seed), factory_(std::move(factory))
    {
        open();
    }
    ~ArcadeAdapter() override
    {
        delete window_.data();
        ShuttingDown = false;
    }

    QWidget* window() override { return window_; }
    // The steering keys; Esc, which pauses, comes among the common keys, and
    // is the favoured one while a game waits paused for it. A new record's
    // name box is answered as a player does: Return keeps the name, Esc the
    // suggested one.
    std::vector<int> favouredKeys() override
    {
        if (gamePaused())
            return {Qt::Key_Escape};
        const auto* panel = window_->template findChild<RecordPanel*>();
        if (panel && panel->isAncestorOf(QApplication::focusWidget()))
            return {Qt::Key_Return, Qt::Key_Escape};
        return steeringKeys();
    }
    // While no game runs, every skinned button but Exit: start, continue, new
    // game, OK, the record's OK, and help more rarely. While one runs, none:
    // "New Game" would only cut it short.
    QList<QWidget*> favouredTargets() override
    {
        QList<QWidget*> buttons;
        if (gameRunning())
            return buttons;
        for (ctrl_SkinableButton* button : window_->template findChildren<ctrl_SkinableButton*>()) {
            if (button->objectName() != QStringLiteral("cmdExit"))
                buttons.append(QList<QWidget*>(button->objectName() == QStringLiteral("cmdHelp") ? 1 : 3, button));
        }
        return buttons;
    }
    // A player whose game is over or not yet begun reaches for the buttons.
    int favouredPressPercent() const override { return idle_ ? kIdlePressPercent : 0; }
    QList<QWidget*> endingTargets() override
    {
        QList<QWidget*> exits;
        for (ctrl_SkinableButton* button : window_->template findChildren<ctrl_SkinableButton*>(QStringLiteral("cmdExit")))
            exits.append(button);
        return exits;
    }
    std::string afterEvent(bool) override
    {
        idle_ = !gameRunning() && !gamePaused();
        const bool over = gameOver();
        gamesEnded_ += over && !wasOver_ ? 1 : 0;
        wasOver_ = over;
        return {};
    }
    bool ended() override { return ShuttingDown || !window_; }
    void reopen() override
    {
        delete window_.data();
        ShuttingDown = false;
        host_.next();
        open();
        ++opened_;
        wasOver_ = false;
        idle_ = true;
    }
    std::string brokenAfterClose() override
    {
        if (!ShuttingDown)
            return "closing the game window did not end the program";
        if (window_)
            return "the closed game window was not destroyed";
        return {};
    }

    Reach reach() const override
    {
        return {{"frame steps", steps_.total()},
                {"games ended", gamesEnded_},
                {"windows opened", opened_}};
    }

    bool sawRunning() const { return sawRunning_; }
    bool sawMove() const { return sawMove_; }

protected:
    Window& game() { return *window_; }
    virtual std::vector<int> steeringKeys() const { return {Qt::Key_K, Qt::Key_L, Qt::Key_W, Qt::Key_S}; }
    virtual bool gameRunning() = 0;
    virtual bool gamePaused()
    {
        const auto* paused = window_->template findChild<QWidget*>(QStringLiteral("lblPaused"));
        return paused && paused->isVisible();
    }
    // The game in the window ended by its rules (won, lost, crashed).
    virtual bool gameOver() = 0;
    // Each check tells whether the game runs and the player's piece has left
    // where it starts: a stream that never got that far tested little.
    void noteReached(bool running, bool moved)
    {
        sawRunning_ = sawRunning_ || running;
        sawMove_ = sawMove_ || moved;
    }

private:
    static constexpr int kIdlePressPercent = 25;

    void open()
    {
        RunningGame = static_cast<short>(gameIndex_);
        ShuttingDown = false;
        window_ = factory_(random_);
        steps_.watch(window_->frameLoop());
        window_->load();
    }

    ScratchRecords records_;
    int gameIndex_;
    ClockSeededRandom random_;
    Factory factory_;
    SoakHost host_;
    QPointer<Window> window_;
    long opened_ = 1;
    StepTally steps_;
    long gamesEnded_ = 0;
    bool wasOver_ = false;
    bool idle_ = true;
    bool sawRunning_ = false;
    bool sawMove_ = false;
};

// What a default run of every arcade window reaches at the least. Games end
// too, but random steering seldom wins Zumpel or loses every ball of Bounzo
// or crashes the car before "New Game" cuts it short: only Glyfo's and
// Tumbla's tests ask for game ends.
inline const Reach kArcadeMinimum = {{"frame steps", 2000}};

// The soak of one arcade window: clean to its last event, and the stream
// reached the game: it ran, the player's piece moved, and a default run made
// the frame steps and game ends asked (`minimum`, the arcade one unless given).
template <typename Adapter, typename... Arguments>
void expectArcadeSoak(const std::string& name, std::uint64_t defaultSeed, const Reach& minimum,
                      Arguments&&... arguments)
{
    const auto adapter = soakCleanly<Adapter>(name, defaultSeed, minimum, std::forward<Arguments>(arguments)...);
    EXPECT_TRUE(adapter->sawRunning());
    EXPECT_TRUE(adapter->sawMove());
}

// Collects the broken invariants of one check as readable text.
class Findings {
public:
    template <typename... Parts>
    void require(bool holds, const Parts&... what)
    {
        if (holds)
            return;
        if (text_.tellp() > 0)
            text_ << "; ";
        (text_ << ... << what);
    }
    std::string text() const { return text_.str(); }

private:
    std::ostringstream text_;
};

} // namespace vandrel::soak
