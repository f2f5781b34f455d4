/*
 * Proves a level by simulating scripted players on each drawn beat line. Perfect, naive-perfect
 * and idle players play once per draw. Average players play a fixed number of seeds, cycling
 * through the draws. The checks run in a fixed order, and the first to fail sets the failure text
 * and ends the proof. A level that passes gets the median average score and four grade thresholds,
 * spread between that median and the lower perfect score.
 */
#include "Game/Simulation/LevelProof.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Game/Levels/BeatLine.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Simulation/BeatLineDraws.h"
#include "Game/Simulation/SimulatedPlayers.h"

namespace
{
// To 10, or to 50 from 1000 up; halves go to the even multiple.
int RoundGrade(double value)
{
    const double step = value >= 1000.0 ? 50.0 : 10.0;
    // Examples: 943 with step 10 gives 94.3, then 94, so 940. 1025 with step 50 gives 20.5, which
    // goes to the even 20, so 1000.
    return static_cast<int>(std::nearbyint(value / step) * step);
}

// The worst play (a loss before any win, then the lowest score).
const SimulatedResult& Worst(const std::vector<SimulatedResult>& plays)
{
    return *std::min_element(
        plays.begin(), plays.end(),
        [](const SimulatedResult& a, const SimulatedResult& b) {
            // False orders before true, so any loss is worse than every win. Of equal plays,
            // min_element returns the first.
            return std::pair{a.result.won, a.result.score} < std::pair{b.result.won, b.result.score};
        });
}

std::string LevelName(const GameLevelDataBase& definition)
{
    return "level " + definition.name.GetString();
}

std::string HealthText(float health)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(health));
    return text;
}
} // namespace

std::optional<std::array<int, 4>> GradeThresholds(int perfectScore, int averageScore)
{
    const double average = averageScore;
    const double spread = perfectScore - averageScore;
    // Example: perfect 2000, average 1000, spread 1000. The raw values 500, 850, 1400 and 1750 are
    // all already round. Each grade is then raised to at least 10 above the one before it, and the
    // first to at least 10.
    const std::array<int, 4> rounded = {RoundGrade(average * 0.5), RoundGrade(average * 0.85),
                                        RoundGrade(average + 0.4 * spread), RoundGrade(average + 0.75 * spread)};
    std::array<int, 4> grades{};
    grades[0] = std::max(rounded[0], 10);
    for (std::size_t i = 1; i < grades.size(); ++i)
    {
        grades[i] = std::max(rounded[i], grades[i - 1] + 10);
    }
    // If that raising pushes A above the perfect score, no thresholds are returned.
    if (grades[3] > perfectScore)
    {
        return std::nullopt;
    }
    return grades;
}

LevelProof ProveLevel(const GameLevelDataBase& definition, const std::vector<std::unique_ptr<BeatLine>>& draws,
                      int songSteps, const GlobalConstants& constants)
{
    LevelProof proof;
    std::vector<SimulatedResult> perfects;
    std::vector<SimulatedResult> naives;
    std::vector<SimulatedResult> idles;
    for (const auto& line : draws)
    {
        const SimulatedLevel level{definition, *line, songSteps, constants};
        perfects.push_back(SimulatePlay(level, SimulatedPlayers::Perfect()));
        naives.push_back(SimulatePlay(level, SimulatedPlayers::NaivePerfect()));
        idles.push_back(SimulatePlay(level, SimulatedPlayers::Idle()));
    }
    // The loop above does nothing on an empty list. The indexing below needs at least one draw.
    if (draws.empty())
    {
        proof.failure = LevelName(definition) + ": there is no beat line to play";
        return proof;
    }
    proof.perfect = Worst(perfects);
    proof.naive = Worst(naives);
    auto idleWin = std::find_if(idles.begin(), idles.end(), [](const SimulatedResult& r) { return r.result.won; });
    // The idle result shown is a winning one if any draw lets the idle player win; otherwise it is
    // the first draw's.
    proof.idle = idleWin != idles.end() ? *idleWin : idles.front();

    std::vector<int> lostSeeds;
    for (int k = 0; k < LevelProof::kAverageSeeds; ++k)
    {
        // Average play k uses seed k + 1 on draw k modulo the draw count. With four draws, seed 6
        // plays draw 1.
        const BeatLine& line = *draws[static_cast<std::size_t>(k) % draws.size()];
        const SimulatedLevel level{definition, line, songSteps, constants};
        proof.averages.push_back(SimulatePlay(level, SimulatedPlayers::Average(static_cast<uint32_t>(k + 1))));
        if (!proof.averages.back().result.won)
        {
            lostSeeds.push_back(k + 1);
        }
    }

    if (!proof.perfect.result.won)
    {
        proof.failure = LevelName(definition) + ": perfect play loses (health " +
                        HealthText(proof.perfect.lowestHealth) + " at step " +
                        std::to_string(proof.perfect.lostAtStep.value_or(-1)) + ")";
        return proof;
    }
    if (!proof.naive.result.won)
    {
        proof.failure = LevelName(definition) +
                        ": perfect play that puts rainbow beats on the first floor loses (at step " +
                        std::to_string(proof.naive.lostAtStep.value_or(-1)) + ")";
        return proof;
    }
    if (!lostSeeds.empty())
    {
        std::string seeds;
        for (int seed : lostSeeds)
        {
            // Joined as "3, 7".
            seeds += (seeds.empty() ? "" : ", ") + std::to_string(seed);
        }
        proof.failure = LevelName(definition) + ": average play loses with seeds " + seeds;
        return proof;
    }
    if (proof.idle.result.won)
    {
        proof.failure = LevelName(definition) + ": a player who does nothing wins";
        return proof;
    }

    std::vector<int> scores;
    for (const SimulatedResult& average : proof.averages)
    {
        scores.push_back(average.result.score);
    }
    std::sort(scores.begin(), scores.end());
    const std::size_t middle = scores.size() / 2;
    // The median of an even count is the mean of the middle two, truncated.
    proof.averageScore =
        scores.size() % 2 == 1
            ? scores[middle]
            : static_cast<int>((static_cast<double>(scores[middle - 1]) + static_cast<double>(scores[middle])) / 2.0);
    // The grades are measured against the lower of the two perfect scores.
    const int perfectScore = std::min(proof.perfect.result.score, proof.naive.result.score);
    const auto grades = GradeThresholds(perfectScore, proof.averageScore);
    if (!grades)
    {
        proof.failure =
            LevelName(definition) + ": grade A is above a perfect play (" + std::to_string(perfectScore) + ")";
        return proof;
    }
    proof.grades = *grades;
    return proof;
}

LevelProof ProveLevel(const GameLevelDataBase& definition, const BeatLine& line, int songSteps,
                      const GlobalConstants& constants)
{
    // Uses DrawBeatLines with its default count of four draws.
    return ProveLevel(definition, DrawBeatLines(line), songSteps, constants);
}
