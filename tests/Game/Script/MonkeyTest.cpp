/*
 * Tests the random walker. The fixture enters a scene mode holding FakeButtons, makes it the
 * host's top mode, and runs a Monkey in 0.02 s steps of game time, collecting the script lines it
 * reports. Replaying those lines through ParseScript and ScriptRunner on a second host must give
 * the same events. Other tests check how a walk ends: an emptied stack, a screen taking no input,
 * a log error, or a quit. The chooser and the script line writer are also tested directly.
 */
#include "Game/Script/Monkey.h"

#include "FakeButton.h"
#include "FakeScriptHost.h"
#include "Framework/Components.h"
#include "Game/Script/ScriptParser.h"
#include "Game/Script/ScriptRunner.h"
#include "Scene/SceneApplicationMode.h"
#include "Scene/SceneNode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace
{
// Names its class as the game's modes do in messages.
class MenuScreen : public SceneApplicationMode
{
};

class MonkeyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        menu.Enter();
        host.top = &menu;
    }

    FakeButton* AddButton(const char* name, float x, float y)
    {
        auto made = std::make_unique<FakeButton>();
        FakeButton* button = made.get();
        button->SetName(Name(name));
        // Both the object's name and the node's name are set, so a lookup by either finds the
        // button.
        button->SetNodeName(Name(name));
        menu.Add(std::move(made));
        // The button is parented to the mode's root so that it has a world rect.
        // FakeButton::Contains tests clicks against that rect.
        button->SetParent(menu.GetRoot());
        button->SetPosition(x, y);
        button->SetSize(60, 30);
        return button;
    }

    std::unique_ptr<Monkey> Walk(double seconds, uint32_t seed, const std::string& log = {})
    {
        MonkeyOptions options;
        options.seconds = seconds;
        options.seed = seed;
        options.cheats = true;
        options.logPath = log;
        // The first callback tells the monkey whether a mode is playing a level. It is true only
        // for the mode the test stores in playing. The second callback collects each script line.
        return std::make_unique<Monkey>(
            options, host, [this](ApplicationMode& mode) { return &mode == playing; },
            [this](const std::string& line) { lines.push_back(line); });
    }

    // Updates of 0.02 s of game time, the monkey between them.
    void RunFor(Monkey& monkey, double seconds)
    {
        const double end = host.time + seconds;
        // The 1e-9 slack allows for the error that builds up from adding 0.02 many times. The loop
        // also stops as soon as the monkey finishes.
        while (host.time < end - 1e-9 && !monkey.IsFinished())
        {
            monkey.Update();
            host.time += 0.02;
        }
    }

    std::string Script() const
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        return text;
    }

    MenuScreen menu;
    ApplicationMode* playing = nullptr;
    FakeScriptHost host;
    std::vector<std::string> lines;
};

TEST_F(MonkeyTest, AWalkReplaysAsAScriptGivingTheSameInput)
{
    AddButton("button_a", 100, 100);
    AddButton("button_b", 300, 100);
    AddButton("button_c", 500, 400);
    auto monkey = Walk(60.0, 7);
    RunFor(*monkey, 61.0);
    ASSERT_TRUE(monkey->IsFinished());
    EXPECT_EQ(host.status, 0) << host.message;
    const std::vector<std::string> walked = host.events;
    // A 60 s walk must give more than 50 events, so the replay compares real input.
    ASSERT_GT(walked.size(), 50u);

    FakeScriptHost replayHost;
    replayHost.top = &menu;
    ScriptRunner runner(ParseScript(Script(), "walk.txt"), replayHost);
    // The replay starts at time 0 and steps by 0.02, just as the walk did. Equal event lines mean
    // the script kept every input with its timing.
    for (double time = 0.0; time < 61.0 && !runner.IsFinished(); time += 0.02)
    {
        replayHost.time = time;
        runner.Update();
    }
    EXPECT_EQ(replayHost.status, 0) << replayHost.message;
    EXPECT_EQ(replayHost.events, walked);
}

TEST_F(MonkeyTest, EveryControlIsClickedAndTheVisitedScreensAreNamed)
{
    AddButton("button_a", 100, 100);
    AddButton("button_b", 300, 100);
    AddButton("button_c", 500, 400);
    auto monkey = Walk(30.0, 3);
    RunFor(*monkey, 31.0);
    for (const char* name : {"# button_a in MenuMode", "# button_b in MenuMode", "# button_c in MenuMode"})
    {
        // The "# " is dropped, so the control name and screen may appear anywhere in a line.
        const std::string said = std::string(name).substr(2);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&said](const std::string& line) { return line.find(said) != std::string::npos; }))
            << said << " was never clicked:\n"
            << Script();
    }
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "# screens visited: MenuMode");
    // rfind with position 0 tests whether the last line starts with the given text.
    EXPECT_EQ(lines.back().rfind("# monkey: passed", 0), 0u) << lines.back();
}

TEST_F(MonkeyTest, AStackEmptyWithoutAQuitFails)
{
    auto monkey = Walk(60.0, 1);
    RunFor(*monkey, 1.0);
    // With no top mode the monkey sees an empty stack and fails. The message names the seed.
    host.top = nullptr;
    RunFor(*monkey, 1.0);
    ASSERT_TRUE(monkey->IsFinished());
    EXPECT_EQ(host.status, Monkey::kFaultStatus);
    EXPECT_NE(host.message.find("the screen stack is empty"), std::string::npos) << host.message;
    EXPECT_NE(host.message.find("seed 1"), std::string::npos) << host.message;
}

TEST_F(MonkeyTest, AScreenTakingNoInputFailsUnlessItLoadsOrPlays)
{
    FakeButton* only = AddButton("button_a", 100, 100);
    auto monkey = Walk(200.0, 2);
    RunFor(*monkey, 5.0);
    // With its only control disabled, the screen has nothing left to click.
    only->SetEnabled(false);
    // A level that plays may take no clicks of controls as long as its song lasts.
    playing = &menu;
    RunFor(*monkey, 60.0);
    EXPECT_FALSE(monkey->IsFinished()) << host.message;
    // Time spent playing does not count. 29 s after playing ends the walk goes on, and 2 s more
    // makes it fail at the 30 s limit.
    playing = nullptr;
    RunFor(*monkey, 29.0);
    EXPECT_FALSE(monkey->IsFinished()) << host.message;
    RunFor(*monkey, 2.0);
    ASSERT_TRUE(monkey->IsFinished());
    EXPECT_EQ(host.status, Monkey::kFaultStatus);
    EXPECT_NE(host.message.find("MenuMode has taken no input for 30"), std::string::npos) << host.message;
}

TEST_F(MonkeyTest, ALogErrorNamingNoFileFailsTheWalk)
{
    AddButton("button_a", 100, 100);
    const std::string log = (std::filesystem::path(::testing::TempDir()) / "monkey_log.txt").string();
    std::ofstream(log) << "Loading: done\n";
    auto monkey = Walk(60.0, 4, log);
    RunFor(*monkey, 1.0);
    // This error names a file, and it does not end the walk.
    std::ofstream(log, std::ios::app) << "Could not load data/levels/levels_1.xml (line 3)\nLoading: done\n";
    RunFor(*monkey, 1.0);
    EXPECT_FALSE(monkey->IsFinished()) << host.message;
    // This error names no file. The line after it completes the entry, so it is judged within the
    // next 0.1 s.
    std::ofstream(log, std::ios::app) << "The scene layout 'PauseLayout' is missing: the pause menu closes.\n"
                                         "*** Modes on stack: 1\n";
    RunFor(*monkey, 0.1);
    ASSERT_TRUE(monkey->IsFinished());
    EXPECT_EQ(host.status, Monkey::kFaultStatus);
    EXPECT_NE(host.message.find("PauseLayout' is missing"), std::string::npos) << host.message;
    std::filesystem::remove(log);
}

TEST_F(MonkeyTest, AGameEndedByAQuitEndsTheWalkWithoutAFault)
{
    AddButton("button_a", 100, 100);
    auto monkey = Walk(60.0, 5);
    RunFor(*monkey, 2.0);
    // A quit finishes the walk without calling Finish, so the run's status is left as it was, and
    // a passed line is written.
    monkey->OnGameEnding();
    EXPECT_TRUE(monkey->IsFinished());
    EXPECT_EQ(host.finishes, 0) << "the run's status was changed";
    EXPECT_EQ(lines.back().rfind("# monkey: passed: the game was quit", 0), 0u) << lines.back();
}

TEST(MonkeyChooserTest, TheQuitDialogsYesIsRarelyChosen)
{
    MonkeyChooser chooser(11, false);
    MonkeyView view;
    view.screen = "QuitConfirmMode";
    view.controls = {{"button_ok", {100, 100}, {}, {}}, {"button_cancel", {300, 100}, {}, {}}};
    int yes = 0;
    int steps = 0;
    // Over 2000 choices on the quit dialog, a "yes" is a click on button_ok or any key other than
    // Escape. Fewer than steps / 20 = 100 such choices are allowed.
    for (int i = 0; i < 2000; ++i)
    {
        const MonkeyAction action = chooser.Choose(view);
        if (action.kind == MonkeyAction::Kind::ClickControl && action.control == "button_ok")
            ++yes;
        if (action.kind == MonkeyAction::Kind::Key && action.keyName != "Escape")
            ++yes;
        ++steps;
    }
    EXPECT_LT(yes, steps / 20) << yes << " of " << steps;
}

TEST(MonkeyChooserTest, ControlsClickedLessAreChosenFirst)
{
    MonkeyChooser chooser(12, false);
    MonkeyView view;
    view.screen = "MainMenuMode";
    for (int i = 0; i < 6; ++i)
        view.controls.push_back({"button_" + std::to_string(i), {100.0f * static_cast<float>(i), 100}, {}, {}});
    std::map<std::string, int> clicked;
    int clicks = 0;
    // Only clicks count, 600 in all over six controls, so each should be near 100 if less-clicked
    // controls are favoured.
    while (clicks < 600)
    {
        const MonkeyAction action = chooser.Choose(view);
        if (action.kind != MonkeyAction::Kind::ClickControl)
            continue;
        ++clicked[action.control];
        ++clicks;
    }
    // Weighed by how often each was clicked, the counts stay close together.
    ASSERT_EQ(clicked.size(), 6u);
    for (const auto& [name, count] : clicked)
        EXPECT_NEAR(count, 100, 20) << name;
}

TEST(MonkeyScriptLinesTest, EachStepIsALineTheScriptParserReads)
{
    MonkeyAction click;
    click.kind = MonkeyAction::Kind::ClickControl;
    click.control = "button_play";
    click.x = 400;
    click.y = 300;
    MonkeyAction typed;
    typed.kind = MonkeyAction::Kind::Type;
    typed.character = 'q';
    MonkeyAction cheat;
    cheat.kind = MonkeyAction::Kind::Cheat;
    cheat.keyName = "W";
    MonkeyAction drag;
    drag.kind = MonkeyAction::Kind::Drag;
    drag.x = 1;
    drag.y = 2;
    drag.x2 = 799;
    drag.y2 = 599;
    std::string text;
    // The four actions are written at the same time and parsed back. They yield five commands,
    // because the cheat becomes two: key C, then key W.
    for (const MonkeyAction& action : {click, typed, cheat, drag})
        for (const std::string& line : ScriptLines(action, FormatScriptTime(0.1 + 0.2), "GameMode"))
            text += line + "\n";
    const Script script = ParseScript(text, "walk.txt");
    ASSERT_EQ(script.commands.size(), 5u) << text;
    EXPECT_EQ(script.commands[0].kind, ScriptCommand::Kind::ClickAt);
    // 0.1 + 0.2 is not exactly 0.3 in binary, so the time must be written with enough digits to
    // parse back to the same double.
    EXPECT_EQ(script.commands[0].time, 0.1 + 0.2) << "the time does not read back exactly";
    EXPECT_EQ(script.commands[1].kind, ScriptCommand::Kind::Type);
    EXPECT_EQ(script.commands[2].key, 'C');
    EXPECT_EQ(script.commands[3].key, 'W');
    EXPECT_EQ(script.commands[4].x2, 799);
}
} // namespace
