#include "Game/Simulation/SimulatedPlay.h"

#include <algorithm>
#include <cmath>

#include "Framework/ObjectDatabase.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/IBeat.h"
#include "Game/Levels/IBeatLine.h"
#include "Game/Play/DanceFloor.h"
#include "Game/Play/IBeatClock.h"
#include "Game/Play/SpotQueue.h"

namespace
{
// The hand clock's step: long enough that a level's click window never fills it.
constexpr float kMsPerStep = 1000.0f;
constexpr float kUpdateSeconds = 0.02f;
// Removed dancers and dots are deleted by the database's update; now and then is enough.
constexpr int kStepsBetweenCleanups = 256;
const Vector2f kClickPosition{400.0f, 281.0f};

// The queues hold as many loose dancers and sets as the constants allow, as on the game's board.
std::array<DanceFloorLayout, 4> QueueLayouts(const GlobalConstants& constants)
{
    DanceFloorLayout layout;
    layout.waitNodes.assign(static_cast<std::size_t>(std::max(constants.maxLooseSymbols, 0)), {0.0f, 0.0f});
    layout.setNodes.assign(static_cast<std::size_t>(std::max(constants.maxSymbolSets, 0)), {0.0f, 0.0f});
    return {layout, layout, layout, layout};
}

std::array<int, 4> SetCounts(const GameLevel& level)
{
    std::array<int, 4> counts{};
    for (int i = 0; i < 4; ++i)
    {
        if (const DanceFloor* floor = level.GetFloor(i))
        {
            counts[static_cast<std::size_t>(i)] = floor->GetQueue().GetSetCount();
        }
    }
    return counts;
}
} // namespace

SimulatedResult SimulatePlay(const SimulatedLevel& level, const SimulatedPlayer& player)
{
    FixedBeatClock clock;
    clock.msPerBeat = kMsPerStep;
    clock.lastStep = level.songSteps - 1;
    // The database outlives the level: the floors take their dancers out of it.
    ObjectDatabase database;
    GameLevel::Setup setup;
    setup.definition = &level.definition;
    setup.beatLine = &level.beatLine;
    setup.clock = &clock;
    setup.constants = level.constants;
    setup.database = &database;
    setup.layouts = QueueLayouts(level.constants);
    GameLevel game(setup);

    SimulatedResult out;
    out.lowestHealth = game.GetScore().GetHealth();
    game.GetScore().healthShown.connect([&out](float health, bool)
                                        { out.lowestHealth = std::min(out.lowestHealth, health); });

    // The window opens and closes this far from its step, as the music clock has it.
    const float halfWindow = std::min(static_cast<float>(level.definition.clickWindowMS / 2), kMsPerStep / 2.0f);
    // Step 0 arrives as the song starts, before a window could open for it: its beat is never
    // judged, and no window closes for it.
    game.Update(kUpdateSeconds);
    clock.nextStep = 1;
    clock.beatPassed = true;
    game.OnStepArrived(true);
    for (int step = 1; step < level.songSteps && !game.IsEnded(); ++step)
    {
        // The meter shows the coming beats before the step arrives.
        game.Update(kUpdateSeconds);
        StepChoice choice;
        const IBeat* beat = level.beatLine.GetBeat(step);
        if (beat && beat->GetType() != BeatType::None)
        {
            choice = player(game, step, *beat);
        }
        const bool early = choice.offsetMs < 0.0;
        const bool outside = std::abs(choice.offsetMs) > static_cast<double>(halfWindow);
        auto press = [&]
        {
            const std::array<int, 4> before = SetCounts(game);
            game.Click(choice.floor, kClickPosition);
            const std::array<int, 4> after = SetCounts(game);
            for (std::size_t i = 0; i < 4; ++i)
            {
                out.setsFormed += std::max(after[i] - before[i], 0);
            }
        };

        if (choice.click && early && outside)
        {
            press();
        }
        clock.currentStep = step;
        clock.windowOpen = true;
        clock.beatPassed = false;
        clock.elapsed = kMsPerStep - halfWindow;
        if (choice.click && early && !outside)
        {
            clock.elapsed = kMsPerStep + static_cast<float>(choice.offsetMs);
            press();
        }
        clock.nextStep = step + 1;
        clock.beatPassed = true;
        clock.elapsed = 0.0f;
        game.OnStepArrived(true);
        if (choice.click && !early && !outside)
        {
            clock.elapsed = static_cast<float>(choice.offsetMs);
            press();
        }
        clock.elapsed = halfWindow;
        clock.windowOpen = false;
        game.OnWindowClosed(step + 1);
        if (choice.click && !early && outside)
        {
            press();
        }
        if (game.IsEnded())
        {
            out.lostAtStep = step;
        }
        if (step % kStepsBetweenCleanups == kStepsBetweenCleanups - 1)
        {
            database.Update(0.0f);
        }
    }
    game.Won();
    out.result = game.GetResult();
    return out;
}
