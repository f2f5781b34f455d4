#pragma once
// One level played without music, window or sound by a simulated player, through the game's own
// rules (GameLevel) on a hand clock that moves one beat-line step at a time. For every beat the
// player says whether it clicks, on which floor and how far from the step (ms, negative early);
// the judge then gives the verdict a person's click at that moment would get.
// Main thread only, like the rules themselves: beat lines and the sets' cue points are kept in
// process-wide registries.
#include <functional>
#include <optional>

#include "Game/Levels/GlobalConstants.h"
#include "Game/Play/GameLevel.h"

class GameLevelDataBase;
class IBeat;
class IBeatLine;

// What is played: the level's definition and beat line, the song's length in steps and the
// game-wide constants. Nothing here is owned.
struct SimulatedLevel
{
    const GameLevelDataBase& definition;
    const IBeatLine& beatLine;
    int songSteps = 0;
    GlobalConstants constants;
};

// A player's answer for one beat. A click farther from the step than half the level's click
// window lands while no window is open, and is judged horrible.
struct StepChoice
{
    bool click = false;
    int floor = -1;
    double offsetMs = 0.0;
};

// The level as it stands before the beat's window opens, the beat-line step and its beat.
using SimulatedPlayer = std::function<StepChoice(const GameLevel& level, int step, const IBeat& beat)>;

struct SimulatedResult
{
    LevelResult result;
    float lowestHealth = 0.0f;
    // The beat-line step at which the crowd's health ran out; none when the level was won.
    std::optional<int> lostAtStep;
    // Sets of symbols formed in the floors' queues.
    int setsFormed = 0;
};

// Plays every step of the song, or until the health runs out; the level is won when the song ends.
SimulatedResult SimulatePlay(const SimulatedLevel& level, const SimulatedPlayer& player);
