/*
 * Tests CheckBoxNode and RadioButtonNode through the SceneFixture. Frames builds a named list of
 * blank frames of a given width, 10 pixels high. Build loads four such lists, with 8, 24, 4 and 15
 * frames, places the given nodes in an 800 x 600 node, and steps the tree. Click moves, presses
 * and releases at one point. The tests check toggling and its message, frame choice for single and
 * three-slice lists, exclusion within radio groups, and the state numbers.
 */
#include "Scene/CheckBoxNode.h"

#include "Scene/RadioButtonNode.h"
#include "SceneTestSupport.h"

#include <gtest/gtest.h>

using SceneTest::SceneFixture;

namespace
{
std::string Frames(const char* name, int count, int width = 10)
{
    std::string list = std::string("<testlist name=\"") + name + "\">\n";
    for (int i = 0; i < count; ++i)
    {
        // The frames carry no colour, because these tests check only sizes, frame indices and
        // states.
        list += "  <frame width=\"" + std::to_string(width) + "\" height=\"10\"/>\n";
    }
    return list + "</testlist>";
}

class CheckBoxNodeTest : public SceneFixture
{
protected:
    SceneNode* root = nullptr;

    void Build(const std::string& nodes)
    {
        // The "eight" and "twentyfour" lists suit check boxes: eight single frames, or the same
        // eight frames as 4-pixel-wide three-slice triples. The "four" and "fifteen" lists are
        // used for radio buttons.
        Load(Frames("eight", 8) + "\n" + Frames("twentyfour", 24, 4) + "\n" + Frames("four", 4) + "\n" +
             Frames("fifteen", 15, 4) + "\n<scenelayout name=\"l\">\n  <scenenode width=\"800\" height=\"600\">\n" +
             nodes + "\n  </scenenode>\n</scenelayout>");
        root = Instantiate("l");
        Step(root);
    }

    void Click(int x, int y)
    {
        mode.MouseMove(x, y);
        mode.MouseDown(MouseButton::Left, x, y);
        mode.MouseUp(MouseButton::Left, x, y);
    }
};
} // namespace

TEST_F(CheckBoxNodeTest, ClickTogglesAndThenBroadcasts)
{
    Build(R"(<checkboxnode name="mute" images="eight" x="10" y="10"/>)");
    auto* box = dynamic_cast<CheckBoxNode*>(root->ChildAt(0));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->IsChecked());
    bool checkedWhenHeard = false;
    // The message queue is cleared so that Take returns only what this click produces.
    mode.messages.clear();
    Click(15, 15);
    // This is read right after the click returns, together with the message Take reports.
    checkedWhenHeard = box->IsChecked();
    EXPECT_TRUE(checkedWhenHeard);
    EXPECT_EQ(mode.Take(), (std::vector<std::string>{"mute:CheckBoxClick"}));
    Click(15, 15);
    EXPECT_FALSE(box->IsChecked());
    EXPECT_EQ(mode.Take(), (std::vector<std::string>{"mute:CheckBoxClick"}));

    // Released elsewhere: no toggle, no message, the capture ends.
    mode.MouseMove(15, 15);
    mode.MouseDown(MouseButton::Left, 15, 15);
    // Moving off the box before release cancels the toggle, but capture still ends.
    mode.MouseMove(300, 300);
    mode.MouseUp(MouseButton::Left, 300, 300);
    EXPECT_FALSE(box->IsChecked());
    EXPECT_TRUE(mode.Take().empty());
    EXPECT_EQ(mode.GetCaptureObject(), nullptr);

    // Setting the state from code changes it without queuing a message.
    box->SetChecked(true); // game code: no message
    EXPECT_TRUE(mode.Take().empty());
}

TEST_F(CheckBoxNodeTest, FrameChoiceForSingleAndThreeSliceLists)
{
    Build(R"(<checkboxnode name="a" images="eight" x="10" y="10"/>
    <checkboxnode name="b" images="twentyfour" width="80" x="10" y="100"/>)");
    auto* small = dynamic_cast<CheckBoxNode*>(root->ChildAt(0));
    auto* wide = dynamic_cast<CheckBoxNode*>(root->ChildAt(1));
    EXPECT_EQ(small->GetWorldRect(), Rectf(10, 10, 10, 10));
    EXPECT_EQ(wide->GetWorldRect(), Rectf(10, 100, 80, 10));
    small->SetChecked(true);
    mode.MouseMove(15, 15);
    // The first four of the eight frames are unchecked and the last four checked, so checked plus
    // hover is 4 + 1 = 5.
    EXPECT_EQ(small->GetDrawnFrame(), 5); // checked and hovered
    wide->SetChecked(true);
    // The 24 frames form eight triples. Checked normal is triple 4, which starts at frame 4 * 3 =
    // 12, and hover moves to triple 5 at frame 15.
    EXPECT_EQ(wide->GetDrawnFrame(), 12); // checked, normal: frames 12 to 14
    // The point (20, 105) lies inside the wide box, which spans x 10 to 90 and y 100 to 110.
    mode.MouseMove(20, 105);
    EXPECT_EQ(wide->GetDrawnFrame(), 15);
}

TEST_F(CheckBoxNodeTest, RadioButtonsOfAGroupExcludeEachOther)
{
    // "loud" is in another group. The fourth button, called twin below, has both the name and the
    // group of the first.
    Build(R"(<radiobuttonnode name="easy" group="level" images="four" x="0" y="0"/>
    <radiobuttonnode name="hard" group="level" images="four" x="20" y="0"/>
    <radiobuttonnode name="loud" group="sound" images="four" x="40" y="0"/>
    <radiobuttonnode name="easy" group="level" images="four" x="60" y="0"/>)");
    auto* easy = dynamic_cast<RadioButtonNode*>(root->ChildAt(0));
    auto* hard = dynamic_cast<RadioButtonNode*>(root->ChildAt(1));
    auto* loud = dynamic_cast<RadioButtonNode*>(root->ChildAt(2));
    auto* twin = dynamic_cast<RadioButtonNode*>(root->ChildAt(3));
    ASSERT_NE(twin, nullptr);
    // The test expects GetGroup to return "RadioButton", not the value of the group attribute.
    EXPECT_EQ(easy->GetGroup(), Name("RadioButton"));
    // Both are checked from code first, so the clicks below show which of them get unchecked.
    loud->SetChecked(true);
    twin->SetChecked(true);
    Click(5, 5);
    EXPECT_TRUE(easy->IsChecked());
    EXPECT_EQ(mode.Take(), (std::vector<std::string>{"easy:RadioButtonClick"}));
    Click(25, 5);
    EXPECT_TRUE(hard->IsChecked());
    EXPECT_FALSE(easy->IsChecked());
    EXPECT_TRUE(loud->IsChecked());  // another group
    EXPECT_FALSE(twin->IsChecked()); // same group, name differs from "hard"
    EXPECT_EQ(mode.Take(), (std::vector<std::string>{"hard:RadioButtonClick"}));
    // A checked radio button clicked again stays checked and reports again.
    Click(25, 5);
    EXPECT_TRUE(hard->IsChecked());
    EXPECT_EQ(mode.Take(), (std::vector<std::string>{"hard:RadioButtonClick"}));
    // The one of the same object name is left alone.
    easy->SetChecked(true);
    twin->SetChecked(true);
    EXPECT_TRUE(easy->IsChecked());
    EXPECT_FALSE(hard->IsChecked());
}

TEST_F(CheckBoxNodeTest, RadioButtonStates)
{
    Build(R"(<radiobuttonnode name="r" images="four" x="0" y="0"/>
    <radiobuttonnode name="w" images="fifteen" width="60" x="0" y="50"/>)");
    auto* r = dynamic_cast<RadioButtonNode*>(root->ChildAt(0));
    auto* w = dynamic_cast<RadioButtonNode*>(root->ChildAt(1));
    // With four single frames, the node takes the 10 x 10 frame size. With the three-slice list,
    // the width attribute (60) sets the width.
    EXPECT_EQ(r->GetWorldRect(), Rectf(0, 0, 10, 10));
    EXPECT_EQ(w->GetWorldRect(), Rectf(0, 50, 60, 10));
    EXPECT_EQ(r->GetState(), 0);
    mode.MouseMove(5, 5);
    EXPECT_EQ(r->GetState(), 1);
    mode.MouseDown(MouseButton::Left, 5, 5);
    EXPECT_EQ(r->GetState(), 2);
    mode.MouseUp(MouseButton::Left, 5, 5);
    mode.MouseMove(300, 300);
    // After release the button is checked, and a checked button away from the mouse reports state
    // 2, the same number as pressed.
    EXPECT_EQ(r->GetState(), 2); // checked
    r->SetEnabled(false);
    // Disabling overrides the checked state.
    EXPECT_EQ(r->GetState(), 3);
}
