#pragma once
// The millisecond clock of the frame loop. Times are 32-bit unsigned and wrap after 49 days, so
// every difference is taken in unsigned arithmetic. Tests and headless runs use a clock whose time
// only moves when asked to.
#include <cmath>
#include <cstdint>

class IClock
{
public:
    virtual ~IClock() = default;

    // Milliseconds since an arbitrary start.
    virtual uint32_t Now() = 0;
    // The same time in seconds, as finely as the clock can tell; input events are stamped on it.
    virtual double NowSeconds() { return Now() * 0.001; }
    // Lets the given time pass: a real clock sleeps, a stepped clock advances.
    virtual void Sleep(uint32_t milliseconds) = 0;
    // Lets time pass until Now() reads time (nothing when it already has). A real clock wakes at
    // the very start of that millisecond rather than up to a millisecond off, as a relative sleep
    // from a truncated reading would.
    virtual void SleepUntil(uint32_t time)
    {
        const uint32_t left = time - Now();
        if (left != 0 && left < 0x80000000u)
            Sleep(left);
    }
    // Lets time pass until NowSeconds() reads seconds; a millisecond clock wakes at the start of
    // the millisecond that holds it.
    virtual void SleepUntilSeconds(double seconds)
    {
        SleepUntil(static_cast<uint32_t>(static_cast<uint64_t>(std::ceil(seconds * 1000.0))));
    }
};

// A clock whose time passes only through Sleep and Advance. Headless runs use it so that the frame
// loop runs the same update sequence as fast as the machine allows.
class SteppedClock : public IClock
{
public:
    explicit SteppedClock(uint32_t start = 0) : time(start) {}

    uint32_t Now() override { return time; }
    void Sleep(uint32_t milliseconds) override { time += milliseconds; }

    void Advance(uint32_t milliseconds) { time += milliseconds; }
    void Set(uint32_t milliseconds) { time = milliseconds; }

private:
    uint32_t time;
};
