/*
 * Checks a click indicator's timeline. It is placed at a point at three-quarter scale, then drops
 * 60 units while growing to full size within 0.16 s, holds full alpha until 0.40 s, fades over
 * half a second, and then takes itself out of the mode's database.
 */
#include "Game/Board/ClickIndicator.h"

#include <gtest/gtest.h>

#include "../Effects/EffectsTestSupport.h"

using EffectsTest::ModeScope;

TEST(ClickIndicatorTest, DropsAndGrowsThenWaitsFadesAndRemovesItself)
{
    ModeScope mode;
    auto made = std::make_unique<ClickIndicator>(nullptr, Vector2f{300.0f, 200.0f});
    ClickIndicator* indicator = made.get();
    // The handle is kept so the end of the test can see the indicator removed from the database.
    const int handle = mode.database.Add(std::move(made));
    EXPECT_FLOAT_EQ(indicator->GetScale().x, 0.75f);
    EXPECT_EQ(indicator->GetLocation(), (Vector2f{300.0f, 200.0f}));

    mode.Step(8); // 0.16 s
    EXPECT_NEAR(indicator->GetLocation().y, 260.0f, 1e-3f);
    EXPECT_NEAR(indicator->GetScale().x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(indicator->GetAlpha(), 1.0f);

    mode.Step(12); // 0.40 s: still waiting
    EXPECT_FLOAT_EQ(indicator->GetAlpha(), 1.0f);
    mode.Step(13); // 0.66 s: a quarter second into the fade
    // Traced: 0.26 s into a 0.5 s fade gives about 1 - 0.52 = 0.48; the 0.05 margin covers where
    // the fade starts within a step.
    EXPECT_NEAR(indicator->GetAlpha(), 1.0f - (0.66f - 0.40f) / 0.5f, 0.05f);
    EXPECT_TRUE(mode.database.IsValid(handle));

    mode.Step(13); // 0.92 s: faded and gone
    EXPECT_FALSE(mode.database.IsValid(handle));
}
