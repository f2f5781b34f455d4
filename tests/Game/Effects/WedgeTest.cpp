/*
 * Checks a four-ray Wedge against a recording canvas that CanvasScope installs for the test. It
 * tests the fan's corners after construction. It also checks that DrawWedge records one strip per
 * ray, with ray directions measured from (400, 300) and given relative to the first ray.
 */
#include "Game/Effects/Wedge.h"

#include "EffectsTestSupport.h"
#include "Graphics/Image.h"

#include <gtest/gtest.h>

#include <numbers>

using EffectsTest::CanvasScope;
using EffectsTest::RayDirection;
using EffectsTest::RecordingCanvas;

TEST(WedgeTest, FourWedgeRaysLieAtAccumulatingTurns)
{
    Graphics::Image image(2, 2);
    RecordingCanvas canvas;
    // The canvas records the wedge's strip calls only while this scope lives.
    CanvasScope scope(&canvas);
    Wedge wedge(4, 3.0f, &image);
    EXPECT_EQ(wedge.GetFan().corners[0], Vector2f(3.0f, 5.25f));
    EXPECT_EQ(wedge.GetFan().corners[3], Vector2f(62.0f, 50.0f));
    wedge.SetOrientation(0.5f);
    EXPECT_EQ(wedge.DrawWedge(), Graphics::kDrawn);
    // ASSERT, not EXPECT, because the loop below indexes four strips.
    ASSERT_EQ(canvas.stripCalls.size(), 4u);
    const float first = RayDirection(canvas.stripCalls[0].points, {400.0f, 300.0f});
    // The gaps between neighbouring rays are 0.135, 0.27 and 0.405, which is 0.135 times 1, 2 and
    // 3, so each turn adds to the last.
    const float expected[] = {0.0f, 0.135f, 0.405f, 0.81f};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(RayDirection(canvas.stripCalls[static_cast<size_t>(i)].points, {400.0f, 300.0f}) - first,
                    expected[i], 1e-4f);
    }
    // The first ray points along the diagonal of its corners, turned by the orientation.
    EXPECT_NEAR(first, std::numbers::pi_v<float> / 4.0f + 0.5f, 1e-4f);
}
