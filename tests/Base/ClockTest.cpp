/*
 * Checks through the IClock interface that SteppedClock::SleepUntil moves the time forward only to
 * a target ahead of it, and keeps it unchanged for a target equal to now or behind. Ahead and
 * behind are judged across the 32-bit wraparound.
 */
#include "Base/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
struct SleepUntilCase
{
    const char* what;
    uint32_t start;
    uint32_t target;
    uint32_t expected;
};

class SteppedSleepUntilTest : public ::testing::TestWithParam<SleepUntilCase>
{
};

TEST_P(SteppedSleepUntilTest, MovesToTheTargetOnlyWhenItLiesAhead)
{
    const SleepUntilCase& c = GetParam();
    SteppedClock clock(c.start);
    // The call goes through the base reference, so the override is reached the way callers of
    // IClock reach it.
    IClock& asClock = clock;
    asClock.SleepUntil(c.target);
    EXPECT_EQ(clock.Now(), c.expected) << c.what;
}

// From 0xFFFFFFF0, the target 0x10 is 32 ticks ahead after wrapping, so the clock moves there.
// From 0x10, the target 0xFFFFFFF0 counts as behind, so the clock stays put.
INSTANTIATE_TEST_SUITE_P(Cases, SteppedSleepUntilTest,
                         ::testing::Values(SleepUntilCase{"ahead", 100, 120, 120}, SleepUntilCase{"now", 100, 100, 100},
                                           SleepUntilCase{"behind", 100, 90, 100},
                                           SleepUntilCase{"ahead across the wrap", 0xFFFFFFF0u, 0x10u, 0x10u},
                                           SleepUntilCase{"behind across the wrap", 0x10u, 0xFFFFFFF0u, 0x10u}));
} // namespace
