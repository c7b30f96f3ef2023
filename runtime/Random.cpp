#include "Random.h"

#include <chrono>

namespace vandrel {

ClockSeededRandom::ClockSeededRandom() { reseedFromClock(); }

void ClockSeededRandom::reseedFromClock()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    engine_.seed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

double ScriptedRandom::rnd()
{
    ++drawn_;
    if (!values_.empty()) {
        last_ = values_.front();
        values_.pop_front();
    }
    return last_;
}

} // namespace vandrel
