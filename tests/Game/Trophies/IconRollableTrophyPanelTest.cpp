/*
 * Checks IconRollableTrophyPanel on fake nodes: it shows the trophy or its shadow by completion,
 * reveals a trophy after a delay before filling the meter and landing the stamp, fades in after a
 * delay, and lights its outline and caption on hover.
 */
#include "Game/Trophies/IconRollableTrophyPanel.h"

#include <gtest/gtest.h>

#include "TrophyPanelTestSupport.h"

using namespace TrophyPanelTest;

namespace
{
class IconRollableTrophyPanelTest : public ::testing::Test
{
protected:
    IconRollableTrophyPanelTest() { trophy.progress = 0.5f; }
    // Steps the panel and the mode together in 0.02 s frames, so 0.3 s is about 15 frames.
    void Run(IconRollableTrophyPanel& panel, float seconds)
    {
        for (float t = 0.0f; t < seconds; t += 0.02f)
        {
            panel.OnUpdate(0.02f);
            mode.Step(1);
        }
    }

    EffectsTest::ModeScope mode;
    PanelNodes nodes{mode.database};
    FakeTrophy trophy;
    // "pick one" is the caption the panel brings back when the pointer leaves.
    IconRollableTrophyPanel panel{nodes.panel, TrophyCaption(nodes.caption, "pick one")};
};
} // namespace

TEST_F(IconRollableTrophyPanelTest, CompleteShowsTheTrophyAndIncompleteItsShadow)
{
    panel.SetTrophy(&trophy);
    panel.ShowIncomplete();
    EXPECT_FALSE(Visible(nodes.trophy));
    EXPECT_TRUE(Visible(nodes.shadow));
    EXPECT_FLOAT_EQ(panel.GetMeter().GetValue(), 0.5f);
    trophy.complete = true;
    trophy.progress = 1.0f;
    panel.ShowComplete();
    EXPECT_TRUE(Visible(nodes.trophy));
    EXPECT_FALSE(Visible(nodes.shadow));
    EXPECT_TRUE(Visible(nodes.stamp));
}

TEST_F(IconRollableTrophyPanelTest, TheRevealPopsTheTrophyInThenFillsTheMeterAndLandsTheStamp)
{
    trophy.complete = true;
    trophy.progress = 1.0f;
    panel.SetTrophy(&trophy);
    // Reveal(0.5) clears the panel first: trophy and stamp hidden, meter at 0, until the delay has
    // run.
    panel.Reveal(0.5f);
    EXPECT_FALSE(Visible(nodes.trophy));
    EXPECT_FALSE(Visible(nodes.stamp));
    EXPECT_FLOAT_EQ(panel.GetMeter().GetValue(), 0.0f);
    Run(panel, 0.3f);
    EXPECT_FALSE(Visible(nodes.trophy)) << "not before the delay";
    Run(panel, 0.5f);
    EXPECT_TRUE(Visible(nodes.trophy));
    // By now, 3.8 s in, every part has settled: full-size trophy, shadow faded out, full meter,
    // stamp shown, nothing busy.
    Run(panel, 3.0f);
    EXPECT_FLOAT_EQ(nodes.trophy->GetLocal().scaleX, 1.0f);
    EXPECT_FLOAT_EQ(nodes.shadow->GetLocal().color.a, 0.0f);
    EXPECT_FLOAT_EQ(panel.GetMeter().GetValue(), 1.0f);
    EXPECT_TRUE(Visible(nodes.stamp));
    EXPECT_FALSE(panel.IsBusy());
}

TEST_F(IconRollableTrophyPanelTest, PanelsAppearAfterTheirDelay)
{
    panel.Appear(1.0f);
    EXPECT_FLOAT_EQ(nodes.panel->GetLocal().color.a, 0.0f);
    Run(panel, 0.9f);
    EXPECT_FLOAT_EQ(nodes.panel->GetLocal().color.a, 0.0f);
    // Alpha stays 0 at 0.9 s and is fully 1 by 1.9 s.
    Run(panel, 1.0f);
    EXPECT_FLOAT_EQ(nodes.panel->GetLocal().color.a, 1.0f);
}

TEST_F(IconRollableTrophyPanelTest, HoveringLightsTheOutlineAndShowsTheCaption)
{
    panel.SetTrophy(&trophy);
    EXPECT_FALSE(Visible(nodes.outline));
    nodes.panel->mouseEnter(nodes.panel, {0.0f, 0.0f});
    EXPECT_TRUE(Visible(nodes.outline));
    EXPECT_EQ(nodes.caption->GetText(), "the fake's text");
    nodes.panel->mouseLeave(nodes.panel, {0.0f, 0.0f});
    EXPECT_FALSE(Visible(nodes.outline));
    EXPECT_EQ(nodes.caption->GetText(), "pick one");
}
