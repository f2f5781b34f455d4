/*
 * Checks that SleepUntil on a 32-bit counter returns no earlier than its target, and returns at
 * once for a target already past.
 */
#include "Platform/MonotonicClock.h"

#include <gtest/gtest.h>

namespace
{
TEST(MonotonicClockTest, SleepUntilReturnsOnceTheClockReadsTheTarget)
{
    MonotonicClock clock;
    for (uint32_t ahead : {1u, 2u, 5u})
    {
        const uint32_t target = clock.Now() + ahead;
        clock.SleepUntil(target);
        // The signed difference stays correct even when the counter wraps past its maximum.
        EXPECT_GE(static_cast<int32_t>(clock.Now() - target), 0) << ahead;
    }
}

TEST(MonotonicClockTest, SleepUntilATimePassedReturnsAtOnce)
{
    MonotonicClock clock;
    const uint32_t before = clock.Now();
    clock.SleepUntil(before - 1000u); // would take 49 days if taken as ahead
    clock.SleepUntil(before);
    EXPECT_LT(clock.Now() - before, 1000u);
}
} // namespace
