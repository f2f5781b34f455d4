/*
 * Drives a floor display over hand-made nodes shaped like the yellow floor. The level's floor
 * state comes from the PlayTest base, and the level's messages are sent on its sender. Each test
 * starts the floors, binds the display to one of them, and then moves the floor by hits, runs and
 * messages. It then checks the nodes' visibility and alpha and the boxes the display reports. A
 * display given no floor stands for a closed floor.
 */
#include "Game/Board/FloorDisplay.h"

#include <gtest/gtest.h>

#include "../Play/PlayTestSupport.h"
#include "BoardTestSupport.h"
#include "Framework/GenericMessage.h"
#include "Game/Effects/WedgeBurst.h"
#include "Game/Play/DanceSpotSetGroup.h"
#include "Game/Play/SpotQueue.h"

using BoardTest::FloorNodes;
using BoardTest::LitCount;
using BoardTest::Visible;

namespace
{
class FloorDisplayTest : public PlayTest
{
protected:
    // The nodes have no parent, so the floor's world box starts at the origin unless a test moves
    // it.
    FloorDisplayTest() : nodes(database, nullptr, "Floor_yellow") {}
    ~FloorDisplayTest() override { display.reset(); }

    // Floor 2 with that many starting dancers, shown on the nodes.
    void Show(int startingDancers, int index = 2)
    {
        std::array<int, 4> starting = {-1, -1, -1, -1};
        starting[static_cast<std::size_t>(index)] = startingDancers;
        Start(starting);
        // The display reads that floor's state and hears the level's messages through levelSender.
        display = std::make_unique<FloorDisplay>(database, nodes.floor, &Floor(index), index, &levelSender);
    }

    // The floor index is the one under the mouse; -1 stands for no floor, as the hover cases show.
    void SendQuadrant(int floor) { GenericMessage(&levelSender, Name("MouseQuadrant")).Add(floor).Send(); }
    // An update of the mode with the display in it.
    void Step()
    {
        database.Update(0.02f);
        display->Update(0.02f);
    }

    FloorNodes nodes;
    std::unique_ptr<FloorDisplay> display;
};

TEST_F(FloorDisplayTest, AClosedFloorShowsOnlyItsEmptyChild)
{
    // A null floor makes a closed floor. Only "empty" stays visible, and no safe light is made.
    display = std::make_unique<FloorDisplay>(database, nodes.floor, nullptr, 1, &levelSender);
    for (SceneNode* child : nodes.floor->GetChildren())
    {
        EXPECT_EQ(Visible(child), child == nodes.empty) << child->GetNodeName().GetText();
    }
    EXPECT_EQ(display->GetSafeLight(), nullptr);
    // Quadrant messages and updates leave it alone.
    SendQuadrant(1);
    Step();
    EXPECT_FALSE(Visible(nodes.hilite));
}

TEST_F(FloorDisplayTest, MadeWithTheHiliteTransparentAndThePressHidden)
{
    Show(5);
    EXPECT_FLOAT_EQ(nodes.hilite->GetLocal().color.a, 0.0f);
    EXPECT_FALSE(Visible(nodes.pressed));
}

TEST_F(FloorDisplayTest, TheHiliteShowsExactlyWhileTheMouseIsOverThisFloor)
{
    Show(5);
    const std::pair<int, bool> cases[] = {{2, true}, {1, false}, {-1, false}, {2, true}, {3, false}};
    for (const auto& [hovered, shown] : cases)
    {
        SendQuadrant(hovered);
        EXPECT_EQ(Visible(nodes.hilite), shown) << hovered;
    }
}

TEST_F(FloorDisplayTest, MeterLightsFollowTheCrowdSize)
{
    // Starting dancers n put n - 1 in the crowd; lights 0 ... crowd / 3 are lit, at most all seven.
    const std::pair<int, int> cases[] = {{1, 1}, {3, 1}, {4, 2}, {7, 3}, {13, 5}, {21, 7}};
    for (const auto& [starting, lit] : cases)
    {
        // The display and every floor are cleared so that Start builds fresh ones with the new
        // count.
        display.reset();
        for (auto& floor : floors)
        {
            floor.reset();
        }
        Show(starting);
        EXPECT_EQ(LitCount(nodes), lit) << starting;
    }
}

TEST_F(FloorDisplayTest, TheWarningAnimatesWhileTheFloorIsEmpty)
{
    Show(0);
    EXPECT_TRUE(display->IsWarningShown());
    EXPECT_TRUE(Visible(nodes.warning));
    EXPECT_FLOAT_EQ(nodes.warning->GetLocal().color.a, 1.0f);

    // A hit brings a dancer: the warning goes.
    OpenWindowAt(4, 0.0f);
    Floor(2).Hit(true, Beat(BeatType::Plain, 2), {300.0f, 300.0f});
    Step();
    EXPECT_FALSE(display->IsWarningShown());
    EXPECT_FALSE(Visible(nodes.warning));
}

TEST_F(FloorDisplayTest, TheSafeLightIsPlacedPerFloorAndShownExactlyWhileSafe)
{
    Show(5);
    WedgeBurst* light = display->GetSafeLight();
    ASSERT_NE(light, nullptr);
    // These values are what GetSafeLightPlace(2) gives, with its 145 degrees turned into radians
    // for the orientation.
    EXPECT_EQ(light->GetLocation(), (Vector2f{387.0f, 341.0f}));
    EXPECT_NEAR(light->GetOrientation(), 145.0f * 3.14159265f / 180.0f, 1e-4f);
    EXPECT_EQ(light->GetScale(), (Vector2f{4.0f, 2.0f}));
    EXPECT_FLOAT_EQ(light->GetDepth(), 1.0f);
    EXPECT_FALSE(light->IsVisible());

    // After the attrition reset the light stays on through the Beat message for step 5 and goes
    // out after step 6.
    Floor(2).ResetAttrition(2);
    Step();
    EXPECT_TRUE(light->IsVisible());
    GenericMessage(&levelSender, Name("Beat")).Add(5).Add(true).Send();
    EXPECT_TRUE(light->IsVisible());
    GenericMessage(&levelSender, Name("Beat")).Add(6).Add(true).Send();
    Step();
    EXPECT_FALSE(light->IsVisible());
}

TEST_F(FloorDisplayTest, SafeLightPlacesOfEveryFloor)
{
    const std::pair<Vector2f, float> expected[] = {
        {{387.0f, 367.0f}, 60.0f}, {{405.0f, 341.0f}, -120.0f}, {{387.0f, 341.0f}, 145.0f}, {{405.0f, 367.0f}, -35.0f}};
    for (int i = 0; i < 4; ++i)
    {
        const auto place = FloorDisplay::GetSafeLightPlace(i);
        EXPECT_EQ(place.position, expected[i].first) << i;
        EXPECT_FLOAT_EQ(place.degrees, expected[i].second) << i;
    }
}

TEST_F(FloorDisplayTest, AFormedSetShowsItsPlateWithTheNumberAndItsIcon)
{
    Show(5);
    for (int i = 0; i < 3; ++i)
    {
        // Three Glasses hits form one set; Run lets the set settle before the plates are read.
        Floor(2).Hit(true, Beat(BeatType::Glasses, 2), {300.0f, 300.0f});
    }
    Run(1.0f);
    Step();
    ASSERT_EQ(Floor(2).GetQueue().GetSetCount(), 1);
    SceneNode* plate = nodes.sets[0];
    EXPECT_TRUE(Visible(plate));
    EXPECT_EQ(dynamic_cast<TextSpriteNode*>(plate->FindChild(Name("number")))->GetText(), "1");
    SceneNode* icons = plate->FindChild(Name("icon"));
    for (SceneNode* icon : icons->GetChildren())
    {
        EXPECT_EQ(Visible(icon), icon->GetNodeName() == Name("glasses")) << icon->GetNodeName().GetText();
    }
    EXPECT_FALSE(Visible(nodes.sets[1]));

    // A Score beat cashes the set in: the plate goes.
    Floor(2).Hit(true, Beat(BeatType::Score, 2), {300.0f, 300.0f});
    Run(0.1f);
    Step();
    EXPECT_FALSE(Visible(plate));
}

TEST_F(FloorDisplayTest, ReportsItsBoxAndTheBoxesOfTheSetIconsShown)
{
    // The glasses icon sits at (10, 20) under the moved floor, and its plate and icon nodes have
    // no offset of their own, so its world box starts at (60, 80).
    nodes.floor->SetPosition(50.0f, 60.0f);
    Show(5);
    ASSERT_TRUE(display->GetOpenFloorRect().has_value());
    EXPECT_EQ(*display->GetOpenFloorRect(), Rectf(50.0f, 60.0f, 300.0f, 180.0f));
    EXPECT_TRUE(display->GetShownSetIconRects().empty());

    SceneNode* glasses = nodes.sets[0]->FindChild(Name("icon"))->FindChild(Name("glasses"));
    glasses->SetPosition(10.0f, 20.0f);
    glasses->SetSize(16.0f, 12.0f);
    for (int i = 0; i < 3; ++i)
    {
        Floor(2).Hit(true, Beat(BeatType::Glasses, 2), {300.0f, 300.0f});
    }
    Run(1.0f);
    Step();
    const std::vector<Rectf> icons = display->GetShownSetIconRects();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0], glasses->GetWorldRect());
    EXPECT_EQ(icons[0], Rectf(60.0f, 80.0f, 16.0f, 12.0f));
}

TEST_F(FloorDisplayTest, AClosedFloorHasABoxButNoOpenBox)
{
    display = std::make_unique<FloorDisplay>(database, nodes.floor, nullptr, 1, &levelSender);
    // A closed floor still reports its node's box, but it has no open box and shows no icons.
    EXPECT_TRUE(display->GetFloorRect().has_value());
    EXPECT_FALSE(display->GetOpenFloorRect().has_value());
    EXPECT_TRUE(display->GetShownSetIconRects().empty());
}

TEST_F(FloorDisplayTest, MouseOverThePlateFadesTheHiliteInAndOut)
{
    Show(5);
    // The level's hover reaches the display as "MouseQuadrant"; the press is the node's own.
    SendQuadrant(2);
    EXPECT_TRUE(Visible(nodes.hilite));
    EXPECT_FLOAT_EQ(nodes.hilite->GetLocal().color.a, 1.0f);

    // A press shows "pressed" at full alpha and clears the hilite. Within 0.3 s the press is gone
    // and the hilite is back to full alpha.
    nodes.bkg->mouseDown(nodes.bkg, {0.0f, 0.0f}, MouseButton::Left);
    EXPECT_TRUE(Visible(nodes.pressed));
    EXPECT_FLOAT_EQ(nodes.pressed->GetLocal().color.a, 1.0f);
    EXPECT_FLOAT_EQ(nodes.hilite->GetLocal().color.a, 0.0f);
    Run(0.3f);
    EXPECT_FALSE(Visible(nodes.pressed));
    EXPECT_NEAR(nodes.hilite->GetLocal().color.a, 1.0f, 1e-4f);

    // Leaving the floor fades the hilite out over more than 0.1 s and less than 0.3 s, and it ends
    // hidden.
    SendQuadrant(-1);
    Run(0.1f);
    EXPECT_LT(nodes.hilite->GetLocal().color.a, 1.0f);
    Run(0.2f);
    EXPECT_FALSE(Visible(nodes.hilite));
}
} // namespace
