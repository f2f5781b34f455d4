/*
 * Reads CLOCK_MONOTONIC either as wrapping 32-bit milliseconds or as double seconds. It sleeps for
 * a span or until an absolute time on that same clock, going back to sleep when a signal
 * interrupts.
 */
#include "Platform/MonotonicClock.h"

#include <cerrno>
#include <cmath>
#include <ctime>

uint32_t MonotonicClock::Now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Truncation to 32 bits is intended: the loop works on wrapping unsigned differences.
    return static_cast<uint32_t>(static_cast<uint64_t>(now.tv_sec) * 1000u +
                                 static_cast<uint64_t>(now.tv_nsec) / 1000000u);
}

double MonotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void MonotonicClock::Sleep(uint32_t milliseconds)
{
    timespec request{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
    timespec remaining{};
    // nanosleep writes the unslept rest into remaining, so an interrupted sleep resumes with only
    // what is left.
    while (nanosleep(&request, &remaining) != 0 && errno == EINTR)
        request = remaining;
}

void MonotonicClock::SleepUntil(uint32_t time)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const uint64_t nowMs = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    // Wrapping difference: a target up to about 24.8 days ahead counts as future. Zero, or any
    // value from 0x80000000 up, means now or past; for example, time 995 at now 1000 gives
    // 0xFFFFFFFB and returns at once.
    const uint32_t left = time - static_cast<uint32_t>(nowMs);
    if (left == 0 || left >= 0x80000000u)
        return;
    // The absolute start of the wanted millisecond: Now() reads time from that instant on.
    const uint64_t wakeMs = nowMs + left;
    const timespec wake{static_cast<time_t>(wakeMs / 1000u), static_cast<long>(wakeMs % 1000u) * 1000000L};
    // clock_nanosleep returns the error number instead of setting errno, hence the comparison with
    // EINTR; an absolute deadline needs no recomputing after a signal.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &wake, nullptr) == EINTR)
    {
    }
}

void MonotonicClock::SleepUntilSeconds(double seconds)
{
    if (seconds <= MonotonicSeconds())
        return;
    const double whole = std::floor(seconds);
    // Example: 12.25 seconds becomes {12, 250000000}.
    const timespec wake{static_cast<time_t>(whole), static_cast<long>((seconds - whole) * 1e9)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &wake, nullptr) == EINTR)
    {
    }
}
