#include "Game/Effects/NodeLightTask.h"

#include "EffectsTestSupport.h"
#include "Game/Effects/LightObject.h"
#include "LightTestSupport.h"
#include "Scene/SceneNode.h"

#include <gtest/gtest.h>

using EffectsTest::MakeLight;
using EffectsTest::ModeScope;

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
        EXPECT_TRUE(task.Update(&node, 0.02f).running);
    }
    // 120 px away: 20 into the 50 px falloff.
    const ColorF lit = node.GetLocal().color;
    EXPECT_NEAR(lit.r, 0.6f, 1e-4f);
    EXPECT_NEAR(lit.g, 0.3f, 1e-4f);
    EXPECT_NEAR(lit.b, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(lit.a, 0.8f);
    EXPECT_FLOAT_EQ(node.GetWorldColor().a, 0.4f);
}

TEST(NodeLightTaskTest, GivesBackTheColourWhenTheLastLightLeaves)
{
    ModeScope mode;
    SceneNode node;
    node.SetColor({0.3f, 0.2f, 0.1f, 1.0f});
    auto light = MakeLight({0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    const int handle = mode.database.Add(std::move(light));
    NodeLightTask task(dynamic_cast<LightObject*>(mode.database.GetObject(handle)));
    task.Update(&node, 0.02f);
    EXPECT_EQ(node.GetLocal().color, ColorF(1.0f, 1.0f, 1.0f, 1.0f));
    mode.database.Remove(handle);
    EXPECT_EQ(task.GetLightCount(), 0u);
    EXPECT_FALSE(task.Update(&node, 0.02f).running);
    EXPECT_EQ(node.GetLocal().color, ColorF(0.3f, 0.2f, 0.1f, 1.0f));
}

TEST(NodeLightTaskTest, EndsAtOnceOnAnObjectThatIsNoNode)
{
    Object plain;
    auto light = MakeLight({0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    NodeLightTask task(light.get());
    EXPECT_FALSE(task.Update(&plain, 0.02f).running);
}
