/*
 * Gives a song time that advances with the input clock and drifts toward the heard time, taking
 * the heard time outright on a first reading, a backward input clock or a jump.
 */
#include "Game/Play/SteadySongClock.h"

#include <cmath>

double SteadySongClock::At(double inputSeconds, double heardMs)
{
    const double steadyMs = lastMs + (inputSeconds - lastInputSeconds) * 1000.0;
    if (!started || inputSeconds < lastInputSeconds || std::fabs(heardMs - steadyMs) > kJumpMs)
    {
        started = true;
        lastInputSeconds = inputSeconds;
        lastMs = heardMs;
        return heardMs;
    }
    lastInputSeconds = inputSeconds;
    // E.g. lastMs 1000 and 0.016 s later give steady 1016; heard 1036 gives 1016 + 20 × 0.05 =
    // 1017 ms.
    lastMs = steadyMs + (heardMs - steadyMs) * kPull;
    return lastMs;
}
