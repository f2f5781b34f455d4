/*
 * Tests TutorialManager, which takes a TutorialResource's items one at a time. Only the current
 * item listens on the mode, and its pop-up goes out through the host. Closing the pop-up sends
 * "TutorialClosed", makes the next item current and schedules that item's beat line from the next
 * block of 16 steps. After the last item, the tutorial is marked completed and the next level is
 * passed to the host. The fixture fills TutorialHost with lambdas that record each call, serves
 * two 16-step beat lines by name, and logs closed item names.
 */
#include "Game/Tutorial/TutorialManager.h"

#include <map>
#include <memory>

#include "Game/Levels/Beat.h"
#include "Game/Levels/BeatLine.h"
#include "TutorialTestSupport.h"

namespace
{
class TutorialManagerTest : public ::testing::Test
{
protected:
    TutorialManagerTest()
    {
        // The lines are kept in the fixture and looked up by name, so a segment can be compared
        // with the exact line object it should hold.
        for (const char* name : {"line_a", "line_b"})
            lines[Name(name)] = std::make_unique<BeatLine>(Name(name), 16);
        // The clock reports whatever steps the test last set, which is how the switch tests
        // control the step at close time.
        host.clock = [this] { return steps; };
        host.findBeatLine = [this](Name name) -> const IBeatLine*
        {
            asked.push_back(name.GetString());
            const auto found = lines.find(name);
            return found != lines.end() ? found->second.get() : nullptr;
        };
        host.pushPopup = [this](TutorialObject& item) { popups.push_back(&item); };
        // Counts the calls and runs the function at once, inside the call.
        host.runInMode = [this](const std::function<void()>& function)
        {
            ++runsInMode;
            function();
        };
        host.markCompleted = [this](const std::string& name) { completed.push_back(name); };
        host.finished = [this](Name next) { finishedWith.push_back(next.GetString()); };
        closedLog.Listen(mode, "TutorialClosed");
    }

    // Keeps the item names of "TutorialClosed".
    struct ClosedLog : GenericMessageReceiver
    {
        void Listen(GenericMessageSender& sender, const char* name) { Subscribe(&sender, Name(name)); }
        void OnMessage(const GenericMessage& message) override { names.push_back(message.Get<Name>(0).GetString()); }
        std::vector<std::string> names;
    };

    void AddItem(const char* name, const char* beatline = "", bool silent = false)
    {
        TutorialItemData item = Item(name);
        item.beatline = Name(beatline);
        item.silent = silent;
        resource.items.push_back(item);
    }
    TutorialManager& Start()
    {
        // The resource is passed when the manager is made, so items must be added before Start.
        manager = std::make_unique<TutorialManager>(resource, mode, host);
        return *manager;
    }
    // The pop-up of the current item is closed with OK.
    void ClosePopup()
    {
        // On failure, ASSERT in a void helper returns only from the helper. Closing is reported on
        // the next update, hence the Update call.
        ASSERT_FALSE(popups.empty());
        popups.back()->Close();
        mode.Update(0.02f);
    }
    std::string CurrentName() const
    {
        // Empty when no item is current, as after the last one.
        return manager->GetCurrent() != nullptr ? manager->GetCurrent()->ItemName().GetString() : "";
    }

    MyApplicationMode mode;
    std::map<Name, std::unique_ptr<BeatLine>> lines;
    TutorialResource resource;
    TutorialHost host;
    TutorialHost::ClockSteps steps;
    std::vector<std::string> asked;
    std::vector<TutorialObject*> popups;
    int runsInMode = 0;
    std::vector<std::string> completed;
    std::vector<std::string> finishedWith;
    ClosedLog closedLog;
    std::unique_ptr<TutorialManager> manager;
};

TEST_F(TutorialManagerTest, TheNextLineStartsAtTheNextWholeBlock)
{
    struct Case
    {
        int nextStep;
        int stepOffset;
        int start;
    };
    // In these cases the start is the next multiple of 16 above nextStep, even when nextStep is
    // itself one: 16 gives 32 and 48 gives 64. The offsets 5 and 8 leave 37 at 48 and 3 at 16.
    const Case cases[] = {{0, 0, 16}, {15, 0, 16}, {16, 0, 32}, {37, 0, 48}, {48, 0, 64}, {37, 5, 48}, {3, 8, 16}};
    for (const Case& test : cases)
        EXPECT_EQ(TutorialManager::NextBlockStart(test.nextStep, test.stepOffset), test.start)
            << test.nextStep << " - " << test.stepOffset;
}

TEST_F(TutorialManagerTest, TheFirstItemIsCurrentAndItsLineStartsAfterTheFirstBlock)
{
    AddItem("LevelStart", "line_a");
    AddItem("QueueScored");
    TutorialManager& script = Start();
    EXPECT_EQ(CurrentName(), "LevelStart");
    EXPECT_EQ(script.GetQueueLength(), 1u);
    const auto& segments = script.GetMultiBeatLine().GetSegments();
    ASSERT_EQ(segments.size(), 1u);
    // The first item's line_a is keyed at step 16.
    EXPECT_EQ(segments.begin()->first, 16);
    EXPECT_EQ(segments.begin()->second, lines[Name("line_a")].get());
    EXPECT_EQ(script.GetBeatLine(), &script.GetMultiBeatLine());
    // Only the current item listens.
    EXPECT_TRUE(script.GetCurrent()->IsSubscribed(&mode, Name("LevelStart")));
}

TEST_F(TutorialManagerTest, EachClosedPopupLetsTheNextItemTakeOverAtTheNextBlock)
{
    AddItem("LevelStart", "line_a");
    AddItem("QueueScored", "line_b");
    TutorialManager& script = Start();
    mode.Send(Name("LevelStart"));
    ASSERT_EQ(popups.size(), 1u);
    // The clock reads step 37 when the pop-up closes, so line_b is keyed at 48, the next block.
    steps = {37, 0};
    ClosePopup();
    EXPECT_EQ(CurrentName(), "QueueScored");
    // The switch to the next item runs once through runInMode.
    EXPECT_EQ(runsInMode, 1);
    EXPECT_EQ(closedLog.names, std::vector<std::string>{"LevelStart"});
    const auto& segments = script.GetMultiBeatLine().GetSegments();
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments.at(48), lines[Name("line_b")].get());
    // The old line still plays until then.
    EXPECT_EQ(segments.at(16), lines[Name("line_a")].get());
}

TEST_F(TutorialManagerTest, AnItemTriggersOnceAndOnlyWhenCurrent)
{
    AddItem("LevelStart");
    AddItem("QueueScored");
    Start();
    // QueueScored is not yet current, so its message opens nothing; the repeated LevelStart opens
    // no second pop-up.
    mode.Send(Name("QueueScored")); // not current yet
    EXPECT_TRUE(popups.empty());
    mode.Send(Name("LevelStart"));
    mode.Send(Name("LevelStart"));
    EXPECT_EQ(popups.size(), 1u);
}

TEST_F(TutorialManagerTest, AnItemWaitingForTheClosedPopupHearsItsPredecessor)
{
    AddItem("LevelStart");
    AddItem("TutorialClosedDanceFloor");
    Start();
    mode.Send(Name("LevelStart"));
    ClosePopup();
    // The item that becomes current hears the TutorialClosed sent for the item it follows, so its
    // pop-up opens right away.
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups.back()->ItemName(), Name("TutorialClosedDanceFloor"));
}

TEST_F(TutorialManagerTest, ASilentItemClosesWithoutAPopup)
{
    AddItem("LevelStart", "line_a", true);
    AddItem("QueueScored");
    Start();
    mode.Send(Name("LevelStart"));
    // A silent item pushes no pop-up; one update later it has closed, announced TutorialClosed and
    // handed over.
    EXPECT_TRUE(popups.empty());
    mode.Update(0.02f);
    EXPECT_EQ(CurrentName(), "QueueScored");
    EXPECT_EQ(closedLog.names, std::vector<std::string>{"LevelStart"});
}

TEST_F(TutorialManagerTest, TheClosedItemLeavesTheMode)
{
    AddItem("LevelStart");
    AddItem("QueueScored");
    Start();
    const int handle = manager->GetCurrent()->GetHandle();
    mode.Send(Name("LevelStart"));
    ClosePopup();
    // The closed item is gone from the mode after a further update.
    mode.Update(0.02f);
    EXPECT_EQ(mode.GetObject(handle), nullptr);
}

TEST_F(TutorialManagerTest, AfterTheLastItemTheTutorialIsCompletedAndTheNextLevelFollows)
{
    resource.tutorialName = Name("tutorial_level_beginner");
    resource.nextLevel = Name("first_1");
    AddItem("LevelStart");
    Start();
    mode.Send(Name("LevelStart"));
    EXPECT_TRUE(completed.empty());
    ClosePopup();
    // Closing the last pop-up finishes the tutorial: no item is current, the tutorial name is
    // marked completed, and the next level goes to finished.
    EXPECT_TRUE(manager->IsFinished());
    EXPECT_EQ(manager->GetCurrent(), nullptr);
    EXPECT_EQ(completed, std::vector<std::string>{"tutorial_level_beginner"});
    EXPECT_EQ(finishedWith, std::vector<std::string>{"first_1"});
    // Finishing again (the cheat key) does nothing more.
    manager->Finish();
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_EQ(finishedWith.size(), 1u);
}

TEST_F(TutorialManagerTest, FinishingEarlyCompletesTheTutorialAndSilencesTheItems)
{
    resource.tutorialName = Name("tutorial_level_beginner");
    AddItem("LevelStart");
    AddItem("QueueScored");
    Start();
    manager->Finish();
    EXPECT_EQ(completed, std::vector<std::string>{"tutorial_level_beginner"});
    // Finishing early passes the resource's next level, which this test never sets.
    EXPECT_EQ(finishedWith, std::vector<std::string>{""});
    // Destroying the manager leaves the items in the mode, but they no longer push pop-ups.
    manager.reset();
    // Items left in the mode no longer reach the script.
    mode.Send(Name("LevelStart"));
    mode.Update(0.02f);
    EXPECT_TRUE(popups.empty());
}

TEST_F(TutorialManagerTest, ATutorialWithoutItemsFinishesAtOnce)
{
    resource.tutorialName = Name("empty");
    Start();
    // With no items, the manager finishes within its constructor.
    EXPECT_TRUE(manager->IsFinished());
    EXPECT_EQ(completed, std::vector<std::string>{"empty"});
}

TEST_F(TutorialManagerTest, AnItemWithoutABeatLineLooksForNoFile)
{
    AddItem("LevelStart");
    AddItem("QueueScored", "line_a");
    Start();
    // Only the item that names a line is looked up at construction, and no segment exists while
    // the current item has none.
    EXPECT_EQ(asked, std::vector<std::string>{"line_a"});
    EXPECT_TRUE(manager->GetMultiBeatLine().GetSegments().empty());
}

TEST_F(TutorialManagerTest, AMissingBeatLineKeepsTheLineThatPlays)
{
    AddItem("LevelStart", "line_a");
    AddItem("QueueScored", "nowhere");
    Start();
    mode.Send(Name("LevelStart"));
    // Step 40 gives a next block at 48, but because "nowhere" is missing, no segment is added and
    // line_a keeps playing.
    steps = {40, 0};
    ClosePopup();
    EXPECT_EQ(CurrentName(), "QueueScored");
    const auto& segments = manager->GetMultiBeatLine().GetSegments();
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments.begin()->second, lines[Name("line_a")].get());
    // Looked for when made, and again when it became current.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "nowhere"), 2);
}

TEST_F(TutorialManagerTest, TheBadgeIsFoundThroughTheHost)
{
    AddItem("LevelStart");
    host.findNodeRect = [](const std::string& path) -> std::optional<Rectf>
    {
        if (path == "gameboard/rank")
            return Rectf{1.0f, 2.0f, 3.0f, 4.0f};
        return std::nullopt;
    };
    Start();
    // FindNodeRect forwards the path to host.findNodeRect and returns its answer.
    ASSERT_TRUE(manager->FindNodeRect("gameboard/rank").has_value());
    EXPECT_FLOAT_EQ(manager->FindNodeRect("gameboard/rank")->width, 3.0f);
    EXPECT_FALSE(manager->FindNodeRect("gameboard/other").has_value());
}
} // namespace
