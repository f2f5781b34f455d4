/*
 * Plays whole levels end to end through LevelRun and checks the LevelResult for several cases:
 * autoplay on the step, autoplay late, no input, a repeated run and the tutorial that never ends.
 * The Play helper fills LevelRun::Parts from the SongTest fixture's definition, beat line and
 * song. It also records how many updates the run took, so a test can tell a natural end from the
 * update cap. A second fixture loads resources piece by piece and checks that LevelRun::Find names
 * the missing level, beat line or song in its error.
 */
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
#include "PlayTestSupport.h"
#include "SongTestSupport.h"

namespace
{
// Whole levels over the real music clock, a short song on the offline device and the rules.
class LevelRunTest : public SongTest
{
protected:
    // delayMs is the autoplay delay after each step. std::nullopt turns autoplay off, and the test
    // using it expects no judged clicks at all. maxUpdates caps the run.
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
        // Read after Play returns so a test can compare it with maxUpdates: a count below the cap
        // means the level ended by itself.
        updates = run.GetUpdates();
        return result;
    }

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
    // A count below the 2000-update cap shows the run stopped at the song's end rather than at the
    // guard.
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
    // The test expects a 100 ms delay to miss the perfect timing but still be judged good on every
    // step that counts.
    const LevelResult result = Play(100);
    EXPECT_EQ(result.perfect, 0) << result.ToLine();
    EXPECT_EQ(result.good, kSteps - 2) << result.ToLine();
    EXPECT_TRUE(result.won) << result.ToLine();
}

TEST_F(LevelRunTest, SamePlayGivesTheSameResult)
{
    const std::string first = Play(0).ToLine();
    // Each Play builds a fresh LevelRun over the same fixture, and the test expects the two
    // summary lines to match character for character.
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
        // Clears message boxes left over from earlier tests. The destructor clears them again, so
        // boxes raised here do not reach other tests.
        TakePendingMessageBoxes();
        RegisterValueResourceFactories(*manager);
        RegisterLevelResourceFactories(*manager, levels);
    }
    // The manager goes first, before the level table its factories were registered with is
    // cleared.
    ~LevelRunFindTest() override
    {
        manager.reset();
        levels.Clear();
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
        // An empty string means Find succeeded.
        return "";
    }

    LevelTable levels;
    std::unique_ptr<ResourceManager> manager = std::make_unique<ResourceManager>();
};

TEST_F(LevelRunFindTest, NamesWhatIsMissing)
{
    Load("levels_t", R"(<resources><level name="lvl_a" song="song_a" beatline="line_a"/></resources>)");
    EXPECT_NE(FindError("lvl_none").find("no level named 'lvl_none'"), std::string::npos);
    // With the level loaded but no beat line, the error must name both the level and the line it
    // lacks.
    const std::string noLine = FindError("lvl_a");
    EXPECT_NE(noLine.find("lvl_a"), std::string::npos) << noLine;
    EXPECT_NE(noLine.find("line_a"), std::string::npos) << noLine;

    Load(
        "line_a",
        R"(<resources><beatline name="line_a" rowsPerBeat="4"><beat num="2" type="plain" color="0"/></beatline></resources>)");
    // Once the line exists, the next missing part, the song, is the one reported.
    const std::string noSong = FindError("lvl_a");
    EXPECT_NE(noSong.find("no song named 'song_a'"), std::string::npos) << noSong;
}
} // namespace
