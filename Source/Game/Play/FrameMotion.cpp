#include "Game/Play/FrameMotion.h"

#include "Game/Board/BeatCenter.h"
#include "Game/Play/BeatDot.h"
#include "Game/Play/IBeatClock.h"

namespace
{
constexpr float kTracedStepsOff = 2.0f;
}

Vector2f TracedDotAt(float elapsedMs, const IBeatClock& clock, float visualOffsetMs, int stepsShown)
{
    const float msPerBeat = clock.GetMsPerBeat() > 0.0f ? clock.GetMsPerBeat() : 1000.0f;
    const float stepsBefore = kTracedStepsOff - (elapsedMs + visualOffsetMs) / msPerBeat;
    return BeatDot::PositionAt({BeatCenter::kStartX, BeatCenter::kStartY}, stepsBefore, stepsShown);
}
