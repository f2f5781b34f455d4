// The cost of the play rules run by simulated players, as the chart maker will pay it: the needed
// skill and the proof of a shipped four-floor level, and the needed skill of that level's beat
// line played on for three minutes; one simulated perfect play of the level is the peer.
// Run it from the dist folder.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

#include "Game/Levels/Beat.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Simulation/BeatLineDraws.h"
#include "Game/Simulation/LevelFiles.h"
#include "Game/Simulation/LevelProof.h"
#include "Game/Simulation/NeededSkill.h"
#include "Game/Simulation/SimulatedPlayers.h"

namespace
{
constexpr const char* kLevel = "ldn_last_train_home_7";
// Three minutes of steps of 480 ms.
constexpr int kThreeMinuteSteps = 375;

// The best of five runs, ms: the machine may be busy with other work.
double BestMs(const std::function<void()>& run)
{
    double best = 1e30;
    for (int round = 0; round < 5; ++round)
    {
        const auto start = std::chrono::steady_clock::now();
        run();
        best =
            std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// The line's beats from step 12 on, again and again until the song's end.
std::unique_ptr<BeatLine> PlayedOn(const BeatLine& line, int steps)
{
    auto longer = std::make_unique<BeatLine>(Name("bench_three_minutes"), 0);
    const int length = line.GetLastStep() + 1;
    for (int offset = 0; offset < steps; offset += length - 12)
    {
        for (const auto& [step, beat] : line.GetBeats())
        {
            if ((offset == 0 || step >= 12) && offset + step < steps - 2)
            {
                longer->Store(offset + step - (offset == 0 ? 0 : 12),
                              std::make_unique<Beat>(beat->GetType(), beat->GetColor()));
            }
        }
    }
    return longer;
}
} // namespace

int main()
{
    LevelFiles files;
    const GameLevelDataBase* definition = nullptr;
    const BeatLine* line = nullptr;
    try
    {
        files.Load("data/global_constants.xml");
        files.Load("data/random_beats.xml");
        files.Load("data/levels/levels_7.xml");
        files.Load(std::string("data/levels/beatlines/") + kLevel + "_bl.xml");
        definition = files.FindLevel(kLevel);
        line = definition ? files.FindBeatLine(definition->beatline.GetString()) : nullptr;
    }
    catch (const LevelFileError& error)
    {
        std::fprintf(stderr, "bench_simulation: %s\n", error.what());
        return 1;
    }
    if (!line)
    {
        std::fprintf(stderr, "bench_simulation: level %s or its beat line is missing\n", kLevel);
        return 1;
    }
    const GlobalConstants constants = files.GetConstants();
    const int steps = line->GetLastStep() + 8;
    const auto draws = DrawBeatLines(*line);

    double skill = 0.0;
    const double play = BestMs(
        [&] {
            SimulatePlay({*definition, *draws.front(), steps, constants}, SimulatedPlayers::Perfect());
        });
    const double measure = BestMs([&] { skill = NeededSkill(*definition, draws, steps, constants); });
    bool proven = false;
    const double prove = BestMs([&] { proven = ProveLevel(*definition, draws, steps, constants).IsProven(); });
    const auto longer = DrawBeatLines(*PlayedOn(*line, kThreeMinuteSteps));
    double longSkill = 0.0;
    const double measureLong =
        BestMs([&] { longSkill = NeededSkill(*definition, longer, kThreeMinuteSteps, constants); });

    std::printf("simulated_perfect_play (baseline): %.3f ms\n", play);
    std::printf("needed_skill_4_floors: %.3f ms (skill %.3f, %d steps)\n", measure, skill, steps);
    std::printf("level_proof_4_floors: %.3f ms (%s)\n", prove, proven ? "proven" : "not proven");
    std::printf("needed_skill_3_minutes: %.3f ms (skill %.3f, %d steps)\n", measureLong, longSkill, kThreeMinuteSteps);
    return 0;
}
