/*
 * Checks how a RadialLight adds its colour into a running sum: full strength out to the inner
 * radius, a linear fade across the falloff band beyond it, and nothing further out, with each
 * channel clamped at 1 and the sum's alpha left alone.
 */
#include "Game/Effects/RadialLight.h"

#include "EffectsTestSupport.h"
#include "LightTestSupport.h"

#include <gtest/gtest.h>

using EffectsTest::MakeLight;
using EffectsTest::ModeScope;

TEST(RadialLightTest, DefaultsAndFullStrengthInsideTheInnerRadius)
{
    RadialLight light;
    EXPECT_FLOAT_EQ(light.GetInnerRadius(), 100.0f);
    EXPECT_FLOAT_EQ(light.GetFalloff(), 50.0f);
    EXPECT_EQ(light.GetColor(), ColorF(1.0f, 1.0f, 1.0f, 1.0f));
    light.SetColor({0.5f, 0.25f, 0.0f, 1.0f});
    ColorF sum(0.1f, 0.1f, 0.1f, 0.3f);
    light.AddContribution(sum, 100.0f, 0.0f); // exactly on the inner radius
    // Each colour channel gains the light's full channel value (0.1 + 0.5 = 0.6, 0.1 + 0.25 =
    // 0.35, 0.1 + 0 = 0.1), while alpha stays at 0.3.
    EXPECT_FLOAT_EQ(sum.r, 0.6f);
    EXPECT_FLOAT_EQ(sum.g, 0.35f);
    EXPECT_FLOAT_EQ(sum.b, 0.1f);
    EXPECT_FLOAT_EQ(sum.a, 0.3f);
}

TEST(RadialLightTest, FadesAcrossTheFalloffAndStopsBeyondIt)
{
    struct Case
    {
        float distance;
        float expected;
    };
    // The expected values follow 1 - (distance - 100) / 50: 110 gives 0.8 and 149 gives 0.02, and
    // from 150 on the result is 0.
    const Case cases[] = {{110.0f, 0.8f}, {125.0f, 0.5f}, {149.0f, 0.02f}, {150.0f, 0.0f}, {400.0f, 0.0f}};
    for (const Case& c : cases)
    {
        auto light = MakeLight({0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
        ColorF sum(0.0f, 0.0f, 0.0f, 1.0f);
        light->AddContribution(sum, 0.0f, c.distance);
        EXPECT_NEAR(sum.r, c.expected, 1e-4f) << c.distance;
    }
}

TEST(RadialLightTest, NoFalloffMeansAHardEdgeAndSumsAreClamped)
{
    auto light = MakeLight({0.0f, 0.0f}, {0.8f, 0.8f, 0.8f, 1.0f}, 10.0f, 0.0f);
    ColorF sum(0.5f, 0.5f, 0.5f, 1.0f);
    // With falloff 0, a point just past the 10-unit radius adds nothing, so the sum stays 0.5.
    light->AddContribution(sum, 11.0f, 0.0f);
    EXPECT_FLOAT_EQ(sum.r, 0.5f);
    light->AddContribution(sum, 5.0f, 0.0f);
    // Inside the radius the sum would be 0.5 + 0.8 = 1.3, but it is clamped to 1.
    EXPECT_FLOAT_EQ(sum.r, 1.0f);
}
