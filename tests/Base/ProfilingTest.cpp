/*
 * Checks that ProfileCounter keeps the number of calls and the total, smallest and largest ticks,
 * and formats them as one report line. Also checks that each ProfileTimer scope adds one call to
 * its counter.
 */
#include "Base/Profiling.h"

#include <gtest/gtest.h>

#include <string>

TEST(ProfilingTest, CounterKeepsCallsTotalsAndExtremes)
{
    ProfileCounter counter("Test::Counter");
    // Before any Add, the smallest is INT_MAX and the largest is 0, so the first sample replaces
    // both.
    EXPECT_EQ(counter.GetSmallestTicks(), 2147483647);
    EXPECT_EQ(counter.GetLargestTicks(), 0);
    for (int64_t ms : {5, 2, 9})
        counter.Add(ms * ProfileCounter::kFrequency / 1000);
    EXPECT_EQ(counter.GetCalls(), 3);
    EXPECT_EQ(counter.GetTotalTicks(), 16 * ProfileCounter::kFrequency / 1000);
    EXPECT_EQ(counter.GetSmallestTicks(), 2 * ProfileCounter::kFrequency / 1000);
    EXPECT_EQ(counter.GetLargestTicks(), 9 * ProfileCounter::kFrequency / 1000);

    char line[256];
    counter.FormatReport(line, sizeof line);
    // 16ms over 3 calls gives an average of 5.33ms, printed to two decimal places.
    EXPECT_EQ(std::string(line), "Test::Counter: 3 calls, 16ms Total, 5.33ms Avg, 2ms Min, 9ms Max\n");
}

TEST(ProfilingTest, TimerAddsItsScope)
{
    ProfileCounter counter("Test::Timer");
    {
        ProfileTimer timer(counter);
    }
    {
        ProfileTimer timer(counter);
    }
    EXPECT_EQ(counter.GetCalls(), 2);
    // Elapsed time varies from run to run, so only its sign and the min/max ordering are checked.
    EXPECT_GE(counter.GetTotalTicks(), 0);
    EXPECT_LE(counter.GetSmallestTicks(), counter.GetLargestTicks());
}
