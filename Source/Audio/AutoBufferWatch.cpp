/*
 * Opens a window at the first call and returns true once kUnderrunLimit more underruns arrive
 * within kWindowMs.
 */
#include "Audio/AutoBufferWatch.h"

bool AutoBufferWatch::ShouldGrow(uint32_t nowMs, uint64_t underruns)
{
    // A falling count also reopens the window.
    if (!started || nowMs - windowStart >= kWindowMs || underruns < underrunsAtStart)
    {
        started = true;
        windowStart = nowMs;
        underrunsAtStart = underruns;
        return false;
    }
    if (underruns - underrunsAtStart < kUnderrunLimit)
        return false;
    started = false;
    return true;
}
