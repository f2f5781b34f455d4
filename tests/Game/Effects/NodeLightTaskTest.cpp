#include "Game/Effects/NodeLightTask.h"

#include "Game/Comfort/CurrentComfort.h"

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

namespace
{
// Sets the comfort settings for one test and puts the defaults back after it.
struct ComfortScope
{
    explicit ComfortScope(bool reducedFlashing)
    {
        ComfortSettings settings;
        settings.reducedFlashing = reducedFlashing;
        Comfort::SetCurrent(settings);
    }
    ~ComfortScope() { Comfort::SetCurrent(ComfortSettings{}); }
};

// How often the node's red turned from rising to falling or back while its light flickered on and
// off every 20 ms update for one second.
int TurnsUnderAFlickeringLight(bool reducedFlashing)
{
    ComfortScope comfort(reducedFlashing);
    ModeScope mode;
    SceneNode node;
    auto light = MakeLight({0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    NodeLightTask task(light.get());
    int turns = 0;
    int way = 0;
    float last = node.GetLocal().color.r;
    for (int update = 0; update < 50; ++update)
    {
        light->SetColor(update % 2 == 0 ? ColorF(1.0f, 1.0f, 1.0f, 1.0f) : ColorF(0.0f, 0.0f, 0.0f, 1.0f));
        task.Update(&node, 0.02f);
        const float red = node.GetLocal().color.r;
        if (red != last)
        {
            const int now = red > last ? 1 : -1;
            turns += now != way ? 1 : 0;
            way = now;
        }
        last = red;
    }
    return turns;
}
} // namespace

TEST(NodeLightTaskTest, ReducedFlashingLetsAFlickeringLightFlashAtMostThreeTimesASecond)
{
    // Without it the node follows the light: on and off every update.
    EXPECT_GE(TurnsUnderAFlickeringLight(false), 40);
    // With it: a flash is two turns.
    const int turns = TurnsUnderAFlickeringLight(true);
    EXPECT_LE(turns, 6);
    EXPECT_GE(turns, 2) << "the light should still show";
}
