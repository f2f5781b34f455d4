// The practice set-up on the built data, over a stand-in for the screen that opened it: its notches
// keep the plan playable, BACK and Escape go back, and START starts one practice of the plan.
#include "Game/Selection/PracticeSetupMode.h"

#include "../MenuScreenFixture.h"
#include "Game/Play/LevelChoice.h"
#include "Game/Results/InGameMenuMode.h"
#include "Game/Screens/GameModeMaker.h"
#include "Platform/VirtualKeys.h"
#include "Scene/TextSpriteNode.h"

namespace
{
// Built on MenuScreenFixture. SetUp starts offline sound, loads the level lists and chooses one
// level as the base choice. It installs a game mode maker that records every LevelChoice it is
// asked to start and returns a RecordingMode. Finally it pushes a screen below, so a test can
// check that leaving returns to it.
class PracticeSetupModeTest : public MenuScreenFixture
{
protected:
    void SetUp() override
    {
        MenuScreenFixture::SetUp();
        // When the base fixture skips the test, nothing else is set up.
        if (IsSkipped())
            return;
        MixerSoundManager::Instance().StartSound(MixerSoundManager::Output::Offline);
        LoadLevelLists(data->GetResources());
        choice = ChooseLevel(data->GetResources(), "ny_midnight_taxi_1", 0);
        SetGameModeMaker(
            [this](const LevelChoice& started)
            {
                starts.push_back(started);
                return std::make_unique<RecordingMode>("game", fixture->log);
            });
        PushScreenBelow();
    }
    // The maker lambda captures this fixture, so it is cleared before the base teardown. Sound is
    // shut down last.
    void TearDown() override
    {
        SetGameModeMaker({});
        MenuScreenFixture::TearDown();
        MixerSoundManager::Instance().ShutdownSound();
    }

    // Copies the base choice with the given plan, or none by default. It then pushes a set-up mode
    // over the screen below and returns it, or null if it is not on top.
    PracticeSetupMode* Open(std::optional<PracticePlan> plan = std::nullopt)
    {
        LevelChoice offered = choice;
        offered.practice = plan;
        Push(std::make_unique<PracticeSetupMode>(Services(), offered));
        return TopAs<PracticeSetupMode>();
    }
    // Missing or non-text nodes read as "(none)", so the failing expectation shows that instead of
    // crashing.
    std::string Text(const std::string& name) const
    {
        auto* text = NodeAs<TextSpriteNode>(name);
        return text != nullptr ? text->GetText() : "(none)";
    }

    LevelChoice choice;
    std::vector<LevelChoice> starts;
};

// Without a plan, the set-up starts at 100 % speed on bars 1 to 4, and shows the song's bar count
// beside the last bar.
TEST_F(PracticeSetupModeTest, OpensOnFourBarsAtTheSongsPaceWithTheSongsLength)
{
    PracticeSetupMode* setup = Open();
    ASSERT_NE(setup, nullptr);
    const int bars = setup->GetSongBars();
    EXPECT_GT(bars, 8);
    EXPECT_EQ(Text("practice_speed"), "SPEED 100 %");
    EXPECT_EQ(Text("practice_first"), "FROM BAR 1");
    EXPECT_EQ(Text("practice_last"), "TO BAR 4 OF " + std::to_string(bars));
    EXPECT_EQ(Text("practice_level"), "Midnight Taxi");
}

// Each row: the buttons clicked in order, then the plan they leave.
TEST_F(PracticeSetupModeTest, NotchesKeepThePlanWithinTheSongAndItsLimits)
{
    // A negative bar counts back from the song's end: last -1 is the last bar, and first -4 is
    // bars - 4 + 1, which opens a four-bar loop ending on the last bar.
    struct Case
    {
        std::vector<std::string> clicks;
        int speed, first, last; // last -1: the song's last bar
    };
    const auto times = [](const std::string& button, int count) { return std::vector<std::string>(count, button); };
    const auto join = [](std::vector<std::string> a, const std::vector<std::string>& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Three speed notches give 115, so a notch is 5; the speed clamps at 150 and 50. Five FROM
    // notches move bars 1-4 to 6-9, keeping the loop's length. FROM clamps at bar 1. TO stops at
    // the first bar, and at the song's end. Pushing FROM to the end gives bars - 3 to bars.
    for (const Case& c : {
             Case{times("practice_speed_up", 3), 115, 1, 4},
             Case{times("practice_speed_up", 30), 150, 1, 4},
             Case{times("practice_speed_down", 30), 50, 1, 4},
             // FROM slides the loop, keeping its four bars.
             Case{times("practice_first_up", 5), 100, 6, 9},
             Case{join(times("practice_first_up", 2), times("practice_first_down", 9)), 100, 1, 4},
             // The end never comes before the first bar, nor after the song.
             Case{times("practice_last_down", 9), 100, 1, 1},
             Case{times("practice_last_up", 999), 100, 1, -1},
             Case{times("practice_first_up", 999), 100, -4, -1},
         })
    {
        PracticeSetupMode* setup = Open();
        ASSERT_NE(setup, nullptr);
        const int bars = setup->GetSongBars();
        for (const std::string& button : c.clicks)
            Click(button);
        const PracticePlan& plan = setup->GetPlan();
        const std::string what = c.clicks.front() + " x" + std::to_string(c.clicks.size());
        EXPECT_EQ(plan.speedPercent, c.speed) << what;
        EXPECT_EQ(plan.firstBar, c.first < 0 ? bars + c.first + 1 : c.first) << what;
        EXPECT_EQ(plan.lastBar, c.last < 0 ? bars : c.last) << what;
        // An empty Problem() means the plan left by the notches is playable.
        EXPECT_EQ(plan.Problem(), "") << what;
        // Each case leaves with Escape, so the next Open starts from the screen below with a fresh
        // plan.
        Key(VirtualKey::Escape);
        Step();
        ASSERT_TRUE(IsBackOnTheScreenBelow()) << what;
    }
}

TEST_F(PracticeSetupModeTest, BackAndEscapeGoBackAndStartNothing)
{
    // The same check runs once for each way out: clicking BACK, then pressing Escape.
    for (const std::function<void()>& leave : {std::function<void()>([this] { Click("practice_back"); }),
                                               std::function<void()>([this] { Key(VirtualKey::Escape); })})
    {
        ASSERT_NE(Open(), nullptr);
        leave();
        Step();
        EXPECT_TRUE(IsBackOnTheScreenBelow());
    }
    EXPECT_TRUE(starts.empty());
}

// The offered plan at 80 % drops one notch to 75. Two START clicks and a Return start exactly one
// practice, which keeps the plan's bars but has loops reset to 0. ModeCount of 1 shows that both
// the set-up and the screen below were replaced.
TEST_F(PracticeSetupModeTest, StartClickedTwiceStartsOnePracticeOfThePlan)
{
    PracticePlan offered;
    offered.speedPercent = 80;
    offered.firstBar = 5;
    offered.lastBar = 7;
    offered.loops = 3; // a practice from the screens loops until the player leaves
    ASSERT_NE(Open(offered), nullptr);
    Click("practice_speed_down");
    Click("practice_start");
    Click("practice_start");
    Key(VirtualKey::Return);
    Step();
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_TRUE(starts[0].practice.has_value());
    EXPECT_EQ(starts[0].name, choice.name);
    EXPECT_EQ(starts[0].practice->speedPercent, 75);
    EXPECT_EQ(starts[0].practice->firstBar, 5);
    EXPECT_EQ(starts[0].practice->lastBar, 7);
    EXPECT_EQ(starts[0].practice->loops, 0);
    EXPECT_EQ(ModeCount(), 1u); // the practice alone on the stack
}

// The pause menu offers practice of the level it pauses, and none where there is nothing to
// practise (a tutorial, a watched play).
TEST_F(PracticeSetupModeTest, ThePauseMenuOpensTheSetUpOnlyWithALevelToPractise)
{
    LevelChoice offered = choice;
    PracticePlan plan;
    plan.firstBar = 3;
    plan.lastBar = 6;
    offered.practice = plan;
    // A pause menu given a level with a plan shows the practice button, and the set-up it opens
    // carries that plan's bars. The first Escape returns to the pause menu and the second leaves
    // it.
    Push(std::make_unique<InGameMenuMode>(Services(), offered));
    ASSERT_NE(Node("button_practice"), nullptr);
    EXPECT_TRUE(Node("button_practice")->IsWorldVisible());
    Click("button_practice");
    Step();
    auto* setup = TopAs<PracticeSetupMode>();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->GetPlan().firstBar, 3);
    EXPECT_EQ(setup->GetPlan().lastBar, 6);
    Key(VirtualKey::Escape);
    Step();
    EXPECT_NE(TopAs<InGameMenuMode>(), nullptr);
    Key(VirtualKey::Escape);
    Step();

    // A pause menu built without a level choice keeps the practice button hidden and disabled.
    Push(std::make_unique<InGameMenuMode>(Services()));
    ASSERT_NE(Node("button_practice"), nullptr);
    EXPECT_FALSE(Node("button_practice")->IsWorldVisible());
    EXPECT_FALSE(IsEnabled(Node("button_practice")));
}
} // namespace
