#pragma once

#include "Random.h"
#include "ZumpelBoard.h"

#include <vector>

namespace vandrel::zumpel::testing {

// A stretch of identical die throws.
struct Throws {
    Direction face;
    int count = 1;
};

// Queues the throws in order; once they run out the last face keeps coming up.
inline void pushThrows(ScriptedRandom& random, const std::vector<Throws>& script)
{
    for (const Throws& run : script)
        for (int i = 0; i < run.count; ++i)
            random.pushBelow(static_cast<int>(run.face), 4);
}

} // namespace vandrel::zumpel::testing
