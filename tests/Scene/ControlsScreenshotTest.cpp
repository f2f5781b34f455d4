// Draws a layout holding every node type into an image and saves it as a PNG, so the controls can
// be looked at: ZEMBRALA_SCENE_SCREENSHOT names the file (default in the temporary folder).
#include "Base/ElementWalk.h"
#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/DrawingContext.h"
#include "Graphics/PngWriter.h"
#include "Graphics/cImageCanvas.h"
#include "Scene/CheckBoxNode.h"
#include "Scene/RadioButtonNode.h"
#include "Scene/SliderNode.h"
#include "Scene/TextEditNode.h"
#include "SceneTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

using SceneTest::SceneFixture;

namespace
{
// Reads the attribute, or the fallback when it is absent, as hexadecimal, so "ff303048" becomes
// 0xff303048. std::stoul throws if the text is not hexadecimal.
uint32_t Hex(const IAttributeContainer& attributes, const char* name, const char* fallback)
{
    return static_cast<uint32_t>(std::stoul(attributes.GetString(name, fallback), nullptr, 16));
}

// Control art drawn from a few shapes: fill, a 2-pixel edge and an optional inner mark.
//   rect, band (edges top and bottom), capleft / capright (halves of a rounded end),
//   disc (circle), box (square), with mark="..." a filled centre.
std::unique_ptr<Graphics::Image> Art(const IAttributeContainer& attributes)
{
    // Without size attributes, an image is 1 x 1.
    const int width = attributes.GetInt("width", 1);
    const int height = attributes.GetInt("height", 1);
    const std::string shape = attributes.GetString("shape", "rect");
    const uint32_t fill = Hex(attributes, "fill", "ff303048");
    const uint32_t edge = Hex(attributes, "edge", "ffffffff");
    // Whether a mark is drawn depends only on the attribute being present. The mark colour read
    // next matters only in that case.
    const bool marked = attributes.HasAttribute("mark");
    const uint32_t mark = Hex(attributes, "mark", "00000000");
    // Pixels start at 0, so any pixel the shapes below leave out stays transparent.
    std::vector<uint32_t> pixels(static_cast<size_t>(width * height), 0);
    // A left cap's centre is its right edge and a right cap's centre is its left edge, so each
    // half circle's flat side meets the middle slice. Every other shape is centred.
    const float cx = shape == "capleft" ? static_cast<float>(width) : shape == "capright" ? 0.0f : width / 2.0f;
    const float cy = height / 2.0f;
    // For a 22 x 22 disc, the radius is 11. The cap term is added here, but caps take their radius
    // from cy below, so only discs use this value.
    const float radius = std::min(static_cast<float>(height) / 2.0f, static_cast<float>(width) / 2.0f) +
                         (shape == "capleft" || shape == "capright" ? static_cast<float>(width) / 2.0f : 0.0f);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            uint32_t pixel = fill;
            if (shape == "disc" || shape == "capleft" || shape == "capright")
            {
                // A 14 x 28 left cap has cy = 14 and a centre at x = 14, which gives a half circle
                // of radius 14 filling the cap's height.
                const float r = shape == "disc" ? radius : cy;
                const float distance = std::hypot(px - cx, py - cy);
                // Outside the circle is transparent, the outer 2-pixel ring is edge, and a marked
                // shape fills with the mark colour within 5 pixels less than the radius.
                if (distance > r)
                {
                    pixel = 0;
                }
                else if (distance > r - 2.0f)
                {
                    pixel = edge;
                }
                else if (marked && distance < r - 5.0f)
                {
                    pixel = mark;
                }
            }
            else if (shape == "band")
            {
                // Only the top and bottom 2 rows take the edge colour, so horizontally placed
                // bands join without seams.
                pixel = (y < 2 || y >= height - 2) ? edge : fill;
            }
            else if (shape == "box")
            {
                const bool border = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
                // The mark square starts 5 pixels in from each side, leaving a band of fill
                // between it and the 2-pixel border.
                const bool inner = x >= 5 && y >= 5 && x < width - 5 && y < height - 5;
                pixel = border ? edge : (marked && inner ? mark : fill);
            }
            // Pixels are stored row-major: the pixel at (x, y) is at y * width + x.
            pixels[static_cast<size_t>(y * width + x)] = pixel;
        }
    }
    return std::make_unique<Graphics::Image>(width, height, std::move(pixels), true);
}

class ArtImageFactory : public ResourceFactory<Graphics::Image>
{
public:
    // Registered under "art" in SetUp. Builds one image from the element's own attributes.
    std::unique_ptr<Graphics::Image> Load(const IAttributeContainer& attributes, XMLParser&) override
    {
        return Art(attributes);
    }
};

class ArtListFactory : public ResourceFactory<Graphics::ImageList>
{
public:
    std::unique_ptr<Graphics::ImageList> Load(const IAttributeContainer&, XMLParser& parser) override
    {
        auto list = std::make_unique<Graphics::ImageList>();
        // Each child element becomes one frame, in document order; the depth argument is ignored.
        WalkElement(parser, [&](const XMLParser::Element& element, int) { list->Add(Art(element)); });
        return list;
    }
};

// Four states of a three-slice button: normal, hover, pressed, disabled.
std::string ButtonFrames()
{
    // The arrays are indexed by state: normal, hover, pressed, disabled.
    const char* fills[] = {"ff2b2d6e", "ff4a3fb8", "ff7a2fd0", "ff3a3a3a"};
    const char* edges[] = {"ff8f8cff", "ffd7c8ff", "ffffffff", "ff777777"};
    std::string list = "<artlist name=\"button_images\">\n";
    for (int state = 0; state < 4; ++state)
    {
        const std::string colours = std::string(" fill=\"") + fills[state] + "\" edge=\"" + edges[state] + "\"/>\n";
        // Each state adds a 14-pixel left cap, an 8-pixel band and a 14-pixel right cap. That
        // gives 12 frames in state order, the same three-slice layout the button tests use.
        list += "  <art width=\"14\" height=\"28\" shape=\"capleft\"" + colours;
        list += "  <art width=\"8\" height=\"28\" shape=\"band\"" + colours;
        list += "  <art width=\"14\" height=\"28\" shape=\"capright\"" + colours;
    }
    return list + "</artlist>";
}

// Eight check-box frames (four states unchecked, four checked) or four radio-button frames.
std::string BoxFrames(const char* name, const char* shape, bool withChecked)
{
    const char* edges[] = {"ffb8b8d8", "ffffffff", "ffffe070", "ff666666"};
    std::string list = std::string("<artlist name=\"") + name + "\">\n";
    // Check boxes get two halves of four frames, unchecked then checked, with the mark only in the
    // checked half. Radio buttons get one half, with the mark on state 2, the state a checked
    // radio button reports.
    for (int half = 0; half < (withChecked ? 2 : 1); ++half)
    {
        for (int state = 0; state < 4; ++state)
        {
            const bool marked = withChecked ? half == 1 : state == 2;
            list += std::string("  <art width=\"20\" height=\"20\" shape=\"") + shape + "\" fill=\"ff202034\" edge=\"" +
                    edges[state] + "\"" + (marked ? " mark=\"ff40e0a0\"" : "") + "/>\n";
        }
    }
    return list + "</artlist>";
}

std::string FieldFrames()
{
    std::string list = "<artlist name=\"field_images\">\n";
    // The nine frames form a 3 x 3 grid read row by row (i / 3 is the row, i % 3 the column).
    // Corners are 4 x 4, middle-column slices are 8 wide, middle-row slices are 8 high, and only
    // the centre, i = 4, gets the dark fill.
    for (int i = 0; i < 9; ++i)
    {
        const bool middleRow = i / 3 == 1;
        const bool middleColumn = i % 3 == 1;
        list += std::string("  <art width=\"") + (middleColumn ? "8" : "4") + "\" height=\"" + (middleRow ? "8" : "4") +
                "\" shape=\"rect\" fill=\"" + (middleRow && middleColumn ? "ff101018" : "ff8f8cff") + "\"/>\n";
    }
    return list + "</artlist>";
}

class ControlsScreenshotTest : public SceneFixture
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first, then "art" and "artlist" are registered, so the Load in the
        // test can build those elements.
        SceneFixture::SetUp();
        ResourceManager::Instance().RegisterFactory("art", std::make_unique<ArtImageFactory>());
        ResourceManager::Instance().RegisterFactory("artlist", std::make_unique<ArtListFactory>());
    }
};
} // namespace

TEST_F(ControlsScreenshotTest, EveryControlTypeDrawsItself)
{
    Load(ButtonFrames() + "\n" + BoxFrames("check_images", "box", true) + "\n" +
         BoxFrames("radio_images", "disc", false) + "\n" + FieldFrames() + R"(
<testfont name="font"/>
<artlist name="channel_images">
  <art width="6" height="10" shape="capleft" fill="ff404060" edge="ff8f8cff"/>
  <art width="8" height="10" shape="band" fill="ff404060" edge="ff8f8cff"/>
  <art width="6" height="10" shape="capright" fill="ff404060" edge="ff8f8cff"/>
</artlist>
<artlist name="thumb_images">
  <art width="22" height="22" shape="disc" fill="ffe0e0ff" edge="ff8f8cff"/>
  <art width="22" height="22" shape="disc" fill="ffffffff" edge="ffd7c8ff"/>
  <art width="22" height="22" shape="disc" fill="ffffe070" edge="ffffffff"/>
  <art width="22" height="22" shape="disc" fill="ff777777" edge="ff555555"/>
</artlist>
<art name="star" width="40" height="40" shape="disc" fill="ffff4fa0" edge="ffffd0e8" mark="ffffe070"/>
<artlist name="spark_images">
  <art width="30" height="30" shape="disc" fill="ff40e0a0" edge="ffffffff"/>
  <art width="30" height="30" shape="box" fill="ff40a0e0" edge="ffffffff"/>
</artlist>
<spritetype name="spark" images="spark_images">
  <animation name="blink" frameList="0-1" fps="2" numPlays="0"/>
</spritetype>
<scenelayout name="controls">
  <scenenode name="panel" width="480" height="360">
    <textspritenode name="title" font="font" text="Every control" x="20" y="16" color="#FFE070FF"/>
    <buttonnode name="play" images="button_images" width="150" font="font" text="Play" x="20" y="50"/>
    <buttonnode name="hovered" images="button_images" width="150" font="font" text="Hover" x="190" y="50"/>
    <checkboxnode name="mute" images="check_images" font="font" text="Mute" x="20" y="100"/>
    <checkboxnode name="music" images="check_images" font="font" text="Music" x="190" y="100"/>
    <radiobuttonnode name="easy" group="level" images="radio_images" x="20" y="140"/>
    <textspritenode name="easy_label" font="font" text="Easy" x="48" y="142"/>
    <radiobuttonnode name="hard" group="level" images="radio_images" x="120" y="140"/>
    <textspritenode name="hard_label" font="font" text="Hard" x="148" y="142"/>
    <slidernode name="volume" channelImages="channel_images" thumbImages="thumb_images" width="200" initialValue="0.6" x="20" y="186"/>
    <texteditnode name="player" fieldImages="field_images" font="font" width="220" x="20" y="224"/>
    <styledtextspritenode name="note" font="font" text="Wrapped text fills its width." width="200" x="260" y="224" textJustify="left" color="#B8B8D8FF"/>
    <staticspritenode name="star" src="star" x="380" y="140"/>
    <animatedspritenode name="spark" spriteType="spark" initialAnimation="blink" x="330" y="145"/>
  </scenenode>
</scenelayout>)");
    SceneNode* root = Instantiate("controls");
    ASSERT_NE(root, nullptr);
    // These states are set before Step, so the drawing shows a checked box, a checked radio button
    // and a focused field holding text.
    dynamic_cast<CheckBoxNode*>(mode.FindByName(Name("mute")))->SetChecked(true);
    dynamic_cast<RadioButtonNode*>(mode.FindByName(Name("hard")))->SetChecked(true);
    auto* field = dynamic_cast<TextEditNode*>(mode.FindByName(Name("player")));
    field->SetText("Player 1");
    mode.SetFocus(field);
    // The point (260, 60) lies inside "hovered", which spans x 190 to 340 and y 50 to 78.
    mode.MouseMove(260, 60); // over "hovered"
    Step(root);

    Graphics::Image target(480, 300);
    Graphics::cImageCanvas canvas(&target);
    Graphics::DrawParameters background;
    background.color = ColorF(0.06f, 0.05f, 0.12f, 1.0f);
    background.flags = 0;
    Graphics::DrawFilledRect(Recti(0, 0, 480, 300), background, &canvas);
    // The first pixel, read before drawing, is the reference the coverage check compares against.
    const uint32_t backgroundPixel = target.GetPixel(0, 0);
    Graphics::PushDrawingContext({&canvas, {}});
    DrawTree(root);
    Graphics::PopDrawingContext();

    // Every node drew something inside its own rectangle.
    for (SceneNode* node : root->GetChildren())
    {
        const Rectf rect = node->GetWorldRect();
        bool drawn = false;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.Bottom()) && !drawn; ++y)
        {
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.Right()) && !drawn; ++x)
            {
                drawn = target.GetPixel(x, y) != backgroundPixel;
            }
        }
        EXPECT_TRUE(drawn) << node->GetName().GetText();
    }
    // The hovered button shows its hover frames, the other its normal ones.
    EXPECT_NE(target.GetPixel(260, 52), target.GetPixel(90, 52));

    const char* chosen = std::getenv("ZEMBRALA_SCENE_SCREENSHOT");
    // The environment variable picks the output file; otherwise the file goes in the system
    // temporary folder.
    const std::string path =
        chosen != nullptr ? chosen : (std::filesystem::temp_directory_path() / "zembrala-scene-controls.png").string();
    ASSERT_TRUE(Graphics::SavePng(path, target.GetPixels(), target.GetWidth(), target.GetHeight()));
    // A file over 1000 bytes shows that image data was written, not just a header.
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}
