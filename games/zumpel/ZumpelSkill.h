#pragma once

#include <array>

namespace vandrel::zumpel {

struct SkillConstants {
    int foodCount;
    int fireStrength;
    int stepTimeMs; // one sub-step; a frame is 16 of them
};

// Indexed by skill: 0 Easy, 1 Medium, 2 Hard.
inline constexpr std::array<SkillConstants, 3> kSkillTable{{
    {40, 4, 10},
    {60, 3, 9},
    {70, 2, 8},
}};

inline constexpr int kMediumSkill = 1;

// Skills outside 0..2 play as Medium, like a launcher with no skill ticked.
inline constexpr int normalisedSkill(int skill)
{
    return skill >= 0 && skill < static_cast<int>(kSkillTable.size()) ? skill : kMediumSkill;
}

inline constexpr const SkillConstants& skillConstants(int skill) { return kSkillTable[normalisedSkill(skill)]; }

} // namespace vandrel::zumpel
