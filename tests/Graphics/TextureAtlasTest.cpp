/*
 * The tests cover TextureAtlas, which hands out Slot rectangles on pages of kPageSize squared that
 * it creates through a renderer's CreateTexture. MemoryTexture keeps uploaded pixels in a vector
 * so a test can read them back, and PageRenderer counts the pages made or refuses to make any. The
 * checks cover which sizes Takes accepts, the one-pixel frame kept clear around each slot, reuse
 * of given-back slots, separate pages per renderer, and edge-replicating Fill.
 */
#include "Graphics/TextureAtlas.h"

#include "Graphics/NullRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Graphics;

namespace
{
// A texture in memory, so that what reached it can be read back.
class MemoryTexture : public Kestrum::IDeviceTexture
{
public:
    // The product is formed in size_t so a large width times height cannot overflow int.
    MemoryTexture(int width, int height) : width(width), pixels(static_cast<size_t>(width) * height, 0u) {}
    // Whole-texture updates fail, so the Fill test only passes if the atlas writes through
    // UpdateArea.
    bool Update(const uint32_t*, int) override { return false; }
    bool UpdateArea(const Kestrum::RenderRect& area, const uint32_t* source, int pitch) override
    {
        // The pitch is in bytes, and dividing by 4 gives pixels per source row: a pitch of 12
        // walks 3 pixels per row.
        for (int y = 0; y < area.height; ++y)
            for (int x = 0; x < area.width; ++x)
                pixels[static_cast<size_t>(area.y + y) * width + area.x + x] = source[y * (pitch / 4) + x];
        return true;
    }
    void SetLinearFilter(bool) override {}
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int width;
    std::vector<uint32_t> pixels;
};

class PageRenderer : public NullRenderer
{
public:
    std::unique_ptr<Kestrum::IDeviceTexture> CreateTexture(int width, int height) override
    {
        // While refusing, made stays unchanged, so counts show only pages actually created.
        if (refuse)
            return nullptr;
        ++made;
        return std::make_unique<MemoryTexture>(width, height);
    }
    std::string GetError() const override { return "no page"; }

    bool refuse = false;
    int made = 0;
};

// Two slots count as overlapping when their rectangles, each grown by one pixel on every side,
// intersect. A slot at x 1 and 10 wide has its frame at 0 to 11. A neighbour at x 12 would share
// frame column 11, so x 13 is the first that passes.
bool FramesOverlap(const TextureAtlas::Slot& a, const TextureAtlas::Slot& b)
{
    // Each slot's area with its one-pixel frame.
    return a.x - 1 < b.x + b.width + 1 && b.x - 1 < a.x + a.width + 1 && a.y - 1 < b.y + b.height + 1 &&
           b.y - 1 < a.y + a.height + 1;
}
} // namespace

TEST(TextureAtlasTest, TakesSmallImagesOnRenderersWithRoomForAPage)
{
    struct Case
    {
        int width, height, maxWidth, maxHeight;
        bool taken;
    };
    // These cases show that a zero maximum places no limit and that sides above 128 or a zero side
    // are refused. They also show that a renderer limited to 512 wide cannot hold a page while
    // 1024 can.
    const Case cases[] = {
        {1, 1, 0, 0, true},          {128, 128, 4096, 4096, true}, {129, 4, 4096, 4096, false},
        {4, 129, 4096, 4096, false}, {0, 4, 4096, 4096, false},    {64, 64, 512, 4096, false},
        {64, 64, 1024, 1024, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextureAtlas::Takes(c.width, c.height, c.maxWidth, c.maxHeight), c.taken)
            << c.width << "x" << c.height << " on " << c.maxWidth << "x" << c.maxHeight;
}

TEST(TextureAtlasTest, SlotsNeverShareAPixelAndAFullPageStartsAnother)
{
    PageRenderer renderer;
    std::vector<TextureAtlas::Slot> slots;
    // Mixed sizes, more than one page holds: a page has room for 49 framed 128 x 128 slots, and
    // 50 of them are asked for.
    const int sizes[][2] = {{128, 128}, {5, 7}, {33, 17}, {128, 1}, {1, 128}, {64, 64}};
    // There are 300 requests cycling six sizes, 50 of each.
    for (int i = 0; i < 300; ++i)
    {
        const int* size = sizes[i % 6];
        slots.push_back(TextureAtlas::Take(renderer, size[0], size[1]));
        ASSERT_TRUE(slots.back()) << i;
        const TextureAtlas::Slot& slot = slots.back();
        // Every slot must leave room for its frame inside the page: at least 1 from the top-left
        // edge and 1 short of kPageSize.
        EXPECT_GE(slot.x, 1);
        EXPECT_GE(slot.y, 1);
        EXPECT_LE(slot.x + slot.width + 1, TextureAtlas::kPageSize);
        EXPECT_LE(slot.y + slot.height + 1, TextureAtlas::kPageSize);
    }
    for (size_t i = 0; i < slots.size(); ++i)
        for (size_t j = i + 1; j < slots.size(); ++j)
        {
            if (slots[i].page == slots[j].page)
            {
                EXPECT_FALSE(FramesOverlap(slots[i], slots[j])) << i << " and " << j;
            }
        }
    EXPECT_GE(renderer.made, 2);
    // The atlas counts exactly the pages this renderer made, so no page outlives a failed or
    // duplicate creation.
    EXPECT_EQ(TextureAtlas::GetPageCount(), renderer.made);
    for (TextureAtlas::Slot& slot : slots)
        TextureAtlas::Give(slot);
    EXPECT_EQ(TextureAtlas::GetPageCount(), 0) << "a page goes with its last slot";
}

TEST(TextureAtlasTest, ASlotGivenBackIsTakenAgainBySlotsOfItsSize)
{
    PageRenderer renderer;
    // The slot named keep holds the page. Giving back first therefore does not free it, and the
    // next takes reuse that same page, leaving made at 1.
    TextureAtlas::Slot keep = TextureAtlas::Take(renderer, 10, 10);
    TextureAtlas::Slot first = TextureAtlas::Take(renderer, 20, 12);
    const int x = first.x;
    const int y = first.y;
    TextureAtlas::Give(first);
    // Give clears the slot it is passed, so the slot then tests false.
    EXPECT_FALSE(first);
    // 12 by 20 is the transposed shape and must not be placed in the freed 20 by 12 spot.
    const TextureAtlas::Slot other = TextureAtlas::Take(renderer, 12, 20);
    EXPECT_FALSE(other.x == x && other.y == y) << "another size does not fit the same place";
    const TextureAtlas::Slot again = TextureAtlas::Take(renderer, 20, 12);
    EXPECT_EQ(again.x, x);
    EXPECT_EQ(again.y, y);
    EXPECT_EQ(renderer.made, 1);
}

TEST(TextureAtlasTest, PagesBelongToTheirRenderer)
{
    PageRenderer one;
    PageRenderer two;
    const TextureAtlas::Slot a = TextureAtlas::Take(one, 8, 8);
    const TextureAtlas::Slot b = TextureAtlas::Take(two, 8, 8);
    // Equal requests from two renderers get two pages, one made by each.
    EXPECT_NE(a.page, b.page);
    EXPECT_EQ(one.made, 1);
    EXPECT_EQ(two.made, 1);
}

TEST(TextureAtlasTest, NoPageMeansNoSlot)
{
    PageRenderer renderer;
    renderer.refuse = true;
    EXPECT_FALSE(TextureAtlas::Take(renderer, 8, 8));
    // A slot as wide as the page leaves no column for its frame, so it fails even apart from the
    // refused page.
    EXPECT_FALSE(TextureAtlas::Take(renderer, TextureAtlas::kPageSize, 1)) << "no room for its frame";
    EXPECT_EQ(TextureAtlas::GetPageCount(), 0);
}

// The frame repeats the image's edge pixels, corners included, so a sample at the border reads
// what a texture clamped at its edges would.
TEST(TextureAtlasTest, FillingASlotFramesItWithItsOwnEdges)
{
    PageRenderer renderer;
    const TextureAtlas::Slot neighbour = TextureAtlas::Take(renderer, 3, 2);
    const TextureAtlas::Slot slot = TextureAtlas::Take(renderer, 3, 2);
    const uint32_t pixels[6] = {1, 2, 3, 4, 5, 6};
    const uint32_t other[6] = {9, 9, 9, 9, 9, 9};
    // A pitch of 12 bytes is 3 pixels per row.
    ASSERT_TRUE(TextureAtlas::Fill(neighbour, other, 12));
    ASSERT_TRUE(TextureAtlas::Fill(slot, pixels, 12));
    const auto& page = static_cast<const MemoryTexture&>(*TextureAtlas::TextureOf(slot));
    // This is the 5 by 4 area around the slot starting at (x - 1, y - 1). Each row repeats its
    // first and last pixels, and the top and bottom rows repeat the image's first and last rows,
    // so the top-left corner holds pixel 1.
    const uint32_t expected[4][5] = {{1, 1, 2, 3, 3}, {1, 1, 2, 3, 3}, {4, 4, 5, 6, 6}, {4, 4, 5, 6, 6}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(page.At(slot.x - 1 + x, slot.y - 1 + y), expected[y][x]) << x << "," << y;
    EXPECT_EQ(page.At(neighbour.x + 2, neighbour.y + 1), 9u) << "the neighbour keeps its pixels";
    // A default slot is not filled.
    EXPECT_FALSE(TextureAtlas::Fill(TextureAtlas::Slot{}, pixels, 12));
}
