// The hit-error graph's parts, and the graph drawn into an image and saved as a PNG to be looked
// at: ZEMBRALA_HIT_ERROR_SCREENSHOT names the file (default in the temporary folder).
#include "Game/Timing/HitErrorGraph.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/DrawingContext.h"
#include "Graphics/Image.h"
#include "Graphics/PngWriter.h"
#include "Graphics/cImageCanvas.h"

namespace
{
// Outer area handed to every graph; the plot sits inside it, so the checks measure against
// GetPlotRect rather than these numbers.
const Rectf kBounds{20.0f, 20.0f, 312.0f, 150.0f};

TEST(HitErrorGraphTest, BandsSitAroundTheStep)
{
    HitErrorGraph graph(kBounds, 60, 250);
    const Rectf plot = graph.GetPlotRect();
    // Zero sits at the plot's centre and -150 ms on its left edge; 900 ms, far past the +150 these
    // imply, lands exactly on the right edge, so XOf holds out-of-range offsets at the border.
    EXPECT_FLOAT_EQ(graph.XOf(0.0), plot.x + plot.width / 2.0f);
    EXPECT_FLOAT_EQ(graph.XOf(-150.0), plot.x);
    EXPECT_FLOAT_EQ(graph.XOf(900.0), plot.x + plot.width);
    // A band of width w reaches w / 2 either side of zero: 60 gives -30 … +30 ms, and 250 puts the
    // right edge at +125 ms.
    const Rectf perfect = graph.GetBandRect(60);
    const Rectf good = graph.GetBandRect(250);
    EXPECT_FLOAT_EQ(perfect.x, graph.XOf(-30.0));
    EXPECT_FLOAT_EQ(perfect.x + perfect.width, graph.XOf(30.0));
    EXPECT_LT(good.x, perfect.x);
    EXPECT_FLOAT_EQ(good.x + good.width, graph.XOf(125.0));
}

TEST(HitErrorGraphTest, BarsStandWhereTheOffsetsFell)
{
    HitErrorGraph graph(kBounds, 60, 250);
    EXPECT_TRUE(graph.GetBarRects().empty());
    graph.SetOffsets({-42.0, 3.0, 5.0, 7.0, 28.0, 28.5});
    EXPECT_EQ(graph.GetStats().GetCount(), 6);
    // Only filled bins become bars, so six offsets give three.
    const std::vector<Rectf> bars = graph.GetBarRects();
    ASSERT_EQ(bars.size(), 3u);
    const Rectf plot = graph.GetPlotRect();
    // Left to right: -50 … -40 once, 0 … 10 three times (the tallest), 20 … 30 twice.
    EXPECT_GE(bars[0].x, graph.XOf(-50.0));
    EXPECT_LE(bars[0].x + bars[0].width, graph.XOf(-40.0));
    // Heights scale by the fullest bin: 3 offsets fill the plot, 1 gives a third, 2 give two
    // thirds.
    EXPECT_FLOAT_EQ(bars[1].height, plot.height);
    EXPECT_FLOAT_EQ(bars[0].height, plot.height / 3.0f);
    EXPECT_FLOAT_EQ(bars[2].height, plot.height * 2.0f / 3.0f);
    for (const Rectf& bar : bars)
        EXPECT_FLOAT_EQ(bar.y + bar.height, plot.y + plot.height);
    // Mean (-42 + 3 + 5 + 7 + 28 + 28.5) / 6 = 4.92; the spread divides by the count, not count -
    // 1: sqrt(3298 / 6) = 23.4.
    EXPECT_EQ(graph.GetCaption(), "mean +4.9 ms  spread 23.4 ms");
}

TEST(HitErrorGraphTest, DrawsIntoAnImage)
{
    HitErrorGraph graph(kBounds, 60, 250);
    std::vector<double> offsets;
    for (int i = 0; i < 120; ++i)
        offsets.push_back(12.0 + static_cast<double>((i * 37) % 61) - 30.0 + (i % 7 == 0 ? 70.0 : 0.0));
    graph.SetOffsets(offsets);

    Graphics::Image target(352, 190);
    Graphics::cImageCanvas canvas(&target);
    Graphics::DrawParameters background;
    background.color = ColorF(0.0f, 0.0f, 0.0f, 1.0f);
    background.flags = 0;
    Graphics::DrawFilledRect(Recti(0, 0, 352, 190), background, &canvas);
    const uint32_t empty = target.GetPixel(0, 0);
    // Draw takes no canvas; it reaches this image through the pushed context.
    Graphics::PushDrawingContext({&canvas, {}});
    graph.Draw();
    Graphics::PopDrawingContext();

    // The tallest bar, the Perfect band beside it and the Good band farther out all show.
    const Rectf plot = graph.GetPlotRect();
    const int bottom = static_cast<int>(plot.y + plot.height) - 2;
    const int top = static_cast<int>(plot.y) + 2;
    EXPECT_NE(target.GetPixel(static_cast<int>(graph.XOf(15.0)), bottom), empty);
    // Top-row pixels inside Perfect (±30), only inside Good (±125) and outside both (-140) must
    // all differ.
    EXPECT_NE(target.GetPixel(static_cast<int>(graph.XOf(-25.0)), top),
              target.GetPixel(static_cast<int>(graph.XOf(-100.0)), top));
    EXPECT_NE(target.GetPixel(static_cast<int>(graph.XOf(-100.0)), top),
              target.GetPixel(static_cast<int>(graph.XOf(-140.0)), top));

    const char* chosen = std::getenv("ZEMBRALA_HIT_ERROR_SCREENSHOT");
    const std::string path =
        chosen != nullptr ? chosen : (std::filesystem::temp_directory_path() / "zembrala-hit-error.png").string();
    // Only the save is checked; the PNG is for a person to look at.
    ASSERT_TRUE(Graphics::SavePng(path, target.GetPixels(), target.GetWidth(), target.GetHeight()));
}
} // namespace
