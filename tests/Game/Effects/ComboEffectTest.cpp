/*
 * Tests the combo display. A running combo count sets a level from the thresholds, shows the
 * number from 10 on, starts the four effect sprites level by level, and fades things out on a
 * reset. Each test builds a "combo" scene group in a ModeScope's database and drives it with
 * ComboUpdate and ComboReset. It advances time with mode.Step, then reads the nodes' visibility,
 * position and alpha.
 */
#include "Game/Effects/ComboEffect.h"

#include "EffectsTestSupport.h"
#include "Scene/TextSpriteNode.h"

#include <gtest/gtest.h>

using EffectsTest::ModeScope;

namespace
{
// The level is 1 plus the number of these thresholds reached in order.
const std::array<int, 4> kLevels = {25, 50, 75, 100};

template <typename T = SceneNode>
T* AddNode(ObjectDatabase& database, SceneNode* parent, const char* nodeName,
           std::unique_ptr<T> node = std::make_unique<T>())
{
    // The node is named and parented, then ownership passes to the database; the returned raw
    // pointer is what the tests keep.
    node->SetNodeName(Name(nodeName));
    node->SetParent(parent);
    T* raw = node.get();
    database.Add(std::move(node));
    return raw;
}

// The board's "combo" group: the number, the four effect sprites and the "in a row" text.
struct ComboGroup
{
    explicit ComboGroup(ObjectDatabase& database)
    {
        group = AddNode(database, nullptr, "combo");
        number = AddNode<TextSpriteNode>(database, group, "combo_number",
                                         std::make_unique<TextSpriteNode>(nullptr, "", 0.0f, 1));
        // The number rests at y 20. Effects e0 to e3 sit under "effect" at x 0, 10, 20 and 30, y
        // 100, positions the tests compare against.
        number->SetPosition(50.0f, 20.0f);
        SceneNode* effect = AddNode(database, group, "effect");
        for (int i = 0; i < 4; ++i)
        {
            effects[i] = AddNode(database, effect, ("e" + std::to_string(i)).c_str());
            effects[i]->SetPosition(10.0f * i, 100.0f);
        }
        inARow = AddNode(database, group, "text_in_a_row");
    }

    SceneNode* group;
    TextSpriteNode* number;
    SceneNode* effects[4];
    SceneNode* inARow;
};

bool Visible(SceneNode* node)
{
    // Reads only the node's own visible flag, not its parents'.
    return node->GetLocal().visible;
}
} // namespace

TEST(ComboEffectTest, LevelsCountTheThresholdsReachedInOrder)
{
    ComboEffect combo(nullptr, kLevels);
    // For example, 24 reaches no threshold and gives level 1, 25 reaches the first and gives 2,
    // and 100 or more reaches all four and gives 5.
    const std::pair<int, int> cases[] = {{0, 1},  {24, 1}, {25, 2},  {49, 2}, {50, 3},
                                         {75, 4}, {99, 4}, {100, 5}, {500, 5}};
    for (const auto& [count, level] : cases)
    {
        EXPECT_EQ(combo.LevelOf(count), level) << count;
    }
    // A lower later threshold stops the count.
    ComboEffect odd(nullptr, {25, 50, 30, 100});
    // 40 passes 25 but not 50, and the count stops there, so 30 is never counted and the level is
    // 2.
    EXPECT_EQ(odd.LevelOf(40), 2);
}

TEST(ComboEffectTest, MadeWithTheNumberPulseAndTextHidden)
{
    ModeScope mode;
    ComboGroup nodes(mode.database);
    ComboEffect combo(nodes.group, kLevels);
    EXPECT_FALSE(Visible(nodes.number));
    EXPECT_FALSE(Visible(nodes.effects[2]));
    EXPECT_FALSE(Visible(nodes.inARow));
    EXPECT_EQ(combo.GetEffect(0), nodes.effects[0]);
    EXPECT_EQ(combo.GetHighestLevel(), 0);
}

TEST(ComboEffectTest, TheNumberShowsFromTenAndDropsIntoPlace)
{
    ModeScope mode;
    ComboGroup nodes(mode.database);
    ComboEffect combo(nodes.group, kLevels);
    combo.ComboUpdate(9);
    EXPECT_FALSE(Visible(nodes.number));
    // From 10 the number shows four units above its place, at y 16, and after five steps it is
    // back at y 20 along with the "in a row" text.
    combo.ComboUpdate(10);
    EXPECT_TRUE(Visible(nodes.number));
    EXPECT_EQ(nodes.number->GetText(), "10");
    EXPECT_FLOAT_EQ(nodes.number->GetLocal().y, 16.0f);
    EXPECT_TRUE(Visible(nodes.inARow));
    mode.Step(5);
    EXPECT_FLOAT_EQ(nodes.number->GetLocal().y, 20.0f);
}

TEST(ComboEffectTest, EachComboLevelStartsItsEffects)
{
    ModeScope mode;
    ComboGroup nodes(mode.database);
    ComboEffect combo(nodes.group, kLevels);
    // The test names e0 and e1 as the rising effects and e2 and e3 as the pulses. Every effect
    // except pulse1 is hidden, so each one's start shows up as it becoming visible.
    SceneNode* rising1 = nodes.effects[0];
    SceneNode* rising2 = nodes.effects[1];
    SceneNode* pulse1 = nodes.effects[2];
    SceneNode* pulse2 = nodes.effects[3];
    for (SceneNode* node : {rising1, rising2, pulse2})
    {
        node->SetVisible(false);
    }

    combo.ComboUpdate(24);
    EXPECT_EQ(combo.GetHighestLevel(), 1);
    EXPECT_FALSE(Visible(pulse1));

    combo.ComboUpdate(25);
    EXPECT_EQ(combo.GetHighestLevel(), 2);
    EXPECT_TRUE(Visible(pulse1));
    EXPECT_FALSE(Visible(rising1));
    mode.Step(25); // half of the 0.75 s fade out
    EXPECT_NEAR(pulse1->GetLocal().color.a, 1.0f / 3.0f, 1e-4f);

    combo.ComboUpdate(50);
    EXPECT_TRUE(Visible(rising1));
    EXPECT_FALSE(Visible(pulse2));
    mode.Step(25); // rising 25 units over half a second
    EXPECT_NEAR(rising1->GetLocal().y, 75.0f, 1e-3f);

    combo.ComboUpdate(75);
    EXPECT_EQ(combo.GetHighestLevel(), 4);
    EXPECT_TRUE(Visible(pulse2));
    EXPECT_TRUE(Visible(rising2));
    mode.Step(12); // the second effects wait a quarter of a second
    EXPECT_FLOAT_EQ(pulse2->GetLocal().color.a, 1.0f);
    EXPECT_FLOAT_EQ(rising2->GetLocal().y, 100.0f);
    mode.Step(2);
    EXPECT_LT(pulse2->GetLocal().color.a, 1.0f);
    EXPECT_LT(rising2->GetLocal().y, 100.0f);

    // Level 5 restarts all four: the pulse is back at full alpha.
    mode.Step(10);
    EXPECT_LT(pulse1->GetLocal().color.a, 1.0f);
    combo.ComboUpdate(100);
    EXPECT_EQ(combo.GetHighestLevel(), 5);
    EXPECT_FLOAT_EQ(pulse1->GetLocal().color.a, 1.0f);
    EXPECT_FLOAT_EQ(rising1->GetLocal().y, 75.0f) << "restarted from where it was";
    // Counts past the last threshold stay at level 5.
    combo.ComboUpdate(101);
    EXPECT_EQ(combo.GetHighestLevel(), 5);
}

TEST(ComboEffectTest, AResetAtLevelThreeFadesTheStartedEffectsAndHidesTheOthersAtOnce)
{
    ModeScope mode;
    ComboGroup nodes(mode.database);
    ComboEffect combo(nodes.group, kLevels);
    // 60 passes 25 and 50, so the level is 3. Level 2 started pulse1 (e2) and level 3 started
    // rising1 (e0); the reset fades those two out and hides e1 and e3 at once.
    combo.ComboUpdate(60);
    ASSERT_EQ(combo.GetHighestLevel(), 3);
    combo.ComboReset();
    EXPECT_EQ(combo.GetHighestLevel(), 0);
    EXPECT_FALSE(Visible(nodes.effects[1]));
    EXPECT_FALSE(Visible(nodes.effects[3]));
    EXPECT_TRUE(Visible(nodes.effects[0]));
    EXPECT_TRUE(Visible(nodes.effects[2]));
    mode.Step(6);
    EXPECT_NEAR(nodes.effects[0]->GetLocal().color.a, 0.52f, 0.05f);
    mode.Step(7);
    EXPECT_FALSE(Visible(nodes.effects[0]));
    EXPECT_FALSE(Visible(nodes.effects[2]));
    EXPECT_FLOAT_EQ(nodes.effects[2]->GetLocal().color.a, 0.0f);
    EXPECT_FALSE(Visible(nodes.inARow));
}

TEST(ComboEffectTest, AResetDropsARedZeroThatFadesAway)
{
    ModeScope mode;
    ComboGroup nodes(mode.database);
    ComboEffect combo(nodes.group, kLevels);
    // 12 is enough to show the number. The reset shows a red "0" at y 20 that sinks 5 units and
    // halves its alpha over 25 steps, then is hidden and put back at y 20.
    combo.ComboUpdate(12);
    combo.ComboReset();
    EXPECT_EQ(nodes.number->GetText(), "0");
    EXPECT_EQ(nodes.number->GetLocal().color, ColorF(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(nodes.number->GetLocal().y, 20.0f);
    mode.Step(25);
    EXPECT_NEAR(nodes.number->GetLocal().y, 25.0f, 1e-3f);
    EXPECT_NEAR(nodes.number->GetLocal().color.a, 0.5f, 1e-4f);
    EXPECT_TRUE(Visible(nodes.number));
    mode.Step(26);
    EXPECT_FALSE(Visible(nodes.number));
    EXPECT_FLOAT_EQ(nodes.number->GetLocal().y, 20.0f);
}

TEST(ComboEffectTest, AfterAResetTheFirstLevelStartsAgain)
{
    ModeScope mode;
    ComboGroup nodes(mode.database);
    ComboEffect combo(nodes.group, kLevels);
    combo.ComboUpdate(30);
    combo.ComboReset();
    mode.Step(20);
    EXPECT_FALSE(Visible(nodes.effects[2]));
    // After the reset has hidden pulse1, a count of 26 reaches level 2 again and restarts it at
    // full alpha.
    combo.ComboUpdate(26);
    EXPECT_EQ(combo.GetHighestLevel(), 2);
    EXPECT_TRUE(Visible(nodes.effects[2]));
    EXPECT_FLOAT_EQ(nodes.effects[2]->GetLocal().color.a, 1.0f);
}

TEST(ComboEffectTest, AMissingGroupOrMissingNodesAreSkipped)
{
    // With no group, nothing is shown and the highest level stays 0. A bare group with no child
    // nodes still tracks the level (80 gives 4) and has no number node.
    ComboEffect nothing(nullptr, kLevels);
    nothing.ComboUpdate(80);
    nothing.ComboReset();
    EXPECT_EQ(nothing.GetHighestLevel(), 0);

    ModeScope mode;
    SceneNode* group = AddNode(mode.database, nullptr, "combo");
    ComboEffect bare(group, kLevels);
    bare.ComboUpdate(80);
    EXPECT_EQ(bare.GetHighestLevel(), 4);
    EXPECT_EQ(bare.GetNumber(), nullptr);
}
