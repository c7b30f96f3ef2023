#pragma once

#include "AppGlobals.h"
#include "GameHost.h"
#include "Random.h"
#include "SoakTest.h"
#include "ctrl_SkinableButton.h"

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
// launcher opens it, ends itself through its Exit button or a close (then a
// fresh one takes its place), and must be gone, the program shutting down,
// after the last close.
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
    std::vector<int> favouredKeys() const override
    {
        return {Qt::Key_K, Qt::Key_L, Qt::Key_W, Qt::Key_S, Qt::Key_Escape};
    }
    QList<QWidget*> favouredTargets() override
    {
        QList<QWidget*> buttons;
        for (ctrl_SkinableButton* button : window_->template findChildren<ctrl_SkinableButton*>())
            buttons.append(button);
        return buttons;
    }
    bool ended() override { return ShuttingDown || !window_; }
    void reopen() override
    {
        delete window_.data();
        ShuttingDown = false;
        host_.next();
        open();
        ++opened_;
    }
    std::string brokenAfterClose() override
    {
        if (!ShuttingDown)
            return "closing the game window did not end the program";
        if (window_)
            return "the closed game window was not destroyed";
        return {};
    }

    int windowsOpened() const { return opened_; }
    bool sawRunning() const { return sawRunning_; }
    bool sawMove() const { return sawMove_; }

protected:
    Window& game() { return *window_; }
    // Each check tells whether the game runs and the player's piece has left
    // where it starts: a stream that never got that far tested little.
    void noteReached(bool running, bool moved)
    {
        sawRunning_ = sawRunning_ || running;
        sawMove_ = sawMove_ || moved;
    }

private:
    void open()
    {
        RunningGame = static_cast<short>(gameIndex_);
        ShuttingDown = false;
        window_ = factory_(random_);
        window_->load();
    }

    int gameIndex_;
    ClockSeededRandom random_;
    Factory factory_;
    SoakHost host_;
    QPointer<Window> window_;
    int opened_ = 1;
    bool sawRunning_ = false;
    bool sawMove_ = false;
};

// The soak of one arcade window: clean to its last event, and the stream
// reached the game: it ran and the player's piece moved.
template <typename Adapter, typename... Arguments>
void expectArcadeSoak(const std::string& name, std::uint64_t defaultSeed, Arguments&&... arguments)
{
    const auto adapter = soakCleanly<Adapter>(name, defaultSeed, std::forward<Arguments>(arguments)...);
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
