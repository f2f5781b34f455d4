#pragma once
// The real frame-loop clock: CLOCK_MONOTONIC in milliseconds, unaffected by changes of the wall time.
#include "Base/Clock.h"

class MonotonicClock : public IClock
{
public:
    uint32_t Now() override;
    void Sleep(uint32_t milliseconds) override;
    void SleepUntil(uint32_t time) override;
};
