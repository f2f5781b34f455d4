#pragma once
// The element and attribute names of a level definition's numbered parts, shared by its reader
// and its writer.
#include <array>
#include <string_view>

#include "Game/Levels/GameLevelDataBase.h"

namespace LevelDataNames
{
constexpr std::array<std::string_view, GameLevelDataBase::kGradeCount> kGradeElements = {
    "grade_F", "grade_D", "grade_C", "grade_B", "grade_A"};
constexpr std::array<std::string_view, GameLevelDataBase::kSetMultiplierCount> kMultiplierAttributes = {
    "x2_SetMultiplier", "x3_SetMultiplier", "x4_SetMultiplier", "x5_SetMultiplier"};
constexpr std::array<std::string_view, 4> kSetTypeBonusAttributes = {"setTypeBonus2", "setTypeBonus3", "setTypeBonus4",
                                                                     "setTypeBonus5"};
} // namespace LevelDataNames
