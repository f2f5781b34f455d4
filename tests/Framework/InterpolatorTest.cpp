/*
 * Checks interpolators that map a start value, a target, the elapsed time and a duration to a
 * value. The smooth interpolator takes an ease parameter, the linear one is a straight line, the
 * immediate one always gives the target, and the stepped one evaluates another curve only at whole
 * steps of time. Elapsed time outside the duration is held at the nearer end, and a zero duration
 * gives the target.
 */
#include "Framework/Interpolator.h"

#include <gtest/gtest.h>

namespace
{
struct Case
{
    const char* what;
    float ease;
    float elapsed;
    // The value expected at the elapsed time when going from 0 to 1 over one second.
    float expected; // from 0 to 1 over one second
};
} // namespace

TEST(InterpolatorTest, SmoothCurvesAtStartMiddleAndEnd)
{
    // With ease 0 the values follow 3t²−2t³ (at t = 0.25: 0.1875 − 0.03125 = 0.15625). Ease 2
    // lifts the midpoint to 0.75 and ease −2 lowers it to 0.25, while both ends stay at 0 and 1.
    const Case cases[] = {
        {"ease 0 start", 0.0f, 0.0f, 0.0f},        {"ease 0 middle", 0.0f, 0.5f, 0.5f},
        {"ease 0 quarter", 0.0f, 0.25f, 0.15625f}, {"ease 0 end", 0.0f, 1.0f, 1.0f},
        {"ease 2 start", 2.0f, 0.0f, 0.0f},        {"ease 2 middle", 2.0f, 0.5f, 0.75f},
        {"ease 2 end", 2.0f, 1.0f, 1.0f},          {"ease -2 start", -2.0f, 0.0f, 0.0f},
        {"ease -2 middle", -2.0f, 0.5f, 0.25f},    {"ease -2 end", -2.0f, 1.0f, 1.0f},
        {"past the end", 2.0f, 3.0f, 1.0f},        {"before the start", 0.0f, -1.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        EXPECT_NEAR(SmoothInterpolator(c.ease).Interpolate(0.0f, 1.0f, c.elapsed, 1.0f), c.expected, 1e-6f) << c.what;
    }
}

TEST(InterpolatorTest, SmoothScalesToTheRange)
{
    // The curve's fraction scales to the range: 10 + 0.75 × 20 = 25. Halfway from 4 down to 2
    // gives 3, so a falling range works too.
    EXPECT_NEAR(SmoothInterpolator(2.0f).Interpolate(10.0f, 30.0f, 0.5f, 1.0f), 25.0f, 1e-5f);
    EXPECT_NEAR(SmoothInterpolator(0.0f).Interpolate(4.0f, 2.0f, 1.0f, 2.0f), 3.0f, 1e-5f);
}

TEST(InterpolatorTest, LinearAtStartMiddleAndEnd)
{
    LinearInterpolator linear;
    EXPECT_FLOAT_EQ(linear.Interpolate(2.0f, 4.0f, 0.0f, 2.0f), 2.0f);
    EXPECT_FLOAT_EQ(linear.Interpolate(2.0f, 4.0f, 1.0f, 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(linear.Interpolate(2.0f, 4.0f, 2.0f, 2.0f), 4.0f);
    EXPECT_FLOAT_EQ(linear.Interpolate(2.0f, 4.0f, 9.0f, 2.0f), 4.0f); // held at the end
}

TEST(InterpolatorTest, ZeroDurationGivesTheTarget)
{
    // With zero duration, both curves give the target even at elapsed 0.
    EXPECT_FLOAT_EQ(LinearInterpolator().Interpolate(0.0f, 7.0f, 0.0f, 0.0f), 7.0f);
    EXPECT_FLOAT_EQ(SmoothInterpolator(1.0f).Interpolate(0.0f, 7.0f, 0.0f, 0.0f), 7.0f);
}

TEST(InterpolatorTest, ImmediateIsAlwaysTheTarget)
{
    ImmediateInterpolator immediate;
    EXPECT_FLOAT_EQ(immediate.Interpolate(0.0f, 5.0f, 0.0f, 1.0f), 5.0f);
    EXPECT_FLOAT_EQ(immediate.Interpolate(0.0f, 5.0f, 0.5f, 1.0f), 5.0f);
}

TEST(InterpolatorTest, SteppedTakesTheCurveAtTheNearestStepAndEndsExactly)
{
    // Steps of 0.25 s over the linear curve.
    const SteppedInterpolator stepped(std::make_shared<LinearInterpolator>(), 0.25f);
    // The elapsed time is rounded to the nearest step before the curve is taken: 0.1 goes to 0,
    // 0.15 to 0.25, 0.6 to 0.5 and 0.9 to 1.0.
    const Case cases[] = {
        {"start", 0.0f, 0.0f, 0.0f},
        {"just after the start", 0.0f, 0.1f, 0.0f},
        {"nearer the first step", 0.0f, 0.15f, 0.25f},
        {"on a step", 0.0f, 0.5f, 0.5f},
        {"between steps", 0.0f, 0.6f, 0.5f},
        {"near the end", 0.0f, 0.9f, 1.0f},
        {"the end", 0.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(stepped.Interpolate(0.0f, 1.0f, c.elapsed, 1.0f), c.expected) << c.what;
    // The end is exact even where the duration is no whole number of steps.
    EXPECT_FLOAT_EQ(stepped.Interpolate(0.0f, 1.0f, 1.1f, 1.1f), 1.0f);
    // 1.05 lies nearer the step at 1.0 than the one at 1.25, so the linear curve over 1.1 s gives
    // 1.0 / 1.1, not the end.
    EXPECT_FLOAT_EQ(stepped.Interpolate(0.0f, 1.0f, 1.05f, 1.1f), 1.0f / 1.1f);
    // No step: the curve itself.
    EXPECT_FLOAT_EQ(SteppedInterpolator(std::make_shared<LinearInterpolator>(), 0.0f).Interpolate(0, 1, 0.3f, 1), 0.3f);
}
