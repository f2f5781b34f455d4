/*
 * Checks TrophyInfoPanel and two other panels: set at once, the meter, fill and star follow the
 * progress and the stamp the completion; animated, the meter runs up over two seconds before the
 * stamp lands with a burst in the panel's mode. Captions swap on hover and come back, and a panel
 * without nodes keeps working.
 */
#include "Game/Trophies/TrophyInfoPanel.h"

#include <gtest/gtest.h>

#include "Game/Effects/ParticleSystemObject.h"
#include "Game/Trophies/CaptionedTrophyPanel.h"
#include "Game/Trophies/RollableTrophyPanel.h"
#include "Support/LogCapture.h"
#include "TrophyPanelTestSupport.h"

using namespace TrophyPanelTest;

namespace
{
class TrophyInfoPanelTest : public ::testing::Test
{
protected:
    // Each call builds a caption whose resting text, "roll over a trophy", is what RestoreCaption
    // and leaving bring back.
    TrophyCaption Caption() { return TrophyCaption(nodes.caption, "roll over a trophy"); }

    EffectsTest::ModeScope mode;
    PanelNodes nodes{mode.database};
    FakeTrophy trophy;
};
} // namespace

TEST_F(TrophyInfoPanelTest, AtOnceTheMeterShowsTheProgressAndTheStampTheCompletion)
{
    TrophyInfoPanel panel(nodes.panel, Caption());
    trophy.progress = 0.5f;
    panel.SetTrophy(&trophy);
    EXPECT_FLOAT_EQ(panel.GetMeter().GetValue(), 0.5f);
    EXPECT_FLOAT_EQ(nodes.fill->GetLocal().scaleX, 0.5f);
    EXPECT_EQ(nodes.fill->scaleAlignH, SceneNode::kAlignNear) << "the bar grows from its left end";
    // 45 at half progress: the star follows the fill's right end.
    EXPECT_FLOAT_EQ(nodes.star->GetLocal().x, 45.0f) << "the star rides on the end of the fill";
    EXPECT_FALSE(Visible(nodes.stamp));
    trophy.complete = true;
    trophy.progress = 1.0f;
    // Update(false) jumps straight to the new state.
    panel.Update(false);
    EXPECT_TRUE(Visible(nodes.stamp));
    EXPECT_FLOAT_EQ(nodes.fill->GetLocal().scaleX, 1.0f);
}

TEST_F(TrophyInfoPanelTest, AnimatedTheMeterRunsUpForTwoSecondsThenTheStampLands)
{
    LogCapture log;
    TrophyInfoPanel panel(nodes.panel, Caption());
    trophy.progress = 0.5f;
    panel.SetTrophy(&trophy);
    trophy.progress = 1.0f;
    trophy.complete = true;
    panel.Update(true);
    EXPECT_TRUE(log.Contains("Trophy panel fake_trophy updating (animated)"));
    panel.OnUpdate(1.0f);
    // Halfway through the two seconds the meter is halfway from 0.5 to 1.0: 0.75.
    EXPECT_NEAR(panel.GetMeter().GetValue(), 0.75f, 1e-4);
    EXPECT_FALSE(Visible(nodes.stamp)) << "the stamp waits for the meter";
    panel.OnUpdate(1.0f);
    EXPECT_FLOAT_EQ(panel.GetMeter().GetValue(), 1.0f);
    ASSERT_TRUE(Visible(nodes.stamp));
    // The stamp lands large and displaced, at scale 2 and (250, 110); 30 mode steps then bring it
    // to scale 1 at (150, 10), so it moves with the mode, not with OnUpdate.
    EXPECT_FLOAT_EQ(nodes.stamp->GetLocal().scaleX, 2.0f);
    EXPECT_FLOAT_EQ(nodes.stamp->GetLocal().x, 250.0f);
    EXPECT_FLOAT_EQ(nodes.stamp->GetLocal().y, 110.0f);
    mode.Step(30);
    EXPECT_FLOAT_EQ(nodes.stamp->GetLocal().scaleX, 1.0f);
    EXPECT_FLOAT_EQ(nodes.stamp->GetLocal().x, 150.0f);
    EXPECT_FLOAT_EQ(nodes.stamp->GetLocal().y, 10.0f);
}

TEST_F(TrophyInfoPanelTest, TheMetersTrailAndTheStampsBurstJoinThePanelsMode)
{
    // A panel in no mode sets nothing off, and does not fail.
    for (const bool inMode : {true, false})
    {
        EffectsTest::ModeScope own;
        PanelNodes parts{own.database};
        auto made = std::make_unique<TrophyInfoPanel>(parts.panel, TrophyCaption(parts.caption, ""));
        // In the mode, the panel is handed to its database; otherwise made keeps it alive for the
        // pass.
        TrophyInfoPanel* panel = inMode ? EffectsTest::AddTo(own.database, std::move(made)) : made.get();
        trophy.progress = 0.5f;
        trophy.complete = false;
        panel->SetTrophy(&trophy);
        trophy.progress = 1.0f;
        trophy.complete = true;
        panel->Update(true);
        panel->OnUpdate(1.0f);
        panel->OnUpdate(1.0f);
        ASSERT_TRUE(panel->IsStampShown());
        int bursts = 0;
        for (int handle : own.database.GetDrawList())
            bursts += dynamic_cast<ParticleSystemObject*>(own.database.GetObject(handle)) != nullptr;
        // A burst appears exactly when the panel is in the mode.
        EXPECT_EQ(bursts > 0, inMode) << inMode;
    }
}

TEST_F(TrophyInfoPanelTest, AnimatedWithoutNewProgressTheMeterStaysAndAnIncompleteStampStaysOff)
{
    TrophyInfoPanel panel(nodes.panel, Caption());
    trophy.progress = 0.5f;
    panel.SetTrophy(&trophy);
    panel.Update(true);
    // Progress equal to what the meter shows starts no run.
    EXPECT_FALSE(panel.GetMeter().IsAnimating());
    EXPECT_FALSE(Visible(nodes.stamp));
}

TEST_F(TrophyInfoPanelTest, CaptionsShowTheTrophysTextAndComeBack)
{
    TrophyInfoPanel panel(nodes.panel, Caption());
    panel.SetTrophy(&trophy);
    panel.ShowCaption();
    EXPECT_EQ(nodes.caption->GetText(), "the fake's text");
    panel.RestoreCaption();
    EXPECT_EQ(nodes.caption->GetText(), "roll over a trophy");
}

TEST_F(TrophyInfoPanelTest, APanelWithoutNodesKeepsItsValueAndDoesNotFail)
{
    TrophyInfoPanel panel(nullptr, TrophyCaption(nullptr, ""));
    trophy.progress = 0.25f;
    trophy.complete = true;
    panel.SetTrophy(&trophy);
    panel.Update(true);
    panel.OnUpdate(3.0f);
    panel.ShowCaption();
    // Without nodes the meter still holds the progress, and with no stamp node none counts as
    // shown.
    EXPECT_FLOAT_EQ(panel.GetMeter().GetValue(), 0.25f);
    EXPECT_FALSE(panel.IsStampShown());
}

TEST_F(TrophyInfoPanelTest, TheRollablePanelsBackgroundShowsTheCaption)
{
    RollableTrophyPanel panel(nodes.panel, Caption());
    panel.SetTrophy(&trophy);
    // The rollable panel turns on hit testing for its background, so hovering there shows the
    // caption.
    EXPECT_TRUE(nodes.bg->GetHitTest());
    nodes.bg->mouseEnter(nodes.bg, {1.0f, 1.0f});
    EXPECT_EQ(nodes.caption->GetText(), "the fake's text");
    nodes.bg->mouseLeave(nodes.bg, {1.0f, 1.0f});
    EXPECT_EQ(nodes.caption->GetText(), "roll over a trophy");
}

TEST_F(TrophyInfoPanelTest, TheCaptionedPanelNeverAnimates)
{
    CaptionedTrophyPanel panel(nodes.panel, Caption());
    panel.SetTrophy(&trophy);
    trophy.progress = 1.0f;
    trophy.complete = true;
    panel.Update(true);
    // Even asked to animate, it sets the meter to the new value at once.
    EXPECT_FALSE(panel.GetMeter().IsAnimating());
    EXPECT_FLOAT_EQ(panel.GetMeter().GetValue(), 1.0f);
    EXPECT_TRUE(Visible(nodes.stamp));
    nodes.panel->mouseEnter(nodes.panel, {1.0f, 1.0f});
    EXPECT_EQ(nodes.caption->GetText(), "the fake's text");
}
