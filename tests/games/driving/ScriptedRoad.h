#pragma once

#include "DrivingGame.h"
#include "Random.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

namespace vandrel::driving::testing {

// An obstacle in a row of a generated segment: its kind and which of the five
// road-surface columns it lies in (0 .. 4, left to right).
struct ScriptedObstacle {
    int kind;
    int lane;
};

// A scenery item of a row: the picture's throw (5 a house, 0..4 a fir tree) and the column thrown.
struct ScriptedItem {
    int picture;
    int column;
};

// The throws of one generated segment, in the order the generator makes them.
// Rows are numbered j = 1 .. 20 from the bottom, as the generator counts them.
struct SegmentScript {
    std::array<int, 4> blockDirections{0, 0, 0, 0}; // -1, 0 or +1 as thrown, before any reversal
    std::map<int, std::vector<ScriptedItem>> scenery;
    std::map<int, ScriptedObstacle> obstacles;
};

// A segment of these block directions, with neither scenery nor obstacles.
inline SegmentScript blocks(std::array<int, 4> directions)
{
    SegmentScript script;
    script.blockDirections = directions;
    return script;
}

inline void pushScenery(ScriptedRandom& random, const std::vector<ScriptedItem>& items)
{
    if (items.empty()) {
        random.pushBelow(0, 6);
        return;
    }
    random.pushBelow(5, 6);
    random.pushBelow(int(items.size()) - 1, 2);
    for (const ScriptedItem& item : items) {
        random.pushBelow(item.picture, 6);
        random.pushBelow(item.column, 25);
    }
}

// The first pass: scenery and block directions, row by row.
inline void pushRoad(ScriptedRandom& random, const SegmentScript& script)
{
    for (int j = 1; j <= kSegmentRows; ++j) {
        const auto items = script.scenery.find(j);
        pushScenery(random, items == script.scenery.end() ? std::vector<ScriptedItem>{} : items->second);
        if (j % kBlockRows == 1)
            random.pushBelow(script.blockDirections[std::size_t(j / kBlockRows)] + 1, 3);
    }
}

// The second pass: an obstacle or none per row.
inline void pushObstacles(ScriptedRandom& random, const SegmentScript& script)
{
    for (int j = 1; j <= kSegmentRows; ++j) {
        const auto obstacle = script.obstacles.find(j);
        if (obstacle == script.obstacles.end()) {
            random.pushBelow(0, 30);
            continue;
        }
        if (obstacle->second.kind == Tools) {
            random.pushBelow(29, 30);
        } else {
            random.pushBelow(19, 30);
            random.pushBelow(obstacle->second.kind, 3);
        }
        random.pushBelow(obstacle->second.lane, 5);
    }
}

inline void pushSegment(ScriptedRandom& random, const SegmentScript& script)
{
    pushRoad(random, script);
    pushObstacles(random, script);
}

// Once a script runs out, this value keeps coming: rows without scenery, straight
// blocks and no obstacles.
inline constexpr double kQuietRoad = 0.5;

} // namespace vandrel::driving::testing
