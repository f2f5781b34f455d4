/*
 * Tests ButtonNode through the SceneFixture. Build loads two image lists, a test font and a layout
 * whose only child is the button, then instantiates the layout and steps it. The tests then send
 * mouse and key input through the fixture's mode and check hover, capture, visual state, the
 * queued messages and the drawn pixels. Build must run before the other helpers, because it sets
 * root and button. A test that builds more than once first removes the button by name and unloads
 * the "test" resource file, so the next Load can register the same names again.
 */
#include "Scene/ButtonNode.h"

#include "Framework/Canvas/DrawingContext.h"
#include "Graphics/cImageCanvas.h"
#include "SceneTestSupport.h"

#include <gtest/gtest.h>

using SceneTest::SceneFixture;

namespace
{
// Four state frames of distinct colours, 20 x 10; the normal frame's left 5 columns are clear.
const char* kFourFrames = R"(<testlist name="four">
  <frame width="20" height="10" argb="ff100000" transparentLeft="5"/>
  <frame width="20" height="10" argb="ff200000"/>
  <frame width="20" height="10" argb="ff300000"/>
  <frame width="20" height="10" argb="ff400000"/>
</testlist>)";

// Twelve frames: four three-slice triples (caps 4 wide, middle 6 wide), 8 high.
std::string TwelveFrames()
{
    // Frames are stored as four triples in state order, so frame index = state * 3 + part. The
    // colour string is "ff", then the state digit, then the part digit, then "0000". For example,
    // state 2 part 1 gives "ff210000", whose red byte is 0x21.
    std::string list = "<testlist name=\"twelve\">\n";
    for (int state = 0; state < 4; ++state)
    {
        for (int part = 0; part < 3; ++part)
        {
            // Only the middle slice is 6 wide; the two caps are 4 wide. A stretched button keeps
            // its caps at each end and the middle slice covers the rest.
            const int width = part == 1 ? 6 : 4;
            list += "  <frame width=\"" + std::to_string(width) + "\" height=\"8\" argb=\"ff" + std::to_string(state) +
                    std::to_string(part) + "0000\"/>\n";
        }
    }
    return list + "</testlist>";
}

class ButtonNodeTest : public SceneFixture
{
protected:
    // Set by Build: root is the instantiated layout and button is its first child.
    SceneNode* root = nullptr;
    ButtonNode* button = nullptr;

    void Build(const std::string& attributes)
    {
        // The button sits alone in an 800 x 600 node. Its name "ok_button" is the prefix of the
        // messages that Take returns, as in "ok_button:ButtonClick".
        Load(std::string(kFourFrames) + "\n" + TwelveFrames() + "\n<testfont name=\"font\"/>\n" +
             "<scenelayout name=\"l\">\n  <scenenode width=\"800\" height=\"600\">\n    <buttonnode "
             "name=\"ok_button\" " +
             attributes + "/>\n  </scenenode>\n</scenelayout>");
        root = Instantiate("l");
        button = dynamic_cast<ButtonNode*>(root->ChildAt(0));
        ASSERT_NE(button, nullptr);
        Step(root);
    }

    // The red byte of the pixel drawn at (x, y) of an 800 x 600 frame.
    uint32_t DrawnRedAt(int x, int y)
    {
        // Each call draws into a fresh target, so a pixel the button does not cover keeps the
        // image's starting value. The visibility check relies on this when it expects red 0. The
        // canvas is pushed as the drawing context only for the duration of DrawTree.
        Graphics::Image target(800, 600);
        Graphics::cImageCanvas canvas(&target);
        Graphics::PushDrawingContext({&canvas, {}});
        DrawTree(root);
        Graphics::PopDrawingContext();
        // Bits 16 to 23 of an ARGB pixel hold the red byte; for example, 0xff210000 yields 0x21.
        return (target.GetPixel(x, y) >> 16) & 0xFF;
    }
};
} // namespace

TEST_F(ButtonNodeTest, SizeFollowsTheImagesOrTheLabel)
{
    // The "four" frames are 20 x 10, so the button takes the frame size at its given position.
    Build(R"(images="four" x="100" y="100")");
    EXPECT_EQ(button->GetWorldRect(), Rectf(100, 100, 20, 10));
    // Removing the button and unloading the file clears the way for the next Build, which reloads
    // the same list names.
    mode.RemoveByName(Name("ok_button"));
    ResourceManager::Instance().UnloadFile("test");

    // The explicit width overrides the slices' combined width, the height of 8 comes from the
    // frames, and the position defaults to 0, 0.
    Build(R"(images="twelve" width="200")");
    EXPECT_EQ(button->GetWorldRect(), Rectf(0, 0, 200, 8));
    mode.RemoveByName(Name("ok_button"));
    ResourceManager::Instance().UnloadFile("test");

    // Without images, the size comes from the label: four characters of "Play" times the font
    // advance, by one line height.
    Build(R"(font="font" text="Play")");
    EXPECT_EQ(button->GetWorldRect(),
              Rectf(0, 0, 4 * SceneTest::BlockFont::kAdvance, SceneTest::BlockFont::kLineHeight));
}

TEST_F(ButtonNodeTest, ClickSequenceFromTheMouse)
{
    // The point (110, 105) is column 10 of the normal frame, past its 5 clear columns, so it lies
    // on the shape.
    Build(R"(images="four" x="100" y="100")");
    mode.MouseMove(110, 105);
    EXPECT_EQ(mode.GetHoverObject(), button);
    EXPECT_EQ(button->GetVisualState(), 1);
    EXPECT_EQ(mode.MouseDown(MouseButton::Left, 110, 105), MessageResult::Handled);
    EXPECT_EQ(mode.GetCaptureObject(), button);
    EXPECT_EQ(button->GetVisualState(), 2);
    // Pressing alone queues no message; the click is reported on release.
    EXPECT_TRUE(mode.Take().empty());
    EXPECT_EQ(mode.MouseUp(MouseButton::Left, 110, 105), MessageResult::Handled);
    // After release, capture ends and the state goes back to hover (1), because the pointer is
    // still over the button.
    EXPECT_EQ(mode.Take(), (std::vector<std::string>{"ok_button:ButtonClick"}));
    EXPECT_EQ(mode.GetCaptureObject(), nullptr);
    EXPECT_EQ(button->GetVisualState(), 1);
}

// Hidden by its own flag or by a parent's, a button is not there: a click where it would be
// reaches nothing, and it clicks again once shown.
TEST_F(ButtonNodeTest, AHiddenButtonTakesNoClick)
{
    Build(R"(images="four" x="100" y="100")");
    // The first pass hides the button itself and the second hides its parent. The cast gives the
    // initializer list one element type.
    for (SceneNode* hidden : {static_cast<SceneNode*>(button), root})
    {
        hidden->SetVisible(false);
        Step(root);
        mode.MouseMove(110, 105);
        EXPECT_NE(mode.GetHoverObject(), button);
        mode.MouseDown(MouseButton::Left, 110, 105);
        mode.MouseUp(MouseButton::Left, 110, 105);
        EXPECT_TRUE(mode.Take().empty());
        // Each pass shows its node again, so the second pass tests only the parent's flag.
        hidden->SetVisible(true);
        Step(root);
    }
    mode.MouseMove(110, 105);
    mode.MouseDown(MouseButton::Left, 110, 105);
    mode.MouseUp(MouseButton::Left, 110, 105);
    EXPECT_EQ(mode.Take(), (std::vector<std::string>{"ok_button:ButtonClick"}));
}

TEST_F(ButtonNodeTest, PressAndReleaseMustBothBeOverTheShape)
{
    Build(R"(images="four" x="100" y="100")");
    // Pressed inside, released outside the shape (the clear left columns): nothing.
    mode.MouseMove(110, 105);
    mode.MouseDown(MouseButton::Left, 110, 105);
    // Relative to the button, x = 102 is column 2, one of the clear columns. The point is inside
    // the rectangle but off the shape, so the held press drops the state to normal (0).
    mode.MouseMove(102, 105);
    EXPECT_EQ(button->GetVisualState(), 0);
    mode.MouseUp(MouseButton::Left, 102, 105);
    EXPECT_TRUE(mode.Take().empty());
    EXPECT_EQ(mode.GetCaptureObject(), nullptr);

    // Pressed outside, released inside: nothing either.
    mode.MouseMove(50, 50);
    // The press at (50, 50) lands on no button, so moving onto the button and releasing there does
    // not click it.
    mode.MouseDown(MouseButton::Left, 50, 50);
    mode.MouseMove(110, 105);
    mode.MouseUp(MouseButton::Left, 110, 105);
    EXPECT_TRUE(mode.Take().empty());
}

TEST_F(ButtonNodeTest, KeyCodeClicksWhereverTheMouseIs)
{
    const struct
    {
        const char* attribute;
        int key;
    } cases[] = {{"VK_RETURN", 13}, {"VK_ESCAPE", 27}, {"Q", 81}, {"q", 113}};
    for (const auto& c : cases)
    {
        Build(std::string("images=\"four\" keyCode=\"") + c.attribute + "\"");
        EXPECT_EQ(button->GetKeyCode(), c.key) << c.attribute;
        // The neighbouring code c.key + 1 is not handled, so only the exact key matches. The mouse
        // is never moved, so the key works without hover.
        EXPECT_EQ(mode.KeyDown(c.key + 1), MessageResult::NotHandled) << c.attribute;
        EXPECT_EQ(mode.KeyDown(c.key), MessageResult::Handled) << c.attribute;
        EXPECT_EQ(mode.Take(), (std::vector<std::string>{"ok_button:ButtonClick"})) << c.attribute;
        mode.RemoveByName(Name("ok_button"));
        mode.Update(0.02f);
        ResourceManager::Instance().UnloadFile("test");
    }
    Build(R"(images="four")");
    // Without a keyCode attribute, the key is -1, and pressing -1 does not count as a match.
    EXPECT_EQ(button->GetKeyCode(), -1);
    EXPECT_EQ(mode.KeyDown(-1), MessageResult::NotHandled);
}

TEST_F(ButtonNodeTest, AlphaSensitivityDecidesThePixelTest)
{
    // The frame's alpha byte is 0x19, which is 25. The cases show that a pixel counts as a hit
    // only when its alpha is above the sensitivity: 25 misses, while 24 and 0 hit.
    Load(R"(<testlist name="faint">
  <frame width="10" height="10" argb="19ffffff"/>
</testlist>)",
         "faint");
    const struct
    {
        const char* sensitivity;
        bool hit;
    } cases[] = {{"25", false}, {"24", true}, {"0", true}};
    for (const auto& c : cases)
    {
        Build(std::string("images=\"faint\" alphaSensitivity=\"") + c.sensitivity + "\"");
        EXPECT_EQ(button->Contains(5, 5), c.hit) << c.sensitivity;
        // Column 10 is just past the 10-pixel-wide frame, so it misses at every sensitivity.
        EXPECT_FALSE(button->Contains(10, 5)) << c.sensitivity;
        mode.RemoveByName(Name("ok_button"));
        mode.Update(0.02f);
        ResourceManager::Instance().UnloadFile("test");
    }
}

TEST_F(ButtonNodeTest, ThreeSliceButtonsDrawTheTripleOfTheirState)
{
    // The button spans x 10 to 210 and y 10 to 18. Each cap is 4 wide, so x = 11 is in the left
    // cap, x = 100 in the middle and x = 208 in the right cap.
    Build(R"(images="twelve" width="200" x="10" y="10")");
    // Frames are coloured 0xSP0000: S the state, P the part (cap, middle, cap).
    EXPECT_EQ(DrawnRedAt(11, 11), 0x00u);
    EXPECT_EQ(DrawnRedAt(100, 11), 0x01u);
    EXPECT_EQ(DrawnRedAt(208, 11), 0x02u);
    // Hover switches every slice to the state-1 triple.
    mode.MouseMove(100, 12);
    EXPECT_EQ(DrawnRedAt(11, 11), 0x10u);
    EXPECT_EQ(DrawnRedAt(100, 11), 0x11u);
    mode.MouseDown(MouseButton::Left, 100, 12);
    EXPECT_EQ(DrawnRedAt(208, 11), 0x22u);
    // Disabled wins over the still-held press, so the middle slice draws state 3, part 1.
    button->SetEnabled(false);
    EXPECT_EQ(DrawnRedAt(100, 11), 0x31u);
}

TEST_F(ButtonNodeTest, FourFrameButtonsDrawTheFrameOfTheirState)
{
    Build(R"(images="four" x="10" y="10")");
    // In the "four" list, state n is coloured with red 0x(n+1)0. The normal state therefore draws
    // 0x10 at (20, 15), which is column 10 of the frame.
    EXPECT_EQ(DrawnRedAt(20, 15), 0x10u);
    mode.MouseMove(20, 15);
    EXPECT_EQ(DrawnRedAt(20, 15), 0x20u);
    button->SetVisible(false);
    // A hidden button draws nothing, so the fresh target's red byte stays 0.
    EXPECT_EQ(DrawnRedAt(20, 15), 0x00u);
}
