#pragma once

#include "SoakDriver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace vandrel::soak {

// The events a default run sends each window: a few minutes for all of them
// on two loaded cores in the sanitizer build.
constexpr long kDefaultEvents = 20000;

template <typename Adapter, typename... Arguments>
std::unique_ptr<Adapter> makeAdapter(std::uint64_t seed, Arguments&&... arguments)
{
    if constexpr (std::is_constructible_v<Adapter, std::uint64_t, Arguments...>)
        return std::make_unique<Adapter>(seed, std::forward<Arguments>(arguments)...);
    else
        return std::make_unique<Adapter>(std::forward<Arguments>(arguments)...);
}

// What every soak test does around its window: takes the options from the
// environment (defaultSeed unless a run is replayed), makes the adapter (given
// the seed where it takes one), runs the soak, prints its summary under `name`
// and expects the stream to have run clean to its last event, and a run of at
// least the default length to have reached each `minimum`. The adapter comes
// back for the test to check more of what the stream reached.
template <typename Adapter, typename... Arguments>
std::unique_ptr<Adapter> soakCleanly(const std::string& name, std::uint64_t defaultSeed, const Reach& minimum,
                                     Arguments&&... arguments)
{
    const SoakOptions options = soakOptionsFromEnvironment(defaultSeed, kDefaultEvents);
    std::unique_ptr<Adapter> adapter = makeAdapter<Adapter>(options.seed, std::forward<Arguments>(arguments)...);
    const SoakReport report = runSoak(*adapter, options);
    std::cout << "[soak] " << name << ", seed " << options.seed << ": " << report.summary() << std::endl;
    EXPECT_EQ(report.failure, "");
    EXPECT_EQ(report.events, options.events);
    if (options.events >= kDefaultEvents && report.failure.empty()) {
        for (const auto& [what, least] : minimum) {
            const auto reached = report.reach.find(what);
            EXPECT_GE(reached == report.reach.end() ? 0 : reached->second, least)
                << name << " reached too few " << what << " (seed " << options.seed << ")";
        }
    }
    return adapter;
}

// Two runs of `events` events from one seed, each with a fresh adapter, go
// alike: the same trace, the same reach.
template <typename Adapter, typename... Arguments>
void expectReplay(std::uint64_t seed, long events, const Arguments&... arguments)
{
    SoakOptions options;
    options.seed = seed;
    options.events = events;
    SoakReport reports[2];
    for (SoakReport& report : reports) {
        const std::unique_ptr<Adapter> adapter = makeAdapter<Adapter>(seed, arguments...);
        report = runSoak(*adapter, options);
        ASSERT_EQ(report.failure, "");
    }
    EXPECT_EQ(reports[0].reach, reports[1].reach);
    EXPECT_EQ(reports[0].eventsByKind, reports[1].eventsByKind);
    EXPECT_EQ(reports[0].trace, reports[1].trace) << "first run: " << reports[0].summary() << "\nsecond run: "
                                                  << reports[1].summary();
}

} // namespace vandrel::soak
