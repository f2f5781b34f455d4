#include "Game/Play/BeatSpotMeter.h"

#include <memory>

#include "Framework/ObjectDatabase.h"
#include "Game/Levels/IBeat.h"
#include "Game/Play/BeatDot.h"

Object* BeatSpotMeter::CreateDot(int step, const IBeat& beat)
{
    auto dot = std::make_unique<BeatDot>(step, beat.GetColor(), beat.GetType());
    BeatDot* raw = dot.get();
    database.Add(std::move(dot));
    return raw;
}
