/*
 * Checks the three-slice, vertical three-slice and nine-slice drawing functions and the
 * three-slice alpha lookup, using plain images. List colours each frame so that its low byte is
 * the 1-based frame number, and Row reads a target row back as those numbers. Each expected vector
 * therefore shows which frame covered each pixel, with 0 for undrawn pixels. The tests also fix
 * the return codes: 0 after drawing, 1 for a null list, -1 for a list with too few frames. They
 * also check that sizes near the float maximum still finish and draw only what fits on the target.
 */
#include "Scene/SliceDrawing.h"

#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Graphics/cImageCanvas.h"
#include "SceneTestSupport.h"

#include <gtest/gtest.h>

using SceneTest::MakeImage;

namespace
{
// Frames coloured 0xFF0000nn, nn the frame number; widths and heights given per frame.
std::unique_ptr<Graphics::ImageList> List(const std::vector<std::pair<int, int>>& sizes)
{
    auto list = std::make_unique<Graphics::ImageList>();
    for (size_t i = 0; i < sizes.size(); ++i)
    {
        // i + 1 makes frame 0 read as 1, so 0 stays free to mean an undrawn pixel.
        list->Add(MakeImage(sizes[i].first, sizes[i].second, 0xFF000000u | static_cast<uint32_t>(i + 1)));
    }
    return list;
}

// The frame number drawn in each column of row y (0 for nothing).
std::vector<int> Row(const Graphics::Image& target, int y, int from, int to)
{
    std::vector<int> row;
    for (int x = from; x < to; ++x)
    {
        const uint32_t pixel = target.GetPixel(x, y);
        // A pixel with alpha 0 counts as nothing whatever its colour bits.
        row.push_back(pixel >> 24 == 0 ? 0 : static_cast<int>(pixel & 0xFF));
    }
    return row;
}
} // namespace

TEST(SliceDrawingTest, ThreeSliceTilesTheMiddleAndCutsTheLastTile)
{
    auto list = List({{2, 3}, {3, 3}, {2, 3}});
    Graphics::Image target(20, 5);
    Graphics::cImageCanvas canvas(&target);
    // Position (1, 1), width 12. The left cap covers x 1..2 and the right cap x 11..12. The middle
    // 12 - 2 - 2 = 8 pixels take frame 2 tiles of 3, 3 and a cut 2 over x 3..10, and x 13 onward
    // stays empty.
    EXPECT_EQ(DrawThreeSlice(list.get(), 0, 1, 1, 12, {}, &canvas), 0);
    // Caps of 2, then tiles of 3 over the remaining 8: 3, 3 and a cut 2.
    EXPECT_EQ(Row(target, 2, 0, 15), (std::vector<int>{0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 0, 0}));
    // The frames are 3 high starting at y 1, so they cover y 1..3 and row 4 stays empty.
    EXPECT_EQ(Row(target, 4, 0, 15), std::vector<int>(15, 0));
}

TEST(SliceDrawingTest, VerticalAndNineSlices)
{
    auto column = List({{2, 2}, {2, 3}, {2, 2}});
    Graphics::Image tall(4, 12);
    Graphics::cImageCanvas tallCanvas(&tall);
    // Height 9 from y 0: caps of 2 at y 0..1 and 7..8, and a middle of 5 filled by one 3-high tile
    // plus a cut 2.
    EXPECT_EQ(DrawThreeSliceVertical(column.get(), 0, 0, 0, 9, {}, &tallCanvas), 0);
    std::vector<int> down;
    for (int y = 0; y < 11; ++y)
    {
        down.push_back(static_cast<int>(tall.GetPixel(0, y) & 0xFF));
    }
    EXPECT_EQ(down, (std::vector<int>{1, 1, 2, 2, 2, 2, 2, 3, 3, 0, 0}));

    // Frames in row order: corners and edges 2 x 2, with the middle row's three frames 3 high.
    auto nine = List({{2, 2}, {2, 2}, {2, 2}, {2, 3}, {2, 3}, {2, 3}, {2, 2}, {2, 2}, {2, 2}});
    Graphics::Image target(10, 10);
    Graphics::cImageCanvas canvas(&target);
    // For 8 x 8, the columns split as 2 + 4 + 2 and the rows as 2 + 4 + 2. The middle row's 4
    // takes one 3-high tile and a cut 1, covering y 2..5.
    EXPECT_EQ(DrawNineSlice(nine.get(), 0, 0, 0, 8, 8, {}, &canvas), 0);
    EXPECT_EQ(Row(target, 0, 0, 9), (std::vector<int>{1, 1, 2, 2, 2, 2, 3, 3, 0}));
    EXPECT_EQ(Row(target, 3, 0, 9), (std::vector<int>{4, 4, 5, 5, 5, 5, 6, 6, 0}));
    EXPECT_EQ(Row(target, 5, 0, 9), (std::vector<int>{4, 4, 5, 5, 5, 5, 6, 6, 0})); // the cut second row
    EXPECT_EQ(Row(target, 7, 0, 9), (std::vector<int>{7, 7, 8, 8, 8, 8, 9, 9, 0}));
    EXPECT_EQ(Row(target, 8, 0, 9), std::vector<int>(9, 0));
}

TEST(SliceDrawingTest, ResultsForMissingListsAndFrames)
{
    auto two = List({{2, 2}, {2, 2}});
    Graphics::Image target(4, 4);
    Graphics::cImageCanvas canvas(&target);
    // Neither failure draws anything; the first row of the target stays empty afterwards.
    EXPECT_EQ(DrawThreeSlice(nullptr, 0, 0, 0, 4, {}, &canvas), 1);
    EXPECT_EQ(DrawThreeSlice(two.get(), 0, 0, 0, 4, {}, &canvas), -1);
    EXPECT_EQ(DrawNineSlice(two.get(), 0, 0, 0, 4, 4, {}, &canvas), -1);
    EXPECT_EQ(DrawThreeSliceVertical(two.get(), 0, 0, 0, 4, {}, &canvas), -1);
    EXPECT_EQ(Row(target, 0, 0, 4), std::vector<int>(4, 0));
}

TEST(SliceDrawingTest, ThreeSliceAlpha)
{
    Graphics::ImageList list;
    list.Add(MakeImage(3, 4, 0x10FFFFFFu));
    list.Add(MakeImage(2, 4, 0x20FFFFFFu, 1)); // its first column clear
    list.Add(MakeImage(3, 4, 0x30FFFFFFu));
    // Each case gives a point and its expected alpha, for a drawn width of 10. Clear tile columns
    // and any point outside the width or height read 0.
    const struct
    {
        int x;
        int y;
        int alpha;
    } cases[] = {
        {0, 0, 0x10}, {2, 3, 0x10}, {3, 0, 0},  {4, 0, 0x20}, {5, 0, 0}, {6, 0, 0x20}, {7, 0, 0},
        {8, 0, 0x30}, {9, 0, 0x30}, {10, 0, 0}, {-1, 0, 0},   {0, 4, 0}, {0, -1, 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(GetThreeSliceAlpha(&list, 0, c.x, c.y, 10), c.alpha) << c.x << "," << c.y;
    }
    // Starting at frame 1 leaves only two frames, so the lookup gives 0.
    EXPECT_EQ(GetThreeSliceAlpha(&list, 1, 0, 0, 10), 0);
    EXPECT_EQ(GetThreeSliceAlpha(nullptr, 0, 0, 0, 10), 0);
}

TEST(SliceDrawingTest, SizesFromDamagedDataEndAndDrawWhatIsOnTheScreen)
{
    // A size of 3.4e38 never shrank by a tile (the loop did not end), and converting it, or a
    // position that large, to int was undefined; the tiles are drawn as far as the screen goes.
    constexpr float huge = 3.40282e38f;
    auto row = List({{2, 3}, {3, 3}, {2, 3}});
    auto grid = List({{2, 2}, {3, 2}, {2, 2}, {2, 3}, {3, 3}, {2, 3}, {2, 2}, {3, 2}, {2, 2}});
    Graphics::Image target(20, 12);
    Graphics::cImageCanvas canvas(&target);
    // The drawn row shows the left cap at x 1..2 and frame 2 tiles from x 3 up to the target's
    // edge.
    EXPECT_EQ(DrawThreeSlice(row.get(), 0, 1, 1, huge, {}, &canvas), 0);
    EXPECT_EQ(Row(target, 2, 0, 8), (std::vector<int>{0, 1, 1, 2, 2, 2, 2, 2}));
    EXPECT_EQ(DrawThreeSliceVertical(row.get(), 0, 0, 0, huge, {}, &canvas), 0);
    EXPECT_EQ(DrawNineSlice(grid.get(), 0, 0, 0, huge, huge, {}, &canvas), 0);
    // Positions far off both axes still return 0.
    EXPECT_EQ(DrawNineSlice(grid.get(), 0, huge, -huge, 20, 9, {}, &canvas), 0);
    // (1, 1) falls in the opaque left cap, so the alpha is 255 even with a huge width.
    EXPECT_EQ(GetThreeSliceAlpha(row.get(), 0, 1, 1, huge), 255);
}
