// Free play round after round on a window of fakes over the built data: starting a song and
// leaving its results (or its lose screen) never leaves an old game below the new screen, so the
// mode stack stays bounded however many rounds are played.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "../DistDataSupport.h"
#include "../GameTestServices.h"
#include "Audio/MixerSoundManager.h"
#include "Framework/WindowFakes.h"
#include "Game/Play/LevelChoice.h"
#include "Game/Progress/LevelProgress.h"
#include "Game/Progress/PlayerProfiles.h"
#include "Game/Results/LoseLevelMode.h"
#include "Game/Results/WinFreeLevelMode.h"
#include "Game/Screens/GameModeMaker.h"
#include "Game/Selection/ChooseFreeLevelMode.h"
#include "Platform/TempTree.h"

namespace
{
constexpr float kStep = 0.02f;

class FreePlayRoundsTest : public ::testing::Test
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
        // The player has won the song's story level, which opens the song for free play.
        game = std::make_unique<GameTestServices>(data->GetResources(), MixerSoundManager::Instance(),
                                                  data->GetLevels(), &fixture.application, fixture.window);
        StartPlayerProfiles(game->accounts, user.Root());
        game->Progress().RecordLevelWon("ny_midnight_taxi_1", 2, 100);
        // A game is a screen that records itself; the real one needs a whole application.
        SetGameModeMaker(
            [this](const LevelChoice& choice)
            {
                ++games;
                last = choice;
                return std::make_unique<RecordingMode>("game", fixture.log);
            });
    }

    void TearDown() override
    {
        SetGameModeMaker({});
        if (data)
        {
            // The screens go before the data they show.
            for (int i = 0; i < 10 && fixture.window->GetModeCount() > 0; ++i)
            {
                fixture.window->QueueModeOperation(nullptr, ModeOperation::Pop);
                fixture.window->Update(kStep);
            }
            game.reset();
            MixerSoundManager::Instance().ShutdownSound();
            data.reset();
        }
    }

    void Run(float seconds)
    {
        for (float time = 0.0f; time < seconds - 1e-4f; time += kStep)
        {
            fixture.window->Update(kStep);
            deepest = std::max(deepest, fixture.window->GetModeCount());
        }
    }

    template <typename T> T* Top() const { return dynamic_cast<T*>(fixture.window->GetTopMode()); }

    PlayedLevel Played(bool won) const
    {
        PlayedLevel played;
        played.choice = last;
        played.result.won = won;
        played.result.score = 1234;
        played.songSeconds = 100.0;
        played.playedSeconds = 40.0;
        return played;
    }

    TempTree user;
    WindowFixture fixture;
    std::unique_ptr<DistResources> data;
    std::unique_ptr<GameTestServices> game;
    int games = 0;
    LevelChoice last;
    size_t deepest = 0;
};

TEST_F(FreePlayRoundsTest, EachRoundStartsAloneAndItsResultsLeaveNothingBehind)
{
    fixture.window->QueueModeOperation(std::make_unique<ChooseFreeLevelMode>(game->Get(), false), ModeOperation::Push);
    Run(0.1f);
    for (int round = 1; round <= 3; ++round)
    {
        auto* choose = Top<ChooseFreeLevelMode>();
        ASSERT_NE(choose, nullptr) << "round " << round;
        // Play stays dead until a tape is chosen.
        choose->PlaySelected();
        Run(0.1f);
        EXPECT_EQ(games, round - 1);
        choose->SelectSong("song_midnight_taxi");
        choose->SetDifficulty(1);
        choose->PlaySelected();
        Run(0.1f);
        EXPECT_EQ(games, round);
        EXPECT_EQ(last.playKind, 1);
        EXPECT_EQ(last.selector, 1);
        ASSERT_EQ(fixture.window->GetModeCount(), 1u) << "round " << round;
        // The win pushes its results over the game; Continue leads back to free play alone.
        fixture.window->QueueModeOperation(std::make_unique<WinFreeLevelMode>(game->Get(), Played(true)),
                                           ModeOperation::Push);
        Run(0.1f);
        ASSERT_NE(Top<WinFreeLevelMode>(), nullptr);
        Top<WinFreeLevelMode>()->Continue();
        Run(1.0f);
        EXPECT_EQ(fixture.window->GetModeCount(), 1u) << "round " << round;
    }
    EXPECT_LE(deepest, 3u);
}

TEST_F(FreePlayRoundsTest, TryingAgainReplacesTheLostGame)
{
    fixture.window->QueueModeOperation(std::make_unique<ChooseFreeLevelMode>(game->Get(), false), ModeOperation::Push);
    Run(0.1f);
    Top<ChooseFreeLevelMode>()->SelectSong("song_midnight_taxi");
    Top<ChooseFreeLevelMode>()->PlaySelected();
    Run(0.1f);
    for (int round = 1; round <= 3; ++round)
    {
        fixture.window->QueueModeOperation(std::make_unique<LoseLevelMode>(game->Get(), Played(false)),
                                           ModeOperation::Push);
        Run(0.1f);
        ASSERT_NE(Top<LoseLevelMode>(), nullptr);
        Top<LoseLevelMode>()->TryAgain();
        Run(0.1f);
        EXPECT_EQ(fixture.window->GetModeCount(), 1u) << "round " << round;
    }
    EXPECT_EQ(games, 4);
    EXPECT_LE(deepest, 2u);
}

TEST(LoseScreenTextTest, ThePercentageOfASongOfNoLengthIsNothing)
{
    EXPECT_EQ(LoseLevelMode::CompletedText(30.0, 0.0).rfind("0% ", 0), 0u);
    EXPECT_EQ(LoseLevelMode::CompletedText(50.0, 100.0).rfind("50% ", 0), 0u);
    EXPECT_EQ(LoseLevelMode::CompletedText(150.0, 100.0).rfind("100% ", 0), 0u);
}
} // namespace
