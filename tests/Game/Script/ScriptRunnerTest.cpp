/*
 * Drives ScriptRunner against a FakeScriptHost, which supplies the game time, the top mode, the
 * focused control and whether the pad and screenshots work. The host records input as strings in
 * events, along with the final status, message and count of finishes. Scenes are real SceneNodes
 * added to a SceneApplicationMode, so name lookup, visibility, enabling and hit testing act as
 * they do in the game. Each Update runs the lines that are due, in order. A wait holds back every
 * later line until its node is shown, enabled, reachable, focused or still, or until its seconds
 * run out, which ends the run with kNotFoundStatus and a "s.txt:LINE: " message.
 */
#include "Game/Script/ScriptRunner.h"

#include "FakeButton.h"
#include "FakeScriptHost.h"
#include "Framework/Components.h"
#include "Game/Script/ScriptParser.h"
#include "Scene/SceneApplicationMode.h"
#include "Scene/SceneNode.h"

#include <gtest/gtest.h>

namespace
{
// A scene node that can be disabled, for testing that a disabled control holds a click back.
class Control : public SceneNode, public EnableComponent
{
};

// A control over a scene node of its own name, as a sprite button is: its area is the node's.
class Wrapper : public Object, public EnableComponent, public IBounds, public IDrawable
{
public:
    Wrapper(const char* name, Rectf area) : name(name), area(area) {}
    Name GetName() const override { return name; }
    Vector2f GetLocation() const override { return {area.x, area.y}; }
    void SetLocation(const Vector2f&) override {}
    Rectf GetBounds() const override { return area; }
    void SetBounds(const Rectf&) override {}
    bool Contains(float x, float y) const override { return area.Contains(x, y); }
    float GetDepth() const override { return 0.0f; }
    void Draw() override {}

private:
    // The name GetName reports: the runner matches it against the node of the same name beneath.
    Name name;
    Rectf area;
};

class ScriptRunnerTest : public ::testing::Test
{
protected:
    // The mode is entered first and then made the host's top mode, so that the runner finds names
    // in it; one test clears top to run with no mode at all.
    void SetUp() override
    {
        mode.Enter();
        host.top = &mode;
    }

    template <typename Node = SceneNode>
    Node* AddNode(const char* name, SceneNode* parent, float x, float y, float w, float h)
    {
        auto made = std::make_unique<Node>();
        Node* node = made.get();
        node->SetName(Name(name));
        node->SetNodeName(Name(name));
        mode.Add(std::move(made));
        node->SetParent(parent);
        node->SetPosition(x, y);
        node->SetSize(w, h);
        return node;
    }

    // The fixed file name "s.txt" is what every expected error message begins with.
    ScriptRunner Runner(const char* text) { return ScriptRunner(ParseScript(text, "s.txt"), host); }

    // Advances game time in updates of 0.02 s, running the script between them.
    void RunFor(ScriptRunner& runner, double seconds)
    {
        const double end = host.time + seconds;
        // The 1e-9 margin absorbs the rounding error of adding 0.02 over and over, and the loop
        // stops once the run is finished. Each Update sees the time before that step is added.
        while (host.time < end - 1e-9 && !runner.IsFinished())
        {
            runner.Update();
            host.time += 0.02;
        }
    }

    SceneApplicationMode mode;
    FakeScriptHost host;
};

TEST_F(ScriptRunnerTest, EachLineWaitsForItsTime)
{
    // At time 0 only the first line is due; at 0.98 the line for time 1 still waits, and at
    // exactly 1.0 it runs.
    ScriptRunner runner = Runner("0 move 1 2\n1 move 3 4\n");
    runner.Update();
    EXPECT_EQ(host.events, (std::vector<std::string>{"move 1 2"}));
    host.time = 0.98;
    runner.Update();
    EXPECT_EQ(host.events.size(), 1u);
    host.time = 1.0;
    runner.Update();
    EXPECT_EQ(host.events, (std::vector<std::string>{"move 1 2", "move 3 4"}));
    runner.Update();
    EXPECT_TRUE(runner.IsFinished());
    // Running out of lines with no quit ends the run with status 0 and a single finish.
    EXPECT_EQ(host.status, 0);
    EXPECT_EQ(host.finishes, 1);
}

TEST_F(ScriptRunnerTest, ALateLineRunsAsSoonAsTheOneBeforeIsDone)
{
    AddNode("later", mode.GetRoot(), 0, 0, 10, 10)->SetVisible(false);
    // The move is due at 0.1 but queues behind the wait, which blocks for the whole 2 s while
    // 'later' is hidden; it runs on the first Update after the node is shown.
    ScriptRunner runner = Runner("0 wait later\n0.1 move 5 5\n");
    RunFor(runner, 2.0);
    EXPECT_TRUE(host.events.empty());
    mode.FindByName(Name("later"));
    static_cast<SceneNode*>(mode.FindByName(Name("later")))->SetVisible(true);
    runner.Update();
    EXPECT_EQ(host.events, (std::vector<std::string>{"move 5 5"}));
}

TEST_F(ScriptRunnerTest, ClickAtMovesThenPressesAndReleases)
{
    // One Update sends the move, the press and the release, all at the same point.
    ScriptRunner runner = Runner("0 click 7 8\n");
    runner.Update();
    EXPECT_EQ(host.events, (std::vector<std::string>{"move 7 8", "down 7 8", "up 7 8"}));
}

TEST_F(ScriptRunnerTest, DragPressesAtOnePointAndReleasesAtTheOther)
{
    ScriptRunner runner = Runner("0 drag 7 8 90 10\n");
    runner.Update();
    EXPECT_EQ(host.events, (std::vector<std::string>{"move 7 8", "down 7 8", "move 90 10", "up 90 10"}));
}

TEST_F(ScriptRunnerTest, ClickNameHitsTheMiddleOfTheNode)
{
    // The target is the node's centre on the screen: 100 + 10 + 40 / 2 = 130 and 100 + 20 + 30 / 2
    // = 135.
    SceneNode* panel = AddNode("panel", mode.GetRoot(), 100, 100, 300, 200);
    AddNode("ok", panel, 10, 20, 40, 30);
    ScriptRunner runner = Runner("0 click ok\n");
    runner.Update();
    EXPECT_EQ(host.events, (std::vector<std::string>{"move 130 135", "down 130 135", "up 130 135"}));
}

TEST_F(ScriptRunnerTest, APathTellsRepeatedNamesApart)
{
    SceneNode* newYork = AddNode("NewYork", mode.GetRoot(), 0, 0, 400, 600);
    SceneNode* london = AddNode("London", mode.GetRoot(), 400, 0, 400, 600);
    // NewYork/dancer_1 still matches through the row node between them, so a path names ancestors,
    // not only direct parents.
    SceneNode* row = AddNode("row", newYork, 0, 100, 400, 100);
    AddNode("dancer_1", row, 10, 10, 20, 20);
    AddNode("dancer_1", london, 10, 10, 20, 20);
    ScriptRunner runner = Runner("0 click NewYork/dancer_1\n0 click London/dancer_1\n0 click dancer_1\n");
    runner.Update();
    // Three clicks of three events each.
    ASSERT_EQ(host.events.size(), 9u);
    // NewYork's dancer: x 0 + 0 + 10 + 10 = 20, y 0 + 100 + 10 + 10 = 120.
    EXPECT_EQ(host.events[0], "move 20 120");
    // London's dancer: x 400 + 10 + 10 = 420, y 0 + 10 + 10 = 20.
    EXPECT_EQ(host.events[3], "move 420 20");
    // Without a path, the one drawn last (on top) is taken.
    EXPECT_EQ(host.events[6], "move 420 20");
}

TEST_F(ScriptRunnerTest, AGroupIsClickedInTheMiddleOfItsChildren)
{
    // The group has no size of its own, so it is clicked at the middle of its children's combined
    // box: x spans 100 to 200 and gives 150, y spans 100 to 120 and gives 110.
    SceneNode* group = AddNode("buttons", mode.GetRoot(), 0, 0, 0, 0);
    AddNode("a", group, 100, 100, 20, 20);
    AddNode("b", group, 180, 100, 20, 20);
    ScriptRunner runner = Runner("0 click buttons\n");
    runner.Update();
    EXPECT_EQ(host.events.front(), "move 150 110");
}

TEST_F(ScriptRunnerTest, HiddenNodesAndHiddenAncestorsAreNotShown)
{
    SceneNode* panel = AddNode("panel", mode.GetRoot(), 0, 0, 100, 100);
    AddNode("ok", panel, 0, 0, 10, 10);
    // Hiding only the parent is enough to keep the child unfound; the one-second wait times out
    // inside the two-second run.
    panel->SetVisible(false);
    ScriptRunner runner = Runner("0 wait ok 1\n");
    RunFor(runner, 2.0);
    EXPECT_TRUE(runner.IsFinished());
    EXPECT_EQ(host.status, ScriptRunner::kNotFoundStatus);
}

TEST_F(ScriptRunnerTest, ANodeScaledToNothingIsNotShownYet)
{
    SceneNode* pop = AddNode("button_play", mode.GetRoot(), 300, 400, 100, 100);
    // Scale zero counts as not shown, so the click waits; any nonzero scale lets it through.
    pop->SetScale(0.0f, 0.0f);
    ScriptRunner runner = Runner("0 click button_play\n");
    RunFor(runner, 1.0);
    EXPECT_TRUE(host.events.empty());
    pop->SetScale(0.5f, 0.5f);
    runner.Update();
    EXPECT_EQ(host.events.size(), 3u);
}

TEST_F(ScriptRunnerTest, AControlIsWaitedForUntilEnabled)
{
    auto* control = AddNode<Control>("ok", mode.GetRoot(), 0, 0, 10, 10);
    control->SetEnabled(false);
    ScriptRunner runner = Runner("0 click ok\n");
    // A disabled control holds the click for 9 s without the run ending; clicks wait 10 s, as the
    // expected message in a later test states.
    RunFor(runner, 9.0);
    EXPECT_TRUE(host.events.empty());
    control->SetEnabled(true);
    runner.Update();
    EXPECT_EQ(host.events.size(), 3u);
}

TEST_F(ScriptRunnerTest, TheControlOverTheNodeDecidesNotAnotherOfTheSameName)
{
    SceneNode* newYork = AddNode("NewYork", mode.GetRoot(), 0, 0, 400, 600);
    SceneNode* london = AddNode("London", mode.GetRoot(), 400, 0, 400, 600);
    AddNode("dancer_1", newYork, 10, 10, 20, 20);
    AddNode("dancer_1", london, 10, 10, 20, 20);
    // The two wrappers cover the NewYork and the London dancer exactly, and they share their name.
    auto open = std::make_unique<Wrapper>("dancer_1", Rectf{10, 10, 20, 20});
    auto locked = std::make_unique<Wrapper>("dancer_1", Rectf{410, 10, 20, 20});
    locked->SetEnabled(false);
    mode.Add(std::move(open));
    // Added last, the locked one is what the name alone finds.
    mode.Add(std::move(locked));
    // NewYork's dancer lies under the enabled wrapper and is clicked at 20,20; London's lies under
    // the disabled one, so its one-second wait fails and names the full path.
    ScriptRunner runner = Runner("0 click NewYork/dancer_1\n0 wait London/dancer_1 1\n");
    RunFor(runner, 2.0);
    ASSERT_EQ(host.events.size(), 3u);
    EXPECT_EQ(host.events[0], "move 20 20");
    EXPECT_EQ(host.status, ScriptRunner::kNotFoundStatus);
    EXPECT_NE(host.message.find("London/dancer_1"), std::string::npos) << host.message;
}

TEST_F(ScriptRunnerTest, AControlIsReadyOnlyWhenAClickAtItsCentreReachesIt)
{
    // Three ways a shown, enabled button misses a click: another control above it, an entrance
    // that swallows clicks, and a disabled one; the script waits through each.
    auto* ok = AddNode<FakeButton>("ok", mode.GetRoot(), 100, 100, 40, 20);
    // A full-screen button on layer 1 sits above ok and takes any click at ok's centre.
    auto* cover = AddNode<FakeButton>("cover", mode.GetRoot(), 0, 0, 800, 600);
    cover->SetLayer(1.0f);
    ok->entering = true;
    mode.Update(0.0f);
    ScriptRunner runner = Runner("0 wait ok\n0 click ok\n");
    RunFor(runner, 1.0);
    // GetNext stays 0 while the first line, the wait, has not passed.
    EXPECT_EQ(runner.GetNext(), 0u) << "ready below another control";
    cover->SetVisible(false);
    RunFor(runner, 1.0);
    EXPECT_EQ(runner.GetNext(), 0u) << "ready while entering";
    ok->entering = false;
    ok->SetEnabled(false);
    RunFor(runner, 1.0);
    EXPECT_EQ(runner.GetNext(), 0u) << "ready while disabled";
    ok->SetEnabled(true);
    runner.Update();
    // The centre of ok: 100 + 40 / 2 = 120 and 100 + 20 / 2 = 110.
    EXPECT_EQ(host.events, (std::vector<std::string>{"move 120 110", "down 120 110", "up 120 110"}));
}

TEST_F(ScriptRunnerTest, AControlBeyondTheScreensEdgeIsNotReadyUntilItComesIn)
{
    // A tape sliding in from the left: no pointer can reach it there, so neither may a script.
    auto* tape = AddNode<FakeButton>("tape", mode.GetRoot(), -440, 300, 40, 20);
    // At x -440 a box 40 wide ends at -400, entirely left of the screen.
    mode.Update(0.0f);
    ScriptRunner runner = Runner("0 click tape\n");
    RunFor(runner, 1.0);
    EXPECT_EQ(runner.GetNext(), 0u);
    EXPECT_TRUE(host.events.empty());
    tape->SetPosition(100, 300);
    mode.Update(0.0f);
    runner.Update();
    // Once the tape has moved to 100,300, the click lands on its centre, 120,310.
    EXPECT_EQ(host.events, (std::vector<std::string>{"move 120 310", "down 120 310", "up 120 310"}));
}

TEST_F(ScriptRunnerTest, APictureOrATextIsReadyWhenShownWhateverIsAboveIt)
{
    // A plain node is no control; being shown is all it needs, even under the cover that blocked
    // ok above.
    AddNode("title", mode.GetRoot(), 100, 100, 40, 20);
    AddNode<FakeButton>("cover", mode.GetRoot(), 0, 0, 800, 600)->SetLayer(1.0f);
    mode.Update(0.0f);
    ScriptRunner runner = Runner("0 wait title 1\n");
    runner.Update();
    EXPECT_TRUE(runner.IsFinished());
    EXPECT_EQ(host.status, 0);
}

TEST_F(ScriptRunnerTest, AShownButDisabledControlIsReportedSo)
{
    struct Case
    {
        const char* script;
        const char* said;
    };
    const Case cases[] = {
        {"# waits\n0 wait ok 1\n", "s.txt:2: 'ok' was shown but disabled in MenuMode within 1 s"},
        {"0 click ok\n", "s.txt:1: 'ok' was shown but disabled in MenuMode within 10 s"},
    };
    auto* ok = AddNode<FakeButton>("ok", mode.GetRoot(), 0, 0, 10, 10);
    ok->SetEnabled(false);
    for (const Case& test : cases)
    {
        // Each case needs a fresh host, with no earlier events or status, pointed at the mode
        // again.
        host = FakeScriptHost();
        host.top = &mode;
        ScriptRunner runner = Runner(test.script);
        // 11 s is longer than either timeout.
        RunFor(runner, 11.0);
        EXPECT_EQ(host.status, ScriptRunner::kNotFoundStatus) << test.script;
        EXPECT_EQ(host.message, test.said);
        EXPECT_TRUE(host.events.empty());
    }
}

TEST_F(ScriptRunnerTest, NothingShownInTimeEndsTheRunNamingLineAndMode)
{
    ScriptRunner runner = Runner("# looks for the menu\n0 wait menu 2\n0 quit\n");
    RunFor(runner, 1.9);
    EXPECT_FALSE(runner.IsFinished());
    RunFor(runner, 0.2);
    EXPECT_TRUE(runner.IsFinished());
    EXPECT_EQ(host.status, ScriptRunner::kNotFoundStatus);
    EXPECT_NE(host.message.find("s.txt:2"), std::string::npos) << host.message;
    EXPECT_NE(host.message.find("'menu'"), std::string::npos) << host.message;
    EXPECT_NE(host.message.find("MenuMode"), std::string::npos) << host.message;
    EXPECT_EQ(host.finishes, 1);
}

TEST_F(ScriptRunnerTest, FocusWaitsUntilTheRingRestsOnTheControl)
{
    // The focus wait compares the host's focused name with button_play: no focus and a wrong focus
    // both keep it waiting until the right one shows.
    ScriptRunner runner = Runner("0 focus button_play 2\n0 move 1 1\n");
    RunFor(runner, 0.5);
    EXPECT_TRUE(host.events.empty());
    host.focused = "button_options";
    RunFor(runner, 0.5);
    EXPECT_TRUE(host.events.empty());
    host.focused = "button_play";
    RunFor(runner, 0.1);
    EXPECT_TRUE(runner.IsFinished());
    EXPECT_EQ(host.status, 0);
    EXPECT_EQ(host.events, (std::vector<std::string>{"move 1 1"}));
}

TEST_F(ScriptRunnerTest, AFocusElsewhereOrNoneEndsTheRunSayingWhere)
{
    const struct
    {
        // An empty focused name means no focus showed, and the message says so.
        std::string focused;
        std::string said;
    } cases[] = {
        {"button_quit", "s.txt:1: the focus rested on 'button_quit', not on 'button_play', in MenuMode within 1 s"},
        {"", "s.txt:1: no focus showed, not on 'button_play', in MenuMode within 1 s"},
    };
    for (const auto& test : cases)
    {
        host = FakeScriptHost{};
        host.top = &mode;
        host.focused = test.focused;
        ScriptRunner runner = Runner("0 focus button_play 1\n");
        RunFor(runner, 1.1);
        EXPECT_EQ(host.status, ScriptRunner::kNotFoundStatus);
        EXPECT_EQ(host.message, test.said);
    }
}

TEST_F(ScriptRunnerTest, StillWaitsUntilTheControlStopsMoving)
{
    SceneNode* ok = AddNode("ok", mode.GetRoot(), 10, 10, 40, 20);
    ScriptRunner runner = Runner("0 still ok 2\n0 click ok\n");
    // Sliding in: a new place at every update.
    for (int step = 0; step < 10; ++step)
    {
        // The node moves by one unit at every update, so it never holds still while it slides.
        ok->SetPosition(10.0f + static_cast<float>(step), 10.0f);
        RunFor(runner, 0.02);
    }
    EXPECT_TRUE(host.events.empty());
    // About 0.1 s without moving satisfies the still wait, and the click on the next line runs.
    RunFor(runner, 0.1);
    EXPECT_FALSE(host.events.empty());
    EXPECT_EQ(host.status, 0);
}

TEST_F(ScriptRunnerTest, AControlThatNeverStopsIsReportedSo)
{
    SceneNode* ok = AddNode("ok", mode.GetRoot(), 10, 10, 40, 20);
    ScriptRunner runner = Runner("0 still ok 1\n");
    for (int step = 0; step < 60 && !runner.IsFinished(); ++step)
    {
        // step % 7 changes the position at every step. The 60 steps allow 1.2 s, more than the 1 s
        // limit, so the timeout is reached.
        ok->SetPosition(10.0f + static_cast<float>(step % 7), 10.0f);
        RunFor(runner, 0.02);
    }
    EXPECT_EQ(host.status, ScriptRunner::kNotFoundStatus);
    EXPECT_EQ(host.message, "s.txt:1: 'ok' was shown but kept moving in MenuMode within 1 s");
}

TEST_F(ScriptRunnerTest, WaitingWithoutAnyModeTimesOutToo)
{
    // With no mode nothing can be found, yet the click still times out at 10 s rather than waiting
    // forever.
    host.top = nullptr;
    ScriptRunner runner = Runner("0 click ok\n");
    RunFor(runner, 9.9);
    EXPECT_FALSE(runner.IsFinished());
    RunFor(runner, 0.2);
    EXPECT_EQ(host.status, ScriptRunner::kNotFoundStatus);
    EXPECT_TRUE(host.events.empty());
}

TEST_F(ScriptRunnerTest, TypeSendsEachCharacterWithItsKeyOrAsTypedWithoutOne)
{
    // Each character gives a keydown and a keyup: 'a' is sent with key 65 and character 97, 'Z'
    // with 90 and 90. The blank and '1' give their own codes, and 'é' gives key 231 with character
    // 233.
    ScriptRunner runner = Runner("0 type aZ 1é\n");
    runner.Update();
    EXPECT_EQ(host.events,
              (std::vector<std::string>{"keydown 65 97", "keyup 65", "keydown 90 90", "keyup 90", "keydown 32 32",
                                        "keyup 32", "keydown 49 49", "keyup 49", "keydown 231 233", "keyup 231"}));
}

TEST_F(ScriptRunnerTest, KeyPressesAndReleasesWithoutACharacter)
{
    // A key command sends its code with character 0, since it types nothing.
    ScriptRunner runner = Runner("0 key escape\n");
    runner.Update();
    EXPECT_EQ(host.events, (std::vector<std::string>{"keydown 27 0", "keyup 27"}));
}

// The pad is connected before the first line runs, even one that waits: connected later, in the
// middle of a level, it would pause the level.
TEST_F(ScriptRunnerTest, AScriptWithPadLinesConnectsItsPadBeforeAnyLine)
{
    ScriptRunner runner = Runner("0 move 1 1\n5 pad a\n5 pad lt down\n5 pad lt up\n");
    runner.Update();
    EXPECT_EQ(host.events, (std::vector<std::string>{"pad connect", "move 1 1"}));
    host.time = 5.0;
    runner.Update();
    EXPECT_EQ(host.events, (std::vector<std::string>{"pad connect", "move 1 1", "pad down 1", "pad up 1", "pad down 16",
                                                     "pad up 16"}));
    EXPECT_EQ(host.status, 0);
}

TEST_F(ScriptRunnerTest, AScriptMayPlugItsPadInAndPullItOutWhenItSays)
{
    // With an explicit connect line, nothing connects at the start; connect and disconnect happen
    // at their own lines.
    ScriptRunner runner = Runner("0 move 1 1\n1 pad connect\n1 pad b\n2 pad disconnect\n");
    runner.Update();
    EXPECT_EQ(host.events, std::vector<std::string>{"move 1 1"});
    host.time = 2.0;
    runner.Update();
    EXPECT_EQ(host.events,
              (std::vector<std::string>{"move 1 1", "pad connect", "pad down 2", "pad up 2", "pad disconnect"}));
}

TEST_F(ScriptRunnerTest, AScriptWithoutPadLinesConnectsNoPad)
{
    ScriptRunner runner = Runner("0 key escape\n");
    runner.Update();
    EXPECT_EQ(host.events, (std::vector<std::string>{"keydown 27 0", "keyup 27"}));
}

TEST_F(ScriptRunnerTest, APadThatCannotBeConnectedFailsTheRunNamingTheLine)
{
    host.padWorks = false;
    ScriptRunner runner = Runner("0 move 1 1\n0 pad start\n");
    runner.Update();
    EXPECT_EQ(host.status, ScriptRunner::kNotFoundStatus);
    EXPECT_NE(host.message.find("s.txt:2: the script's pad could not be connected: no pad here"), std::string::npos)
        << host.message;
    EXPECT_EQ(host.events, std::vector<std::string>{"pad connect"});
}

TEST_F(ScriptRunnerTest, QuitEndsTheRunAndSkipsTheRest)
{
    // Quit ends the run with status 0 and skips the move on the same line time; the screenshot
    // before it is still taken.
    ScriptRunner runner = Runner("0 screenshot a.png\n0 quit\n0 move 1 1\n");
    RunFor(runner, 1.0);
    EXPECT_EQ(host.screenshots, std::vector<std::string>{"a.png"});
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(host.status, 0);
    EXPECT_EQ(host.finishes, 1);
}

TEST_F(ScriptRunnerTest, AScreenshotThatCannotBeSavedFailsTheRun)
{
    // A screenshot that cannot be saved ends the run at its line, so the move after it is never
    // sent.
    host.screenshotWorks = false;
    ScriptRunner runner = Runner("0 screenshot /no/such/dir/a.png\n0 move 1 1\n");
    runner.Update();
    EXPECT_EQ(host.status, ScriptRunner::kNotFoundStatus);
    EXPECT_NE(host.message.find("s.txt:1"), std::string::npos);
    EXPECT_TRUE(host.events.empty());
}
} // namespace
