/*
 * Tests that a composite light writes into a given colour the sum of its lights over black and
 * drops a light once the database removes it. The passed colour's own RGB is ignored, each channel
 * is capped at 1 and its alpha is kept: red 1, green 0, and blue 0.6 + 0.6 capped to 1.
 */
#include "Game/Effects/CompositeLight.h"

#include "EffectsTestSupport.h"
#include "Game/Effects/RadialLight.h"
#include "LightTestSupport.h"

#include <gtest/gtest.h>

using EffectsTest::MakeLight;
using EffectsTest::ModeScope;

TEST(CompositeLightTest, SumsItsLightsOverBlackAndDropsRemovedOnes)
{
    ModeScope mode;
    auto red = MakeLight({0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    auto blue = MakeLight({0.0f, 0.0f}, {0.0f, 0.0f, 0.6f, 1.0f});
    auto more = MakeLight({0.0f, 0.0f}, {0.0f, 0.0f, 0.6f, 1.0f});
    CompositeLight composite;
    composite.AddLight(red.get());
    composite.AddLight(blue.get());
    composite.AddLight(more.get());
    // Only blue is handed to the database, so removing its handle leaves red and more in the
    // composite, and blue drops back to 0.6.
    const int blueHandle = mode.database.Add(std::move(blue));
    ColorF sum(0.9f, 0.9f, 0.9f, 0.4f);
    composite.AddContribution(sum, 0.0f, 0.0f);
    EXPECT_EQ(sum, ColorF(1.0f, 0.0f, 1.0f, 0.4f));
    mode.database.Remove(blueHandle);
    ASSERT_EQ(composite.GetLights().size(), 2u);
    composite.AddContribution(sum, 0.0f, 0.0f);
    EXPECT_NEAR(sum.b, 0.6f, 1e-6f);
}
