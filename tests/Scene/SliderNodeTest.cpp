/*
 * Checks SliderNode inside a layout with a three-frame 4 x 10 channel and a four-frame 20 x 16
 * thumb, driven through the recording mode's mouse calls. Build appends the test's attributes to
 * the slidernode element, instantiates the layout and fetches the slider as the root's first
 * child. It then steps once so the slider is laid out. The thumb's travel is the slider width
 * minus the thumb's 20, which is 180 for width 200.
 */
#include "Scene/SliderNode.h"

#include "SceneTestSupport.h"

#include <gtest/gtest.h>

using SceneTest::SceneFixture;

namespace
{
class SliderNodeTest : public SceneFixture
{
protected:
    SceneNode* root = nullptr;
    SliderNode* slider = nullptr;

    void Build(const char* attributes)
    {
        Load(std::string(R"(<testlist name="channel">
  <frame width="4" height="10"/>
  <frame width="4" height="10"/>
  <frame width="4" height="10"/>
</testlist>
<testlist name="thumb">
  <frame width="20" height="16" argb="ff0000ff"/>
  <frame width="20" height="16"/>
  <frame width="20" height="16"/>
  <frame width="20" height="16"/>
</testlist>
<scenelayout name="l">
  <scenenode width="800" height="600">
    <slidernode name="volume" channelImages="channel" thumbImages="thumb" )") +
             attributes + R"(/>
  </scenenode>
</scenelayout>)");
        root = Instantiate("l");
        slider = dynamic_cast<SliderNode*>(root->ChildAt(0));
        ASSERT_NE(slider, nullptr);
        Step(root);
    }
};
} // namespace

TEST_F(SliderNodeTest, CreationPlacesTheThumbWithoutAMessage)
{
    Build(R"(width="200" x="100" y="100" initialValue="0.5")");
    EXPECT_EQ(slider->GetWorldRect(), Rectf(100, 100, 200, 16));
    EXPECT_FLOAT_EQ(slider->GetThumbY(), -3);
    EXPECT_FLOAT_EQ(slider->GetThumbX(), 90);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.5f);
    EXPECT_TRUE(mode.Take().empty());
    slider->SetValue(0.25f, true);
    // 0.25 of the 180 travel is 45. Passing true sends one SliderValueChange, recorded under the
    // node's name.
    EXPECT_FLOAT_EQ(slider->GetThumbX(), 45);
    EXPECT_EQ(mode.Take(), (std::vector<std::string>{"volume:SliderValueChange"}));
}

TEST_F(SliderNodeTest, DraggingClampsToTheEndsAndReportsEveryMove)
{
    Build(R"(width="200" x="100" y="100")");
    // Only the thumb is hit, not the bare channel.
    EXPECT_FALSE(slider->Contains(200, 105));
    // With the default value 0 the thumb sits at x 100..119, so (105, 100) lands on it.
    const int grabX = 105;
    const int grabY = 100;
    mode.MouseMove(grabX, grabY);
    EXPECT_EQ(mode.MouseDown(MouseButton::Left, grabX, grabY), MessageResult::Handled);
    EXPECT_EQ(mode.GetCaptureObject(), slider);
    // The drag continues even with y far outside the slider, because the slider holds the capture;
    // the thumb follows x alone, by 50.
    mode.MouseMove(grabX + 50, 400);
    EXPECT_FLOAT_EQ(slider->GetThumbX(), 50);
    mode.MouseMove(grabX + 1000, grabY);
    // A move 1000 to the right clamps at the 180 travel, giving value 1.
    EXPECT_FLOAT_EQ(slider->GetThumbX(), 180);
    EXPECT_FLOAT_EQ(slider->GetValue(), 1.0f);
    mode.MouseMove(grabX + 1000, grabY); // unchanged, still reported
    mode.MouseMove(0, grabY);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.0f);
    // All four moves made while captured are reported, including the one that left the value
    // unchanged.
    EXPECT_EQ(mode.Take(), std::vector<std::string>(4, "volume:SliderValueChange"));
    mode.MouseUp(MouseButton::Left, 0, grabY);
    EXPECT_EQ(mode.GetCaptureObject(), nullptr);
    mode.MouseMove(50, grabY);
    EXPECT_TRUE(mode.Take().empty());
}

TEST_F(SliderNodeTest, NoWiderThanTheThumbHasNoRange)
{
    // At width 20 the thumb fills the slider, leaving no travel, so dragging keeps the value at 0.
    Build(R"(width="20")");
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.0f);
    mode.MouseMove(5, 2);
    mode.MouseDown(MouseButton::Left, 5, 2);
    mode.MouseMove(50, 2);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.0f);
}
