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

// What every soak test does around its window: takes the options from the
// environment (defaultSeed unless a run is replayed), makes the adapter (given
// the seed where it takes one), runs the soak, prints its summary under `name`
// and expects the stream to have run clean to its last event. The adapter
// comes back for the test to check that the stream reached the game.
template <typename Adapter, typename... Arguments>
std::unique_ptr<Adapter> soakCleanly(const std::string& name, std::uint64_t defaultSeed, Arguments&&... arguments)
{
    const SoakOptions options = soakOptionsFromEnvironment(defaultSeed);
    std::unique_ptr<Adapter> adapter;
    if constexpr (std::is_constructible_v<Adapter, std::uint64_t, Arguments...>)
        adapter = std::make_unique<Adapter>(options.seed, std::forward<Arguments>(arguments)...);
    else
        adapter = std::make_unique<Adapter>(std::forward<Arguments>(arguments)...);
    const SoakReport report = runSoak(*adapter, options);
    std::cout << "[soak] " << name << ", seed " << options.seed << ": " << report.summary();
    if (const std::string tally = adapter->tally(); !tally.empty())
        std::cout << ' ' << tally;
    std::cout << std::endl;
    EXPECT_EQ(report.failure, "");
    EXPECT_EQ(report.events, options.events);
    return adapter;
}

} // namespace vandrel::soak
