/*
 * Folds each timed duration into a counter's atomic call count, total, minimum and maximum. Now
 * reads a steady clock in nanoseconds, and the destructor turns those four values into one log
 * line when the counter was used at least once.
 */
#include "Base/Profiling.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>

#include "Base/Log.h"

ProfileCounter::ProfileCounter(const char* label) : label(label)
{
    // Makes sure the log outlives this counter, which reports into it when destroyed.
    FlushLog();
}

ProfileCounter::~ProfileCounter()
{
    // A counter that was never used writes nothing.
    if (calls.load() == 0)
        return;
    char line[512];
    if (FormatReport(line, sizeof line) > 0)
        LOG("%s", line);
}

void ProfileCounter::Add(int64_t ticks)
{
    calls.fetch_add(1);
    total.fetch_add(ticks);
    int64_t seen = smallest.load();
    // On failure compare_exchange_weak reloads seen, so the loop retries until ticks is no longer
    // smaller or has been stored, even while other threads add at the same time.
    while (ticks < seen && !smallest.compare_exchange_weak(seen, ticks))
    {
    }
    seen = largest.load();
    while (ticks > seen && !largest.compare_exchange_weak(seen, ticks))
    {
    }
}

int ProfileCounter::FormatReport(char* buffer, int size) const
{
    const int callCount = calls.load();
    // Integer division truncates: a total of 2,500,000 ticks gives 2 ms, and the average divides
    // that truncated total, so over 3 calls it is 0.67 ms.
    const int64_t totalMs = total.load() * 1000 / kFrequency;
    const double averageMs = callCount > 0 ? static_cast<double>(totalMs) / callCount : 0.0;
    return std::snprintf(buffer, static_cast<size_t>(size),
                         "%s: %d calls, %" PRId64 "ms Total, %.2fms Avg, %" PRId64 "ms Min, %" PRId64 "ms Max\n", label,
                         callCount, totalMs, averageMs, smallest.load() * 1000 / kFrequency,
                         largest.load() * 1000 / kFrequency);
}

int64_t ProfileCounter::Now()
{
    // Nanoseconds of a monotonic clock, which matches kFrequency of one billion per second.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
