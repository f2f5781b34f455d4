/*
 * Loads scenelayout text through the scene fixture and instantiates it into node trees in the
 * mode. The tests check document order, attribute parsing, alignment against the parent, error
 * messages and sceneref embedding. Errors raised while loading carry the layout's name, and for
 * out-of-range values also the file line and the attribute. A resource found missing while
 * instantiating instead leaves an empty node and a log line. Each error case unloads the fixture
 * file so that the next Load starts clean.
 */
#include "Scene/SceneLayout.h"

#include "Scene/AnimatedSpriteNode.h"
#include "Scene/ButtonNode.h"
#include "Scene/SceneLayoutException.h"
#include "Scene/StaticSpriteNode.h"
#include "Scene/TextSpriteNode.h"
#include "SceneTestSupport.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <numbers>

using SceneTest::SceneFixture;

namespace
{
class SceneLayoutTest : public SceneFixture
{
protected:
    // The message of the error that loading the body raises, or "" when it loads.
    std::string LoadError(const std::string& body)
    {
        try
        {
            Load(body);
        }
        catch (const std::exception& error)
        {
            return error.what();
        }
        return {};
    }
};
} // namespace

TEST_F(SceneLayoutTest, ParsesTheTreeInDocumentOrder)
{
    Load(R"(<scenelayout name="menu">
  <scenenode name="root" nodeName="root" width="800" height="600">
    <scenenode name="a" nodeName="a" x="10" y="20" width="5" height="6">
      <scenenode name="a1" nodeName="a1"/>
    </scenenode>
    <scenenode name="b" nodeName="b"/>
  </scenenode>
</scenelayout>)");
    SceneNode* root = Instantiate("menu");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), Name("root"));
    ASSERT_EQ(root->GetChildren().size(), 2u);
    // FindChild matches nodeName, not the resource's name attribute.
    SceneNode* a = root->FindChild(Name("a"));
    ASSERT_NE(a, nullptr);
    // The root sits at the origin, so a's world rectangle equals its own attributes.
    EXPECT_EQ(a->GetWorldRect(), Rectf(10, 20, 5, 6));
    EXPECT_NE(a->FindChild(Name("a1")), nullptr);
    EXPECT_EQ(root->ChildAt(1)->GetName(), Name("b"));
    // Every node is in the mode, children added before their parents.
    EXPECT_EQ(mode.FindByName(Name("a1")), a->FindChild(Name("a1")));
    // Comparing the low 16 bits of the handles checks the order of adding: a1 before a, and a
    // before root.
    EXPECT_LT(mode.FindByName(Name("a1"))->GetHandle() & 0xFFFF, mode.FindByName(Name("a"))->GetHandle() & 0xFFFF);
    EXPECT_LT(mode.FindByName(Name("a"))->GetHandle() & 0xFFFF, root->GetHandle() & 0xFFFF);
}

TEST_F(SceneLayoutTest, ReadsTheCommonAttributes)
{
    Load(R"(<scenelayout name="l">
  <scenenode width="800" height="600">
    <scenenode name="n" width="100" height="40" x="3" y="4" scaleX="2" scaleY="0.5" orientation="90" visible="false" color="#FF000080" alpha="0.25" hitTest="true" buttons=" left , right " captureOnMouseDown="true"/>
  </scenenode>
</scenelayout>)");
    SceneNode* root = Instantiate("l");
    SceneNode* n = root->ChildAt(0);
    const NodeState& local = n->GetLocal();
    EXPECT_FLOAT_EQ(local.x, 3);
    EXPECT_FLOAT_EQ(local.y, 4);
    EXPECT_FLOAT_EQ(local.scaleX, 2);
    EXPECT_FLOAT_EQ(local.scaleY, 0.5f);
    // Orientation is written in degrees and stored in radians: 90 gives pi/2.
    EXPECT_FLOAT_EQ(local.orientation, std::numbers::pi_v<float> / 2);
    EXPECT_FALSE(local.visible);
    EXPECT_EQ(local.color, ColorF(1, 0, 0, 128.0f / 255.0f)); // alpha ignored when color is given
    EXPECT_TRUE(n->GetHitTest());
    // The list is split on commas with the spaces trimmed; left is bit 1 and right is bit 2, so
    // the result is 3.
    EXPECT_EQ(n->GetButtons(), 3);
    EXPECT_TRUE(n->GetCaptureOnMouseDown());
}

TEST(SceneLayoutTextTest, ColoursAndButtons)
{
    // The pairs after # give red, green, blue and alpha; 7f gives 127/255.
    EXPECT_EQ(SceneLayout::ParseColor("#ff00007f"), ColorF(1, 0, 0, 127.0f / 255.0f));
    // Colour names are not recognised: red yields opaque black.
    EXPECT_EQ(SceneLayout::ParseColor("red"), ColorF(0, 0, 0, 1));
    EXPECT_EQ(SceneLayout::ParseColor("#zz00FFFF"), ColorF(0, 0, 1, 1)); // non-digits count as 0
    EXPECT_EQ(SceneLayout::ParseButtons("left"), 1);
    EXPECT_EQ(SceneLayout::ParseButtons("left,right"), 3);
    // middle is bit 4, and unknown words add nothing.
    EXPECT_EQ(SceneLayout::ParseButtons("middle, bogus"), 4);
    // Whitespace around a word is trimmed, and none gives no buttons.
    EXPECT_EQ(SceneLayout::ParseButtons("\t none \n"), 0);
    // all sets at least the three known bits.
    EXPECT_EQ(SceneLayout::ParseButtons("all") & 7, 7);
    EXPECT_EQ(SceneLayout::ParseHAlign("center"), 1);
    // Right with a capital letter is not recognised and falls back to 0.
    EXPECT_EQ(SceneLayout::ParseHAlign("Right"), 0);
    EXPECT_EQ(SceneLayout::ParseVAlign("bottom"), 2);
}

TEST_F(SceneLayoutTest, AlignmentAttributes)
{
    Load(R"(<scenelayout name="l">
  <scenenode width="800" height="600">
    <scenenode name="centred" width="100" height="40" centerOnParent="true" parentHAlign="right" selfVAlign="bottom"/>
    <scenenode name="hcentred" width="100" height="40" centerHOnParent="true" parentVAlign="bottom" selfVAlign="bottom"/>
    <scenenode name="offsets" width="10" height="10" parentHAlign="right" selfHAlign="right" parentAlignOffsetX="-5" selfAlignOffsetY="7"/>
  </scenenode>
</scenelayout>)");
    SceneNode* root = Instantiate("l");
    EXPECT_EQ(root->FindChild(Name("centred")), nullptr); // names are not node names
    // centerOnParent wins over the align attributes given with it: (800 - 100) / 2 = 350 and (600
    // - 40) / 2 = 280.
    EXPECT_EQ(root->ChildAt(0)->GetWorldRect(), Rectf(350, 280, 100, 40));
    // Only x is centred; aligning bottom to bottom puts y at 600 - 40 = 560.
    EXPECT_EQ(root->ChildAt(1)->GetWorldRect(), Rectf(350, 560, 100, 40));
    // Aligning right to right gives x = 800 - 10 = 790, and the parent offset of -5 makes it 785;
    // the self offset moves y down to 7.
    EXPECT_EQ(root->ChildAt(2)->GetWorldRect(), Rectf(785, 7, 10, 10));
}

TEST_F(SceneLayoutTest, RootAlignmentHasNoEffectWithoutAParent)
{
    Load(R"(<scenelayout name="l">
  <scenenode x="5" width="100" height="40" centerOnParent="true"/>
</scenelayout>)");
    SceneNode* root = Instantiate("l");
    // Alignment attributes on a root are not kept: the parent alignment reads 0, and only x=5
    // applies.
    EXPECT_EQ(root->GetParentHAlign(), 0);
    EXPECT_EQ(root->GetWorldRect(), Rectf(5, 0, 100, 40));
}

TEST_F(SceneLayoutTest, StructuralErrorsNameTheLayout)
{
    const struct
    {
        const char* body;
        const char* message;
    } cases[] = {
        {R"(<scenelayout name="empty">
</scenelayout>)",
         "in SceneLayout \"empty\": scene has no root node"},
        {R"(<scenelayout name="two">
  <scenenode/>
  <scenenode/>
</scenelayout>)",
         "in SceneLayout \"two\": scene has more than one root node"},
        {R"(<scenelayout name="odd">
  <scenenode>
    <scenenode>
      <wobblenode/>
    </scenenode>
  </scenenode>
</scenelayout>)",
         "in SceneLayout \"odd\": unrecognized node type: \"wobblenode\""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(LoadError(c.body), c.message);
        // The fixture's default file is named test; unloading it lets the next case load the same
        // names again.
        ResourceManager::Instance().UnloadFile("test");
    }
}

// A node placed or scaled beyond any screen is a damaged file: refused with the line and the
// attribute, not put where nobody can see or press it.
TEST_F(SceneLayoutTest, APlaceBeyondAnyScreenIsRefusedWithItsLine)
{
    // Each value is far out of range: the lowest 32-bit integer, a number beyond 32 bits, a scale
    // of 5000, and an offset one past -100000.
    for (const char* attribute :
         {R"(y="-2147483648")", R"(x="99999999999999999999")", R"(scaleX="5000")", R"(selfAlignOffsetY="-100001")"})
    {
        const std::string error = LoadError(std::string(R"(<scenelayout name="far">
  <scenenode>
    <buttonnode name="ok" )") + attribute + R"(/>
  </scenenode>
</scenelayout>)");
        // The fixture's document opens with a line of its own: the button is on its line 4.
        EXPECT_NE(error.find("test (line 4): "), std::string::npos) << attribute << ": " << error;
        // The attribute's name, the text before '=', must also appear in the message.
        EXPECT_NE(error.find(std::string(attribute).substr(0, std::string(attribute).find('='))), std::string::npos)
            << error;
        ResourceManager::Instance().UnloadFile("test");
    }
    // Values in range, including negative positions and a negative scale, load with no error.
    EXPECT_EQ(LoadError(R"(<scenelayout name="near">
  <scenenode x="-800" y="1200" scaleX="-1"/>
</scenelayout>)"),
              "");
}

TEST_F(SceneLayoutTest, SceneRefEmbedsAnotherLayoutUnderItsOwnAttributes)
{
    Load(R"(<scenelayout name="badge">
  <scenenode name="badge_root" x="70" y="80" width="20" height="10" visible="false">
    <scenenode name="badge_icon" nodeName="icon" width="4" height="4"/>
  </scenenode>
</scenelayout>
<scenelayout name="screen">
  <scenenode width="800" height="600">
    <sceneref name="first" nodeName="first" scenename="badge" x="10">
      <scenenode name="extra" nodeName="extra"/>
    </sceneref>
    <sceneref name="second" nodeName="second" scenename="badge" x="100" y="5"/>
  </scenenode>
</scenelayout>)");
    SceneNode* root = Instantiate("screen");
    SceneNode* first = root->FindChild(Name("first"));
    SceneNode* second = root->FindChild(Name("second"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The sceneref's own x replaces the badge root's 70, y falls back to 0, and the 20 by 10 size
    // comes from the badge. The badge's visible="false" does not carry over.
    EXPECT_EQ(first->GetWorldRect(), Rectf(10, 0, 20, 10));
    EXPECT_TRUE(first->IsWorldVisible());
    EXPECT_NE(first->FindChild(Name("icon")), nullptr);
    // Children written inside the sceneref are added alongside those from the embedded layout.
    EXPECT_NE(first->FindChild(Name("extra")), nullptr);
    EXPECT_EQ(second->GetWorldRect(), Rectf(100, 5, 20, 10));
    // Each sceneref builds its own copy of the embedded nodes, and the copies are registered in
    // the mode.
    EXPECT_NE(second->FindChild(Name("icon")), first->FindChild(Name("icon")));
    EXPECT_NE(mode.GetObject(second->FindChild(Name("icon"))->GetHandle()), nullptr);
}

TEST_F(SceneLayoutTest, SceneRefToAnUnknownLayoutNamesBothLayouts)
{
    EXPECT_EQ(LoadError(R"(<scenelayout name="outer">
  <scenenode>
    <sceneref scenename="missing"/>
  </scenenode>
</scenelayout>)"),
              "in SceneLayout \"outer\": sceneref: layout \"missing\" not found");
    // The failing layout is not registered as a resource.
    EXPECT_EQ(Resource<SceneLayout>("outer"), nullptr);
}

TEST_F(SceneLayoutTest, SceneRefWhoseLayoutWentStandsInWithAnEmptyNode)
{
    Load(R"(<scenelayout name="part">
  <scenenode name="part_root" width="3" height="3"/>
</scenelayout>)",
         "parts");
    Load(R"(<scenelayout name="whole">
  <scenenode>
    <sceneref name="ref" scenename="part" x="4"/>
  </scenenode>
</scenelayout>)");
    // part is unloaded after whole was loaded, so the missing layout is only met at instantiation,
    // where it is logged rather than thrown.
    ResourceManager::Instance().UnloadFile("parts");
    LogCapture log;
    SceneNode* root = Instantiate("whole");
    ASSERT_EQ(root->GetChildren().size(), 1u);
    // The empty node keeps the sceneref's x of 4 and has zero size.
    EXPECT_EQ(root->ChildAt(0)->GetWorldRect(), Rectf(4, 0, 0, 0));
    EXPECT_TRUE(log.Contains("sceneref: layout \"part\" not found"));
}

TEST_F(SceneLayoutTest, MissingResourcesLeaveEmptyNodesAndALogLine)
{
    Load(R"(<testimage name="dot" width="3" height="2"/>
<scenelayout name="l">
  <scenenode>
    <buttonnode name="button" images="no_such_list" font="no_such_font" text="Go"/>
    <staticspritenode name="still" src="no_such_image"/>
    <staticspritenode name="dot" src="dot"/>
    <animatedspritenode name="anim" spriteType="no_such_type" initialAnimation="walk"/>
    <textspritenode name="label" font="no_such_font" text="Hello"/>
  </scenenode>
</scenelayout>)");
    LogCapture log;
    SceneNode* root = Instantiate("l");
    ASSERT_EQ(root->GetChildren().size(), 5u);
    // Indices 0, 1, 3 and 4 are the nodes with a missing resource; only the dot at index 2 found
    // its image.
    for (int i : {0, 1, 3, 4})
    {
        EXPECT_EQ(root->ChildAt(i)->GetWorldRect().width, 0) << i;
    }
    EXPECT_EQ(root->ChildAt(2)->GetWorldRect(), Rectf(0, 0, 3, 2));
    // The anim node without a sprite type reports frame -1.
    EXPECT_EQ(dynamic_cast<AnimatedSpriteNode*>(root->ChildAt(3))->GetFrame(), -1);
    for (const char* line :
         {"buttonnode: ImageList \"no_such_list\" not found", "buttonnode: Font \"no_such_font\" not found",
          "staticspritenode: Image \"no_such_image\" not found",
          "animatedspritenode: SpriteType \"no_such_type\" not found",
          "textspritenode: Font \"no_such_font\" not found"})
    {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    // Drawing and input on them are harmless.
    DrawTree(root);
    mode.MouseMove(1, 1);
    mode.MouseDown(MouseButton::Left, 1, 1);
    mode.MouseUp(MouseButton::Left, 1, 1);
}

TEST_F(SceneLayoutTest, SiblingElementsMayTouch)
{
    // No whitespace separates these elements, and a second layout follows on the next line of the
    // same text.
    Load(
        R"(<scenelayout name="l"><scenenode><scenenode name="a"/><scenenode name="b"><scenenode name="b1"/></scenenode><scenenode name="c"/></scenenode></scenelayout>
<scenelayout name="next"><scenenode name="n"/></scenelayout>)");
    SceneNode* root = Instantiate("l");
    ASSERT_EQ(root->GetChildren().size(), 3u);
    EXPECT_EQ(root->ChildAt(0)->GetName(), Name("a"));
    EXPECT_EQ(root->ChildAt(1)->ChildAt(0)->GetName(), Name("b1"));
    EXPECT_EQ(root->ChildAt(2)->GetName(), Name("c"));
    EXPECT_NE(Resource<SceneLayout>("next"), nullptr);
}
