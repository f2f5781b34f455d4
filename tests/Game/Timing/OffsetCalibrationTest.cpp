/*
 * Checks OffsetCalibration, which measures each tap against beats laid out from a first beat time
 * and a period, and proposes the player's delay and its spread once enough taps are in.
 */
#include "Game/Timing/OffsetCalibration.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Support/CaseNames.h"

namespace
{
struct DelayCase
{
    double delayMs;
    double periodMs;
};

std::string Describe(const DelayCase& c)
{
    return "delay " + std::to_string(static_cast<int>(c.delayMs)) + " period " +
           std::to_string(static_cast<int>(c.periodMs));
}
// Lets gtest show a failing case as its delay and period.
void PrintTo(const DelayCase& c, std::ostream* os)
{
    *os << Describe(c);
}

class OffsetCalibrationDelayTest : public ::testing::TestWithParam<DelayCase>
{
};

// A player who taps every beat with a fixed delay and a hand that wavers by up to 12 ms, with two
// stray taps: the proposal is the delay within 2 ms.
TEST_P(OffsetCalibrationDelayTest, ProposesTheDelayOfTheTaps)
{
    const DelayCase& c = GetParam();
    OffsetCalibration calibration(1000.0, c.periodMs);
    // Every waver from -12 to +12 ms once, in a scrambled order.
    for (int beat = 0; beat < 25; ++beat)
        calibration.AddTap(1000.0 + beat * c.periodMs + c.delayMs + static_cast<double>((beat * 7) % 25 - 12));
    // Strays 0.45 of a period from beats 40 and 41, ±225 ms at a 500 ms period; the spread must
    // still stay under 15 ms, while the waver alone has a standard deviation of sqrt(52) ≈ 7.2 ms.
    calibration.AddTap(1000.0 + 40 * c.periodMs + c.periodMs * 0.45);
    calibration.AddTap(1000.0 + 41 * c.periodMs - c.periodMs * 0.45);
    ASSERT_TRUE(calibration.GetProposedOffset().has_value());
    EXPECT_NEAR(*calibration.GetProposedOffset(), c.delayMs, 2.0);
    ASSERT_TRUE(calibration.GetSpread().has_value());
    EXPECT_LT(*calibration.GetSpread(), 15.0);
    EXPECT_GT(*calibration.GetSpread(), 2.0);
}

INSTANTIATE_TEST_SUITE_P(Delays, OffsetCalibrationDelayTest,
                         ::testing::Values(DelayCase{0.0, 500.0}, DelayCase{37.0, 500.0}, DelayCase{-42.0, 500.0},
                                           DelayCase{120.0, 600.0}, DelayCase{-90.0, 428.0}),
                         DescribedCaseName());

TEST(OffsetCalibrationTest, NoProposalFromTooFewTaps)
{
    OffsetCalibration calibration(0.0, 500.0);
    // One tap short of kMinTaps yields neither value; the next tap gives a proposal of exactly 20
    // with no spread, as every tap is 20 ms late.
    for (int i = 0; i < OffsetCalibration::kMinTaps - 1; ++i)
        calibration.AddTap(i * 500.0 + 20.0);
    EXPECT_FALSE(calibration.GetProposedOffset().has_value());
    EXPECT_FALSE(calibration.GetSpread().has_value());
    calibration.AddTap(2000.0 + 20.0);
    EXPECT_DOUBLE_EQ(*calibration.GetProposedOffset(), 20.0);
    EXPECT_DOUBLE_EQ(*calibration.GetSpread(), 0.0);
}

TEST(OffsetCalibrationTest, TapBeforeTheFirstBeatCountsAgainstIt)
{
    OffsetCalibration calibration(1000.0, 500.0);
    // A beat before the first would fall at 500, only 200 ms away, yet the offset is -300: no
    // beats are assumed before 1000.
    calibration.AddTap(700.0);
    ASSERT_EQ(calibration.GetTapCount(), 1);
    EXPECT_DOUBLE_EQ(calibration.GetOffsets()[0], -300.0);
}
} // namespace
