/*
 * Finds the weakest skill at which most skilled players win a level, by halving the range from 0
 * to 1. MostWinAt plays seeded Skilled players, each on a draw chosen by its index, and stops once
 * the outcome is settled. NeededSkill tries skill 0 first, then keeps high at a skill that won and
 * low at one that lost.
 */
#include "Game/Simulation/NeededSkill.h"

#include <cmath>

#include "Game/Levels/BeatLine.h"
#include "Game/Simulation/BeatLineDraws.h"
#include "Game/Simulation/SimulatedPlay.h"
#include "Game/Simulation/SimulatedPlayers.h"

using namespace NeededSkillSearch;

bool MostWinAt(double skill, const GameLevelDataBase& definition, const std::vector<std::unique_ptr<BeatLine>>& draws,
               int songSteps, const GlobalConstants& constants)
{
    int won = 0;
    for (int k = 0; k < kPlayers; ++k)
    {
        const BeatLine& line = *draws[static_cast<std::size_t>(k) % draws.size()];
        const SimulatedLevel level{definition, line, songSteps, constants};
        won += SimulatePlay(level, SimulatedPlayers::Skilled(skill, static_cast<uint32_t>(k + 1))).result.won ? 1 : 0;
        // The answer is known once enough have won, or too many have lost.
        const int left = kPlayers - k - 1;
        // With 4 players and 3 needed, two losses from the first two players (won 0, left 2)
        // already settle a no, so the other two are not played.
        if (won >= kWinnersNeeded || won + left < kWinnersNeeded)
        {
            break;
        }
    }
    return won >= kWinnersNeeded;
}

double NeededSkill(const GameLevelDataBase& definition, const std::vector<std::unique_ptr<BeatLine>>& draws,
                   int songSteps, const GlobalConstants& constants)
{
    if (draws.empty() || MostWinAt(0.0, definition, draws, songSteps, constants))
    {
        return 0.0;
    }
    double low = 0.0;
    double high = 1.0;
    for (int i = 0; i < kHalvings; ++i)
    {
        const double middle = (low + high) / 2.0;
        if (MostWinAt(middle, definition, draws, songSteps, constants))
        {
            high = middle;
        }
        else
        {
            low = middle;
        }
    }
    // high is the lowest skill seen to win, or 1.0 when no halved skill won; for example 0.5390625
    // rounds to 0.539.
    return std::round(high * 1000.0) / 1000.0;
}

double NeededSkill(const GameLevelDataBase& definition, const BeatLine& line, int songSteps,
                   const GlobalConstants& constants)
{
    return NeededSkill(definition, DrawBeatLines(line), songSteps, constants);
}
