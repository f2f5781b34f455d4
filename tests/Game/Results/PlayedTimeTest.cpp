/*
 * Pins down PlayedPercentage, which turns a playback position and a song length into a whole
 * percentage, and MinutesAndSeconds, which formats seconds as m:ss. Both are checked on ordinary
 * values and on inputs that must not divide or go out of range: zero, negative, NaN and infinite.
 */
#include "Game/Results/PlayedTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
struct PercentageCase
{
    double position;
    double length;
    int expected;
};

class PlayedPercentageTest : public ::testing::TestWithParam<PercentageCase>
{
};

// Worked: 59.9 of 120 is 49.9 percent, which truncates to 49 rather than rounding to 50. NaN on
// either side gives 0 and an infinite position gives 100.
TEST_P(PlayedPercentageTest, IsTheTruncatedShareKeptWithinNoneAndAll)
{
    const PercentageCase& c = GetParam();
    EXPECT_EQ(PlayedPercentage(c.position, c.length), c.expected) << c.position << " of " << c.length;
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayedPercentageTest,
                         ::testing::Values(PercentageCase{0.0, 120.0, 0}, PercentageCase{59.9, 120.0, 49},
                                           PercentageCase{60.0, 120.0, 50}, PercentageCase{119.99, 120.0, 99},
                                           PercentageCase{120.0, 120.0, 100},
                                           // A song of no length: nothing of it was played, no division.
                                           PercentageCase{30.0, 0.0, 0}, PercentageCase{0.0, 0.0, 0},
                                           PercentageCase{30.0, -5.0, 0},
                                           // A position past the end (the tail of the mix) stays at 100.
                                           PercentageCase{130.0, 120.0, 100}, PercentageCase{-3.0, 120.0, 0},
                                           PercentageCase{std::numeric_limits<double>::quiet_NaN(), 120.0, 0},
                                           PercentageCase{10.0, std::numeric_limits<double>::quiet_NaN(), 0},
                                           PercentageCase{std::numeric_limits<double>::infinity(), 120.0, 100}));

TEST(MinutesAndSecondsTest, ShowsWholeSecondsWithTwoDigits)
{
    EXPECT_EQ(MinutesAndSeconds(0.0), "0:00");
    // 9.99 s truncates to 9 whole seconds, so the clock shows 0:09 and not 0:10.
    EXPECT_EQ(MinutesAndSeconds(9.99), "0:09");
    EXPECT_EQ(MinutesAndSeconds(65.0), "1:05");
    EXPECT_EQ(MinutesAndSeconds(600.0), "10:00");
    // Negative and NaN times both show as zero rather than as a negative or garbled clock.
    EXPECT_EQ(MinutesAndSeconds(-4.0), "0:00");
    EXPECT_EQ(MinutesAndSeconds(std::nan("")), "0:00");
}
} // namespace
