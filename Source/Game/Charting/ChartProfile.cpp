/*
 * Starts from the struct's defaults, which serve for difficulty 0 and any negative value.
 * Difficulty 1 and difficulties of 2 or more override the density, gap, strong-only setting, run
 * spacing and figures; difficulty 1 keeps a single set per run.
 */
#include "Game/Charting/ChartProfile.h"

#include <utility>

ChartProfile ChartProfile::ForDifficulty(int difficulty, std::vector<int> floors)
{
    ChartProfile profile;
    profile.floors = std::move(floors);
    if (difficulty == 1)
    {
        profile.beatsPerStep = 0.74;
        profile.minGapSeconds = 0.32;
        profile.strongStepsOnly = false;
        profile.runEvery = 1;
        profile.supers = true;
        profile.anyFloorEvery = 9;
    }
    else if (difficulty >= 2)
    {
        profile.beatsPerStep = 0.88;
        profile.minGapSeconds = 0.2;
        profile.strongStepsOnly = false;
        profile.setsPerRun = 2;
        profile.runEvery = 1;
        profile.supers = true;
        profile.anyFloorEvery = 7;
    }
    return profile;
}
