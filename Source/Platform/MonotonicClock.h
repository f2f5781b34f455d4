#pragma once
// The real frame-loop clock: CLOCK_MONOTONIC in milliseconds, unaffected by changes of the wall time.
#include "Base/Clock.h"

// CLOCK_MONOTONIC in seconds, to the nanosecond; the time base of input event stamps.
double MonotonicSeconds();

class MonotonicClock : public IClock
{
public:
    uint32_t Now() override;
    double NowSeconds() override { return MonotonicSeconds(); }
    void Sleep(uint32_t milliseconds) override;
    void SleepUntil(uint32_t time) override;
    void SleepUntilSeconds(double seconds) override;
};
