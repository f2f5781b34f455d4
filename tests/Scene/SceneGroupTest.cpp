/*
 * Exercises SceneGroup trees, and the node types built on them, through the scene fixture, which
 * loads resource text and exposes the mode. World state combines location, registration point and
 * scale down the tree. Depths are renumbered depth-first whenever children are added. Templates
 * loaded from resources become live trees through Clone and enter the mode through AddToMode.
 * Image nodes, text layer colour parsing and the frame-cycling anim are checked as well.
 */
#include "Scene/SceneGroup.h"

#include "Base/Errors.h"
#include "Framework/Canvas/DrawingContext.h"
#include "Graphics/cImageCanvas.h"
#include "Scene/ImageNode.h"
#include "Scene/MySimpleAnim.h"
#include "Scene/TextNode.h"
#include "Scene/TextNodeResourceFactory.h"
#include "SceneTestSupport.h"

#include <gtest/gtest.h>

using SceneTest::SceneFixture;

namespace
{
class SceneGroupTest : public SceneFixture
{
protected:
    // Runs the action and returns the message of the engine_error it raises, or an empty string
    // when it raises nothing; other exception types pass through.
    std::string ErrorOf(const std::function<void()>& action)
    {
        try
        {
            action();
        }
        catch (const engine_error& error)
        {
            return error.GetMessage();
        }
        return {};
    }
};
} // namespace

TEST_F(SceneGroupTest, WorldStateAndDepthsFromTheRoot)
{
    SceneGroup root(Name("root"));
    auto made = std::make_unique<SceneGroup>(Name("child"));
    made->SetLocation({100, 50});
    made->SetRegPoint({10, 10});
    made->SetScale(2, 2);
    made->SetBounds({made->GetBounds().x, made->GetBounds().y, 30, 20});
    SceneGroup* child = root.AddChild(std::move(made));
    // World location is location minus registration point times scale: 100 - 10*2 = 80 and 50 -
    // 10*2 = 30. The size doubles to 60 by 40.
    EXPECT_EQ(child->GetWorld().location, Vector2f(80, 30));
    EXPECT_EQ(child->GetWorldRect(), Rectf(80, 30, 60, 40));
    // Depths count up by one from -4999 at the root.
    EXPECT_FLOAT_EQ(root.GetDepth(), -4999);
    EXPECT_FLOAT_EQ(child->GetDepth(), -4998);
    EXPECT_EQ(root.FindChild(Name("child")), child);

    // A third child renumbers the whole tree; its subtree gets the highest depths.
    SceneGroup* second = root.AddChild(std::make_unique<SceneGroup>(Name("second")));
    SceneGroup* grandchild = child->AddChild(std::make_unique<SceneGroup>(Name("grandchild")));
    SceneGroup* third = root.AddChild(std::make_unique<SceneGroup>(Name("third")));
    SceneGroup* deep = third->AddChild(std::make_unique<SceneGroup>(Name("deep")));
    // The numbering is pre-order: child and its grandchild come before the second and third root
    // children, and deep follows its parent, third.
    EXPECT_FLOAT_EQ(child->GetDepth(), -4998);
    EXPECT_FLOAT_EQ(grandchild->GetDepth(), -4997);
    EXPECT_FLOAT_EQ(second->GetDepth(), -4996);
    EXPECT_FLOAT_EQ(third->GetDepth(), -4995);
    EXPECT_FLOAT_EQ(deep->GetDepth(), -4994);

    // An invisible parent hides the subtree in world state.
    child->SetVisible(false);
    // World state is refreshed from the root before it is read; deep sits in another branch and
    // stays visible.
    root.UpdateWorldFromRoot();
    EXPECT_FALSE(grandchild->GetWorld().visible);
    EXPECT_TRUE(deep->GetWorld().visible);
}

TEST_F(SceneGroupTest, CyclesAreRefused)
{
    auto made = std::make_unique<SceneGroup>(Name("root"));
    SceneGroup* root = made.get();
    SceneGroup* child = root->AddChild(std::make_unique<SceneGroup>(Name("child")));
    SceneGroup* grandchild = child->AddChild(std::make_unique<SceneGroup>(Name("grandchild")));
    // Adding a node under one of its own descendants, or under itself, is refused with an
    // engine_error; made keeps owning root throughout.
    EXPECT_EQ(ErrorOf([&] { grandchild->AddChild(root); }),
              "Can't add a child to a scenegraph node that has it as an ancestor");
    EXPECT_EQ(ErrorOf([&] { root->AddChild(root); }),
              "Can't add a child to a scenegraph node that has it as an ancestor");
    // SetParent checks the same rule from the child's side and has its own message.
    EXPECT_EQ(ErrorOf([&] { root->SetParent(grandchild); }), "Can't set a node's parent to one of its descendants");
    // None of the refused calls left a child behind on grandchild.
    EXPECT_EQ(grandchild->GetChildren().size(), 0u);
}

TEST_F(SceneGroupTest, TemplatesFromResourcesCloneIntoLiveTrees)
{
    // The ignored element, and the image inside it, are not loaded, so the dancer ends up with
    // three children: body, hands and tail.
    Load(R"(<testimage name="star" width="41" height="20"/>
<testfont name="font"/>
<group name="dancer" x="100" y="50" regx="1" regy="2" scalex="2" visible="true">
  <imagelayer name="body" image="star" x="5" y="6" center="true" alpha="0.5"/>
  <group name="hands" y="3">
    <textlayer name="label" text="Hi" font="font" color="#FF8000ff" halign="center" valign="bottom" width="60"/>
  </group>
  <ignored><imagelayer name="lost" image="star"/></ignored>
  <imagelayer name="tail" image="star"/>
</group>)");
    SceneGroup* dancer = Resource<SceneGroup>("dancer");
    ASSERT_NE(dancer, nullptr);
    EXPECT_TRUE(dancer->IsTemplate());
    ASSERT_EQ(dancer->GetChildren().size(), 3u);
    auto* body = dynamic_cast<ImageNode*>(dancer->FindChild(Name("body")));
    ASSERT_NE(body, nullptr);
    // center="true" puts the registration point at half of the 41 by 20 image; the odd width is
    // expected to give 20.
    EXPECT_EQ(body->GetRegPoint(), Vector2f(20, 10));
    EXPECT_FLOAT_EQ(body->GetAlpha(), 0.5f);
    auto* label = dynamic_cast<TextNode*>(dancer->FindChild(Name("hands"))->FindChild(Name("label")));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetColor(), ColorF(1, 128.0f / 255.0f, 0, 1));
    // The alignment words come out as numbers here: center gives 1 and bottom gives 2.
    EXPECT_EQ(label->hAlign, 1);
    EXPECT_EQ(label->vAlign, 2);
    EXPECT_NE(dancer->FindChild(Name("tail")), nullptr);

    // The template keeps its flag; only the clone is live.
    std::unique_ptr<SceneGroup> live = dancer->Clone();
    EXPECT_FALSE(live->IsTemplate());
    EXPECT_EQ(live->GetLocation(), Vector2f(100, 50));
    EXPECT_EQ(live->GetRegPoint(), Vector2f(1, 2));
    // scaley is absent from the text, so it stays 1 while scalex is 2.
    EXPECT_EQ(live->GetScale(), Vector2f(2, 1));
    ASSERT_EQ(live->GetChildren().size(), 3u);
    auto* liveLabel = dynamic_cast<TextNode*>(live->FindChild(Name("hands"))->FindChild(Name("label")));
    ASSERT_NE(liveLabel, nullptr);
    EXPECT_EQ(liveLabel->GetText(), "Hi");
    EXPECT_EQ(liveLabel->GetBounds().width, 60);
    EXPECT_NE(liveLabel->GetFont(), nullptr);

    // Added to the mode children first; drawn by depth.
    SceneGroup* root = SceneGroup::AddToMode(std::move(live), mode);
    ASSERT_NE(root, nullptr);
    auto* liveBody = dynamic_cast<ImageNode*>(root->FindChild(Name("body")));
    // Comparing the low 16 bits of the handles checks that the body entered the mode before its
    // root.
    EXPECT_LT(liveBody->GetHandle() & 0xFFFF, root->GetHandle() & 0xFFFF);
    EXPECT_LT(root->GetDepth(), liveBody->GetDepth());
    const size_t before = mode.GetEntryCount();
    // At least the five live nodes: the root, body, hands, label and tail.
    EXPECT_GE(before, 5u);

    // RemoveAll takes the live tree out of the mode.
    root->RemoveAll();
    mode.Update(0.02f);
    EXPECT_EQ(mode.GetDrawList().size(), 0u);
}

TEST_F(SceneGroupTest, ImageNodeCloneLeavesItsChildrenBehind)
{
    Load(R"(<testimage name="star" width="4" height="4"/>)");
    SceneGroup root(Name("root"), true);
    auto image = std::make_unique<ImageNode>(Name("image"), true);
    image->SetImageByName(Name("star"));
    image->SetOrientation(1.0f);
    image->AddChild(std::make_unique<SceneGroup>(Name("under"), true));
    root.AddChild(std::move(image));
    // Cloning the group copies the image node but not the group under it. The image resource is
    // shared, and the orientation reads 0 instead of 1.
    std::unique_ptr<SceneGroup> copy = root.Clone();
    auto* copiedImage = dynamic_cast<ImageNode*>(copy->FindChild(Name("image")));
    ASSERT_NE(copiedImage, nullptr);
    EXPECT_TRUE(copiedImage->GetChildren().empty());
    EXPECT_EQ(copiedImage->GetImage(), Resource<Graphics::Image>("star"));
    EXPECT_FLOAT_EQ(copiedImage->GetOrientation(), 0.0f);
}

TEST_F(SceneGroupTest, ImageNodeDrawsAtItsRegistrationPointAndHitTests)
{
    Load(R"(<testimage name="half" width="10" height="10" argb="ffff0000" transparentLeft="5"/>)");
    auto root = std::make_unique<SceneGroup>(Name("root"));
    root->SetLocation({100, 100});
    auto made = std::make_unique<ImageNode>(Name("image"));
    made->SetImageByName(Name("half"));
    made->SetLocation({20, 30});
    made->SetRegPoint({5, 5});
    ImageNode* image = dynamic_cast<ImageNode*>(root->AddChild(std::move(made)));
    // The registration point sits at root + location: (120, 130); the image starts at (115, 125).
    EXPECT_EQ(image->GetDrawData().location, Vector2f(120, 130));

    Graphics::Image target(200, 200);
    Graphics::cImageCanvas canvas(&target);
    // The image canvas is pushed as the current drawing context around Draw and popped straight
    // after.
    Graphics::PushDrawingContext({&canvas, {}});
    image->Draw();
    Graphics::PopDrawingContext();
    // The image covers x 115 to 124 and y 125 to 134, and its left five columns are clear, so the
    // red starts at column 120. These two checks hit the top-left and bottom-right corners of the
    // red half.
    EXPECT_EQ(target.GetPixel(120, 125), 0xFFFF0000u);
    EXPECT_EQ(target.GetPixel(124, 134), 0xFFFF0000u);
    EXPECT_EQ(target.GetPixel(119, 127) >> 24, 0u); // a clear column of the image
    EXPECT_EQ(target.GetPixel(125, 127) >> 24, 0u); // right of it
    EXPECT_EQ(target.GetPixel(122, 124) >> 24, 0u); // above it

    // Without the pixel flag only the bounds count, so (116, 126) hits although that pixel is
    // clear. With the flag the clear pixel misses and the red one at x 121 hits.
    EXPECT_TRUE(image->HitTest(116, 126, false));
    EXPECT_FALSE(image->HitTest(116, 126, true)); // clear pixel
    EXPECT_TRUE(image->HitTest(121, 126, true));
    // x 125 is one past the last column, 115 + 10.
    EXPECT_FALSE(image->HitTest(125, 126, false)); // outside the bounds
}

TEST_F(SceneGroupTest, TextLayerColours)
{
    // A colour whose last pair is 00 is expected to come out opaque, like ff, and a six-digit
    // colour gives white.
    EXPECT_EQ(TextNodeResourceFactory::ParseColor("#FF8000ff"), ColorF(1, 128.0f / 255.0f, 0, 1));
    EXPECT_EQ(TextNodeResourceFactory::ParseColor("#FF800000"), ColorF(1, 128.0f / 255.0f, 0, 1));
    EXPECT_EQ(TextNodeResourceFactory::ParseColor("#FF8000"), ColorF(1, 1, 1, 1));
    // On a text layer the alpha attribute replaces the colour's own alpha, giving 0.25.
    Load(R"(<textlayer name="t" color="#00FF0012" alpha="0.25"/>)");
    EXPECT_EQ(Resource<TextNode>("t")->GetColor(), ColorF(0, 1, 0, 0.25f));
}

TEST_F(SceneGroupTest, SimpleAnimCyclesItsFramesOnItsTaskChannel)
{
    Load(R"(<testlist name="frames">
  <frame width="10" height="10"/>
  <frame width="11" height="10"/>
  <frame width="12" height="10"/>
</testlist>)");
    // The first argument becomes the depth of 3; the second, 5, goes with the 0.2 s frame duration
    // that is checked on the clone.
    auto made = std::make_unique<MySimpleAnim>(3.0f, 5.0f, Name("dot"), Resource<Graphics::ImageList>("frames"));
    MySimpleAnim* anim = made.get();
    EXPECT_FLOAT_EQ(anim->GetDepth(), 3.0f);
    EXPECT_EQ(anim->GetImage(), Resource<Graphics::ImageList>("frames")->GetImage(0));
    EXPECT_FALSE(anim->IsPaused());
    // Once added to the mode, the anim advances only through mode.Update in the loop below.
    mode.Add(std::move(made));
    // Every 0.2 s (ten updates) the next frame, looping; sampled mid-frame so that rounding of
    // the step cannot matter, and late enough to show any drift.
    std::vector<int> shown;
    std::vector<int> firstSecond;
    // 200 updates of 0.02 s cover 4 s, which is twenty frame changes.
    for (int i = 1; i <= 200; ++i)
    {
        mode.Update(0.02f);
        if (i <= 50)
        {
            firstSecond.push_back(anim->GetFrameIndex());
        }
        if (i % 10 == 5)
        {
            shown.push_back(anim->GetFrameIndex());
        }
    }
    // Exactly on the tenth update of each frame, without rounding drift.
    for (size_t k = 0; k < firstSecond.size(); ++k)
    {
        // Sample k is taken after update k+1, so the index changes on updates 10, 20 and 30. For k
        // = 9, (9+1)/10 % 3 = 1.
        EXPECT_EQ(firstSecond[k], static_cast<int>((k + 1) / 10 % 3)) << k;
    }
    for (size_t k = 0; k < shown.size(); ++k)
    {
        // Samples at updates 5, 15, 25 and so on fall in mid-frame, so the k-th one shows frame k
        // % 3.
        EXPECT_EQ(shown[k], static_cast<int>(k % 3)) << k;
    }
    EXPECT_EQ(anim->GetImage(), anim->GetFrames()->GetImage(anim->GetFrameIndex()));
    std::unique_ptr<SceneGroup> copy = anim->Clone();
    auto* copied = dynamic_cast<MySimpleAnim*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetFrames(), anim->GetFrames());
    EXPECT_FLOAT_EQ(copied->GetFrameDuration(), 0.2f);

    // After RemoveAll the anim reports no work in progress.
    anim->RemoveAll();
    EXPECT_FALSE(anim->IsBusy());

    // With no frame list the anim starts paused and has no image.
    MySimpleAnim empty(0.0f, 5.0f, Name("empty"), nullptr);
    EXPECT_TRUE(empty.IsPaused());
    EXPECT_EQ(empty.GetImage(), nullptr);
}
