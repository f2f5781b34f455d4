/*
 * Builds the simulated players as closures, each asked once per beat for a StepChoice. A seeded
 * player keeps its random stream behind a shared_ptr, so copies of the std::function draw from one
 * sequence. Perfect and NaivePerfect differ only in the floor they pick for any-floor beats.
 * Average draws a verdict from fixed odds and aims at the middle of that verdict's timing band.
 * Skilled scales its miss rate, wrong-floor rate and Gaussian timing spread with the skill.
 */
#include "Game/Simulation/SimulatedPlayers.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "Framework/RandomNumberStream.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/IBeat.h"
#include "Game/Play/DanceFloor.h"
#include "Game/Simulation/FloorChoice.h"

using FloorChoice::ChooseFloor;

namespace
{
// A hair before the step: the dancer a click brings is on its floor when the step arrives.
constexpr double kPerfectOffsetMs = -1.0;

// One of the open floors other than floor, drawn; -1 when there is none.
int OtherFloor(const GameLevel& level, int floor, IRandomNumberStream& random)
{
    std::vector<int> others;
    for (const DanceFloor* open : FloorChoice::OpenFloors(level))
    {
        if (open->GetIndex() != floor)
        {
            others.push_back(open->GetIndex());
        }
    }
    return others.empty() ? -1 : others[static_cast<std::size_t>(random.NextInt(static_cast<int>(others.size())))];
}

double Uniform(IRandomNumberStream& random)
{
    return static_cast<double>(random.NextUniform());
}

// A normal draw (Box-Muller); 1 - u keeps the logarithm finite.
double Gauss(IRandomNumberStream& random, double spread)
{
    const double u = 1.0 - Uniform(random);
    const double v = Uniform(random);
    return spread * std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * v);
}

enum class Verdict : int
{
    Perfect,
    Good,
    Bad,
    Horrible,
    Missed,
};
// The chances of Perfect, Good, Bad, Horrible and Missed, in enum order; they sum to 1.0.
constexpr std::array<double, 5> kAverageOdds = {0.22, 0.48, 0.12, 0.05, 0.13};

Verdict DrawVerdict(IRandomNumberStream& random)
{
    // Subtracts each chance in turn until the draw drops below zero. A draw of 0.75 passes Perfect
    // (0.53 left) and Good (0.05 left), then lands on Bad (-0.07). The final return catches draws
    // that rounding leaves at zero or above.
    double left = Uniform(random);
    for (std::size_t i = 0; i < kAverageOdds.size(); ++i)
    {
        left -= kAverageOdds[i];
        if (left < 0.0)
        {
            return static_cast<Verdict>(i);
        }
    }
    return Verdict::Missed;
}

// The middle of the timing band that earns the verdict, ms from the step.
double BandMiddleMs(const GameLevelDataBase& definition, Verdict verdict)
{
    // Each MS field is a full band width, halved here to a distance from the step. With 40, 100
    // and 200, Perfect aims at 10, Good at 35, and Bad or Horrible at 75.
    const double perfect = definition.perfectClickMS / 2;
    const double good = definition.goodClickMS / 2;
    const double window = definition.clickWindowMS / 2;
    switch (verdict)
    {
    case Verdict::Perfect:
        return perfect / 2.0;
    case Verdict::Good:
        return (perfect + good) / 2.0;
    default:
        return (good + window) / 2.0;
    }
}
} // namespace

namespace SimulatedPlayers
{
SimulatedPlayer Perfect()
{
    return [](const GameLevel& level, int, const IBeat& beat) {
        return StepChoice{true, ChooseFloor(level, beat), kPerfectOffsetMs};
    };
}

SimulatedPlayer NaivePerfect()
{
    return [](const GameLevel& level, int, const IBeat& beat)
    {
        const int floor = beat.GetColor() != kAnyFloor ? beat.GetColor() : FloorChoice::FirstOpenFloor(level);
        return StepChoice{true, floor, kPerfectOffsetMs};
    };
}

SimulatedPlayer Idle()
{
    return [](const GameLevel&, int, const IBeat&) { return StepChoice{}; };
}

SimulatedPlayer Average(uint32_t seed)
{
    auto random = std::make_shared<RandomNumberStream>(seed);
    return [random](const GameLevel& level, int, const IBeat& beat)
    {
        const Verdict verdict = DrawVerdict(*random);
        // The sign is drawn before the miss check, so every beat takes two draws from the stream,
        // even a missed one.
        const double sign = Uniform(*random) < 0.5 ? -1.0 : 1.0;
        if (verdict == Verdict::Missed)
        {
            return StepChoice{};
        }
        const GameLevelDataBase& definition = *level.GetContext().definition;
        const int floor = ChooseFloor(level, beat);
        if (verdict == Verdict::Horrible)
        {
            const int other = OtherFloor(level, floor, *random);
            if (other >= 0)
            {
                // With another floor open, a horrible verdict is played as a Good-timed click on
                // that other floor.
                return StepChoice{true, other, sign * BandMiddleMs(definition, Verdict::Good)};
            }
            // With one floor open, only a click between windows is horrible; an early one spares
            // the next beat's window.
            return StepChoice{true, floor, -(definition.clickWindowMS / 2 + 1.0)};
        }
        return StepChoice{true, floor, sign * BandMiddleMs(definition, verdict)};
    };
}

double TimingSpreadMs(double skill)
{
    // The spread falls linearly from 250 ms at skill 0 to 15 ms at skill 1; skill 0.5 gives 132.5
    // ms.
    return 15.0 + (1.0 - skill) * 235.0;
}

SimulatedPlayer Skilled(double skill, uint32_t seed)
{
    // Mixes the seed with the skill in thousandths, so the same seed draws differently at each
    // skill: seed 2 at skill 0.5 gives 2 × 7919 + 500 = 16338.
    auto random = std::make_shared<RandomNumberStream>(seed * 7919u + static_cast<uint32_t>(skill * 1000.0));
    const double spread = TimingSpreadMs(skill);
    // At skill 0 a beat is missed 35% of the time and clicked on a wrong floor 25% of the time;
    // both chances reach 0 at skill 1.
    const double wrongFloor = (1.0 - skill) * 0.25;
    const double miss = (1.0 - skill) * 0.35;
    return [random, spread, wrongFloor, miss](const GameLevel& level, int, const IBeat& beat)
    {
        if (Uniform(*random) < miss)
        {
            return StepChoice{};
        }
        const double offset = Gauss(*random, spread);
        // Too far off to reach the step's window: the player lets the beat go.
        if (std::abs(offset) > level.GetContext().definition->clickWindowMS / 2)
        {
            return StepChoice{};
        }
        const int floor = ChooseFloor(level, beat);
        if (Uniform(*random) < wrongFloor)
        {
            // With no other floor open, the wrong-floor draw falls through and the chosen floor is
            // clicked.
            if (const int other = OtherFloor(level, floor, *random); other >= 0)
            {
                return StepChoice{true, other, offset};
            }
        }
        return StepChoice{true, floor, offset};
    };
}
} // namespace SimulatedPlayers
