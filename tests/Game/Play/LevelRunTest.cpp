#include "Game/Play/LevelRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Audio/MixerSoundManager.h"
#include "Base/Errors.h"
#include "Base/MemoryStream.h"
#include "Framework/MessageBoxQueue.h"
#include "Framework/ResourceManager.h"
#include "Framework/ValueResources.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Levels/LevelTable.h"
#include "Platform/Audio/XmBuilder.h"
#include "PlayTestSupport.h"

using testing_audio::XmBuilder;

namespace
{
// Whole levels over the real music clock, a short song on the offline device and the rules.
class LevelRunTest : public ::testing::Test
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

    LevelResult Play(std::optional<int> delayMs, int playKind = GameLevel::Story, int maxUpdates = 2000)
    {
        LevelRun run(sounds, *music);
        LevelRun::Options options;
        options.autoplayMs = delayMs;
        options.playKind = playKind;
        // The song lasts about 8 s, 400 updates; a broken end test must not run forever.
        options.maxUpdates = maxUpdates;
        LevelRun::Parts parts;
        parts.definition = &definition;
        parts.beatLine = &line;
        parts.song = song.get();
        const LevelResult result = run.Play(parts, resources, options);
        updates = run.GetUpdates();
        return result;
    }

    SteppedClock ticks;
    MixerSoundManager sounds{ticks};
    std::unique_ptr<MixerSound> song;
    std::unique_ptr<MusicManager> music;
    ResourceManager resources;
    GameLevelDataBase definition;
    BeatLine line{Name("playthrough_line"), 0};
    int updates = 0;
};

TEST_F(LevelRunTest, AutoplayOnTheStepWinsWithPerfectClicks)
{
    const LevelResult result = Play(0);
    EXPECT_TRUE(result.won) << result.ToLine();
    EXPECT_EQ(result.perfect, kSteps - 2) << result.ToLine();
    EXPECT_EQ(result.missed, 0);
    EXPECT_EQ(result.horrible, 0);
    EXPECT_GT(result.score, definition.startingPoints);
    EXPECT_LT(updates, 2000);
}

TEST_F(LevelRunTest, NobodyPlayingLoses)
{
    const LevelResult result = Play(std::nullopt);
    EXPECT_FALSE(result.won) << result.ToLine();
    EXPECT_EQ(result.perfect + result.good + result.bad + result.horrible, 0);
    EXPECT_GT(result.missed, 0);
    EXPECT_LT(updates, 2000);
}

TEST_F(LevelRunTest, LateAutoplayGivesGoodAndNoPerfect)
{
    const LevelResult result = Play(100);
    EXPECT_EQ(result.perfect, 0) << result.ToLine();
    EXPECT_EQ(result.good, kSteps - 2) << result.ToLine();
    EXPECT_TRUE(result.won) << result.ToLine();
}

TEST_F(LevelRunTest, SamePlayGivesTheSameResult)
{
    const std::string first = Play(0).ToLine();
    EXPECT_EQ(Play(0).ToLine(), first);
}

TEST_F(LevelRunTest, TutorialLoopsAndDoesNotEndByItself)
{
    const LevelResult result = Play(0, GameLevel::Tutorial, 1200);
    EXPECT_FALSE(result.won);
    // Well past the song's 400 updates: its music came round again.
    EXPECT_EQ(updates, 1200);
    EXPECT_EQ(result.perfect, kSteps - 2) << result.ToLine();
}

// Finding a level's parts among loaded resources.
class LevelRunFindTest : public ::testing::Test
{
protected:
    LevelRunFindTest()
    {
        TakePendingMessageBoxes();
        RegisterValueResourceFactories(*manager);
        RegisterLevelResourceFactories(*manager);
    }
    ~LevelRunFindTest() override
    {
        manager.reset();
        LevelTable::Instance().Clear();
        TakePendingMessageBoxes();
    }
    void Load(const std::string& baseName, const std::string& xml)
    {
        Kestrum::MemoryStream stream(xml);
        manager->LoadFromStream(baseName, stream);
    }
    std::string FindError(const char* level)
    {
        try
        {
            LevelRun::Find(*manager, Name(level));
        }
        catch (const engine_error& error)
        {
            return error.what();
        }
        return "";
    }

    std::unique_ptr<ResourceManager> manager = std::make_unique<ResourceManager>();
};

TEST_F(LevelRunFindTest, NamesWhatIsMissing)
{
    Load("levels_t", R"(<resources><level name="lvl_a" song="song_a" beatline="line_a"/></resources>)");
    EXPECT_NE(FindError("lvl_none").find("no level named 'lvl_none'"), std::string::npos);
    const std::string noLine = FindError("lvl_a");
    EXPECT_NE(noLine.find("lvl_a"), std::string::npos) << noLine;
    EXPECT_NE(noLine.find("line_a"), std::string::npos) << noLine;

    Load(
        "line_a",
        R"(<resources><beatline name="line_a" rowsPerBeat="4"><beat num="2" type="plain" color="0"/></beatline></resources>)");
    const std::string noSong = FindError("lvl_a");
    EXPECT_NE(noSong.find("no song named 'song_a'"), std::string::npos) << noSong;
}
} // namespace
