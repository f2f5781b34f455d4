/*
 * Tests for the legacy layout path. Load reads a layout resource from XML into entries of a tag
 * plus its attributes. Instantiate then makes one scene object per known tag in the fixture's
 * mode, with depth equal to the base depth plus the layer, and returns the handles of some
 * objects. The fixture loads shared test resources and registers the layout factory. It offers
 * Build to load and instantiate a body, Find to look up typed objects, Click for mouse input and
 * DrawnAt to render a frame and read a pixel. The tests cover object kinds, buttons and key codes,
 * hiding, draw order, radio groups, sprites, missing resources, lists and scroll bars.
 */
#include "Framework/Canvas/DrawingContext.h"
#include "Game/LegacyLayout/BrushObjects.h"
#include "Game/LegacyLayout/ImageSpriteObject.h"
#include "Game/LegacyLayout/Layout.h"
#include "Game/LegacyLayout/LayoutInstantiation.h"
#include "Game/LegacyLayout/LayoutResourceFactory.h"
#include "Game/LegacyLayout/LegacyControls.h"
#include "Game/LegacyLayout/ListObject.h"
#include "Game/LegacyLayout/ScrollBarObject.h"
#include "Game/LegacyLayout/TextSpriteObject.h"
#include "Graphics/cImageCanvas.h"
#include "Scene/SceneTestSupport.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

using SceneTest::SceneFixture;

namespace
{
// The frames of "four" differ only in their red byte (0x10 to 0x40), so a drawn pixel's red byte
// shows which frame of which list was drawn. All frames of "nine" are red 0x50, and "dot" is
// white.
const char* kResources = R"(<testlist name="four">
  <frame width="20" height="10" argb="ff100000"/>
  <frame width="20" height="10" argb="ff200000"/>
  <frame width="20" height="10" argb="ff300000"/>
  <frame width="20" height="10" argb="ff400000"/>
</testlist>
<testlist name="nine">
  <frame width="4" height="4" argb="ff500000"/><frame width="4" height="4" argb="ff500000"/>
  <frame width="4" height="4" argb="ff500000"/><frame width="4" height="4" argb="ff500000"/>
  <frame width="4" height="4" argb="ff500000"/><frame width="4" height="4" argb="ff500000"/>
  <frame width="4" height="4" argb="ff500000"/><frame width="4" height="4" argb="ff500000"/>
  <frame width="4" height="4" argb="ff500000"/>
</testlist>
<testimage name="dot" width="10" height="10" argb="ffffffff"/>
<testimage name="cursor" width="1" height="8" argb="ffffffff"/>
<testfont name="font"/>)";

class LegacyLayoutTest : public SceneFixture
{
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        // Registered after the scene set-up and before any Load, so layout tags are read as Layout
        // resources.
        RegisterLegacyLayoutFactory(ResourceManager::Instance());
    }

    // Loads the resources above and one layout "l" with the body; returns the registered handles.
    std::vector<int> Build(const std::string& body, float baseDepth = 0.0f)
    {
        Load(std::string(kResources) + "\n<layout name=\"l\">\n" + body + "\n</layout>");
        const Layout* layout = Resource<Layout>("l");
        // A helper that returns a value cannot use a fatal ASSERT, so it records a non-fatal
        // failure and returns no handles.
        if (layout == nullptr)
        {
            ADD_FAILURE() << "no layout";
            return {};
        }
        return ::Instantiate(ResourceManager::Instance(), *layout, baseDepth, mode);
    }

    // dynamic_cast makes a name held by an object of another type give nullptr, the same as a
    // missing name.
    template <typename T> T* Find(const char* name) { return dynamic_cast<T*>(mode.FindByName(Name(name))); }

    void Click(int x, int y)
    {
        // Moving first puts the pointer over the object before the press, as a real click would.
        mode.MouseMove(x, y);
        mode.MouseDown(MouseButton::Left, x, y);
        mode.MouseUp(MouseButton::Left, x, y);
    }

    // The pixel 0xAARRGGBB the mode draws at (x, y) of an 800 x 600 frame, after an update (which
    // puts the draw list in depth order).
    uint32_t DrawnAt(int x, int y)
    {
        mode.Update(0.02f);
        Graphics::Image target(800, 600);
        Graphics::cImageCanvas canvas(&target);
        // The mode draws into the target image only while this context is pushed. The pop must
        // follow the draw.
        Graphics::PushDrawingContext({&canvas, {}});
        mode.Draw();
        Graphics::PopDrawingContext();
        // Pixels nothing was drawn on read 0, as the tests below rely on.
        return target.GetPixel(x, y);
    }
};
} // namespace

TEST_F(LegacyLayoutTest, ReaderRecordsEveryStartTagInsideInDocumentOrder)
{
    Load(R"(<layout name="l">
  <button name="a" x="1"/>
  <group>
    <textsprite name="b"><inner name="c"/></textsprite>
  </group>
</layout>
<testimage name="after" width="2" height="2"/>)");
    const Layout* layout = Resource<Layout>("l");
    ASSERT_NE(layout, nullptr);
    std::vector<std::string> seen;
    for (const Layout::Entry& entry : layout->GetEntries())
        seen.push_back(entry.tag + ":" + entry.attributes.GetString("name"));
    // Nested tags and tags without a name, such as group, are recorded too, each with its own
    // attributes.
    EXPECT_EQ(seen, (std::vector<std::string>{"button:a", "group:", "textsprite:b", "inner:c"}));
    EXPECT_EQ(layout->GetEntries()[0].attributes.GetString("x"), "1");
    // The reader stops at its own end tag: what follows the layout still loads.
    EXPECT_NE(Resource<Graphics::Image>("after"), nullptr);
}

TEST_F(LegacyLayoutTest, EveryTagMakesItsObjectWithTheCommonAttributes)
{
    // The base depth of 10 is added to each layer: button layer 2 gives 12, background layer -5
    // gives 5, and checkbox, with no layer, gives 10.
    const std::vector<int> registered = Build(R"(
  <button name="button" images="four" text="OK" font="font" x="10" y="20" layer="2"/>
  <checkbox name="checkbox" images="four" x="40" y="20"/>
  <radiobutton name="radiobutton" group="g" images="four" x="70" y="20"/>
  <slider name="slider" channelImages="four" thumbImages="four" width="100" x="100" y="20"/>
  <scrollbar name="scrollbar" channelImages="four" thumbImages="four" upArrowImages="four"
             downArrowImages="four" height="80" x="210" y="20"/>
  <list name="list" images="nine" font="font" textColor="#ffffffff" selectedTextColor="#ff0000ff"
        width="100" height="60" x="240" y="20"/>
  <textedit name="textedit" fieldImages="nine" cursorImage="cursor" font="font" width="100" x="10" y="100"/>
  <textsprite name="textsprite" text="Hello" font="font" color="#00ff00ff" x="10" y="150"/>
  <imagesprite name="imagesprite" src="dot" x="200" y="150" visible="false"/>
  <imagesprite name="fromlist" src="four" x="220" y="150"/>
  <ninebrush name="ninebrush" images="nine" width="40" height="40" x="300" y="150"/>
  <threebrush name="threebrush" images="nine" width="40" x="350" y="150"/>
  <background name="background" images="four" x="0" y="0" layer="-5"/>
  <unknown name="unknown"/>
  <button images="four" x="500" y="500"/>)",
                                              10.0f);
    struct Expected
    {
        const char* name;
        const std::type_info& type;
        Vector2f location;
    };
    const Expected expected[] = {
        {"button", typeid(ButtonObject), {10, 20}},
        {"checkbox", typeid(CheckBoxObject), {40, 20}},
        {"radiobutton", typeid(RadioButtonObject), {70, 20}},
        {"slider", typeid(SliderObject), {100, 20}},
        {"scrollbar", typeid(ScrollBarObject), {210, 20}},
        {"list", typeid(ListObject), {240, 20}},
        {"textedit", typeid(TextEditObject), {10, 100}},
        {"textsprite", typeid(TextSpriteObject), {10, 150}},
        {"imagesprite", typeid(ImageSpriteObject), {200, 150}},
        {"ninebrush", typeid(NineBrushObject), {300, 150}},
        {"threebrush", typeid(ThreeBrushObject), {350, 150}},
        {"background", typeid(BackgroundObject), {0, 0}},
    };
    for (const Expected& e : expected)
    {
        SCOPED_TRACE(e.name);
        SceneNode* object = Find<SceneNode>(e.name);
        ASSERT_NE(object, nullptr);
        // typeid on the dereferenced node compares the exact dynamic type, so a subclass would not
        // match.
        EXPECT_EQ(typeid(*object), e.type);
        EXPECT_EQ(object->GetWorldRect().x, e.location.x);
        EXPECT_EQ(object->GetWorldRect().y, e.location.y);
    }
    EXPECT_EQ(Find<SceneNode>("unknown"), nullptr);
    // 13 named objects and the unnamed button; the unknown tag makes nothing.
    EXPECT_EQ(mode.GetDrawList().size(), 14u);
    EXPECT_EQ(Find<ButtonObject>("button")->GetDepth(), 12.0f);
    EXPECT_EQ(Find<BackgroundObject>("background")->GetDepth(), 5.0f);
    EXPECT_EQ(Find<CheckBoxObject>("checkbox")->GetDepth(), 10.0f);
    EXPECT_FALSE(Find<ImageSpriteObject>("imagesprite")->IsVisible());
    EXPECT_TRUE(Find<ImageSpriteObject>("fromlist")->IsVisible());
    EXPECT_NE(Find<ImageSpriteObject>("fromlist")->GetImage(), nullptr);
    // The list's rectangle takes its size from the width and height attributes.
    EXPECT_EQ(Find<ListObject>("list")->GetWorldRect(), Rectf(240, 20, 100, 60));
    EXPECT_EQ(Find<NineBrushObject>("ninebrush")->GetWorldRect(), Rectf(300, 150, 40, 40));
    EXPECT_EQ(Find<TextSpriteObject>("textsprite")->GetWorldColor(), ColorF(0, 1, 0, 1));
    EXPECT_EQ(Find<ButtonObject>("button")->GetText(), "OK");

    // Text fields, lists and backgrounds come back, in document order.
    const std::vector<int> kinds{mode.FindByName(Name("list"))->GetHandle(),
                                 mode.FindByName(Name("textedit"))->GetHandle(),
                                 mode.FindByName(Name("background"))->GetHandle()};
    // Only the list, the text edit and the background return handles. The other objects are not
    // registered.
    EXPECT_EQ(registered, kinds);
}

// Names keep the spelling they were first made with, process-wide, and other screens' tests make
// "OK": the buttons here have names of their own, so that the messages read the same in any order.
TEST_F(LegacyLayoutTest, ButtonBroadcastsOnReleaseOverItAndItsKey)
{
    // VK_RETURN and VK_ESCAPE map to 13 and 27. The text "Quit" yields 'Q'.
    Build(R"(<button name="accept" images="four" x="100" y="100" keyCode="VK_RETURN"/>
  <button name="esc" images="four" x="200" y="100" keyCode="VK_ESCAPE"/>
  <button name="letter" images="four" x="300" y="100" keyCode="Quit"/>)");
    Click(110, 105);
    // Take returns the broadcasts as "name:message".
    EXPECT_EQ(mode.Take(), (std::vector<std::string>{"accept:ButtonClick"}));
    mode.MouseMove(110, 105);
    mode.MouseDown(MouseButton::Left, 110, 105);
    // Moving off the button before the release means the release is not over it, so no click is
    // sent.
    mode.MouseMove(150, 150);
    mode.MouseUp(MouseButton::Left, 150, 150);
    EXPECT_TRUE(mode.Take().empty());
    EXPECT_EQ(Find<ButtonObject>("accept")->GetKeyCode(), 13);
    EXPECT_EQ(Find<ButtonObject>("esc")->GetKeyCode(), 27);
    EXPECT_EQ(Find<ButtonObject>("letter")->GetKeyCode(), 'Q');
}

TEST_F(LegacyLayoutTest, HiddenObjectsTakeNoInputAndAreNotDrawn)
{
    Build(R"(<button name="accept" images="four" x="100" y="100" visible="false"/>)");
    // Hidden, the button draws nothing and ignores the click below.
    EXPECT_EQ(DrawnAt(105, 105), 0u);
    Click(110, 105);
    EXPECT_TRUE(mode.Take().empty());
    Find<ButtonObject>("accept")->SetVisible(true);
    // Once shown, the button's first "four" frame, with red byte 0x10, appears at its top-left.
    EXPECT_EQ((DrawnAt(105, 105) >> 16) & 0xFF, 0x10u);
    Click(110, 105);
    EXPECT_EQ(mode.Take(), (std::vector<std::string>{"accept:ButtonClick"}));
}

TEST_F(LegacyLayoutTest, LaterObjectsOfEqualDepthDrawOnTop)
{
    Build(R"(<imagesprite name="under" src="four" x="0" y="0" layer="1"/>
  <background name="over" images="nine" x="0" y="0" layer="1"/>
  <imagesprite name="low" src="dot" x="0" y="0" layer="0"/>)");
    // At (2, 2) the later "over" background (red 0x50) covers "under" at the same layer. The white
    // layer-0 dot covers both sample points but shows at neither, so the lower layer draws
    // beneath.
    EXPECT_EQ((DrawnAt(2, 2) >> 16) & 0xFF, 0x50u);
    // At (10, 5) the background's image does not reach, and "under"'s first frame shows.
    EXPECT_EQ((DrawnAt(10, 5) >> 16) & 0xFF, 0x10u);
}

TEST_F(LegacyLayoutTest, RadioButtonsExcludeTheOthersOfTheirGroupOnly)
{
    Build(R"(<radiobutton name="easy" group="level" images="four" x="0" y="0"/>
  <radiobutton name="hard" group="level" images="four" x="30" y="0"/>
  <radiobutton name="loud" group="sound" images="four" x="60" y="0"/>)");
    auto* easy = Find<RadioButtonObject>("easy");
    auto* hard = Find<RadioButtonObject>("hard");
    auto* loud = Find<RadioButtonObject>("loud");
    ASSERT_NE(loud, nullptr);
    // All three share the RadioButton group, whatever their radio group attribute says.
    EXPECT_EQ(mode.GetGroup(Name("RadioButton")).size(), 3u);
    Click(65, 5);
    Click(5, 5);
    EXPECT_TRUE(easy->IsChecked());
    // loud and easy are in different radio groups, so both stay checked.
    EXPECT_TRUE(loud->IsChecked());
    EXPECT_EQ(mode.Take(), (std::vector<std::string>{"loud:RadioButtonClick", "easy:RadioButtonClick"}));
    Click(35, 5);
    EXPECT_TRUE(hard->IsChecked());
    // Checking hard unchecks easy, which shares its group, and leaves loud as it was.
    EXPECT_FALSE(easy->IsChecked());
    EXPECT_TRUE(loud->IsChecked());
    EXPECT_EQ(hard->GetRadioGroup(), Name("level"));
}

TEST_F(LegacyLayoutTest, TextSpriteTextIsSetAtRunTimeAndDrawnInItsColour)
{
    Build(R"(<textsprite name="caption" font="font" color="#ff0000ff" x="10" y="10"/>)");
    auto* caption = Find<TextSpriteObject>("caption");
    ASSERT_NE(caption, nullptr);
    // With no text set, the sprite draws nothing.
    EXPECT_EQ(DrawnAt(14, 14), 0u);
    caption->SetText("HI");
    EXPECT_EQ(caption->GetWorldRect().width, 24.0f);
    bool red = false;
    // "#ff0000ff" is opaque red, 0xFFFF0000. The loop searches the 24 by 16 area from (10, 10)
    // until one pixel matches.
    for (int x = 10; x < 34 && !red; ++x)
        for (int y = 10; y < 26 && !red; ++y)
            red = DrawnAt(x, y) == 0xFFFF0000u;
    EXPECT_TRUE(red);
}

TEST_F(LegacyLayoutTest, ImageSpriteIsAnchoredByItsAlignmentsAndTinted)
{
    Build(R"(<imagesprite name="dot" src="dot" x="100" y="100" halign="center" valign="bottom" color="#0000ffff"/>)");
    // Centred at x 100 and bottom-aligned at y 100, the 10 by 10 dot covers x 95 to 104 and y 90
    // to 99. There the white is tinted to blue, 0xFF0000FF.
    EXPECT_EQ(DrawnAt(96, 92), 0xFF0000FFu);
    // y 101 lies below the dot's bottom edge, and x 106 in the next check lies past its right
    // edge.
    EXPECT_EQ(DrawnAt(96, 101), 0u);
    EXPECT_EQ(DrawnAt(106, 92), 0u);
}

TEST_F(LegacyLayoutTest, MissingResourcesLeaveTheObjectEmpty)
{
    LogCapture log;
    Build(R"(<button name="ok" images="nothing" x="10" y="10"/>
  <imagesprite name="img" src="nothing"/>
  <textsprite name="t" color="#12"/>)");
    ASSERT_NE(Find<ButtonObject>("ok"), nullptr);
    EXPECT_EQ(Find<ButtonObject>("ok")->GetImages(), nullptr);
    EXPECT_EQ(Find<ImageSpriteObject>("img")->GetImage(), nullptr);
    // The bad colour "#12" leaves opaque black, the same fallback LayoutColorOr gives.
    EXPECT_EQ(Find<TextSpriteObject>("t")->GetWorldColor(), ColorF(0, 0, 0, 1));
    // The log must hold a location text and the quoted bad colour.
    EXPECT_NE(log.Text().find("test (line"), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find("\"#12\""), std::string::npos);
    EXPECT_EQ(DrawnAt(12, 12), 0u);
}

TEST_F(LegacyLayoutTest, ListSelectsTheClickedRowAndScrollBarMovesByItsArrows)
{
    Build(R"(<list name="list" font="font" width="100" height="40" x="0" y="0"/>
  <scrollbar name="bar" upArrowImages="four" downArrowImages="four" thumbImages="four" height="100" x="200" y="0"/>)");
    auto* list = Find<ListObject>("list");
    list->SetItems({"A", "B", "C", "D"});
    // With 40 pixels of height and the test font, two of the four rows are shown.
    EXPECT_EQ(list->GetRowsShown(), 2);
    // y = 4 + 16 + 3 = 23 is written as 4, one row of 16 and 3 more, and selects row 1.
    Click(10, 4 + 16 + 3);
    EXPECT_EQ(list->GetSelected(), 1);
    EXPECT_EQ(mode.Take(), (std::vector<std::string>{"list:ListSelectionChange"}));
    list->SetFirstShown(10);
    // First shown is clamped to 2, which is four items less two shown rows.
    EXPECT_EQ(list->GetFirstShown(), 2);

    auto* bar = Find<ScrollBarObject>("bar");
    // (205, 95) is near the bottom of the 100-high bar and raises the value by one arrow step. The
    // two clicks at (205, 5) bring it back to 0 and no lower.
    Click(205, 95);
    EXPECT_FLOAT_EQ(bar->GetValue(), ScrollBarNode::kArrowStep);
    Click(205, 5);
    Click(205, 5);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.0f);
    // One value-change broadcast is recorded for each of the three arrow clicks.
    EXPECT_EQ(mode.Take(), (std::vector<std::string>{"bar:ScrollBarValueChange", "bar:ScrollBarValueChange",
                                                     "bar:ScrollBarValueChange"}));
}
