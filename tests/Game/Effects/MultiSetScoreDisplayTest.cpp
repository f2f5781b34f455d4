/*
 * Checks a pop-up that shows how many sets were played and then each set's symbol icon. Show
 * builds the pop-up from a SceneLayout, places it under the anchor's parent at the anchor's
 * position and tints its parts in the floor's colour. As the database is stepped, the pop-up shows
 * the number, then each icon in turn, with fades and a rise, and then removes itself and its
 * nodes. The tests build the layout in memory, use a Board made of a floor with a named anchor,
 * and step a ModeScope in 0.02 s updates.
 */
#include "Game/Effects/MultiSetScoreDisplay.h"

#include "EffectsTestSupport.h"
#include "Game/Levels/BeatType.h"
#include "Scene/SceneLayout.h"
#include "Scene/SceneNode.h"

#include <gtest/gtest.h>

using EffectsTest::ModeScope;

namespace
{
// A layout node with the given name and local position and no children.
std::unique_ptr<SceneLayout::LayoutDescriptor> Describe(const char* nodeName, float x = 0.0f, float y = 0.0f)
{
    auto node = std::make_unique<SceneLayout::LayoutDescriptor>();
    node->nodeName = Name(nodeName);
    node->x = x;
    node->y = y;
    return node;
}

// The pop-up layout: "icon" with one child per symbol word, three "stars" and "num_sets" for 2 to 4.
std::unique_ptr<SceneLayout> PopupLayout()
{
    // The root is named "popup" and holds the three groups the display looks up by name.
    auto layout = std::make_unique<SceneLayout>();
    layout->root = Describe("popup");
    auto icons = Describe("icon");
    for (const char* word : {"keyboard", "shoe", "cube", "glasses", "guitar", "plain", "none"})
    {
        // Every icon sits at 5, 7, the place an icon shows in.
        icons->children.push_back(Describe(word, 5.0f, 7.0f));
    }
    auto stars = Describe("stars");
    for (int i = 0; i < 3; ++i)
    {
        stars->children.push_back(Describe("star"));
    }
    auto numbers = Describe("num_sets");
    for (const char* word : {"two", "three", "four"})
    {
        // Every number sits at y 10, where the number rests once it has come in.
        numbers->children.push_back(Describe(word, 0.0f, 10.0f));
    }
    layout->root->children.push_back(std::move(icons));
    layout->root->children.push_back(std::move(stars));
    layout->root->children.push_back(std::move(numbers));
    return layout;
}

// Both nodes go into the database, which owns them. The anchor named "multiset_score" is a child
// of the floor at 30, 40.
struct Board
{
    explicit Board(ObjectDatabase& database)
    {
        auto made = std::make_unique<SceneNode>();
        floor = made.get();
        database.Add(std::move(made));
        auto anchor = std::make_unique<SceneNode>();
        anchor->SetNodeName(Name("multiset_score"));
        anchor->SetPosition(30.0f, 40.0f);
        anchor->SetParent(floor);
        popupAnchor = anchor.get();
        database.Add(std::move(anchor));
    }
    SceneNode* floor;
    SceneNode* popupAnchor;
};

// Looks up a grandchild by two names and returns null if the first one is missing.
SceneNode* Child(SceneNode* node, const char* path0, const char* path1)
{
    SceneNode* group = node->FindChild(Name(path0));
    return group == nullptr ? nullptr : group->FindChild(Name(path1));
}

float Alpha(SceneNode* node)
{
    return node->GetLocal().color.a;
}
} // namespace

TEST(MultiSetScoreDisplayTest, FloorColoursAndIconNames)
{
    // Floors 0 to 3 have their own colours, and any other floor gets white, as floor 7 shows.
    EXPECT_EQ(MultiSetScoreDisplay::FloorColor(0), ColorF(0.1f, 1.0f, 0.1f, 1.0f));
    EXPECT_EQ(MultiSetScoreDisplay::FloorColor(1), ColorF(1.0f, 0.1f, 1.0f, 1.0f));
    EXPECT_EQ(MultiSetScoreDisplay::FloorColor(2), ColorF(1.0f, 0.6f, 0.1f, 1.0f));
    EXPECT_EQ(MultiSetScoreDisplay::FloorColor(3), ColorF(0.25f, 0.25f, 1.0f, 1.0f));
    EXPECT_EQ(MultiSetScoreDisplay::FloorColor(7), ColorF(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_STREQ(MultiSetScoreDisplay::IconName(1), "plain");
    // Index 0 and out-of-range indices name the "none" icon; index 1 names "plain".
    EXPECT_STREQ(MultiSetScoreDisplay::IconName(0), "none");
    EXPECT_STREQ(MultiSetScoreDisplay::IconName(9), "none");
    EXPECT_STREQ(MultiSetScoreDisplay::IconName(static_cast<int>(BeatType::Keyboard)),
                 BeatTypeWord(BeatType::Keyboard));
}

TEST(MultiSetScoreDisplayTest, ThreeSetsOfTwoSymbolsShowTheNumberThenEachIconInOrangeThenGo)
{
    ModeScope mode;
    Board board(mode.database);
    const auto layout = PopupLayout();
    const std::set<int> types = {static_cast<int>(BeatType::Glasses), static_cast<int>(BeatType::Keyboard)};
    // Three sets shows the "three" node, and floor 2 gives orange.
    MultiSetScoreDisplay* display =
        MultiSetScoreDisplay::Show(mode.database, board.popupAnchor, 3, types, 2, layout.get());
    ASSERT_NE(display, nullptr);
    SceneNode* popup = display->GetNode();
    ASSERT_NE(popup, nullptr);
    const int displayHandle = display->GetHandle();
    const int popupHandle = popup->GetHandle();
    // The pop-up is parented to the anchor's parent at the anchor's local place, not to the anchor
    // itself.
    EXPECT_EQ(popup->GetParent(), board.floor);
    EXPECT_FLOAT_EQ(popup->GetLocal().x, 30.0f);
    EXPECT_FLOAT_EQ(popup->GetLocal().y, 40.0f);

    SceneNode* three = Child(popup, "num_sets", "three");
    SceneNode* keyboard = Child(popup, "icon", BeatTypeWord(BeatType::Keyboard));
    SceneNode* glasses = Child(popup, "icon", BeatTypeWord(BeatType::Glasses));
    ASSERT_TRUE(three && keyboard && glasses);
    // Floor 2's colour with alpha 0: every part starts tinted and transparent.
    const ColorF orange(1.0f, 0.6f, 0.1f, 0.0f);
    EXPECT_EQ(three->GetLocal().color, orange);
    EXPECT_TRUE(three->GetLocal().visible);
    EXPECT_EQ(keyboard->GetLocal().color, orange);
    EXPECT_EQ(glasses->GetLocal().color, orange);

    // 0.5 s: the number is in place at full alpha, the icons wait.
    mode.Step(25);
    EXPECT_FLOAT_EQ(Alpha(three), 1.0f);
    EXPECT_FLOAT_EQ(three->GetLocal().y, 10.0f);
    EXPECT_FLOAT_EQ(Alpha(keyboard), 0.0f);
    EXPECT_TRUE(popup->FindChild(Name("icon"))->GetLocal().visible);

    // 1.55 s: the number has gone up and out; the keyboard shows.
    mode.Step(53);
    EXPECT_FLOAT_EQ(Alpha(three), 0.0f);
    // The number rose 60 px from its resting y of 10 as it faded out.
    EXPECT_FLOAT_EQ(three->GetLocal().y, -50.0f);
    EXPECT_FLOAT_EQ(Alpha(keyboard), 1.0f);
    // The shown icon is back at its layout y of 7.
    EXPECT_FLOAT_EQ(keyboard->GetLocal().y, 7.0f);
    EXPECT_FLOAT_EQ(Alpha(glasses), 0.0f);

    // 2.6 s: the glasses show.
    mode.Step(52);
    EXPECT_FLOAT_EQ(Alpha(keyboard), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(glasses), 1.0f);
    EXPECT_TRUE(mode.database.IsValid(displayHandle));

    // After the glasses' second, the pop-up has removed itself and its nodes.
    mode.Step(50);
    EXPECT_FALSE(mode.database.IsValid(displayHandle));
    EXPECT_FALSE(mode.database.IsValid(popupHandle));
    // Only the anchor is left under the floor.
    EXPECT_TRUE(board.floor->GetChildren().size() == 1u);
}

TEST(MultiSetScoreDisplayTest, TheStarsTwinkleOneAfterAnother)
{
    ModeScope mode;
    Board board(mode.database);
    const auto layout = PopupLayout();
    MultiSetScoreDisplay* display =
        MultiSetScoreDisplay::Show(mode.database, board.popupAnchor, 2, {3}, 0, layout.get());
    SceneNode* stars = display->GetNode()->FindChild(Name("stars"));
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->ChildAt(0)->GetLocal().color, ColorF(0.1f, 1.0f, 0.1f, 0.0f));
    mode.Step(15); // 0.3 s
    // After 0.3 s the first star's alpha is 0.3 / 0.45, a linear fade-in over 0.45 s; the second
    // star has not started.
    EXPECT_NEAR(Alpha(stars->ChildAt(0)), 0.3f / 0.45f, 1e-4f);
    EXPECT_FLOAT_EQ(Alpha(stars->ChildAt(1)), 0.0f);
    // The stars group itself is at full alpha; only its children fade.
    EXPECT_NEAR(Alpha(stars), 1.0f, 1e-5f);
}

TEST(MultiSetScoreDisplayTest, WithoutItsLayoutTheDisplayRemovesItselfAtOnce)
{
    ModeScope mode;
    Board board(mode.database);
    // Show still returns the display when the layout is null, but the display has already left the
    // database and has no node.
    MultiSetScoreDisplay* display = MultiSetScoreDisplay::Show(mode.database, board.popupAnchor, 2, {3}, 1, nullptr);
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(mode.database.IsValid(display->GetHandle()));
    EXPECT_EQ(display->GetNode(), nullptr);
}
