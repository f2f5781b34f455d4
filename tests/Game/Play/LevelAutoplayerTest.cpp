#include "Game/Play/LevelAutoplayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Audio/MixerSoundManager.h"
#include "Game/Play/GameLevel.h"
#include "Game/Play/MusicBeatClock.h"
#include "Platform/Audio/XmBuilder.h"
#include "PlayTestSupport.h"

using testing_audio::XmBuilder;

namespace
{
// The autoplayer against a clock set by hand.
class LevelAutoplayerClockTest : public ::testing::Test
{
protected:
    LevelAutoplayerClockTest()
    {
        clock.msPerBeat = 480.0f;
        line.Store(4, std::make_unique<Beat>(BeatType::Plain, 3));
        line.Store(6, std::make_unique<Beat>(BeatType::Super, kAnyFloor));
    }

    // The window of step is open, offsetMs from the step (negative: before it).
    void At(int step, float offsetMs)
    {
        clock.windowOpen = true;
        clock.currentStep = step;
        clock.beatPassed = offsetMs >= 0.0f;
        clock.elapsed = offsetMs >= 0.0f ? offsetMs : clock.msPerBeat + offsetMs;
    }

    std::unique_ptr<LevelAutoplayer> Make(int delayMs)
    {
        return std::make_unique<LevelAutoplayer>(
            clock, line, delayMs, [this](int floor) { events.push_back("move " + std::to_string(floor)); },
            [this] { events.push_back("press"); });
    }

    FixedBeatClock clock;
    BeatLine line{Name("auto_line"), 0};
    std::vector<std::string> events;
};

struct DelayCase
{
    int delayMs;
    float offsetMs;
    bool clicks;
};

class LevelAutoplayerDelayTest : public LevelAutoplayerClockTest, public ::testing::WithParamInterface<DelayCase>
{
};

TEST_P(LevelAutoplayerDelayTest, ClicksOnceTheDelayHasPassed)
{
    auto player = Make(GetParam().delayMs);
    At(4, GetParam().offsetMs);
    EXPECT_EQ(player->Update(), GetParam().clicks)
        << "delay " << GetParam().delayMs << " offset " << GetParam().offsetMs;
    if (GetParam().clicks)
    {
        EXPECT_EQ(events, (std::vector<std::string>{"move 3", "press"}));
    }
    else
    {
        EXPECT_TRUE(events.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Delays, LevelAutoplayerDelayTest,
                         ::testing::Values(DelayCase{0, -20.0f, false}, DelayCase{0, 0.0f, true},
                                           DelayCase{0, 15.0f, true}, DelayCase{100, 60.0f, false},
                                           DelayCase{100, 100.0f, true}, DelayCase{-50, -60.0f, false},
                                           DelayCase{-50, -40.0f, true}, DelayCase{-50, 10.0f, true}));

TEST_F(LevelAutoplayerClockTest, ClicksEachWindowOnce)
{
    auto player = Make(0);
    At(4, 0.0f);
    EXPECT_TRUE(player->Update());
    At(4, 20.0f);
    EXPECT_FALSE(player->Update());
    EXPECT_EQ(player->GetClicks(), 1);
}

TEST_F(LevelAutoplayerClockTest, LeavesStepsWithoutBeatsAndClosedWindowsAlone)
{
    auto player = Make(0);
    At(5, 0.0f);
    EXPECT_FALSE(player->Update());
    At(4, 0.0f);
    clock.windowOpen = false;
    EXPECT_FALSE(player->Update());
    EXPECT_TRUE(events.empty());
}

TEST_F(LevelAutoplayerClockTest, BeatForAnyFloorGoesToTheFirstOpenFloor)
{
    auto player = Make(0);
    player->SetOpenFloors([](int floor) { return floor >= 2; });
    At(6, 0.0f);
    EXPECT_TRUE(player->Update());
    EXPECT_EQ(events, (std::vector<std::string>{"move 2", "press"}));
}

TEST_F(LevelAutoplayerClockTest, FollowsTheStepOffset)
{
    clock.stepOffset = 2;
    auto player = Make(0);
    At(6, 0.0f); // beat-line step 4
    EXPECT_TRUE(player->Update());
    EXPECT_EQ(events.front(), "move 3");
}

// A whole level over the real music clock, a short song on the offline device and the rules.
class LevelPlaythroughTest : public ::testing::Test
{
protected:
    static constexpr int kSteps = 16; // 64 rows at 4 rows a step

    void SetUp() override
    {
        sounds.StartSound(MixerSoundManager::Output::Offline);
        music = std::make_unique<MusicManager>(sounds);
        const std::string bytes = XmBuilder::Song({64}, {0});
        auto audio = std::make_unique<LoadedAudio>();
        audio->isModule = true;
        audio->handle = sounds.GetMixer().AddMusic(ModulePlayer::Load(bytes.data(), bytes.size(), 48000, nullptr));
        ASSERT_NE(audio->handle, 0u);
        song = std::make_unique<MixerSound>(sounds, MixerSound::Music, 100.0f, -1);
        song->AddVariant(std::move(audio));

        // A crowd that leaves at once: empty floors drain the health unless the beats are played.
        definition.startingGlobalHealth = 20.0f;
        for (auto& floor : definition.danceFloors)
        {
            floor.startingDancers = 0;
        }
        for (int step = 1; step < kSteps - 1; ++step)
        {
            line.Store(step, std::make_unique<Beat>(BeatType::Plain, step % 4));
        }
    }

    void TearDown() override
    {
        music.reset();
        song.reset();
    }

    // Plays to the end; the autoplayer clicks with that delay when there is one.
    LevelResult Play(std::optional<int> delayMs)
    {
        MusicBeatClock beatClock(*music);
        GameLevel::Setup setup;
        setup.definition = &definition;
        setup.beatLine = &line;
        setup.clock = &beatClock;
        setup.database = &database;
        GameLevel level(setup);
        level.isMusicActive = [this] { return music->IsMusicActive(); };
        level.isClockPaused = [this] { return music->IsPaused(); };
        int endings = 0;
        level.onEnded = [&](const LevelResult&) { ++endings; };
        music->SetListenerFinder([&level]() -> IMusicListener* { return &level; });
        music->SetWindows(definition.clickWindowMS);

        LevelAutoplayer player(
            beatClock, line, delayMs.value_or(0), [&level](int floor) { level.SetHoveredFloor(floor); },
            [&level] {
                level.Click({400.0f, 281.0f});
            });
        player.SetOpenFloors([&level](int floor) { return level.GetFloor(floor) != nullptr; });

        MusicLevel musicLevel;
        music->Prepare(musicLevel, song.get(), false);
        music->Start();
        // The song lasts about 8 s: 400 updates; a broken end test must not run forever.
        for (int update = 0; update < 2000 && !level.IsEnded(); ++update)
        {
            sounds.RenderOfflineUpdate();
            music->Update(0.02f);
            if (delayMs)
            {
                player.Update();
            }
            database.Update(0.02f);
            level.Update(0.02f);
        }
        EXPECT_EQ(endings, 1);
        music->Stop();
        music->SetListenerFinder(nullptr);
        return level.GetResult();
    }

    SteppedClock ticks;
    MixerSoundManager sounds{ticks};
    std::unique_ptr<MixerSound> song;
    std::unique_ptr<MusicManager> music;
    GameLevelDataBase definition;
    BeatLine line{Name("playthrough_line"), 0};
    ObjectDatabase database;
};

TEST_F(LevelPlaythroughTest, AutoplayOnTheStepWinsWithPerfectClicks)
{
    const LevelResult result = Play(0);
    EXPECT_TRUE(result.won) << result.ToLine();
    EXPECT_EQ(result.perfect, kSteps - 2) << result.ToLine();
    EXPECT_EQ(result.missed, 0);
    EXPECT_EQ(result.horrible, 0);
    EXPECT_GT(result.score, definition.startingPoints);
}

TEST_F(LevelPlaythroughTest, NobodyPlayingLoses)
{
    const LevelResult result = Play(std::nullopt);
    EXPECT_FALSE(result.won) << result.ToLine();
    EXPECT_EQ(result.perfect + result.good + result.bad + result.horrible, 0);
    EXPECT_GT(result.missed, 0);
}

TEST_F(LevelPlaythroughTest, LateAutoplayGivesGoodAndNoPerfect)
{
    const LevelResult result = Play(100);
    EXPECT_EQ(result.perfect, 0) << result.ToLine();
    EXPECT_EQ(result.good, kSteps - 2) << result.ToLine();
    EXPECT_TRUE(result.won) << result.ToLine();
}
} // namespace
