/*
 * Checks HitErrorStats, which sorts offsets into fixed-width bins over a range centred on zero,
 * counts them, and reports their mean and spread, leaving out offsets that are not finite.
 */
#include "Game/Timing/HitErrorStats.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
TEST(HitErrorStatsTest, BinsHoldTheOffsetsPlayed)
{
    // A 150 ms half-range in 10 ms bins: 300 / 10 = 30 bins.
    HitErrorStats stats(150.0, 10.0);
    ASSERT_EQ(stats.GetBinCount(), 30);
    // 400 and -900 fall outside the range and are held in the end bins; -0.5 goes to bin 14, so
    // bins round toward minus infinity, not toward zero.
    const double offsets[] = {-149.0, -31.0, -0.5, 0.0, 4.0, 9.99, 28.0, 124.0, 400.0, -900.0};
    for (double offset : offsets)
        stats.Add(offset);
    EXPECT_EQ(stats.GetCount(), 10);
    struct Expected
    {
        double offset;
        int bin;
    };
    // Each bin covers [start, start + 10): -150 … -140 is bin 0, 0 … 10 is bin 15.
    const Expected expected[] = {{-149.0, 0}, {-31.0, 11}, {-0.5, 14},  {0.0, 15},  {9.99, 15},
                                 {28.0, 17},  {124.0, 27}, {400.0, 29}, {-900.0, 0}};
    for (const Expected& e : expected)
        EXPECT_EQ(stats.BinOf(e.offset), e.bin) << e.offset;
    EXPECT_EQ(stats.GetBin(0), 2);
    EXPECT_EQ(stats.GetBin(15), 3);
    EXPECT_EQ(stats.GetBin(29), 1);
    EXPECT_EQ(stats.GetLargestBin(), 3);
    int total = 0;
    for (int i = 0; i < stats.GetBinCount(); ++i)
        total += stats.GetBin(i);
    EXPECT_EQ(total, 10);
    EXPECT_DOUBLE_EQ(stats.GetBinStartMs(15), 0.0);
}

TEST(HitErrorStatsTest, MeanAndSpreadOfTheOffsets)
{
    HitErrorStats stats;
    EXPECT_EQ(stats.GetMean(), 0.0);
    EXPECT_EQ(stats.GetSpread(), 0.0);
    for (double offset : {10.0, 20.0, 30.0, 40.0})
        stats.Add(offset);
    EXPECT_DOUBLE_EQ(stats.GetMean(), 25.0);
    // sqrt((225 + 25 + 25 + 225) / 4): the squared deviations are divided by the count.
    EXPECT_NEAR(stats.GetSpread(), 11.180339887, 1e-6);
}

TEST(HitErrorStatsTest, NonFiniteOffsetsAreNotCounted)
{
    HitErrorStats stats;
    stats.Add(std::numeric_limits<double>::quiet_NaN());
    stats.Add(std::numeric_limits<double>::infinity());
    EXPECT_EQ(stats.GetCount(), 0);
    EXPECT_EQ(stats.GetLargestBin(), 0);
}
} // namespace
