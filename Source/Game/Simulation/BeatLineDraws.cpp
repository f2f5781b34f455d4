/*
 * Copies a beat line step by step. Each random beat becomes a plain beat whose type and colour
 * come from its table, at a position drawn from a seeded stream. DrawBeatLines makes one such copy
 * for each seed.
 */
#include "Game/Simulation/BeatLineDraws.h"

#include "Framework/RandomNumberStream.h"
#include "Game/Levels/Beat.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/BeatRandomizer.h"
#include "Game/Levels/RandomBeat.h"

std::unique_ptr<BeatLine> DrawBeatLine(const BeatLine& line, uint32_t seed)
{
    RandomNumberStream random(seed);
    auto copy = std::make_unique<BeatLine>(line.GetName(), line.GetLoopPoint());
    copy->SetRowsPerBeat(line.GetRowsPerBeat(0));
    // In step order, so that a seed always gives the same beats.
    for (const auto& [step, beat] : line.GetBeats())
    {
        BeatType type = beat->GetType();
        int color = beat->GetColor();
        if (const auto* randomBeat = dynamic_cast<const RandomBeat*>(beat.get()))
        {
            if (const BeatRandomizer* table = randomBeat->GetRandomizer())
            {
                if (const BeatRandomizer::Choice* choice =
                        table->ChoiceAt(table->DrawPosition(random.NextInt(kRand15Max + 1))))
                {
                    type = choice->type;
                    color = choice->color;
                }
            }
        }
        copy->Store(step, std::make_unique<Beat>(type, color));
    }
    return copy;
}

std::vector<std::unique_ptr<BeatLine>> DrawBeatLines(const BeatLine& line, int drawCount)
{
    std::vector<std::unique_ptr<BeatLine>> draws;
    if (line.GetRandomBeats().empty() || drawCount < 1)
    {
        // A line without random beats, or a count below 1, gets a single copy drawn on seed 0.
        draws.push_back(DrawBeatLine(line, 0));
        return draws;
    }
    for (int seed = 1; seed <= drawCount; ++seed)
    {
        draws.push_back(DrawBeatLine(line, static_cast<uint32_t>(seed)));
    }
    return draws;
}
