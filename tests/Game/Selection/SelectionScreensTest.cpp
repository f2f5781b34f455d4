// The stage map and the level selection on the built data, with a fresh player: what each shows,
// which podium reveals what, and a stage whose levels are missing shown locked.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../DistDataSupport.h"
#include "../GameTestServices.h"
#include "Audio/MixerSoundManager.h"
#include "Game/Levels/GameLevelData.h"
#include "Game/Play/LevelChoice.h"
#include "Game/Progress/LevelProgress.h"
#include "Game/Progress/PlayerProfiles.h"
#include "Game/Screens/AnimatedSpriteNodeButton.h"
#include "Game/Screens/GameModeMaker.h"
#include "Game/Screens/ScreenNodeLookup.h"
#include "Game/Selection/ChooseLevelMode.h"
#include "Game/Selection/ChooseStageMode.h"
#include "Platform/TempTree.h"
#include "Scene/SceneNode.h"

namespace
{
// Skips the test when no built data is found. Otherwise it serves that data with a temporary tree
// as the user root, starts offline sound, loads the level lists and builds game services. Profiles
// are started under the temporary root, so each test begins with a fresh player.
class SelectionScreensTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string dist = FindDist();
        if (dist.empty())
            GTEST_SKIP() << "no built data (set ZEMBRALA_DIST_DIR)";
        data = std::make_unique<DistResources>(dist, user.Root(), MixerSoundManager::Instance());
        MixerSoundManager::Instance().StartSound(MixerSoundManager::Output::Offline);
        LoadLevelLists(data->GetResources());
        game =
            std::make_unique<GameTestServices>(data->GetResources(), MixerSoundManager::Instance(), data->GetLevels());
        StartPlayerProfiles(game->accounts, user.Root());
    }

    void TearDown() override
    {
        // A skipped SetUp leaves data null, so there is nothing to tear down. Otherwise the
        // services go before sound shuts down, and the data goes last.
        if (!data)
            return;
        game.reset();
        MixerSoundManager::Instance().ShutdownSound();
        data.reset();
    }

    // True only when the node exists below root and its own visible flag is set. The parents'
    // visibility is not checked.
    static bool Shown(SceneNode* root, const char* name)
    {
        SceneNode* node = FindNodeBelow(root, name);
        return node != nullptr && node->GetLocal().visible;
    }

    TempTree user;
    std::unique_ptr<DistResources> data;
    std::unique_ptr<GameTestServices> game;
};

TEST_F(SelectionScreensTest, TheFirstStageShowsItsLevelsAndRevealsTheFirstOnce)
{
    {
        // Stage 1 shows one podium per level, up to kPodiums, and hides the rest. It has no way
        // back but a way on. A fresh player's first level is both newest and revealed.
        // LevelOfButton maps a podium's play button to that podium's level.
        ChooseLevelMode first(game->Get(), 1, false, false);
        first.Enter();
        const size_t levels = data->GetLevels().GetStage(1).size();
        ASSERT_EQ(first.GetPodiums().size(), levels);
        for (size_t i = 1; i <= ChooseLevelMode::kPodiums; ++i)
            EXPECT_EQ(Shown(first.GetRoot(), ("podium_" + std::to_string(i)).c_str()), i <= levels) << i;
        EXPECT_FALSE(Shown(first.GetRoot(), "button_prev_stage"));
        EXPECT_FALSE(Shown(first.GetRoot(), "Title_prev"));
        EXPECT_TRUE(Shown(first.GetRoot(), "button_next_stage"));
        // A fresh player: the game's first level is the newest playable one and is revealed.
        EXPECT_EQ(first.GetPlan().newest, 0);
        EXPECT_EQ(first.GetPlan().unlock, 0);
        EXPECT_EQ(first.GetPlan().completion, -1);
        const GameLevelDataBase* second = first.LevelOfButton(Name("podium_2_playbutton"));
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->name, data->GetLevels().GetStage(1)[1]->name);
        first.Exit();
    }
    // The reveal is recorded as seen by the time the first mode has exited. The second entry then
    // reveals nothing and highlights level 0 at once.
    EXPECT_TRUE(game->Progress().Record(data->GetLevels().GetStage(1)[0]->name.GetString()).seenUnlocked);
    // Entering again: highlighted at once, nothing revealed.
    ChooseLevelMode again(game->Get(), 1, false, false);
    again.Enter();
    EXPECT_EQ(again.GetPlan().unlock, -1);
    EXPECT_EQ(again.GetPlan().newest, 0);
    EXPECT_TRUE(again.GetPlan().IsHighlightedAtOnce(0));
    again.Exit();
}

TEST_F(SelectionScreensTest, TheLastStageHasNoWayOnwards)
{
    // Stage 7 hides the way onward and shows the way back. A fresh player has nothing unlocked
    // there, and stage 7 does not hold the game's first level, so newest is -1.
    ChooseLevelMode last(game->Get(), 7, false, false);
    last.Enter();
    EXPECT_FALSE(Shown(last.GetRoot(), "button_next_stage"));
    EXPECT_FALSE(Shown(last.GetRoot(), "Title_next"));
    EXPECT_TRUE(Shown(last.GetRoot(), "button_prev_stage"));
    EXPECT_TRUE(Shown(last.GetRoot(), "Title_prev"));
    // No level of stage 7 is unlocked for a fresh player, and none is the game's first.
    EXPECT_EQ(last.GetPlan().newest, -1);
    last.Exit();
}

TEST_F(SelectionScreensTest, TheBackgroundFollowsTheCityOfTheCurrentStage)
{
    // Stages 0 and 1 use the NY background, 3 uses LA, 5 Miami and 7 London. Stage 9 gets an empty
    // string.
    EXPECT_STREQ(ChooseLevelMode::BackgroundLayout(0), "NYLevelSelectBGLayout");
    EXPECT_STREQ(ChooseLevelMode::BackgroundLayout(1), "NYLevelSelectBGLayout");
    EXPECT_STREQ(ChooseLevelMode::BackgroundLayout(3), "LALevelSelectBGLayout");
    EXPECT_STREQ(ChooseLevelMode::BackgroundLayout(5), "MiamiLevelSelectBGLayout");
    EXPECT_STREQ(ChooseLevelMode::BackgroundLayout(7), "LondonLevelSelectBGLayout");
    EXPECT_STREQ(ChooseLevelMode::BackgroundLayout(9), "");
}

TEST_F(SelectionScreensTest, TheMapCarriesTheSevenStagesOnTheirCitiesDancers)
{
    // From these values, city 1 holds stage 1 alone and each later city holds two stages. So
    // CityOf(stage) is stage / 2 + 1: for example 7 / 2 + 1 = 4.
    EXPECT_EQ(ChooseStageMode::StageOf(1, 1), 1);
    EXPECT_EQ(ChooseStageMode::StageOf(2, 1), 2);
    EXPECT_EQ(ChooseStageMode::StageOf(2, 2), 3);
    EXPECT_EQ(ChooseStageMode::StageOf(4, 2), 7);
    for (int stage = 1; stage <= 7; ++stage)
        EXPECT_EQ(ChooseStageMode::CityOf(stage), stage / 2 + 1);

    ChooseStageMode map(game->Get(), false);
    map.Enter();
    ASSERT_EQ(map.GetStages().size(), 7u);
    for (const ChooseStageMode::StageView& view : map.GetStages())
        EXPECT_EQ(view.light != nullptr, view.stage >= 2) << view.stage;
    map.Exit();
}

TEST_F(SelectionScreensTest, AFreshPlayersMapOpensTheFirstStageOnlyAndAWinOpensTheNext)
{
    // An open stage is enabled, has an enabled button, a dancer with red at 0.5 or more, and a
    // visible light if it has one. A locked stage has the opposite of each.
    const auto expectOpen = [](const ChooseStageMode& map, int openStages)
    {
        ASSERT_EQ(map.GetStages().size(), 7u);
        for (const ChooseStageMode::StageView& view : map.GetStages())
        {
            const bool open = view.stage <= openStages;
            EXPECT_EQ(view.enabled, open) << view.stage;
            EXPECT_EQ(view.button->IsEnabled(), open) << view.stage;
            // A locked dancer stands in the dark; an open one in full light.
            EXPECT_EQ(view.dancer->GetLocal().color.r < 0.5f, !open) << view.stage;
            if (view.light != nullptr)
            {
                EXPECT_EQ(view.light->GetLocal().visible, open) << view.stage;
            }
        }
    };
    {
        ChooseStageMode map(game->Get(), false);
        map.Enter();
        expectOpen(map, 1);
        // A locked stage's dancer does not open it.
        map.ChooseStage(2);
        EXPECT_EQ(game->Progress().CurrentStage(), 0);
        map.Exit();
    }
    // Winning stage 1's first level opens stage 2 on the map, and only stage 2.
    game->Progress().SetCurrentStage(1);
    game->Progress().RecordLevelWon(data->GetLevels().GetStage(1)[0]->name.GetString(), 2, 100);
    ChooseStageMode map(game->Get(), false);
    map.Enter();
    expectOpen(map, 2);
    map.Exit();
}

TEST_F(SelectionScreensTest, AFreshPlayersLockedPodiumsShowTheirClosedCassetteAndStartNothing)
{
    int games = 0;
    // Counts every game the mode asks to start. The returned mode is empty, and only the count is
    // checked.
    SetGameModeMaker(
        [&games](const LevelChoice&)
        {
            ++games;
            return std::unique_ptr<ApplicationMode>();
        });
    ChooseLevelMode first(game->Get(), 1, false, false);
    first.Enter();
    SceneNode* root = first.GetRoot();
    ASSERT_GE(first.GetPodiums().size(), 3u);
    // Every podium after the first is locked for a fresh player. It shows the closed cassette and
    // no title, completion or goal, and its play button is disabled. PlayLevel called directly
    // still starts nothing.
    for (size_t i = 1; i < first.GetPodiums().size(); ++i)
    {
        const ChooseLevelPodium& podium = *first.GetPodiums()[i];
        const std::string n = std::to_string(i + 1);
        EXPECT_TRUE(Shown(podium.GetNode(), "cassette_locked")) << n;
        EXPECT_FALSE(Shown(podium.GetNode(), "cassette")) << n;
        EXPECT_FALSE(Shown(podium.GetNode(), "text_song_title")) << n;
        EXPECT_FALSE(Shown(podium.GetNode(), "completed")) << n;
        EXPECT_FALSE(Shown(podium.GetNode(), "goal_1")) << n;
        auto* button = dynamic_cast<IEnable*>(FindNodeBelow(root, "podium_" + n + "_playbutton"));
        ASSERT_NE(button, nullptr) << n;
        EXPECT_FALSE(button->IsEnabled()) << n;
        // Played anyway (as a click that slipped through would), it starts nothing.
        first.PlayLevel(podium.GetLevel());
        EXPECT_EQ(games, 0) << n;
    }
    // The first level is open: its play button starts a game (its tutorial, first).
    auto* button = dynamic_cast<IEnable*>(FindNodeBelow(root, "podium_1_playbutton"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsEnabled());
    // The open first level does start a game through the maker.
    first.PlayLevel(first.GetPodiums()[0]->GetLevel());
    EXPECT_EQ(games, 1);
    // The next stage is locked too: its arrow is shown but cannot be used.
    EXPECT_TRUE(Shown(root, "button_next_stage"));
    // The next-stage arrow is visible but disabled while stage 2 is locked.
    EXPECT_FALSE(dynamic_cast<IEnable*>(FindNodeBelow(root, "button_next_stage"))->IsEnabled());
    first.Exit();
    SetGameModeMaker({});
}

TEST_F(SelectionScreensTest, AfterTheFirstWinOnlyTheLevelItUnlockedIsRevealed)
{
    const std::vector<GameLevelData*> levels = data->GetLevels().GetStage(1);
    ASSERT_GE(levels.size(), 3u);
    {
        // Entering and leaving once marks the first level's unlock as seen. After the win, a mode
        // allowed to show a new completion reveals completion 0 and unlock 1, with level 1 as
        // newest.
        ChooseLevelMode first(game->Get(), 1, false, false);
        first.Enter();
        first.Exit();
    }
    game->Progress().SetCurrentStage(1);
    game->Progress().RecordLevelWon(levels[0]->name.GetString(), 2, 100);
    ChooseLevelMode after(game->Get(), 1, false, true);
    after.Enter();
    EXPECT_EQ(after.GetPlan().completion, 0);
    EXPECT_EQ(after.GetPlan().unlock, 1);
    EXPECT_EQ(after.GetPlan().newest, 1);
    // The third podium is still locked and waits for its own unlock.
    EXPECT_TRUE(Shown(after.GetPodiums()[2]->GetNode(), "cassette_locked"));
    EXPECT_FALSE(dynamic_cast<IEnable*>(after.GetPodiums()[2]->GetPlayButton())->IsEnabled());
    // The revealed podium can be played at once.
    EXPECT_TRUE(dynamic_cast<IEnable*>(after.GetPodiums()[1]->GetPlayButton())->IsEnabled());
    // The win has opened stage 2, so its arrow is now enabled.
    EXPECT_TRUE(dynamic_cast<IEnable*>(FindNodeBelow(after.GetRoot(), "button_next_stage"))->IsEnabled());
    after.Exit();
}

TEST_F(SelectionScreensTest, AStageWithoutLevelsIsShownLockedAndCannotBeChosen)
{
    // Services of their own, whose level table is empty.
    LevelTable empty;
    // Separate services over an empty LevelTable. Every stage is locked and disabled with its
    // light hidden. ChooseStage leaves the current stage unchanged, and a level selection for
    // stage 3 builds no podiums.
    GameTestServices bare(data->GetResources(), MixerSoundManager::Instance(), empty);
    StartPlayerProfiles(bare.accounts, user.Root());
    ChooseStageMode map(bare.Get(), false);
    map.Enter();
    for (const ChooseStageMode::StageView& view : map.GetStages())
    {
        EXPECT_FALSE(view.enabled) << view.stage;
        EXPECT_FALSE(view.button->IsEnabled()) << view.stage;
        if (view.light != nullptr)
        {
            EXPECT_FALSE(view.light->GetLocal().visible) << view.stage;
        }
    }
    // Choosing it changes nothing (and ends nothing).
    const int before = bare.Progress().CurrentStage();
    map.ChooseStage(3);
    EXPECT_EQ(bare.Progress().CurrentStage(), before);
    map.Exit();
    // Its level selection shows no podium rather than stopping the program.
    ChooseLevelMode levels(bare.Get(), 3, false, false);
    levels.Enter();
    EXPECT_TRUE(levels.GetPodiums().empty());
    EXPECT_FALSE(Shown(levels.GetRoot(), "podium_1"));
    levels.Exit();
}
} // namespace
