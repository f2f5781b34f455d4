/*
 * Tests how BeatStream, a strip running up from a center location, is laid out and drawn. With 12
 * passed in, the top is narrowed to 1 − 12 × 0.03 = 0.64 of the bottom width, and the depth is
 * 990. The strip's top sits 600 units above the center. The draw test records the one strip call
 * made on a recording canvas.
 */
#include "Game/Board/BeatStream.h"

#include <gtest/gtest.h>

#include "../Effects/EffectsTestSupport.h"
#include "BoardTestSupport.h"
#include "Framework/Components.h"

namespace
{
// A bare LocationComponent, so the stream has a place to start from.
class Center : public LocationComponent
{
};

} // namespace

TEST(BeatStreamCornersTest, RunsFromTheCenterToWhereTheDotsEnterNarrowingUpwards)
{
    Center center;
    center.SetLocation({600.0f, 400.0f});
    BeatStream stream(&center, 12, nullptr);
    EXPECT_NEAR(stream.GetTopScale(), 1.0f - 12 * 0.03f, 1e-6f);
    EXPECT_FLOAT_EQ(stream.GetDepth(), 990.0f);
    const auto corners = stream.GetCorners();
    // Without the image the strip has no width, but its ends are placed all the same.
    EXPECT_EQ(corners[0], (Vector2f{600.0f, 400.0f}));
    // The top end is 600 above the center: 400 − 600 = −200.
    EXPECT_EQ(corners[1].y, -200.0f);
    EXPECT_NEAR(corners[1].x, 528.0f, 1e-3f);
}

TEST(BeatStreamDrawTest, DrawsOneHalfSeeThroughStripOverTheImage)
{
    Center center;
    center.SetLocation({400.0f, 300.0f});
    auto image = BoardTest::SolidImage(96, 256);
    BeatStream stream(&center, 12, image.get());
    EffectsTest::RecordingCanvas canvas;
    {
        EffectsTest::CanvasScope scope(&canvas);
        stream.Draw();
    }
    ASSERT_EQ(canvas.stripCalls.size(), 1u);
    const auto& strip = canvas.stripCalls.front();
    EXPECT_EQ(strip.image, image.get());
    ASSERT_EQ(strip.points.size(), 4u);
    // Bottom corners 96 apart at the center; top corners 600 above, narrowed to 0.64 of that.
    EXPECT_EQ(strip.points[0], (Vector2f{352.0f, 300.0f}));
    EXPECT_EQ(strip.points[2], (Vector2f{448.0f, 300.0f}));
    EXPECT_NEAR(strip.points[3].x - strip.points[1].x, 96.0f * 0.64f, 1e-3f);
    EXPECT_FLOAT_EQ(strip.points[1].y, -300.0f);
    EXPECT_FLOAT_EQ(strip.parameters.color.a, 0.65f);
    EXPECT_FLOAT_EQ(strip.parameters.color2.a, 0.65f);
}
