/*
 * Checks the text and static sprite nodes in a layout holding the block font, a 10 x 4 image of
 * alpha 0x80 whose left five columns are clear, and a list with one 7 x 3 frame. Text nodes size
 * themselves from the font: "Hello" is five advances wide and one line high, a set width wraps the
 * text to the font's wrapped height, and no text or no font gives zero width. Static sprites take
 * their image's size and hit only pixels with alpha above 127. When scaled, they draw about the
 * centre of their world rectangle, which GetDrawnRect reports.
 */
#include "Scene/StaticSpriteNode.h"
#include "Scene/TextSpriteNode.h"

#include "Framework/Canvas/DrawingContext.h"
#include "Graphics/cImageCanvas.h"
#include "SceneTestSupport.h"

#include <gtest/gtest.h>

using SceneTest::BlockFont;
using SceneTest::SceneFixture;

namespace
{
class SpriteNodesTest : public SceneFixture
{
protected:
    SceneNode* root = nullptr;

    void Build(const std::string& nodes)
    {
        Load(R"(<testfont name="font"/>
<testimage name="half" width="10" height="4" argb="80ffffff" transparentLeft="5"/>
<testlist name="list">
  <frame width="7" height="3"/>
</testlist>
<scenelayout name="l">
  <scenenode width="800" height="600">
)" + nodes + R"(
  </scenenode>
</scenelayout>)");
        root = Instantiate("l");
    }
};
} // namespace

TEST_F(SpriteNodesTest, TextSpriteSizeFollowsTextFontAndWrapWidth)
{
    Build(R"(<textspritenode name="one" font="font" text="Hello"/>
    <textspritenode name="wrapped" font="font" text="One two three four" width="100"/>
    <textspritenode name="empty" font="font"/>
    <styledtextspritenode name="styled" font="font" text="Hi" textJustify="right" halign="center"/>
    <textspritenode name="centred" font="font" text="Hi" halign="center"/>)");
    auto* one = dynamic_cast<TextSpriteNode*>(root->ChildAt(0));
    auto* wrapped = dynamic_cast<TextSpriteNode*>(root->ChildAt(1));
    auto* empty = dynamic_cast<TextSpriteNode*>(root->ChildAt(2));
    auto* styled = dynamic_cast<TextSpriteNode*>(root->ChildAt(3));
    auto* centred = dynamic_cast<TextSpriteNode*>(root->ChildAt(4));
    ASSERT_NE(styled, nullptr);
    // Five advances of 12 make 60 by one 16-pixel line.
    EXPECT_EQ(one->GetWorldRect(), Rectf(0, 0, 5 * BlockFont::kAdvance, BlockFont::kLineHeight));
    EXPECT_FLOAT_EQ(wrapped->GetLocal().width, 100);
    EXPECT_GT(wrapped->GetLocal().height, BlockFont::kLineHeight);
    EXPECT_EQ(wrapped->GetLocal().height,
              Resource<Graphics::Font>("font")->GetWrappedHeight("One two three four", 100));
    EXPECT_EQ(empty->GetLocal().width, 0);
    // The styled node also sets halign="center", yet textJustify="right" determines its GetHAlign
    // of 2.
    EXPECT_EQ(styled->GetHAlign(), 2);
    EXPECT_EQ(centred->GetHAlign(), 1);

    one->SetText("Hi");
    // Changing the text resizes the node at once: two advances, 24.
    EXPECT_FLOAT_EQ(one->GetLocal().width, 2 * BlockFont::kAdvance);
    one->SetFont(nullptr);
    // With no font the node measures as zero width.
    EXPECT_FLOAT_EQ(one->GetLocal().width, 0);
}

TEST_F(SpriteNodesTest, TextSpriteDrawsInItsWorldColour)
{
    Build(R"(<textspritenode name="t" font="font" text="I" x="10" y="20" color="#00ff00ff"/>)");
    Graphics::Image target(100, 100);
    Graphics::cImageCanvas canvas(&target);
    // DrawTree draws into the drawing context pushed here, which is popped again once drawing is
    // done.
    Graphics::PushDrawingContext({&canvas, {}});
    DrawTree(root);
    Graphics::PopDrawingContext();
    // The I's top bar starts one cell in: (10 + 2, 20).
    EXPECT_EQ(target.GetPixel(12, 20) & 0xFFFFFF, 0x00FF00u);
    // x 10 is the glyph's unlit first column, so nothing is drawn there.
    EXPECT_EQ(target.GetPixel(10, 20) >> 24, 0u);
}

TEST_F(SpriteNodesTest, StaticSpriteHitsOnlyMoreThanHalfOpaquePixels)
{
    Build(R"(<staticspritenode name="s" src="half" x="100" y="100" hitTest="true"/>
    <staticspritenode name="fromList" src="list"/>)");
    auto* sprite = dynamic_cast<StaticSpriteNode*>(root->ChildAt(0));
    // The node takes the image's 10 x 4 size at its position.
    EXPECT_EQ(sprite->GetWorldRect(), Rectf(100, 100, 10, 4));
    EXPECT_FALSE(sprite->ContainsPoint({102, 101})); // clear
    // 0x80 is 128, which is above 127.
    EXPECT_TRUE(sprite->ContainsPoint({106, 101}));  // alpha 128
    EXPECT_FALSE(sprite->ContainsPoint({110, 101})); // outside
    // HitTest finds the sprite only where its pixel is opaque enough; the clear column gives null.
    EXPECT_EQ(HitTest(root, {106, 101}), sprite);
    EXPECT_EQ(HitTest(root, {102, 101}), nullptr);
    // A list source sizes the node from its first frame, 7 x 3.
    EXPECT_EQ(root->ChildAt(1)->GetWorldRect(), Rectf(0, 0, 7, 3));

    Graphics::Image faint(1, 1, {0x7FFFFFFFu}, true);
    sprite->SetImage(&faint);
    EXPECT_FALSE(sprite->ContainsPoint({100, 100})); // 127 is not above 127
}

TEST_F(SpriteNodesTest, ScaledImagesStretchAboutTheirScaleAnchor)
{
    Build(R"(<staticspritenode name="s" src="half" x="100" y="100" scaleX="2" scaleY="2"/>)");
    auto* sprite = dynamic_cast<StaticSpriteNode*>(root->ChildAt(0));
    Graphics::Image target(200, 200);
    Graphics::cImageCanvas canvas(&target);
    Graphics::PushDrawingContext({&canvas, {}});
    // The offset {0, 0} draws at the node's world position.
    sprite->Draw({0, 0});
    Graphics::PopDrawingContext();
    // The world rectangle is (100, 100, 20, 8); centred scaling shifts the 20 x 8 picture by
    // (10 - 20) / 2 and (4 - 8) / 2, so it covers x 95..114 and y 98..105.
    EXPECT_NE(target.GetPixel(113, 104) >> 24, 0u);
    // 115 is just past the right edge at 114, and 106 just below the bottom at 105.
    EXPECT_EQ(target.GetPixel(115, 104) >> 24, 0u);
    EXPECT_EQ(target.GetPixel(113, 106) >> 24, 0u);
    EXPECT_NE(target.GetPixel(113, 98) >> 24, 0u);
}

TEST_F(SpriteNodesTest, TheDrawnRectangleIsWhereTheScaledPictureShows)
{
    // The picture drawn above, and the same node unscaled: its world rectangle as it is.
    Build(R"(<staticspritenode name="s" src="half" x="100" y="100" scaleX="2" scaleY="2"/>)"
          R"(<staticspritenode name="t" src="half" x="100" y="100"/>)");
    auto* scaled = dynamic_cast<StaticSpriteNode*>(root->ChildAt(0));
    auto* plain = dynamic_cast<StaticSpriteNode*>(root->ChildAt(1));
    // 95 = 100 + (10 - 20) / 2 and 98 = 100 + (4 - 8) / 2, with the scaled 20 x 8 size.
    EXPECT_EQ(scaled->GetDrawnRect(), Rectf(95, 98, 20, 8));
    EXPECT_EQ(plain->GetDrawnRect(), plain->GetWorldRect());
}
