// The sprite button in a scene mode, driven through the mode's mouse input as the window does it:
// the frames of its states, a click only on a press and a release over it, the extra hit area,
// and a disabled button.
#include "Game/Screens/AnimatedSpriteNodeButton.h"

#include "Framework/ObjectMessage.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Scene/AnimatedSpriteNode.h"
#include "Scene/SceneApplicationMode.h"
#include "Scene/SpriteType.h"
#include "Scene/StaticSpriteNode.h"

#include <gtest/gtest.h>

namespace
{
// Counts the "ButtonClick" messages it sees and who sent them.
class ClickCountingMode : public SceneApplicationMode
{
public:
    // Records the sender's name for each ButtonClick, or ? when the sender handle no longer
    // resolves to an object.
    void HandleMessage(const ObjectMessage& message) override
    {
        if (message.name == Name("ButtonClick"))
        {
            const Object* sender = GetObject(message.sender);
            senders.push_back(sender != nullptr ? sender->GetName().GetString() : "?");
        }
    }
    std::vector<std::string> senders;
};

// Builds a width by height image in one colour whose top byte, the alpha, is full on every pixel.
std::unique_ptr<Graphics::Image> Opaque(int width, int height)
{
    return std::make_unique<Graphics::Image>(
        width, height, std::vector<uint32_t>(static_cast<size_t>(width * height), 0xFF808080u), true);
}

class AnimatedSpriteNodeButtonTest : public ::testing::Test
{
protected:
    // Four 100 by 40 frames, one per state the tests read: 0 idle, 1 hover, 2 pressed and 3
    // disabled. The node is named, parented under the root and placed before the button wraps it.
    // One update runs before any input.
    void SetUp() override
    {
        for (int i = 0; i < 4; ++i)
            images->Add(Opaque(100, 40));
        mode.Enter();
        auto made = std::make_unique<AnimatedSpriteNode>();
        node = made.get();
        node->SetName(Name("button_ok"));
        mode.Add(std::move(made));
        node->SetParent(mode.GetRoot());
        node->SetSpriteType(&type);
        node->SetPosition(100, 100);
        auto button = std::make_unique<AnimatedSpriteNodeButton>(node);
        this->button = button.get();
        mode.Add(std::move(button));
        mode.Update(0.02f);
    }

    // Press and Release move the pointer first, as a window sends a move before a button event, so
    // hover is set before the press or release.
    void Move(int x, int y) { mode.MouseMove(x, y); }
    void Press(int x, int y)
    {
        Move(x, y);
        mode.MouseDown(MouseButton::Left, x, y);
    }
    void Release(int x, int y)
    {
        Move(x, y);
        mode.MouseUp(MouseButton::Left, x, y);
    }

    std::shared_ptr<Graphics::ImageList> images = std::make_shared<Graphics::ImageList>();
    SpriteType type{Name("st_test"), images};
    ClickCountingMode mode;
    AnimatedSpriteNode* node = nullptr;
    AnimatedSpriteNodeButton* button = nullptr;
};

TEST_F(AnimatedSpriteNodeButtonTest, FramesFollowTheStates)
{
    // The point 150,120 lies over the node placed at 100,100 and 10,10 lies off it, which the
    // later tests rely on.
    EXPECT_EQ(node->GetFrame(), 0);
    Move(150, 120);
    EXPECT_EQ(node->GetFrame(), 1);
    mode.MouseDown(MouseButton::Left, 150, 120);
    EXPECT_EQ(node->GetFrame(), 2);
    mode.MouseUp(MouseButton::Left, 150, 120);
    EXPECT_EQ(node->GetFrame(), 1);
    Move(10, 10);
    EXPECT_EQ(node->GetFrame(), 0);
}

TEST_F(AnimatedSpriteNodeButtonTest, PressAndReleaseOverItClicksUnderTheNodesName)
{
    int fired = 0;
    button->clicked.connect([&] { ++fired; });
    Press(150, 120);
    EXPECT_TRUE(mode.senders.empty());
    // The release lands on a different point still over the node, and the click fires only on this
    // release, not on the press.
    Release(160, 125);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(mode.senders, std::vector<std::string>{"button_ok"});
}

TEST_F(AnimatedSpriteNodeButtonTest, AReleaseOutsideSendsNothing)
{
    Press(150, 120);
    Release(10, 10);
    EXPECT_TRUE(mode.senders.empty());
    // After a release off the button, the press is cleared and the mode holds no mouse capture, so
    // later input is not routed to the button.
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(mode.GetCaptureObject(), nullptr);
}

TEST_F(AnimatedSpriteNodeButtonTest, PressingOutsideAndReleasingInsideSendsNothing)
{
    Press(10, 10);
    Release(150, 120);
    EXPECT_TRUE(mode.senders.empty());
}

TEST_F(AnimatedSpriteNodeButtonTest, ADisabledButtonShowsFrameThreeAndIgnoresInput)
{
    // Disabling shows frame 3 at once, and enabling again returns to the idle frame 0.
    button->SetEnabled(false);
    EXPECT_EQ(node->GetFrame(), 3);
    Press(150, 120);
    Release(150, 120);
    EXPECT_TRUE(mode.senders.empty());
    EXPECT_EQ(node->GetFrame(), 3);
    button->SetEnabled(true);
    EXPECT_EQ(node->GetFrame(), 0);
}

TEST_F(AnimatedSpriteNodeButtonTest, AnExtraHitNodeCountsAsTheButton)
{
    Graphics::Image plate(80, 80, std::vector<uint32_t>(80 * 80, 0xFF000000u), true);
    auto made = std::make_unique<StaticSpriteNode>(&plate);
    StaticSpriteNode* background = made.get();
    mode.Add(std::move(made));
    background->SetParent(mode.GetRoot());
    background->SetPosition(300, 300);
    // The plate is invisible by alpha yet still counts for hits. 340,340 lies on the plate at
    // 300,300, far from the node, and the click still names the button's node as sender.
    background->SetAlpha(0.0f);
    button->AddHitNode(background);
    mode.Update(0.02f);
    Press(340, 340);
    Release(340, 340);
    EXPECT_EQ(mode.senders, std::vector<std::string>{"button_ok"});
}

TEST_F(AnimatedSpriteNodeButtonTest, AHiddenNodeIsNotHit)
{
    node->SetVisible(false);
    // Only visibility changes here: the same point misses while the node is hidden and hits once
    // it is shown.
    EXPECT_FALSE(button->Contains(150, 120));
    node->SetVisible(true);
    EXPECT_TRUE(button->Contains(150, 120));
}

TEST_F(AnimatedSpriteNodeButtonTest, ARemovedNodeIsDroppedFromTheButton)
{
    // Removing the node by handle and running an update detaches it from the button: no node, no
    // hits and a depth of -1000000.
    mode.Remove(node->GetHandle());
    mode.Update(0.02f);
    EXPECT_EQ(button->GetNode(), nullptr);
    EXPECT_FALSE(button->Contains(150, 120));
    EXPECT_FLOAT_EQ(button->GetDepth(), -1000000.0f);
}
} // namespace
