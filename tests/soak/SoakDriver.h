#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class QWidget;

namespace vandrel::soak {

// What a soak run needs to know about one window: where to send the events,
// which keys and controls matter most, and what must always hold of its model.
class SoakAdapter {
public:
    virtual ~SoakAdapter() = default;

    // The window under test now (a fresh one after reopen()).
    virtual QWidget* window() = 0;
    // The keys the window listens to; the driver sends them more often than others.
    virtual std::vector<int> favouredKeys() const { return {}; }
    // Controls worth pressing more often than a random point would hit them.
    virtual QList<QWidget*> favouredTargets() { return {}; }
    // Empty while every invariant of the model and the window holds, else what broke.
    virtual std::string brokenInvariant() = 0;
    // The window ended itself (its Exit button, say); reopen() starts a fresh one.
    virtual bool ended() = 0;
    virtual void reopen() = 0;
    // After the last close: empty when the window ended as it must.
    virtual std::string brokenAfterClose() = 0;
    // What the run did to the window beyond the events sent, for the report line.
    virtual std::string tally() const { return {}; }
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
    std::map<std::string, long> eventsByKind;
    // Empty when the run passed; else what broke, with the seed and event to replay it.
    std::string failure;

    double eventsPerSecond() const { return seconds > 0 ? events / seconds : 0.0; }
    std::string summary() const;
};

// Sends a seeded random stream of real input to the adapter's window: keys
// (paired and unpaired, auto-repeated), mouse presses, moves, drags and
// releases with any button, resizes, hide and show, full screen on and off,
// idle time in which the window's timers run; checks the invariants and that
// the window still answers after every batch; closes the window at the end.
SoakReport runSoak(SoakAdapter& adapter, const SoakOptions& options);

} // namespace vandrel::soak
