/*
 * Makes BeatDots in the mode's database, aimed at the current beat center, and points every
 * existing dot at a new center when it changes.
 */
#include "Game/Play/BeatSpotMeter.h"

#include <memory>

#include "Framework/ObjectDatabase.h"
#include "Game/Levels/IBeat.h"
#include "Game/Play/BeatDot.h"

Object* BeatSpotMeter::CreateDot(int step, const IBeat& beat)
{
    auto dot = std::make_unique<BeatDot>(step, beat.GetColor(), beat.GetType(), &context, beatCenter, GetStepsShown());
    BeatDot* raw = dot.get();
    // The database owns the dot; the meter keeps only the raw pointer it returns.
    database.Add(std::move(dot));
    return raw;
}

void BeatSpotMeter::SetBeatCenter(const ILocation* center)
{
    beatCenter = center;
    for (const auto& [step, dot] : GetDots())
    {
        if (auto* beatDot = dynamic_cast<BeatDot*>(dot))
        {
            beatDot->SetTarget(center);
        }
    }
}
