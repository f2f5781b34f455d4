#pragma once
// The proof that a level is fit to ship: perfect play wins it, so does perfect play that puts
// every rainbow beat on the first floor, average players all win it, and doing nothing loses it.
// The four grade thresholds (D, C, B, A) then follow from the perfect and the average scores.
// Random beats are proven on every draw of them (BeatLineDraws).
// Main thread only (see SimulatedPlay.h).
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Levels/GlobalConstants.h"
#include "Game/Simulation/SimulatedPlay.h"

class BeatLine;
class GameLevelDataBase;

struct LevelProof
{
    static constexpr int kAverageSeeds = 12;

    // Empty when the level is proven; else what failed, naming the level.
    std::string failure;
    // The worst draw for the perfect and the naive player, the best for the idle one.
    SimulatedResult perfect;
    SimulatedResult naive;
    SimulatedResult idle;
    // Seeds 1 ... kAverageSeeds, player k on draw k (modulo the draws).
    std::vector<SimulatedResult> averages;
    // The median of the average players' scores.
    int averageScore = 0;
    // D, C, B, A; all 0 when the level failed.
    std::array<int, 4> grades = {0, 0, 0, 0};

    bool IsProven() const { return failure.empty(); }
};

// D for a shaky play, C for an average one, B and A between average and flawless; each at least
// 10 above the one before, rounded to 10 (50 from 1000 up). Empty when A would be above perfect.
std::optional<std::array<int, 4>> GradeThresholds(int perfectScore, int averageScore);

LevelProof ProveLevel(const GameLevelDataBase& definition, const BeatLine& line, int songSteps,
                      const GlobalConstants& constants);
LevelProof ProveLevel(const GameLevelDataBase& definition, const std::vector<std::unique_ptr<BeatLine>>& draws,
                      int songSteps, const GlobalConstants& constants);
