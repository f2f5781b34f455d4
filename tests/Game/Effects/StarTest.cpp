/*
 * Checks Star's ray fan corners, and that it draws one four-point strip per ray around its
 * location. The strips are spaced evenly by rotation, shaded between its colour and transparent,
 * and scaled about the location. The test also checks that the star turns by its speed on each
 * update and reports why nothing was drawn. A RecordingCanvas set up through CanvasScope captures
 * the strip calls for inspection.
 */
#include "Game/Effects/Star.h"

#include "EffectsTestSupport.h"
#include "Graphics/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

using EffectsTest::CanvasScope;
using EffectsTest::RayDirection;
using EffectsTest::RecordingCanvas;

namespace
{
constexpr float kPi = std::numbers::pi_v<float>;

// Multiples of a step, counted from the first ray.
std::set<int> Multiples(const std::vector<float>& angles, float first, float step)
{
    std::set<int> found;
    for (float angle : angles)
    {
        float turns = (angle - first) / step;
        // Rounding absorbs float error. Adding 8 * 64, a multiple of 8, makes negative step counts
        // positive before fmod, which keeps the sign of its first argument, so every result lands
        // in 0 to 7.
        turns = std::fmod(std::round(turns) + 8.0f * 64.0f, 8.0f);
        found.insert(static_cast<int>(turns));
    }
    return found;
}
} // namespace

TEST(StarTest, RaysHaveTheirCornerPoints)
{
    Graphics::Image image(2, 2);
    Star star(8, 3.0f, &image);
    const RayFan& fan = star.GetFan();
    // The first two corners lie near the centre and the last two far out, so each ray widens away
    // from the centre.
    EXPECT_EQ(fan.corners[0], Vector2f(3.0f, 6.0f));
    EXPECT_EQ(fan.corners[1], Vector2f(6.0f, 3.0f));
    EXPECT_EQ(fan.corners[2], Vector2f(50.0f, 80.0f));
    EXPECT_EQ(fan.corners[3], Vector2f(80.0f, 50.0f));
    EXPECT_EQ(star.GetLocation(), Vector2f(400.0f, 300.0f));
    EXPECT_FLOAT_EQ(star.GetRotation(), 1.0f);
    EXPECT_FLOAT_EQ(star.GetRotationSpeed(), 0.5f);
}

TEST(StarTest, AStarWithEightRaysDrawsEveryMultipleOf45Degrees)
{
    Graphics::Image image(2, 2);
    RecordingCanvas canvas;
    CanvasScope scope(&canvas);
    Star star(8, 3.0f, &image);
    star.SetRotation(0.0f);
    EXPECT_EQ(star.DrawStar(), Graphics::kDrawn);
    ASSERT_EQ(canvas.stripCalls.size(), 8u);
    std::vector<float> angles;
    for (const auto& call : canvas.stripCalls)
    {
        ASSERT_EQ(call.points.size(), 4u);
        EXPECT_EQ(call.image, &image);
        angles.push_back(RayDirection(call.points, {400.0f, 300.0f}));
    }
    // Each strip's direction is measured from (400, 300); counted in 45-degree steps from the
    // first ray, the eight directions must cover each of the eight steps once.
    EXPECT_EQ(Multiples(angles, angles[0], kPi / 4.0f), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(StarTest, RaysRunFromTheStarsColourToTransparent)
{
    Graphics::Image image(2, 2);
    RecordingCanvas canvas;
    CanvasScope scope(&canvas);
    Star star(2, 3.0f, &image);
    star.SetColor({1.0f, 0.5f, 0.25f, 0.75f});
    star.DrawStar();
    ASSERT_FALSE(canvas.stripCalls.empty());
    EXPECT_EQ(canvas.stripCalls[0].parameters.color2, ColorF(1.0f, 0.5f, 0.25f, 0.75f));
    EXPECT_EQ(canvas.stripCalls[0].parameters.color, ColorF(0.0f, 0.0f, 0.0f, 0.0f));
}

TEST(StarTest, ScaleShrinksTheRaysAboutTheLocation)
{
    Graphics::Image image(2, 2);
    RecordingCanvas canvas;
    CanvasScope scope(&canvas);
    Star star(1, 3.0f, &image);
    star.SetRotation(0.0f);
    star.SetScale(0.5f, 0.5f);
    star.SetLocation({100.0f, 100.0f});
    star.DrawStar();
    ASSERT_EQ(canvas.stripCalls.size(), 1u);
    // Scale 0.5 halves the corner offsets (50, 80) and (80, 50) before the location is added: 100
    // + 25 = 125 and 100 + 40 = 140.
    EXPECT_EQ(canvas.stripCalls[0].points[2], Vector2f(125.0f, 140.0f));
    EXPECT_EQ(canvas.stripCalls[0].points[3], Vector2f(140.0f, 125.0f));
}

TEST(StarTest, TheStarTurnsByItsSpeed)
{
    Graphics::Image image(2, 2);
    Star star(8, 3.0f, &image);
    for (int i = 0; i < 50; ++i)
    {
        star.Update(0.02f);
    }
    // Fifty updates of 0.02 s make one second at speed 0.5, so the rotation goes from 1 to 1.5.
    EXPECT_NEAR(star.GetRotation(), 1.5f, 1e-4f);
}

TEST(StarTest, HiddenOrOnThe2dCanvasNothingIsDrawn)
{
    Graphics::Image image(2, 2);
    Star star(8, 3.0f, &image);
    {
        // A RecordingCanvas built with false serves as the 2D canvas, where the star reports
        // kNotSupported.
        RecordingCanvas flat(false);
        CanvasScope scope(&flat);
        EXPECT_EQ(star.DrawStar(), Graphics::kNotSupported);
    }
    RecordingCanvas canvas;
    CanvasScope scope(&canvas);
    star.SetVisible(false);
    // When hidden, the star returns kNothingToDraw and records no strip calls.
    EXPECT_EQ(star.DrawStar(), Graphics::kNothingToDraw);
    EXPECT_TRUE(canvas.stripCalls.empty());
}
