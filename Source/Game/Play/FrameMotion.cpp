/*
 * Turns time since the last step into the traced dot's steps before its arrival.
 */
#include "Game/Play/FrameMotion.h"

#include "Game/Play/IBeatClock.h"

namespace
{
constexpr float kTracedStepsOff = 2.0f;
}

float TracedDotStepsBefore(float elapsedMs, const IBeatClock& clock, float visualOffsetMs)
{
    // A tempo of 0 or less falls back to 1000 ms per beat, so the division is never by zero. At
    // 500 ms per beat, 250 ms elapsed and no offset, the dot is 2 - 0.5 = 1.5 steps off.
    const float msPerBeat = clock.GetMsPerBeat() > 0.0f ? clock.GetMsPerBeat() : 1000.0f;
    return kTracedStepsOff - (elapsedMs + visualOffsetMs) / msPerBeat;
}
