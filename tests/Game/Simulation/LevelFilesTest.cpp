/*
 * Exercises LevelFiles, which loads level-data XML files one at a time into one store. That store
 * is then asked for levels by name, or by name and index among free levels that share a name, and
 * for beat lines and global constants. Each failure test checks that the LevelFileError message
 * starts with the file's path and a colon and then names the cause.
 */
#include "Game/Simulation/LevelFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "Game/Levels/BeatLine.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/IBeat.h"
#include "Game/Simulation/BeatLineDraws.h"
#include "Support/CaseNames.h"

namespace
{
namespace fs = std::filesystem;

class LevelFilesTest : public ::testing::Test
{
protected:
    // The process id keeps concurrent test processes out of each other's folder, and the
    // destructor removes the folder with everything written into it.
    LevelFilesTest() : folder(fs::temp_directory_path() / ("level_files_" + std::to_string(::getpid())))
    {
        fs::create_directories(folder);
    }
    ~LevelFilesTest() override { fs::remove_all(folder); }

    fs::path Write(const std::string& name, const std::string& text)
    {
        const fs::path path = folder / name;
        // The temporary stream is flushed and closed at the end of the statement, so the file is
        // complete before Load reads it.
        std::ofstream(path) << text;
        return path;
    }

    fs::path folder;
    LevelFiles files;
};

TEST_F(LevelFilesTest, ReadsLevelsLinesTablesAndConstants)
{
    files.Load(Write("global_constants.xml", R"(<resources><int name="SafeBeatsOnScoredSet" value="8"/></resources>)"));
    files.Load(Write("random_beats.xml", R"(<resources><randomBeat name="only_two">
  <choice weight="1" type="shoe" color="2"/></randomBeat></resources>)"));
    files.Load(Write("levels_1.xml", R"(<resources>
  <level name="story_1" song="s" beatline="story_1_bl" goodClickMS="200"/>
  <freeLevel name="free_song" song="s" beatline="free_easy_bl"/>
  <freeLevel name="free_song" song="s" beatline="free_medium_bl"/>
  <freeLevel name="free_song" song="s" beatline="free_hard_bl"/>
</resources>)"));
    // The beat at step 14 names the table only_two but carries type plain and colour 0 itself; the
    // draws below show shoe and colour 2, so the table's single choice overrides the beat's own
    // fields.
    files.Load(Write("story_1_bl.xml", R"(<resources><beatline name="story_1_bl" rowsPerBeat="4">
  <beat num="12" type="plain" color="1"/><beat num="14" randomBeat="only_two" type="plain" color="0"/>
</beatline></resources>)"));

    const GameLevelDataBase* story = files.FindLevel("story_1");
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->goodClickMS, 200);
    // Three freeLevel entries share the name free_song; index 2 picks the third, whose line is
    // free_hard_bl.
    ASSERT_NE(files.FindLevel("free_song", 2), nullptr);
    EXPECT_EQ(files.FindLevel("free_song", 2)->beatline, Name("free_hard_bl"));
    EXPECT_EQ(files.FindLevel("nobody"), nullptr);
    EXPECT_EQ(files.GetConstants().safeBeatsOnScoredSet, 8);

    const BeatLine* line = files.FindBeatLine("story_1_bl");
    ASSERT_NE(line, nullptr);
    const auto draws = DrawBeatLines(*line);
    // A line with one random beat still gives four draws, as in BeatLineDrawsTest.
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[0]->GetBeat(14)->GetType(), BeatType::Shoe);
    EXPECT_EQ(draws[0]->GetBeat(14)->GetColor(), 2);
}

struct BrokenCase
{
    const char* name;
    const char* file;
    const char* text;
    const char* cause;
};

// The first case leaves the level element unclosed and expects the parser's position text; the
// second gives an attribute a value too large and expects the attribute to be named.
const BrokenCase kBroken[] = {
    {"malformed XML", "broken.xml", "<resources><level name=\"x\"></resources>", "(line 1"},
    {"a number out of range", "levels_2.xml", R"(<resources><level name="x_2" clickWindowMS="99999999"/></resources>)",
     "clickWindowMS"},
};

class LevelFilesBrokenTest : public LevelFilesTest, public ::testing::WithParamInterface<BrokenCase>
{
};

TEST_P(LevelFilesBrokenTest, NamesTheFileAndTheCause)
{
    const BrokenCase& c = GetParam();
    const fs::path path = Write(c.file, c.text);
    try
    {
        files.Load(path);
        FAIL() << "no error";
    }
    catch (const LevelFileError& error)
    {
        const std::string text = error.what();
        // rfind with position 0 only matches at the start, so this is a starts-with check.
        EXPECT_EQ(text.rfind(path.string() + ": ", 0), 0u) << text;
        EXPECT_NE(text.find(c.cause), std::string::npos) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, LevelFilesBrokenTest, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return CaseName(info.index, info.param.name); });

TEST_F(LevelFilesTest, AMissingFileIsNamed)
{
    const fs::path path = folder / "absent.xml";
    EXPECT_THROW(
        {
            try
            {
                files.Load(path);
            }
            catch (const LevelFileError& error)
            {
                EXPECT_EQ(std::string(error.what()), path.string() + ": cannot be read");
                // Rethrowing lets EXPECT_THROW also confirm the exception type after the message
                // has been checked.
                throw;
            }
        },
        LevelFileError);
}
} // namespace
