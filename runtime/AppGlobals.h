#pragma once

#include "PerformanceTimer.h"

#include <memory>

namespace vandrel {

// The state every window of the pack shares.

// Index of the game last started from the "Play" menu (0 Zumpel .. 5 the board game).
inline short RunningGame = 0;
inline constexpr short kBoardGameIndex = 5;

// True once the program has begun to shut down; never goes back.
inline bool ShuttingDown = false;

// The one stopwatch every frame loop restarts at each frame's start.
inline std::unique_ptr<PerformanceTimer> FrameTimer;

} // namespace vandrel
