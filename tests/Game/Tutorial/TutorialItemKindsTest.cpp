/*
 * Tests how MakeTutorialObject picks an item kind from the item name, and how each kind decides to
 * trigger and where it points. Items live in the fixture's MyApplicationMode, are armed, and then
 * hear messages sent on the mode: plain items the message named like the item, dot kinds
 * "DancerHalfwayToTarget", dancer and floor-counting kinds "BeatClicked", set kinds "SetComplete",
 * and closed kinds "TutorialClosed". RecordingScript notes which pop-ups were opened and closed
 * and answers node lookups, and RecordingPopup keeps each arrow asked for. Tests that loop over
 * cases give each item its own script and disconnect it afterwards, because earlier items stay in
 * the shared mode.
 */
#include "Game/Tutorial/TutorialItemKinds.h"

#include <algorithm>
#include <cfloat>
#include <map>
#include <typeinfo>

#include "../Play/PlayTestSupport.h"
#include "Game/Play/BeatDot.h"
#include "Game/Play/DanceSpotSet.h"
#include "Game/Play/Dancer.h"
#include "TutorialTestSupport.h"

namespace
{
class TutorialItemKindsTest : public PlayTest
{
protected:
    // The raw pointer is taken before the move empties the unique_ptr; from then on the mode owns
    // the item, and it is armed only once the mode holds it.
    TutorialObject& Make(TutorialItemData item)
    {
        auto object = MakeTutorialObject(item, script, mode, nullptr);
        TutorialObject* raw = object.get();
        mode.Add(std::move(object));
        raw->Arm();
        return *raw;
    }
    TutorialObject& Make(const char* name) { return Make(Item(name)); }

    // A dot of the colour and type at (x, y), as "DancerHalfwayToTarget" names it.
    void DotHalfway(int color, BeatType type, Vector2f at = {0.0f, 0.0f})
    {
        auto dot = std::make_unique<BeatDot>(10, color, type);
        const int handle = mode.Add(std::move(dot));
        dots[handle] = at;
        GenericMessage(&mode, Name("DancerHalfwayToTarget"))
            .Add(color)
            .Add(static_cast<int>(type))
            .Add(ObjectHandle{handle})
            .Send();
    }
    // A dancer of the beat arrives on the floor.
    void DancerArrives(int floor, int color, BeatType type)
    {
        auto dancer = std::make_unique<Dancer>(&Floor(floor), color, static_cast<int>(type), Vector2f{}, nullptr);
        const int handle = mode.Add(std::move(dancer));
        GenericMessage(&mode, Name("BeatClicked")).Add(ObjectHandle{handle}).Send();
    }
    // TutorialClosed carries the closed item's name as its one argument.
    void Closed(const char* itemName) { GenericMessage(&mode, Name("TutorialClosed")).Add(Name(itemName)).Send(); }

    MyApplicationMode mode;
    RecordingScript script;
    RecordingPopup popup;
    std::map<int, Vector2f> dots; // by handle
};

struct KindCase
{
    const char* itemName;
    const std::type_info& type;
};

TEST_F(TutorialItemKindsTest, TheItemNameChoosesTheKind)
{
    // Matching ignores case, as "rainbowbeatsvisible" shows, while a name of no kind, such as
    // "settingcomplete" or "LevelStart", gives a plain TutorialObject.
    const KindCase cases[] = {
        {"RainbowBeatsVisible", typeid(RainbowTutorial)},
        {"ThreeBeatsVisible", typeid(HalfwayTutorial)},
        {"SetItemHalfway", typeid(SetItemHalfwayTutorial)},
        {"ScoreItemHalfway", typeid(ScoreHalfwayToTarget)},
        {"TwoDancersOnTwoFloors", typeid(TwoOnTwoTutorial)},
        {"TwoRainbowsTwoFloors", typeid(TwoRainbowsTwoFloorsTutorial)},
        {"KeyboardClicked", typeid(KeyboardClickedTutorial)},
        {"SetItemClicked", typeid(SetItemClickedTutorial)},
        {"SetComplete", typeid(SetCompleteTutorial)},
        {"TutorialClosedRank", typeid(RankTutorial)},
        {"TutorialClosedDanceFloor", typeid(DanceFloorTutorial)},
        {"settingcomplete", typeid(TutorialObject)},
        {"rainbowbeatsvisible", typeid(RainbowTutorial)},
        {"LevelStart", typeid(TutorialObject)},
    };
    for (const KindCase& test : cases)
    {
        const auto object = MakeTutorialObject(Item(test.itemName), script, mode, nullptr);
        const TutorialObject& made = *object;
        // typeid on the dereferenced object gives its dynamic type, so a subclass never matches
        // TutorialObject.
        EXPECT_EQ(typeid(made), test.type) << test.itemName;
    }
}

TEST_F(TutorialItemKindsTest, APlainItemTriggersOnTheMessageOfItsName)
{
    TutorialItemData item = Item("LevelStart");
    item.point = true;
    item.pointX = 300.0f;
    item.pointY = 50.0f;
    TutorialObject& plain = Make(item);
    // A message of another name leaves the item closed.
    mode.Send(Name("QueueScored"));
    EXPECT_TRUE(script.opened.empty());
    mode.Send(Name("LevelStart"));
    EXPECT_EQ(script.opened, std::vector<std::string>{"LevelStart"});
    plain.ShowPointer(popup);
    // The arrow goes to the item's own point, with the direction left to the pop-up.
    EXPECT_EQ(popup.arrows, (std::vector<ArrowCall>{{ITutorialPopup::kAutomatic, 300.0f, 50.0f}}));
}

TEST_F(TutorialItemKindsTest, APlainItemWithoutAPointShowsNoArrow)
{
    TutorialObject& plain = Make("QueueScored");
    plain.ShowPointer(popup);
    EXPECT_TRUE(popup.arrows.empty());
}

struct DotCase
{
    const char* itemName;
    int color;
    BeatType type;
    bool triggers;
};

TEST_F(TutorialItemKindsTest, DotKindsTestTheDotAndPointAtIt)
{
    // Rainbow items want colour 4; ThreeBeatsVisible takes any dot; SetItemHalfway takes Keyboard,
    // Guitar and Cube but not Score or Super; ScoreItemHalfway takes only Score among these.
    const DotCase cases[] = {
        {"RainbowBeatsVisible", 4, BeatType::Plain, true}, {"RainbowBeatsVisible", 2, BeatType::Plain, false},
        {"ThreeBeatsVisible", 0, BeatType::Plain, true},   {"ThreeBeatsVisible", 3, BeatType::Score, true},
        {"SetItemHalfway", 1, BeatType::Keyboard, true},   {"SetItemHalfway", 1, BeatType::Guitar, true},
        {"SetItemHalfway", 1, BeatType::Cube, true},       {"SetItemHalfway", 1, BeatType::Score, false},
        {"SetItemHalfway", 1, BeatType::Super, false},     {"ScoreItemHalfway", 0, BeatType::Score, true},
        {"ScoreItemHalfway", 0, BeatType::Plain, false},   {"ScoreItemHalfway", 4, BeatType::Shoe, false},
    };
    for (const DotCase& test : cases)
    {
        RecordingScript local;
        auto object = MakeTutorialObject(Item(test.itemName), local, mode, nullptr);
        TutorialObject* raw = object.get();
        mode.Add(std::move(object));
        raw->Arm();
        DotHalfway(test.color, test.type);
        EXPECT_EQ(local.opened.size(), test.triggers ? 1u : 0u)
            << test.itemName << " colour " << test.color << " type " << static_cast<int>(test.type);
        // Disconnecting keeps this item from answering the next case's dot.
        raw->DisconnectAll();
    }
}

TEST_F(TutorialItemKindsTest, TheArrowGoesToTheDotOrTheDefault)
{
    TutorialObject& halfway = Make("ThreeBeatsVisible");
    halfway.ShowPointer(popup);
    // Before any dot: the default.
    EXPECT_EQ(popup.arrows.back(), (ArrowCall{ITutorialPopup::kAutomatic, 400.0f, 175.0f}));
    DotHalfway(0, BeatType::Plain);
    // The arrow must follow the dot object's own location, read back from the mode by its handle.
    const auto* dot = dynamic_cast<const BeatDot*>(mode.GetObject(dots.rbegin()->first));
    ASSERT_NE(dot, nullptr);
    halfway.ShowPointer(popup);
    EXPECT_EQ(popup.arrows.back(), (ArrowCall{ITutorialPopup::kAutomatic, dot->GetLocation().x, dot->GetLocation().y}));
    // Later dots do not trigger again.
    DotHalfway(1, BeatType::Plain);
    EXPECT_EQ(script.opened.size(), 1u);
}

TEST_F(TutorialItemKindsTest, TwoDancersOnTwoFloors)
{
    Start();
    TutorialObject& item = Make("TwoDancersOnTwoFloors");
    // Colours play no part here. The item opens once two floors each hold two dancers, so floors
    // 0, 1 and 2 holding two, one and one keep it closed until floor 1 gets its second.
    DancerArrives(0, 0, BeatType::Plain);
    DancerArrives(0, 0, BeatType::Plain); // floor 0 has two
    DancerArrives(1, 1, BeatType::Plain);
    DancerArrives(2, 2, BeatType::Plain);
    EXPECT_TRUE(script.opened.empty());
    DancerArrives(1, 4, BeatType::Plain); // floor 1 has two
    EXPECT_EQ(script.opened, std::vector<std::string>{"TwoDancersOnTwoFloors"});
    EXPECT_TRUE(item.IsTriggered());
}

TEST_F(TutorialItemKindsTest, TwoRainbowsTwoFloorsCountsOnlyRainbowDancers)
{
    Start();
    Make("TwoRainbowsTwoFloors");
    // Only colour 4 is counted, so floor 0 reaches two rainbows first and the item waits until
    // floor 1 has its second.
    DancerArrives(0, 4, BeatType::Plain);
    DancerArrives(1, 4, BeatType::Plain);
    DancerArrives(1, 1, BeatType::Plain); // not a rainbow: not counted
    DancerArrives(0, 0, BeatType::Plain);
    EXPECT_TRUE(script.opened.empty());
    DancerArrives(0, 4, BeatType::Plain); // floor 1 still has one rainbow
    EXPECT_TRUE(script.opened.empty());
    DancerArrives(1, 4, BeatType::Plain);
    EXPECT_EQ(script.opened, std::vector<std::string>{"TwoRainbowsTwoFloors"});
}

TEST_F(TutorialItemKindsTest, TheCountingTestRunsOnlyWhenAFloorCountsAgain)
{
    Start();
    auto* item = dynamic_cast<FloorCountingTutorial*>(&Make("TwoRainbowsTwoFloors"));
    ASSERT_NE(item, nullptr);
    DancerArrives(2, 4, BeatType::Plain);
    // After one rainbow on floor 2 the counts hold {2: 1} and nothing opens; a second rainbow on
    // the same floor opens the pop-up.
    EXPECT_EQ(item->GetCounts(), (std::map<int, int>{{2, 1}}));
    EXPECT_TRUE(script.opened.empty());
    DancerArrives(2, 4, BeatType::Plain);
    EXPECT_EQ(script.opened.size(), 1u);
}

struct DancerCase
{
    const char* itemName;
    BeatType type;
    bool triggers;
};

TEST_F(TutorialItemKindsTest, DancerKindsTestTheDancersBeat)
{
    Start();
    const DancerCase cases[] = {
        {"KeyboardClicked", BeatType::Keyboard, true}, {"KeyboardClicked", BeatType::Shoe, false},
        {"KeyboardClicked", BeatType::Plain, false},   {"SetItemClicked", BeatType::Shoe, true},
        {"SetItemClicked", BeatType::Glasses, true},   {"SetItemClicked", BeatType::Keyboard, true},
        {"SetItemClicked", BeatType::Score, false},    {"SetItemClicked", BeatType::Plain, false},
    };
    for (const DancerCase& test : cases)
    {
        RecordingScript local;
        auto object = MakeTutorialObject(Item(test.itemName), local, mode, nullptr);
        TutorialObject* raw = object.get();
        mode.Add(std::move(object));
        raw->Arm();
        DancerArrives(1, 1, test.type);
        EXPECT_EQ(local.opened.size(), test.triggers ? 1u : 0u)
            << test.itemName << " type " << static_cast<int>(test.type);
        raw->DisconnectAll();
    }
}

TEST_F(TutorialItemKindsTest, DancerKindsPointAtTheItemsPoint)
{
    TutorialItemData item = Item("KeyboardClicked");
    item.point = true;
    item.pointX = 600.0f;
    item.pointY = 550.0f;
    Make(item).ShowPointer(popup);
    // Like plain items, dancer kinds point at the item's point, with the direction left to the
    // pop-up.
    EXPECT_EQ(popup.arrows, (std::vector<ArrowCall>{{ITutorialPopup::kAutomatic, 600.0f, 550.0f}}));
}

TEST_F(TutorialItemKindsTest, SetCompleteOpensAtOnceAndPointsAtTheMiddleOfASetOfUnknownSize)
{
    Start();
    TutorialItemData item = Item("SetComplete");
    // A delay of 3 seconds is set so the test can show it plays no part for this kind.
    item.delay = 3.0f;
    TutorialObject& set = Make(item);
    set.ShowPointer(popup);
    // Before any set arrives, the default point 400, 175 is used.
    EXPECT_EQ(popup.arrows.back(), (ArrowCall{ITutorialPopup::kAutomatic, 400.0f, 175.0f}));
    // Without a floor nothing tells the size of the set's box.
    auto spots = std::make_unique<DanceSpotSet>(nullptr, static_cast<int>(BeatType::Shoe), Vector2f{100.0f, 60.0f}, 3);
    // bounds starts at the largest float and right and bottom at the lowest, so the first spot
    // sets all four; the expected arrow is the middle of the spots' extent.
    Rectf bounds{FLT_MAX, FLT_MAX, 0.0f, 0.0f};
    float right = -FLT_MAX, bottom = -FLT_MAX;
    for (const auto& spot : spots->GetSpots())
    {
        bounds.x = std::min(bounds.x, spot->GetLocation().x);
        bounds.y = std::min(bounds.y, spot->GetLocation().y);
        right = std::max(right, spot->GetLocation().x);
        bottom = std::max(bottom, spot->GetLocation().y);
    }
    const int handle = mode.Add(std::move(spots));
    // The message carries the beat type and the set's handle.
    GenericMessage(&mode, Name("SetComplete")).Add(static_cast<int>(BeatType::Shoe)).Add(ObjectHandle{handle}).Send();
    // No delay: the pop-up was asked for within the send.
    EXPECT_EQ(script.opened, std::vector<std::string>{"SetComplete"});
    set.ShowPointer(popup);
    EXPECT_EQ(popup.arrows.back(),
              (ArrowCall{ITutorialPopup::kAutomatic, (bounds.x + right) * 0.5f, (bounds.y + bottom) * 0.5f}));
}

struct SetBoxCase
{
    Vector2f node;   // the top-left corner of the set's box, 92 x 48 on the test floors
    ArrowCall arrow; // at the side facing the middle, the pop-up beyond it
};

TEST_F(TutorialItemKindsTest, SetCompletePointsAtTheSideOfTheSetsBoxFacingTheMiddle)
{
    // The first lesson's set box stood at the left edge, and the pop-up, pointing at its corner,
    // covered the set it was about.
    Start();
    // With the 92 by 48 box, node 4, 352 spans x 4 to 96 and y 352 to 400. Its centre x of 50 lies
    // left of 400, so the arrow sits at x 96, y 376, with kLeft. Node 360, 20 has a centre x of
    // 406, so the arrow takes the left side, x 360, with kRight.
    const SetBoxCase cases[] = {
        {{4.0f, 352.0f}, {ITutorialPopup::kLeft, 96.0f, 376.0f}},
        {{700.0f, 100.0f}, {ITutorialPopup::kRight, 700.0f, 124.0f}},
        {{300.0f, 500.0f}, {ITutorialPopup::kLeft, 392.0f, 524.0f}},
        {{360.0f, 20.0f}, {ITutorialPopup::kRight, 360.0f, 44.0f}},
    };
    for (const SetBoxCase& test : cases)
    {
        RecordingScript local;
        RecordingPopup shown;
        auto object = MakeTutorialObject(Item("SetComplete"), local, mode, nullptr);
        TutorialObject* item = object.get();
        mode.Add(std::move(object));
        item->Arm();
        const int handle =
            mode.Add(std::make_unique<DanceSpotSet>(&Floor(0), static_cast<int>(BeatType::Shoe), test.node, 3));
        GenericMessage(&mode, Name("SetComplete"))
            .Add(static_cast<int>(BeatType::Shoe))
            .Add(ObjectHandle{handle})
            .Send();
        item->ShowPointer(shown);
        EXPECT_EQ(shown.arrows, std::vector<ArrowCall>{test.arrow}) << test.node.x << ", " << test.node.y;
        item->DisconnectAll();
    }
}

TEST_F(TutorialItemKindsTest, ADotAboveTheScreenTriggersOnceItComesInSight)
{
    TutorialObject& halfway = Make("ThreeBeatsVisible");
    // The ring high up: three steps before it lands, the dot is still above the screen.
    LocationComponent ring;
    // Place puts the dot relative to the ring's location; with the ring at y 40, the dot ends up
    // above the screen, as the assertion checks.
    ring.SetLocation({520.0f, 40.0f});
    auto falling = std::make_unique<BeatDot>(2, 0, BeatType::Plain, &context, &ring, 12);
    BeatDot* dot = falling.get();
    const int handle = mode.Add(std::move(falling));
    const auto halfwayNow = [&]
    {
        GenericMessage(&mode, Name("DancerHalfwayToTarget"))
            .Add(0)
            .Add(static_cast<int>(BeatType::Plain))
            .Add(ObjectHandle{handle})
            .Send();
    };
    dot->Place();
    ASSERT_LT(dot->GetLocation().y, 0.0f);
    // A halfway message for a dot above the screen opens nothing, so no arrow points off the top.
    halfwayNow();
    EXPECT_TRUE(script.opened.empty()) << "an arrow would point above the screen";
    // Moving the ring down and placing the dot again brings it onto the screen, and the same
    // message now opens the pop-up.
    ring.SetLocation({520.0f, 260.0f});
    dot->Place();
    ASSERT_GE(dot->GetLocation().y, 0.0f);
    halfwayNow();
    EXPECT_EQ(script.opened, std::vector<std::string>{"ThreeBeatsVisible"});
    halfway.ShowPointer(popup);
    EXPECT_EQ(popup.arrows.back(), (ArrowCall{ITutorialPopup::kAutomatic, dot->GetLocation().x, dot->GetLocation().y}));
}

TEST_F(TutorialItemKindsTest, SetCompleteWaitsWhileItIsNotCurrent)
{
    TutorialObject& other = Make("LevelStart");
    // Another item is made current in the script, so the SetComplete item made next is not
    // current.
    script.current = &other;
    Make("SetComplete");
    // This message carries a beat type but no set handle, and it opens nothing while the item is
    // not current.
    GenericMessage(&mode, Name("SetComplete")).Add(3).Send();
    EXPECT_TRUE(script.opened.empty());
}

TEST_F(TutorialItemKindsTest, RankFollowsTheQueueScoredPopupAndPointsAtTheBadge)
{
    TutorialObject& rank = Make("TutorialClosedRank");
    // Only the close of the QueueScored pop-up opens the rank item.
    Closed("LevelStart");
    EXPECT_TRUE(script.opened.empty());
    Closed("QueueScored");
    EXPECT_EQ(script.opened, std::vector<std::string>{"TutorialClosedRank"});
    rank.ShowPointer(popup);
    EXPECT_TRUE(popup.arrows.empty()); // no badge on the board
    script.nodeRect = Rectf{600.0f, 40.0f, 80.0f, 60.0f};
    rank.ShowPointer(popup);
    // The badge is looked up through the script at this path; without a rect no arrow is shown.
    EXPECT_EQ(script.askedNodes.back(), "gameboard/health_meter/rank");
    // With the rect 600, 40, 80 by 60, the arrow sits at the right edge (600 + 80 = 680) and the
    // vertical middle (40 + 60 / 2 = 70), pointing kLeft.
    EXPECT_EQ(popup.arrows, (std::vector<ArrowCall>{{ITutorialPopup::kLeft, 680.0f, 70.0f}}));
}

TEST_F(TutorialItemKindsTest, DanceFloorFollowsTheLevelStartPopup)
{
    TutorialObject& floor = Make("TutorialClosedDanceFloor");
    Closed("QueueScored");
    // An int in place of a name is ignored.
    GenericMessage(&mode, Name("TutorialClosed")).Add(7).Send(); // not a name
    EXPECT_TRUE(script.opened.empty());
    Closed("LevelStart");
    EXPECT_EQ(script.opened, std::vector<std::string>{"TutorialClosedDanceFloor"});
    floor.ShowPointer(popup);
    // The floor item points at the fixed point 500, 275.
    EXPECT_EQ(popup.arrows, (std::vector<ArrowCall>{{ITutorialPopup::kAutomatic, 500.0f, 275.0f}}));
}

TEST_F(TutorialItemKindsTest, ADelayedItemOpensItsPopupAfterTheDelay)
{
    TutorialItemData item = Item("LevelStart");
    item.delay = 1.5f;
    Make(item);
    mode.Send(Name("LevelStart"));
    mode.Send(Name("LevelStart")); // a second trigger adds nothing
    // After 1.4 of the 1.5 seconds nothing has opened, and 0.2 more passes the delay. The second
    // LevelStart neither restarts the delay nor opens a second pop-up.
    RunMode(mode, 1.4f);
    EXPECT_TRUE(script.opened.empty());
    RunMode(mode, 0.2f);
    EXPECT_EQ(script.opened, std::vector<std::string>{"LevelStart"});
    RunMode(mode, 2.0f);
    EXPECT_EQ(script.opened.size(), 1u);
}

TEST_F(TutorialItemKindsTest, ClosingTellsTheScriptOnTheNextUpdate)
{
    TutorialObject& item = Make("LevelStart");
    item.Close();
    // Closing is reported to the script on the mode's next update, not at once.
    EXPECT_TRUE(script.closed.empty());
    mode.Update(0.02f);
    EXPECT_EQ(script.closed, std::vector<std::string>{"LevelStart"});
}

TEST_F(TutorialItemKindsTest, DisconnectingRemovesTheItemFromTheMode)
{
    TutorialObject& item = Make("LevelStart");
    const int handle = item.GetHandle();
    const auto life = item.GetLifeToken();
    item.DisconnectAll();
    // Subscriptions end at once, but the mode drops the item only on its next update; the life
    // token then expires, which shows the item was destroyed.
    EXPECT_FALSE(item.IsSubscribed(&mode, Name("LevelStart")));
    mode.Update(0.02f);
    EXPECT_EQ(mode.GetObject(handle), nullptr);
    EXPECT_TRUE(life.expired());
}
} // namespace
