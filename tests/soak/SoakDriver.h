#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace vandrel {
class FrameLoop;
}

namespace vandrel::soak {

// The steps a window's frame loops ran, those of windows gone included: a
// window closed by its own Exit deletes itself, and its loop with it.
class StepTally {
public:
    // Counts the loop's steps from now on, for as long as it lives.
    void watch(const FrameLoop& loop);
    long total() const { return *total_; }

private:
    std::shared_ptr<long> total_ = std::make_shared<long>(0);
};

// What the run reached, by name ("frame steps", "landings", "mortgages"...).
using Reach = std::map<std::string, long>;

// What a soak run needs to know about one window: where to send the events,
// which keys and controls matter most, and what must always hold of its model.
class SoakAdapter {
public:
    virtual ~SoakAdapter() = default;

    // The window under test now (a fresh one after reopen()).
    virtual QWidget* window() = 0;
    // The keys the window listens to now; the driver sends them more often than others.
    virtual std::vector<int> favouredKeys() { return {}; }
    // The controls that move a game on, each as often as it is listed: the
    // driver presses one of those visible and enabled at a time.
    virtual QList<QWidget*> favouredTargets() { return {}; }
    // The share of events, in per cent, that press a favoured control before
    // the usual mix is drawn from: a game played by clicks wants more of them.
    virtual int favouredPressPercent() const { return 0; }
    // The controls that end the window (Exit, a close button): random input
    // that would land on one mostly goes elsewhere, so a game gets played.
    virtual QList<QWidget*> endingTargets() { return {}; }
    // Empty while every invariant of the model and the window holds, else what broke.
    virtual std::string brokenInvariant() = 0;
    // Run after every event and every time game time has passed: the quick
    // checks of the model, and noting what the run reached. Empty while they hold.
    virtual std::string afterEvent(bool timePassed)
    {
        (void)timePassed;
        return {};
    }
    // The window ended itself (its Exit button, say); reopen() starts a fresh one.
    virtual bool ended() = 0;
    virtual void reopen() = 0;
    // After the last close: empty when the window ended as it must.
    virtual std::string brokenAfterClose() = 0;
    // How many times the usual game time passes after each event, in a pause
    // and after each batch: a game whose pieces walk for a second or two
    // between inputs wants more of it to get as far.
    virtual int gameTimeScale() const { return 1; }
    // What the run did to the window beyond the events sent.
    virtual Reach reach() const { return {}; }
};

struct SoakOptions {
    std::uint64_t seed = 1;
    long events = 20000;
    int batchSize = 200;
};

// VANDREL_SOAK_SEED (a number, or "random") and VANDREL_SOAK_EVENTS override the defaults.
SoakOptions soakOptionsFromEnvironment(std::uint64_t defaultSeed, long defaultEvents = 20000);

struct SoakReport {
    long events = 0;
    long reopenings = 0;
    double seconds = 0.0;
    // Game time the stepped clock let pass.
    double gameSeconds = 0.0;
    std::map<std::string, long> eventsByKind;
    Reach reach;
    // Folds the events sent and what was reached after each batch: two runs
    // with one seed have the same trace exactly when they went alike.
    std::uint64_t trace = 0;
    // Empty when the run passed; else what broke, with the seed and event to replay it.
    std::string failure;

    double eventsPerSecond() const { return seconds > 0 ? events / seconds : 0.0; }
    std::string summary() const;
};

// Sends a seeded random stream of real input to the adapter's window: keys
// (paired and unpaired, auto-repeated), mouse presses, moves, drags and
// releases with any button, presses of the controls that move a game on,
// resizes, hide and show, full screen on and off; lets game time pass on a
// stepped clock now and then and after every batch, so frame loops run as far
// as the seed says and no further; checks the invariants and that the window
// still answers after every batch; closes the window at the end.
SoakReport runSoak(SoakAdapter& adapter, const SoakOptions& options);

} // namespace vandrel::soak
