#pragma once

#include "Random.h"
#include "ZumpelBoard.h"

#include <span>

namespace vandrel::zumpel {

// MayHold lets a cornered food freeze when the threat is close; MustMove always tries to run.
enum class FlightMode { MustMove, MayHold };

// Each pass of the flight rule throws the die at most this often before giving up.
inline constexpr int kFlightThrowsPerPass = 200;

// The direction a food at `food` runs for the next cell when threatened from `threat`:
// away if it can, else aside along an edge, else anywhere (or Held when MayHold and the
// threat is within two cells on an axis). Held when nothing was accepted.
Direction fleeDirection(Random& random, Position threat, Position food, FlightMode mode);

// The start-of-frame decision: sets the direction of every food not caught, in index order.
// `figure` is the figure's position at the start of the frame.
void decideFoodDirections(std::span<Food> foods, const FireGrid& fire, Position figure, Random& random);

} // namespace vandrel::zumpel
