/*
 * Checks RankBG::MakeBackgroundLights. It finds the "good", "rad" and "super_rad" layers under a
 * background node, pairs them with three health thresholds and then follows "HealthChanged"
 * messages from the level. A layer is on once health reaches its threshold, and the highest lit
 * layer is the top one. Each lit layer shows its node and keeps live composite lights in the
 * database, and the counts below grow by two for each lit layer. When layers turn off they are
 * hidden, and after a step their old composite handles are no longer valid.
 */
#include "Game/Effects/RankBG.h"

#include "EffectsTestSupport.h"
#include "Game/Effects/CompositeLight.h"
#include "Scene/SceneNode.h"

#include "Framework/GenericMessage.h"
#include "Framework/GenericMessageSender.h"

#include <gtest/gtest.h>

using EffectsTest::ModeScope;

namespace
{
// The thresholds go to the layers in the order good, rad, super_rad, which is why layers[1] reads
// 65.
const RankBG::Thresholds kThresholds = {40.0f, 65.0f, 85.0f};

// The database takes ownership of the node, and the returned raw pointer stays usable while the
// database keeps it.
SceneNode* AddNode(ObjectDatabase& database, SceneNode* parent, const char* nodeName)
{
    auto node = std::make_unique<SceneNode>();
    node->SetNodeName(Name(nodeName));
    node->SetParent(parent);
    SceneNode* raw = node.get();
    database.Add(std::move(node));
    return raw;
}

// The background layer "bg" with the three light layers, each holding two lamps.
struct Background
{
    // Builds a root named "bg" with three named layers, each holding lamp_a at (200, 200) and
    // lamp_b at (600, 500).
    explicit Background(ObjectDatabase& database)
    {
        root = AddNode(database, nullptr, "bg");
        for (const char* name : {"good", "rad", "super_rad"})
        {
            SceneNode* layer = AddNode(database, root, name);
            AddNode(database, layer, "lamp_a")->SetPosition(200.0f, 200.0f);
            AddNode(database, layer, "lamp_b")->SetPosition(600.0f, 500.0f);
        }
    }
    SceneNode* Layer(const char* name) const { return root->FindChild(Name(name)); }

    SceneNode* root;
};

// Sends a single float argument, which the layers take as the new health.
void SendHealth(GenericMessageSender& level, float health)
{
    GenericMessage(&level, Name("HealthChanged")).Add(health).Send();
}

// The composite lights the layers hold that are live in the mode.
std::vector<int> LiveComposites(ObjectDatabase& database, const std::vector<RankBG*>& layers)
{
    std::vector<int> live;
    for (RankBG* layer : layers)
    {
        for (int handle : layer->GetCompositeLights())
        {
            // The validity check comes before GetObject so a removed handle is never looked up,
            // and handles that resolve to something other than a CompositeLight are not counted.
            if (database.IsValid(handle) && dynamic_cast<CompositeLight*>(database.GetObject(handle)) != nullptr)
            {
                live.push_back(handle);
            }
        }
    }
    return live;
}
} // namespace

TEST(RankBGTest, BelowEveryThresholdAllLayersStayDark)
{
    ModeScope mode;
    Background bg(mode.database);
    GenericMessageSender level;
    // 30 is below the lowest threshold of 40, so nothing lights and no composites exist.
    const auto layers = RankBG::MakeBackgroundLights(mode.database, bg.root, kThresholds, &level, 30.0f);
    ASSERT_EQ(layers.size(), 3u);
    for (RankBG* layer : layers)
    {
        EXPECT_FALSE(layer->IsOn());
        EXPECT_FALSE(layer->IsTop());
        EXPECT_FALSE(layer->GetLayer()->GetLocal().visible);
    }
    EXPECT_FLOAT_EQ(layers[1]->GetThreshold(), 65.0f);
    EXPECT_TRUE(LiveComposites(mode.database, layers).empty());
}

TEST(RankBGTest, HealthExactlyAtTheSecondThresholdLightsRadAndKeepsGoodLitWithoutPulse)
{
    ModeScope mode;
    Background bg(mode.database);
    GenericMessageSender level;
    // 65 equals rad's threshold, so reaching a threshold is enough: good and rad light, rad is
    // top, and the two lit layers account for four composites.
    const auto layers = RankBG::MakeBackgroundLights(mode.database, bg.root, kThresholds, &level, 65.0f);
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_TRUE(layers[0]->IsOn());
    EXPECT_FALSE(layers[0]->IsTop());
    EXPECT_TRUE(layers[1]->IsOn());
    EXPECT_TRUE(layers[1]->IsTop());
    EXPECT_FALSE(layers[2]->IsOn());
    EXPECT_TRUE(bg.Layer("good")->GetLocal().visible);
    EXPECT_TRUE(bg.Layer("rad")->GetLocal().visible);
    EXPECT_FALSE(bg.Layer("super_rad")->GetLocal().visible);
    EXPECT_EQ(LiveComposites(mode.database, layers).size(), 4u);

    // The lamps start black and are lit by the moving lights.
    SceneNode* goodLamp = bg.Layer("good")->ChildAt(0);
    SceneNode* radLamp = bg.Layer("rad")->ChildAt(1);
    EXPECT_EQ(goodLamp->GetLocal().color, ColorF(0.0f, 0.0f, 0.0f, 1.0f));
    // A single step is enough for the moving lights to add some colour to a lamp that starts
    // black.
    mode.Step(1);
    const ColorF lit = goodLamp->GetLocal().color;
    EXPECT_GT(lit.r + lit.g + lit.b, 0.0f);

    // Only the top layer pulses: its second lamp waits half a second, then fades.
    mode.Step(60);
    // After 61 steps, good's lamp still has full alpha because good is not top, while rad's lamp_b
    // has started to fade.
    EXPECT_FLOAT_EQ(goodLamp->GetLocal().color.a, 1.0f);
    EXPECT_LT(radLamp->GetLocal().color.a, 1.0f);
}

TEST(RankBGTest, TheLayersFollowHealthChanges)
{
    ModeScope mode;
    Background bg(mode.database);
    GenericMessageSender level;
    // At 50 only good has reached its threshold, so it is both on and top.
    const auto layers = RankBG::MakeBackgroundLights(mode.database, bg.root, kThresholds, &level, 50.0f);
    EXPECT_TRUE(layers[0]->IsOn());
    EXPECT_TRUE(layers[0]->IsTop());
    EXPECT_EQ(LiveComposites(mode.database, layers).size(), 2u);

    // 90 passes all three thresholds, so the top moves to super_rad and all three layers hold
    // composites.
    SendHealth(level, 90.0f);
    EXPECT_TRUE(layers[2]->IsOn());
    EXPECT_TRUE(layers[2]->IsTop());
    EXPECT_FALSE(layers[0]->IsTop());
    const std::vector<int> lit = LiveComposites(mode.database, layers);
    EXPECT_EQ(lit.size(), 6u);

    // Dropping to 10 turns every layer off at once; after a step, the test checks that the old
    // composite handles are invalid and that every layer node is hidden.
    SendHealth(level, 10.0f);
    for (RankBG* layer : layers)
    {
        EXPECT_FALSE(layer->IsOn());
        EXPECT_FALSE(layer->IsTop());
    }
    mode.Step(1);
    for (int handle : lit)
    {
        EXPECT_FALSE(mode.database.IsValid(handle));
    }
    for (const char* name : {"good", "rad", "super_rad"})
    {
        EXPECT_FALSE(bg.Layer(name)->GetLocal().visible) << name;
    }
}

TEST(RankBGTest, MissingLayersAreSkipped)
{
    ModeScope mode;
    auto root = std::make_unique<SceneNode>();
    SceneNode* bg = root.get();
    mode.database.Add(std::move(root));
    auto rad = std::make_unique<SceneNode>();
    rad->SetNodeName(Name("rad"));
    rad->SetParent(bg);
    mode.database.Add(std::move(rad));
    // The root has no name and only a "rad" child, and no level sender is given; only the found
    // layer is returned, and at 70 it is on and top.
    const auto layers = RankBG::MakeBackgroundLights(mode.database, bg, kThresholds, nullptr, 70.0f);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_TRUE(layers[0]->IsOn());
    EXPECT_TRUE(layers[0]->IsTop());
}
