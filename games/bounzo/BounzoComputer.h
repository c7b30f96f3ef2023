#pragma once

#include "BounzoCourt.h"
#include "Random.h"

namespace vandrel::bounzo {

// A paddle's steps for one frame: each -1, 0 or +1, moved 4 pixels per step.
struct PaddleSteps {
    int a = 0; // horizontal
    int b = 0; // vertical
    friend bool operator==(const PaddleSteps&, const PaddleSteps&) = default;
};

// The computer's paddle. Once per frame it throws one coin and decides from
// the ball and its own paddle alone: it never looks at the player or the squares.
class BounzoComputer {
public:
    explicit BounzoComputer(Random& random) : random_(random) {}

    // Throws the frame's coin, then decides.
    PaddleSteps decide(const Ball& ball, const Paddle& paddle);

    // The rules for a given coin (0 or 1). Set A while the ball is blue or
    // rising: go to meet the computer's own ball. Set B while the player's
    // grey ball falls: follow it sideways and sink, never climb.
    static PaddleSteps rules(const Ball& ball, const Paddle& paddle, int coin);

    // The reach mark: the ball's y plus the few pixels it falls in a frame.
    static int reachMark(const Ball& ball) { return ball.y + 32 / ball.v; }

private:
    Random& random_;
};

} // namespace vandrel::bounzo
