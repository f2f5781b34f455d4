/*
 * Checks how lights brighten a colour sum. AddContribution(sum, x, y) adds a light's colour,
 * scaled by its strength at the point, to sum. Each channel is clamped at 1 and alpha is left
 * alone. RadialLight gives full strength up to its inner radius and fades linearly across the
 * falloff beyond it. CompositeLight sums its lights over black and forgets those removed from the
 * database. NodeLightTask sets a scene node's colour from its lights at the node's world position
 * and restores the node's own colour once no light is left.
 */
#include "Game/Effects/CompositeLight.h"
#include "Game/Effects/NodeLightTask.h"
#include "Game/Effects/RadialLight.h"

#include "EffectsTestSupport.h"
#include "Game/Scene/SceneNode.h"

#include <gtest/gtest.h>

using EffectsTest::ModeScope;

namespace
{
// The default radii, 100 and 50, are the RadialLight defaults checked below.
std::unique_ptr<RadialLight> MakeLight(Vector2f at, ColorF color, float inner = 100.0f, float falloff = 50.0f)
{
    auto light = std::make_unique<RadialLight>();
    light->SetLocation(at);
    light->SetColor(color);
    light->SetInnerRadius(inner);
    light->SetFalloff(falloff);
    return light;
}
} // namespace

TEST(RadialLightTest, DefaultsAndFullStrengthInsideTheInnerRadius)
{
    RadialLight light;
    EXPECT_FLOAT_EQ(light.GetInnerRadius(), 100.0f);
    EXPECT_FLOAT_EQ(light.GetFalloff(), 50.0f);
    EXPECT_EQ(light.GetColor(), ColorF(1.0f, 1.0f, 1.0f, 1.0f));
    light.SetColor({0.5f, 0.25f, 0.0f, 1.0f});
    ColorF sum(0.1f, 0.1f, 0.1f, 0.3f);
    // Full strength at the edge: red 0.1 + 0.5 = 0.6, green 0.1 + 0.25 = 0.35, blue 0.1 + 0 = 0.1,
    // and alpha stays 0.3.
    light.AddContribution(sum, 100.0f, 0.0f); // exactly on the inner radius
    EXPECT_FLOAT_EQ(sum.r, 0.6f);
    EXPECT_FLOAT_EQ(sum.g, 0.35f);
    EXPECT_FLOAT_EQ(sum.b, 0.1f);
    EXPECT_FLOAT_EQ(sum.a, 0.3f);
}

TEST(RadialLightTest, FadesAcrossTheFalloffAndStopsBeyondIt)
{
    struct Case
    {
        float distance;
        float expected;
    };
    // Strength is 1 - (distance - 100) / 50. At 110 that is 0.8, at 125 it is 0.5 and at 149 it is
    // 0.02. At 150 and beyond it is 0.
    const Case cases[] = {{110.0f, 0.8f}, {125.0f, 0.5f}, {149.0f, 0.02f}, {150.0f, 0.0f}, {400.0f, 0.0f}};
    for (const Case& c : cases)
    {
        auto light = MakeLight({0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
        ColorF sum(0.0f, 0.0f, 0.0f, 1.0f);
        // The point is (0, distance), so the distance runs along y from the light at the origin.
        light->AddContribution(sum, 0.0f, c.distance);
        EXPECT_NEAR(sum.r, c.expected, 1e-4f) << c.distance;
    }
}

TEST(RadialLightTest, NoFalloffMeansAHardEdgeAndSumsAreClamped)
{
    auto light = MakeLight({0.0f, 0.0f}, {0.8f, 0.8f, 0.8f, 1.0f}, 10.0f, 0.0f);
    ColorF sum(0.5f, 0.5f, 0.5f, 1.0f);
    // With no falloff, 11 px is past the 10 px inner radius and adds nothing.
    light->AddContribution(sum, 11.0f, 0.0f);
    EXPECT_FLOAT_EQ(sum.r, 0.5f);
    light->AddContribution(sum, 5.0f, 0.0f);
    // Inside the radius, 0.5 + 0.8 = 1.3 is clamped to 1.
    EXPECT_FLOAT_EQ(sum.r, 1.0f);
}

TEST(CompositeLightTest, SumsItsLightsOverBlackAndDropsRemovedOnes)
{
    ModeScope mode;
    auto red = MakeLight({0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    auto blue = MakeLight({0.0f, 0.0f}, {0.0f, 0.0f, 0.6f, 1.0f});
    auto more = MakeLight({0.0f, 0.0f}, {0.0f, 0.0f, 0.6f, 1.0f});
    CompositeLight composite;
    composite.AddLight(red.get());
    composite.AddLight(blue.get());
    composite.AddLight(more.get());
    // Only blue goes to the database; red and more stay owned by the test, so only blue can be
    // removed through it.
    const int blueHandle = mode.database.Add(std::move(blue));
    ColorF sum(0.9f, 0.9f, 0.9f, 0.4f);
    composite.AddContribution(sum, 0.0f, 0.0f);
    // The sum's earlier 0.9 is dropped and rebuilt from black: red 1, green 0, and blue 0.6 + 0.6
    // = 1.2 clamped to 1. Alpha stays 0.4.
    EXPECT_EQ(sum, ColorF(1.0f, 0.0f, 1.0f, 0.4f));
    // Removal through the database reaches the composite, which then holds red and more only.
    mode.database.Remove(blueHandle);
    ASSERT_EQ(composite.GetLights().size(), 2u);
    composite.AddContribution(sum, 0.0f, 0.0f);
    EXPECT_NEAR(sum.b, 0.6f, 1e-6f);
}

TEST(NodeLightTaskTest, LightsTheNodeAtItsWorldPositionAndKeepsItsOwnAlpha)
{
    ModeScope mode;
    SceneNode parent;
    SceneNode node;
    node.SetParent(&parent);
    parent.SetAlpha(0.5f);
    node.SetPosition(120.0f, 0.0f);
    node.SetColor({0.3f, 0.3f, 0.3f, 0.8f});
    Relayout(&parent);
    auto light = MakeLight({0.0f, 0.0f}, {1.0f, 0.5f, 0.0f, 1.0f});
    NodeLightTask task(light.get());
    for (int i = 0; i < 5; ++i)
    {
        // The task keeps running while it has a light.
        EXPECT_TRUE(task.Update(&node, 0.02f).running);
    }
    // 120 px away: 20 into the 50 px falloff.
    const ColorF lit = node.GetLocal().color;
    // The node is 120 px from the light, 20 px into the 50 px falloff, so strength is 0.6. Red is
    // 1 × 0.6 and green is 0.5 × 0.6. The lit colour replaces the node's 0.3 instead of adding to
    // it.
    EXPECT_NEAR(lit.r, 0.6f, 1e-4f);
    EXPECT_NEAR(lit.g, 0.3f, 1e-4f);
    EXPECT_NEAR(lit.b, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(lit.a, 0.8f);
    // The local alpha of 0.8 is kept, and the parent's 0.5 gives a world alpha of 0.8 × 0.5 = 0.4.
    EXPECT_FLOAT_EQ(node.GetWorldColor().a, 0.4f);
}

TEST(NodeLightTaskTest, GivesBackTheColourWhenTheLastLightLeaves)
{
    ModeScope mode;
    SceneNode node;
    node.SetColor({0.3f, 0.2f, 0.1f, 1.0f});
    auto light = MakeLight({0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    const int handle = mode.database.Add(std::move(light));
    // The light is owned by the database and found again by handle, so its removal can reach the
    // task.
    NodeLightTask task(dynamic_cast<LightObject*>(mode.database.GetObject(handle)));
    task.Update(&node, 0.02f);
    EXPECT_EQ(node.GetLocal().color, ColorF(1.0f, 1.0f, 1.0f, 1.0f));
    mode.database.Remove(handle);
    EXPECT_EQ(task.GetLightCount(), 0u);
    // With no light left the task stops and puts back the colour the node had before it was lit.
    EXPECT_FALSE(task.Update(&node, 0.02f).running);
    EXPECT_EQ(node.GetLocal().color, ColorF(0.3f, 0.2f, 0.1f, 1.0f));
}

TEST(NodeLightTaskTest, EndsAtOnceOnAnObjectThatIsNoNode)
{
    Object plain;
    auto light = MakeLight({0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    NodeLightTask task(light.get());
    // An object that is not a scene node has nothing to light, so the task ends on its first
    // update.
    EXPECT_FALSE(task.Update(&plain, 0.02f).running);
}
