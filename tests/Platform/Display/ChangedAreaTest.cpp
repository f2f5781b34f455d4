/*
 * Tests how two recorded frames are compared. Helpers build DrawCommands of each kind and finish
 * them with ComputeBounds for an 800 by 600 frame. FramePairs lists pairs of frames with the area
 * expected to differ, and Describe prints a DirtyRegion in a fixed order. Further tests cover
 * CanRedrawInPart, the merging and rectangle limit of DirtyRegion, and how bounds are cut by the
 * clip and the frame.
 */
#include "Platform/Display/ChangedArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

using namespace Kestrum;

namespace
{
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// Every helper ends here, so each command carries bounds computed against the 800 by 600 frame
// before it is compared.
DrawCommand Finished(DrawCommand command)
{
    ComputeBounds(command, kWidth, kHeight);
    return command;
}

DrawCommand ClearTo(uint8_t grey)
{
    DrawCommand command;
    command.kind = DrawKind::Clear;
    command.color = {grey, grey, grey, 255};
    return Finished(command);
}

// The clip is copied only when one is given; otherwise clip holds a default rectangle and clipped
// is false.
DrawCommand Fill(RenderRect rect, const RenderRect* clip = nullptr)
{
    DrawCommand command;
    command.kind = DrawKind::Rects;
    command.color = {200, 0, 0, 255};
    command.rects = {rect};
    command.clipped = clip != nullptr;
    command.clip = clip != nullptr ? *clip : RenderRect{};
    return Finished(command);
}

// Quads of one texture in one call, as the canvas batches sprites: x, y, size, alpha each.
struct Sprite
{
    float x;
    float y;
    float size;
    uint8_t alpha;
};
// Each sprite adds four corner vertices and two triangles. Its indices are offset by base so they
// point at its own vertices: the second sprite's indices run from 4 to 7. The texture state fields
// are id, version and linear, matching how the cases below vary each one.
DrawCommand Sprites(const std::vector<Sprite>& sprites, TextureState texture = {1, 1, false})
{
    DrawCommand command;
    command.kind = DrawKind::Geometry;
    command.textureState = texture;
    for (const Sprite& s : sprites)
    {
        const int base = static_cast<int>(command.vertices.size());
        const RenderColor color{255, 255, 255, s.alpha};
        command.vertices.push_back({{s.x, s.y}, color, {0, 0}});
        command.vertices.push_back({{s.x + s.size, s.y}, color, {1, 0}});
        command.vertices.push_back({{s.x, s.y + s.size}, color, {0, 1}});
        command.vertices.push_back({{s.x + s.size, s.y + s.size}, color, {1, 1}});
        for (int i : {0, 1, 2, 1, 3, 2})
            command.indices.push_back(base + i);
    }
    return Finished(command);
}

// Sorting by x, then y, gives the same text for the same set of rectangles, whatever order the
// region keeps them in.
std::string Describe(std::vector<RenderRect> rects)
{
    std::sort(rects.begin(), rects.end(),
              [](const RenderRect& a, const RenderRect& b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
    std::string text;
    for (const RenderRect& r : rects)
        text += "[" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
                std::to_string(r.height) + "]";
    return text;
}

struct FramePair
{
    const char* name;
    std::vector<DrawCommand> previous;
    std::vector<DrawCommand> current;
    std::string changed;
};

// A 20-pixel sprite at 100,100 is expected as 99,99 22x22, one pixel beyond the quad on each side.
// A moved fill reports both its old and its new place. The widened clip reports 0,0 60x50, the
// larger of the two clip areas. A sprite at x 900 lies past the 800-wide frame, so its change is
// empty. A new clear colour marks the whole frame.
std::vector<FramePair> FramePairs()
{
    const RenderRect clipBefore{0, 0, 50, 50};
    const RenderRect clipAfter{0, 0, 60, 50};
    const Sprite a{100, 100, 20, 255};
    const Sprite b{300, 100, 20, 255};
    const Sprite bFaded{300, 100, 20, 128};
    return {
        {"identical",
         {ClearTo(0), Fill({10, 10, 20, 20}), Sprites({a, b})},
         {ClearTo(0), Fill({10, 10, 20, 20}), Sprites({a, b})},
         ""},
        {"one command moved: where it was and where it is",
         {ClearTo(0), Fill({10, 10, 20, 20}), Sprites({a})},
         {ClearTo(0), Fill({50, 10, 20, 20}), Sprites({a})},
         "[10,10 20x20][50,10 20x20]"},
        {"a texture updated under the same pointer",
         {ClearTo(0), Sprites({a}, {1, 1, false})},
         {ClearTo(0), Sprites({a}, {1, 2, false})},
         "[99,99 22x22]"},
        {"another texture at the same place",
         {ClearTo(0), Sprites({a}, {1, 1, false})},
         {ClearTo(0), Sprites({a}, {2, 1, false})},
         "[99,99 22x22]"},
        {"a texture sampled another way",
         {ClearTo(0), Sprites({a}, {1, 1, false})},
         {ClearTo(0), Sprites({a}, {1, 1, true})},
         "[99,99 22x22]"},
        {"a command added",
         {ClearTo(0), Fill({10, 10, 20, 20})},
         {ClearTo(0), Fill({10, 10, 20, 20}), Fill({400, 300, 5, 5})},
         "[400,300 5x5]"},
        {"a command removed between others",
         {ClearTo(0), Fill({10, 10, 20, 20}), Fill({400, 300, 5, 5}), Sprites({a})},
         {ClearTo(0), Fill({10, 10, 20, 20}), Sprites({a})},
         "[400,300 5x5]"},
        {"the clip of a command widened",
         {ClearTo(0), Fill({0, 0, 100, 100}, &clipBefore)},
         {ClearTo(0), Fill({0, 0, 100, 100}, &clipAfter)},
         "[0,0 60x50]"},
        {"one sprite of a batch faded: only that sprite",
         {ClearTo(0), Sprites({a, b})},
         {ClearTo(0), Sprites({a, bFaded})},
         "[299,99 22x22]"},
        {"a sprite off the frame changed: nothing to see",
         {ClearTo(0), Sprites({{900, 100, 20, 255}})},
         {ClearTo(0), Sprites({{900, 100, 20, 128}})},
         ""},
        {"the clear colour changed: everything",
         {ClearTo(0), Fill({10, 10, 20, 20})},
         {ClearTo(9), Fill({10, 10, 20, 20})},
         "[0,0 800x600]"},
    };
}
} // namespace

TEST(ChangedAreaTest, FindsWhereTheNewFrameDrawsOtherPixels)
{
    for (const FramePair& pair : FramePairs())
    {
        SCOPED_TRACE(pair.name);
        const DirtyRegion region = FindChangedArea(pair.previous, pair.current, 8);
        EXPECT_EQ(Describe(region.Rects()), pair.changed);
    }
}

TEST(ChangedAreaTest, FramesThatStartWithAnOpaqueClearCanBeRedrawnInPart)
{
    // Alpha 128 makes a clear that lets the last picture show through. A frame holding such a
    // clear cannot be redrawn in part, even after an opaque clear. The empty list and a frame
    // without a leading clear are refused as well.
    DrawCommand seeThrough = ClearTo(0);
    seeThrough.color.a = 128;
    const struct
    {
        const char* name;
        std::vector<DrawCommand> commands;
        bool inPart;
    } cases[] = {
        {"cleared first", {ClearTo(0), Fill({1, 1, 2, 2})}, true},
        {"nothing", {}, false},
        {"drawn over the last picture", {Fill({1, 1, 2, 2})}, false},
        {"a clear that lets the last picture through", {ClearTo(0), seeThrough}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CanRedrawInPart(c.commands), c.inPart) << c.name;
}

TEST(ChangedAreaTest, TheRegionJoinsWhatOverlapsAndKeepsToItsLimit)
{
    // The limit is two rectangles. The first two overlap and merge: 0..10 and 5..15 become 0,0
    // 15x15. The zero-width rectangle adds nothing, so the count stays at two.
    DirtyRegion region(2);
    region.Add({0, 0, 10, 10});
    region.Add({5, 5, 10, 10});
    EXPECT_EQ(Describe(region.Rects()), "[0,0 15x15]");
    region.Add({100, 0, 10, 10});
    region.Add({0, 0, 0, 10}); // empty: ignored
    EXPECT_EQ(region.Rects().size(), 2u);
    // A third one far away: the two that cost least to join are joined.
    region.Add({110, 20, 10, 10});
    // Joining 100,0 10x10 with 110,20 10x10 gives 100..120 by 0..30, which is 20x30 = 600. Joining
    // the far box with 0,0 15x15 instead would span 120x30 = 3600, so the cheaper pair is joined.
    EXPECT_EQ(Describe(region.Rects()), "[0,0 15x15][100,0 20x30]");
    EXPECT_EQ(region.Area(), 15 * 15 + 20 * 30);
}

TEST(ChangedAreaTest, BoundsKeepToTheClipAndTheFrame)
{
    // The clip cuts a 100x100 fill to 10,10 5x5. A fill at 790,590 is cut to the last 10x10 of the
    // frame. A fill at x 900 lies wholly outside, so its bounds are empty.
    const RenderRect clip{10, 10, 5, 5};
    EXPECT_EQ(Describe({Fill({0, 0, 100, 100}, &clip).bounds}), "[10,10 5x5]");
    EXPECT_EQ(Describe({Fill({790, 590, 100, 100}).bounds}), "[790,590 10x10]");
    EXPECT_TRUE(IsEmpty(Fill({900, 0, 10, 10}).bounds));
    DrawCommand clipped = ClearTo(0);
    clipped.clipped = true;
    clipped.clip = clip;
    EXPECT_EQ(Describe({Finished(clipped).bounds}), "[0,0 800x600]"); // a clear ignores the clip
}
