#pragma once
// Levels built in memory for the simulated plays: a definition with the shipped levels' health
// levels and windows, and beat lines of plain beats walking round the open floors, with runs of
// three symbols cashed by a Score beat on the floor of the run.
#include <memory>
#include <vector>

#include "Game/Levels/Beat.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/GlobalConstants.h"

namespace simulation_test
{
constexpr int kSongSteps = 400;
constexpr int kFirstBeat = 12;

// floors: how many are open (the first ones), each with five dancers.
inline std::unique_ptr<GameLevelDataBase> MakeDefinition(int floors = 2)
{
    auto definition = std::make_unique<GameLevelDataBase>();
    definition->name = Name("sim_level");
    const int minDancers[] = {4, 8, 12, 16, 99};
    for (int i = 0; i < GameLevelDataBase::kHealthLevelCount; ++i)
    {
        HealthLevel& level = definition->healthLevels[static_cast<std::size_t>(i)];
        level.minDancers = minDancers[i];
        level.clickPoints = 10 + 2 * i;
        level.perfectClickPoints = 15 + 3 * i;
        level.basePointsPerSet = 25 + 5 * i;
        level.setTypeBonus = {10, 20, 40, 80};
    }
    definition->setMultipliers = {1.5f, 2.0f, 2.5f, 3.0f};
    for (int i = 0; i < GameLevelDataBase::kFloorCount; ++i)
    {
        DanceFloorSettings& floor = definition->danceFloors[static_cast<std::size_t>(i)];
        floor.enabled = i < floors;
        floor.startingDancers = i < floors ? 5 : 0;
    }
    return definition;
}

// The game's default rules (one health level for every crowd), the first floors open.
inline std::unique_ptr<GameLevelDataBase> MakePlainDefinition(int floors)
{
    auto definition = std::make_unique<GameLevelDataBase>();
    definition->name = Name("plain_level");
    for (int i = 0; i < GameLevelDataBase::kFloorCount; ++i)
    {
        definition->danceFloors[static_cast<std::size_t>(i)].enabled = i < floors;
    }
    return definition;
}

inline GlobalConstants ShippedConstants()
{
    GlobalConstants constants;
    constants.safeBeatsOnScoredSet = 8;
    return constants;
}

struct LineShape
{
    int floors = 2;
    // A beat every so many steps.
    int every = 2;
    // Every n-th plain beat is a rainbow beat (0: none).
    int rainbowEvery = 0;
    // A run of three symbols and a Score beat at the end of every phrase of 32 steps.
    bool runs = true;
    int steps = kSongSteps;
};

inline std::unique_ptr<BeatLine> MakeLine(const LineShape& shape)
{
    auto line = std::make_unique<BeatLine>(Name("sim_line"), 0);
    int count = 0;
    for (int step = kFirstBeat; step < shape.steps - 2; step += shape.every)
    {
        ++count;
        const int floor = (step / shape.every) % shape.floors;
        const bool rainbow = shape.rainbowEvery > 0 && count % shape.rainbowEvery == 0;
        line->Store(step, std::make_unique<Beat>(BeatType::Plain, rainbow ? kAnyFloor : floor));
    }
    if (shape.runs)
    {
        int run = 0;
        for (int anchor = 32; anchor < shape.steps - 2; anchor += 32, ++run)
        {
            const int floor = run % shape.floors;
            const BeatType symbol = run % 2 == 0 ? BeatType::Keyboard : BeatType::Shoe;
            for (int k = 1; k <= 3; ++k)
            {
                line->Store(anchor - k * shape.every, std::make_unique<Beat>(symbol, floor));
            }
            line->Store(anchor, std::make_unique<Beat>(BeatType::Score, floor));
        }
    }
    return line;
}

inline int BeatCount(const BeatLine& line)
{
    return static_cast<int>(line.GetBeats().size());
}
} // namespace simulation_test
