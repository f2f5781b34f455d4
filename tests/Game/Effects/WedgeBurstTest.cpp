/*
 * Tests for WedgeBurst, which builds and drives a set of wedges. Each test adds a burst to the
 * mode's database, reads its wedges by index, sets the burst's orientation, steps the mode and
 * checks each wedge. The first test expects the two wedges to swing in opposite phase between the
 * burst's orientation and that orientation plus kSwingAngle. The second expects a beat from the
 * level's sender to raise a wedge's alpha to 1, which then fades while the swing goes on.
 */
#include "Game/Effects/WedgeBurst.h"

#include "EffectsTestSupport.h"
#include "Graphics/Image.h"

#include "Framework/GenericMessageSender.h"

#include <gtest/gtest.h>

using EffectsTest::AddTo;
using EffectsTest::ModeScope;
using EffectsTest::SendBeat;

TEST(WedgeBurstTest, TheWedgesSwingInOppositePhaseBetweenTheAngleAndTwentyDegreesOn)
{
    ModeScope mode;
    Graphics::Image image(2, 2);
    // With no message sender, this burst gets no beats, so only the swing moves the wedges.
    WedgeBurst* burst = AddTo(mode.database, std::make_unique<WedgeBurst>(&mode.database, nullptr, &image));
    Wedge* a = burst->GetWedge(0);
    Wedge* b = burst->GetWedge(1);
    EXPECT_EQ(a->GetRayCount(), 4);
    burst->SetOrientation(1.0f);
    const float swing = WedgeBurst::kSwingAngle;
    EXPECT_FLOAT_EQ(a->GetOrientation(), 1.0f);
    EXPECT_FLOAT_EQ(b->GetOrientation(), 1.0f + swing);
    // If 75 steps make one 1.5 s swing, each step is 0.02 s.
    mode.Step(75); // one swing of 1.5 s
    // The angle builds up over many small steps, so the checks use a tolerance instead of exact
    // float equality.
    EXPECT_NEAR(a->GetOrientation(), 1.0f + swing, 1e-4f);
    EXPECT_NEAR(b->GetOrientation(), 1.0f, 1e-4f);
    mode.Step(75); // and back
    EXPECT_NEAR(a->GetOrientation(), 1.0f, 1e-4f);
    EXPECT_NEAR(b->GetOrientation(), 1.0f + swing, 1e-4f);
    // 30 steps, or 0.6 s, into the next swing, the angle must lie strictly between the two ends,
    // so it moves gradually and does not jump.
    mode.Step(30);
    EXPECT_GT(a->GetOrientation(), 1.0f);
    EXPECT_LT(a->GetOrientation(), 1.0f + swing);
}

TEST(WedgeBurstTest, ABeatFlashesTheWedgesWithoutStoppingTheSwing)
{
    ModeScope mode;
    Graphics::Image image(2, 2);
    GenericMessageSender level;
    WedgeBurst* burst = AddTo(mode.database, std::make_unique<WedgeBurst>(&mode.database, &level, &image));
    burst->SetOrientation(0.0f);
    burst->SetVisible(true);
    burst->SetColor({1.0f, 0.5f, 0.5f, 0.5f});
    burst->SetDepth(1.0f);
    Wedge* a = burst->GetWedge(0);
    // The depth set on the burst reaches its wedges.
    EXPECT_FLOAT_EQ(a->GetDepth(), 1.0f);
    mode.Step(10);
    const float before = a->GetOrientation();
    SendBeat(level);
    EXPECT_FLOAT_EQ(a->GetAlpha(), 1.0f);
    mode.Step(10);
    // The orientation keeps growing after the beat, so the flash does not reset or stop the swing.
    EXPECT_GT(a->GetOrientation(), before);
    EXPECT_LT(a->GetAlpha(), 1.0f);
}
