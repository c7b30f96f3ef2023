#include "FoodFlight.h"

#include <cstdlib>
#include <optional>

namespace vandrel::zumpel {

namespace {

struct Edges {
    bool bottom;
    bool right;
    bool top;
    bool left;

    explicit Edges(Position p)
        : bottom(p.y > kMaxPosition - 1), right(p.x > kMaxPosition - 1), top(p.y < 1), left(p.x < 1)
    {
    }

    bool blocks(Direction d) const
    {
        switch (d) {
        case Direction::Down: return bottom;
        case Direction::Right: return right;
        case Direction::Up: return top;
        case Direction::Left: return left;
        case Direction::Held: return false;
        }
        return false;
    }
};

Direction throwDie(Random& random) { return static_cast<Direction>(random.below(4)); }

// Throws until `accept` takes a direction, at most kFlightThrowsPerPass times.
template <typename Accept>
std::optional<Direction> throwUntil(Random& random, Accept accept)
{
    for (int i = 0; i < kFlightThrowsPerPass; ++i) {
        const Direction d = throwDie(random);
        if (accept(d))
            return d;
    }
    return std::nullopt;
}

bool wouldLeaveField(Direction d, Position p)
{
    switch (d) {
    case Direction::Up: return p.y == 0;
    case Direction::Down: return p.y == kMaxPosition;
    case Direction::Left: return p.x == 0;
    case Direction::Right: return p.x == kMaxPosition;
    case Direction::Held: return false;
    }
    return false;
}

} // namespace

Direction fleeDirection(Random& random, Position threat, Position food, FlightMode mode)
{
    const Edges edges(food);
    const int dx = food.x - threat.x;
    const int dy = food.y - threat.y;
    const int distanceX = std::abs(dx);
    const int distanceY = std::abs(dy);

    // Away: a food level with the threat on an axis may run either way along it.
    if (auto d = throwUntil(random, [&](Direction d) {
            switch (d) {
            case Direction::Down: return food.y >= threat.y && !edges.bottom;
            case Direction::Right: return food.x >= threat.x && !edges.right;
            case Direction::Up: return food.y <= threat.y && !edges.top;
            case Direction::Left: return food.x <= threat.x && !edges.left;
            case Direction::Held: return false;
            }
            return false;
        }))
        return *d;

    // Aside: edges block every way out, so slip along an edge past a threat that is
    // close on the running axis but not straight in line on the other.
    if (auto d = throwUntil(random, [&](Direction d) {
            switch (d) {
            case Direction::Down: return !edges.bottom && distanceX > 16 && distanceY < 32;
            case Direction::Right: return !edges.right && distanceY > 16 && distanceX < 32;
            case Direction::Up: return !edges.top && distanceX > 16 && distanceY < 32;
            case Direction::Left: return !edges.left && distanceY > 16 && distanceX < 32;
            case Direction::Held: return false;
            }
            return false;
        }))
        return *d;

    // Anywhere; a cornered food with the threat close freezes instead.
    if (mode == FlightMode::MayHold && (distanceX <= 32 || distanceY <= 32))
        return Direction::Held;
    if (auto d = throwUntil(random, [&](Direction d) { return !edges.blocks(d); }))
        return *d;

    return Direction::Held;
}

void decideFoodDirections(std::span<Food> foods, const FireGrid& fire, Position figure, Random& random)
{
    for (std::size_t i = 0; i < foods.size(); ++i) {
        Food& food = foods[i];
        if (food.caught)
            continue;
        if (fire.burns(cellOf(food.position))) {
            food.direction = Direction::Held;
            continue;
        }
        const Position p = food.position;
        const bool near = std::abs(p.x - figure.x) < 80 && std::abs(p.y - figure.y) < 80;
        const bool atEdge = wouldLeaveField(food.direction, p);

        // Crowding: a held food is pushed off by the first other food in play, wherever it is;
        // a moving one only by foods sharing its cell.
        for (std::size_t j = 0; j < foods.size(); ++j) {
            const Food& other = foods[j];
            if (j == i || other.caught)
                continue;
            if (other.position == p || food.direction == Direction::Held)
                food.direction = fleeDirection(random, other.position, p, FlightMode::MustMove);
        }

        if (near || atEdge || food.direction == Direction::Held)
            food.direction = fleeDirection(random, figure, p, FlightMode::MayHold);
    }
}

} // namespace vandrel::zumpel
