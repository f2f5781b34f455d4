#pragma once
// How hard a level is: the weakest skill (0 = anyone wins, 1 = only flawless play wins) at which
// most of a few skilled players win it. Winning grows with skill, so the skill is found by halving.
// Main thread only (see SimulatedPlay.h).
#include <memory>
#include <vector>

#include "Game/Levels/GlobalConstants.h"

class BeatLine;
class GameLevelDataBase;

namespace NeededSkillSearch
{
// Four players at each skill, three of whom must win; seven halvings reach 1/128 of the scale.
constexpr int kPlayers = 4;
constexpr int kWinnersNeeded = 3;
constexpr int kHalvings = 7;
} // namespace NeededSkillSearch

// Whether most players of that skill win; player k plays draw k (modulo the draws).
bool MostWinAt(double skill, const GameLevelDataBase& definition, const std::vector<std::unique_ptr<BeatLine>>& draws,
               int songSteps, const GlobalConstants& constants);

// The needed skill of the level, rounded to thousandths, in [0, 1]; random beats are drawn as
// DrawBeatLines does.
double NeededSkill(const GameLevelDataBase& definition, const BeatLine& line, int songSteps,
                   const GlobalConstants& constants);
// The same on draws already made.
double NeededSkill(const GameLevelDataBase& definition, const std::vector<std::unique_ptr<BeatLine>>& draws,
                   int songSteps, const GlobalConstants& constants);
