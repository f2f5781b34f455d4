// The scene graph's costs per frame and per screen: instantiating a layout of about 300 nodes, and
// one update (relayout) plus one draw of a tree of 1,000 nodes into an 800 x 600 software canvas.
// Each is measured against an empty scene (a layout of one node) in the same run.
#include "Base/Log.h"
#include "Base/MemoryStream.h"
#include "Base/XMLParser.h"
#include "Framework/Canvas/DrawingContext.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/ResourceFactory.h"
#include "Framework/ResourceManager.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Graphics/cImageCanvas.h"
#include "Scene/SceneLayout.h"
#include "Scene/SceneNode.h"
#include "Scene/SceneRegistration.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

// Builds a width x height image with every pixel set to one ARGB colour. The pixel vector holds
// width * height entries, so a 16 x 16 icon gets 256 of them.
std::unique_ptr<Graphics::Image> Solid(int width, int height, uint32_t argb)
{
    return std::make_unique<Graphics::Image>(width, height,
                                             std::vector<uint32_t>(static_cast<size_t>(width * height), argb), true);
}

// <benchimage width height/>: an opaque image.
class BenchImageFactory : public ResourceFactory<Graphics::Image>
{
public:
    // A missing width or height attribute falls back to 1, so a bare <benchimage/> yields a 1 x 1
    // image.
    std::unique_ptr<Graphics::Image> Load(const IAttributeContainer& attributes, XMLParser&) override
    {
        return Solid(attributes.GetInt("width", 1), attributes.GetInt("height", 1), 0xFF8080FFu);
    }
};

// <benchlist width height count/>: a list of equal frames.
class BenchListFactory : public ResourceFactory<Graphics::ImageList>
{
public:
    std::unique_ptr<Graphics::ImageList> Load(const IAttributeContainer& attributes, XMLParser&) override
    {
        auto list = std::make_unique<Graphics::ImageList>();
        // The count attribute is read again on every loop test. Each frame is its own Solid image,
        // so count 12 builds 12 separate images rather than sharing one.
        for (int i = 0; i < attributes.GetInt("count", 1); ++i)
        {
            list->Add(Solid(attributes.GetInt("width", 1), attributes.GetInt("height", 1), 0xFF40C0A0u));
        }
        return list;
    }
};

// Every glyph a 6 x 8 block from one shared image.
class BlockFont : public Graphics::Font
{
public:
    BlockFont() : glyphs(Solid(6, 8, 0xFFFFFFFFu)) {}
    // The glyph is cleared first, so a space comes back empty with no image. Every other character
    // maps to the whole 6 x 8 shared block at its origin.
    void GetGlyph(char32_t character, Graphics::GlyphInfo& glyph) override
    {
        glyph = {};
        if (character != U' ')
        {
            glyph = {glyphs.get(), 0, 0, 6, 8};
        }
    }
    int GetLineHeight() override { return 10; }
    // The advance ignores the character pair and is one pixel wider than the block. A label such
    // as "Item 12" has 7 characters, so it advances 49 pixels.
    int GetAdvance(char32_t, char32_t) override { return 7; }

private:
    // The font owns this image, and every glyph it hands out points into it. Those glyph pointers
    // stay valid only while the font itself lives.
    std::unique_ptr<Graphics::Image> glyphs;
};

class BenchFontFactory : public ResourceFactory<Graphics::Font>
{
public:
    std::unique_ptr<Graphics::Font> Load(const IAttributeContainer&, XMLParser&) override
    {
        return std::make_unique<BlockFont>();
    }
};

// One panel: a container with a button, a check box, a label, two images and a plain node: 7 nodes.
std::string Panel(int index)
{
    // Panels sit eight to a row, 100 apart in x, and each row is 12 lower, wrapping at 560. For
    // example, index 50 gives x 200 and y 6 * 12 = 72. The 143-panel crowd reaches at most row 17,
    // which is y 204, so it never wraps.
    const int x = (index % 8) * 100;
    const int y = (index / 8) * 12 % 560;
    const std::string i = std::to_string(index);
    return "    <scenenode name=\"panel" + i + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" width=\"96\" height=\"40\">\n"
           "      <buttonnode name=\"button" +
           i +
           "\" images=\"button_images\" width=\"60\" font=\"font\" text=\"Go\"/>\n"
           "      <checkboxnode name=\"check" +
           i +
           "\" images=\"box_images\" x=\"64\"/>\n"
           "      <textspritenode name=\"label" +
           i + "\" font=\"font\" text=\"Item " + i +
           "\" y=\"22\"/>\n"
           "      <staticspritenode name=\"icon" +
           i +
           "\" src=\"icon\" x=\"80\" y=\"22\"/>\n"
           "      <staticspritenode name=\"dot" +
           i +
           "\" src=\"dot\" x=\"70\" y=\"30\" alpha=\"0.5\"/>\n"
           "      <scenenode name=\"anchor" +
           i +
           "\" centerOnParent=\"true\" width=\"4\" height=\"4\"/>\n"
           "    </scenenode>\n";
}

// The panels are wrapped in an 800 x 600 root node. A count of 0 gives the one-node empty
// baseline, and n panels give 7n + 1 nodes.
std::string Layout(const char* name, int panels)
{
    std::string layout =
        std::string("<scenelayout name=\"") + name + "\">\n  <scenenode name=\"root\" width=\"800\" height=\"600\">\n";
    for (int i = 0; i < panels; ++i)
    {
        layout += Panel(i);
    }
    return layout + "  </scenenode>\n</scenelayout>\n";
}

// Counts the node itself plus all of its descendants by recursion. The recursion goes as deep as
// the tree, which is three levels for these layouts.
int CountNodes(SceneNode* node)
{
    int count = 1;
    for (SceneNode* child : node->GetChildren())
    {
        count += CountNodes(child);
    }
    return count;
}

// The median time of one call in microseconds, over rounds of `repeat` calls.
double MedianMicros(int rounds, int repeat, const std::function<void()>& work)
{
    // Each round's total is divided by repeat, so every sample is a time per call. After sorting,
    // index size / 2 picks the median: with 15 rounds that is the 8th smallest.
    std::vector<double> samples;
    for (int round = 0; round < rounds; ++round)
    {
        const auto start = Clock::now();
        for (int i = 0; i < repeat; ++i)
        {
            work();
        }
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() / repeat);
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Instantiates the layout into a fresh mode each time, including the mode's deletion of the nodes.
double InstantiateMicros(const SceneLayout& layout, int* nodes)
{
    {
        // This first instantiation is untimed and only counts the nodes. The scope closes so the
        // mode deletes that tree before timing begins.
        ObjectDatabase mode;
        *nodes = CountNodes(InstantiateInMode(layout, mode));
    }
    return MedianMicros(15, 20,
                        [&]
                        {
                            // The mode is declared inside the lambda, so each timed call pays for
                            // building the tree and also for deleting it at the closing brace.
                            ObjectDatabase mode;
                            InstantiateInMode(layout, mode);
                        });
}

// One update of the mode with a relayout, and one draw of the tree, per call.
double UpdateAndDrawMicros(const SceneLayout& layout, Graphics::ICanvas* canvas, int* nodes)
{
    // One mode and one tree serve all 300 timed calls (15 rounds of 20). The per-frame figure
    // therefore covers update, relayout and draw, but not instantiation.
    ObjectDatabase mode;
    SceneNode* root = InstantiateInMode(layout, mode);
    *nodes = CountNodes(root);
    // The context is pushed once before timing so that DrawTree inside the lambda draws into the
    // given canvas. It is popped after timing, and the push and pop must stay paired.
    Graphics::PushDrawingContext({canvas, {}});
    const double micros = MedianMicros(15, 20,
                                       [&]
                                       {
                                           mode.Update(0.02f);
                                           Relayout(root);
                                           DrawTree(root);
                                       });
    Graphics::PopDrawingContext();
    return micros;
}
} // namespace

int main()
{
    SetLogEcho(false);
    ResourceManager& resources = ResourceManager::Instance();
    // All three bench factories and the scene types must be registered before LoadFromStream runs.
    // The resource text uses their tags, and also the scene node tags, to build its objects.
    resources.RegisterFactory("benchimage", std::make_unique<BenchImageFactory>());
    resources.RegisterFactory("benchlist", std::make_unique<BenchListFactory>());
    resources.RegisterFactory("benchfont", std::make_unique<BenchFontFactory>());
    RegisterSceneResourceFactories(resources);
    RegisterSceneNodeTypes();

    // 43 panels of 7 nodes plus the root: 302 nodes; 143 panels: 1,002 nodes.
    const std::string resourceText = "<resources>\n"
                                     "<benchimage name=\"icon\" width=\"16\" height=\"16\"/>\n"
                                     "<benchimage name=\"dot\" width=\"6\" height=\"6\"/>\n"
                                     "<benchlist name=\"button_images\" width=\"10\" height=\"18\" count=\"12\"/>\n"
                                     "<benchlist name=\"box_images\" width=\"16\" height=\"16\" count=\"8\"/>\n"
                                     "<benchfont name=\"font\"/>\n" +
                                     Layout("empty", 0) + Layout("screen", 43) + Layout("crowd", 143) +
                                     "</resources>\n";
    Kestrum::MemoryStream stream(resourceText);
    resources.LoadFromStream("bench_scene", stream);
    // The layouts are looked up by the names passed to Layout. If any one of them is missing, the
    // run exits with code 1 before anything is timed.
    const SceneLayout* empty = resources.GetObject<SceneLayout>(Name("empty"));
    const SceneLayout* screen = resources.GetObject<SceneLayout>(Name("screen"));
    const SceneLayout* crowd = resources.GetObject<SceneLayout>(Name("crowd"));
    if (empty == nullptr || screen == nullptr || crowd == nullptr)
    {
        std::printf("scene: skipped (the layouts did not load)\n");
        return 1;
    }

    int emptyNodes = 0;
    int screenNodes = 0;
    const double instantiateEmpty = InstantiateMicros(*empty, &emptyNodes);
    const double instantiateScreen = InstantiateMicros(*screen, &screenNodes);
    std::printf("instantiate_layout_nodes: %d nodes\n", screenNodes);
    std::printf("instantiate_layout: %.1f us\n", instantiateScreen);
    std::printf("instantiate_empty_layout (baseline): %.1f us\n", instantiateEmpty);
    std::printf("instantiate_layout_ratio: %.1f x\n", instantiateScreen / instantiateEmpty);
    // The empty baseline is subtracted before dividing by the difference in node counts. For the
    // screen layout that divisor is 302 - 1 = 301.
    std::printf("instantiate_per_node: %.2f us\n", (instantiateScreen - instantiateEmpty) / (screenNodes - emptyNodes));

    // The target image is the same 800 x 600 as the root node. Both update-and-draw runs reuse
    // this one canvas.
    Graphics::Image target(800, 600);
    Graphics::cImageCanvas canvas(&target);
    int crowdNodes = 0;
    // This call overwrites emptyNodes, but with the same count, because it instantiates the same
    // empty layout again.
    const double frameEmpty = UpdateAndDrawMicros(*empty, &canvas, &emptyNodes);
    const double frameCrowd = UpdateAndDrawMicros(*crowd, &canvas, &crowdNodes);
    std::printf("update_draw_nodes: %d nodes\n", crowdNodes);
    std::printf("update_draw: %.1f us\n", frameCrowd);
    std::printf("update_draw_empty_scene (baseline): %.1f us\n", frameEmpty);
    std::printf("update_draw_ratio: %.1f x\n", frameCrowd / frameEmpty);
    // Shows the crowd frame as a share of a 20 ms frame (20000 us), the same step passed to
    // Update. For example, 1000 us prints 5.0 %.
    std::printf("update_draw_share_of_frame: %.1f %%\n", frameCrowd / 20000.0 * 100.0);
    // The manager is destroyed only at the end, after the layouts taken from it have been used for
    // the last time.
    ResourceManager::DestroyInstance();
    return 0;
}
