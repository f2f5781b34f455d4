/*
 * Checks the health meter. The fill's width is the health percentage of the image's width, and its
 * colour runs from yellow to red. Below 20 the warning blinks until health is back at 20. A fall
 * above 20 flashes the warning once. With no nodes, the display still keeps its grade and warning
 * state.
 */
#include "Game/Board/GradeDisplay.h"

#include <gtest/gtest.h>

#include "../Effects/EffectsTestSupport.h"
#include "BoardTestSupport.h"

using BoardTest::Visible;
using EffectsTest::ModeScope;

namespace
{
// f is only echoed in failure messages, to name the case.
void ExpectColor(const ColorF& actual, const ColorF& expected, float f)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << f;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << f;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << f;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << f;
}

class GradeDisplayTest : public ::testing::Test
{
protected:
    // The 200-wide fill image makes the widths easy to read: 50 health gives 100.
    GradeDisplayTest()
        : fillImage(BoardTest::SolidImage(200, 10)), nodes(mode.database, nullptr, fillImage.get()),
          display(nodes.meter)
    {
    }

    float WarningAlpha() const { return nodes.warning->GetLocal().color.a; }

    ModeScope mode;
    std::unique_ptr<Graphics::Image> fillImage;
    BoardTest::MeterNodes nodes;
    GradeDisplay display;
};

TEST(GradeDisplayColorTest, YellowWhenFullThroughOrangeToRedWhenLow)
{
    // Yellow holds down to 0.75 and red from 0.25, with green falling in a straight line between.
    // For 0.375, green is (0.375 - 0.25) / 0.5 = 0.25.
    const std::pair<float, ColorF> cases[] = {
        {1.0f, {1.0f, 1.0f, 0.0f, 1.0f}},  {0.75f, {1.0f, 1.0f, 0.0f, 1.0f}}, {0.5f, {1.0f, 0.5f, 0.0f, 1.0f}},
        {0.25f, {1.0f, 0.0f, 0.0f, 1.0f}}, {0.0f, {1.0f, 0.0f, 0.0f, 1.0f}},  {0.375f, {1.0f, 0.25f, 0.0f, 1.0f}},
    };
    for (const auto& [f, expected] : cases)
    {
        ExpectColor(GradeDisplay::FillColor(f), expected, f);
    }
}

TEST_F(GradeDisplayTest, TheFillShowsTheHealthAsThePartFromTheLeft)
{
    // Width is health / 100 * 200, so even 1 health shows 2 pixels.
    const std::pair<float, int> cases[] = {{100.0f, 200}, {50.0f, 100}, {25.0f, 50}, {1.0f, 2}};
    for (const auto& [health, width] : cases)
    {
        display.ShowHealth(health, false);
        EXPECT_EQ(display.GetFillWidth(), width) << health;
        EXPECT_FLOAT_EQ(nodes.fill->GetLocal().width, static_cast<float>(width));
        EXPECT_TRUE(Visible(nodes.fill));
    }
    // The last health, 1, is 0.01 of full, which is below 0.25, so the fill is red.
    ExpectColor(nodes.fill->GetLocal().color, {1.0f, 0.0f, 0.0f, 1.0f}, 0.01f);
    // Zero health leaves no width, and the fill is hidden.
    display.ShowHealth(0.0f, true);
    EXPECT_EQ(display.GetFillWidth(), 0);
    EXPECT_FALSE(Visible(nodes.fill));
}

TEST_F(GradeDisplayTest, TheWarningBlinksBelowTwentyOnly)
{
    // The threshold is strict: exactly 20 does not warn.
    display.ShowHealth(20.0f, false);
    EXPECT_FALSE(display.IsWarningActive());
    EXPECT_FALSE(Visible(nodes.warning));

    display.ShowHealth(19.5f, false);
    EXPECT_TRUE(display.IsWarningActive());
    EXPECT_TRUE(Visible(nodes.warning));
    EXPECT_FLOAT_EQ(WarningAlpha(), 1.0f);
    // 19 steps of 0.02 s are 0.38 s, so alpha is about 1 - 0.507 = 0.49.
    mode.Step(19); // 0.38 s into the 0.75 s fade
    EXPECT_NEAR(WarningAlpha(), 1.0f - 0.38f / 0.75f, 0.02f);
    mode.Step(19); // past the fade: back to full
    EXPECT_GT(WarningAlpha(), 0.9f);
    mode.Step(30);
    EXPECT_TRUE(Visible(nodes.warning));

    display.ShowHealth(20.0f, false);
    EXPECT_FALSE(display.IsWarningActive());
    EXPECT_FALSE(Visible(nodes.warning));
}

TEST_F(GradeDisplayTest, AFallAboveTheThresholdFlashesTheWarningOnce)
{
    // A fall to 60 is above the threshold, so the warning shows at full alpha but is not a blink.
    display.ShowHealth(60.0f, true);
    EXPECT_TRUE(Visible(nodes.warning));
    EXPECT_FLOAT_EQ(WarningAlpha(), 1.0f);
    mode.Step(13); // past 0.25 s
    EXPECT_FALSE(Visible(nodes.warning));
    EXPECT_FALSE(display.IsWarningActive());
    // A rise does not flash.
    display.ShowHealth(70.0f, false);
    EXPECT_FALSE(Visible(nodes.warning));
}

TEST_F(GradeDisplayTest, AFallWhileTheWarningBlinksKeepsTheBlink)
{
    // A second fall while blinking must not turn the blink into a single flash.
    display.ShowHealth(10.0f, true);
    mode.Step(10);
    display.ShowHealth(8.0f, true);
    mode.Step(20);
    EXPECT_TRUE(Visible(nodes.warning));
    EXPECT_TRUE(display.IsWarningActive());
}

TEST_F(GradeDisplayTest, WithoutNodesNothingBreaks)
{
    // A null meter node: showing health and a grade must still update the state the getters
    // report.
    GradeDisplay bare(nullptr);
    bare.ShowHealth(5.0f, true);
    bare.ShowGrade(3);
    EXPECT_EQ(bare.GetGrade(), 3);
    EXPECT_TRUE(bare.IsWarningActive());
}
} // namespace
