// The loader over the built data with a chart cache: a module is charted once and its chart kept;
// a kept chart is loaded instead of charting; a kept chart that does not load, or cannot be
// written, never keeps the module from playing.
#include "Game/MyMusic/ModuleLevelLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../DistDataSupport.h"
#include "Audio/MixerSoundManager.h"
#include "Base/ContentDigest.h"
#include "Framework/LookupText.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/BeatLineWriter.h"
#include "Game/Levels/FreeLevelData.h"
#include "Game/MyMusic/DanceModule.h"
#include "Game/Play/LevelChoice.h"
#include "Platform/TempTree.h"
#include "Support/LogCapture.h"

namespace
{
// Lists the made chart's beat line names in difficulty order, which is the list a CachedChart is
// stored with, so a test can plant a chart as if an earlier load had kept it.
std::vector<std::string> LinesOf(const ModuleLevels& levels)
{
    std::vector<std::string> lines;
    for (const ModuleLevel& level : levels.levels)
        lines.push_back(level.line->GetName().GetString());
    return lines;
}

// Each test gets a fresh temporary user tree with the built data over it. The mixer runs with
// offline output. The loader writes into the same tree, and the chart cache sits under
// music/.charts.
class ModuleLevelLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string dist = FindDist();
        // When skipped, data and loader stay null; TearDown checks data so it never shuts down a
        // mixer that was never started.
        if (dist.empty())
            GTEST_SKIP() << "no built data (set ZEMBRALA_DIST_DIR)";
        data = std::make_unique<DistResources>(dist, user.Root(), MixerSoundManager::Instance());
        // The mixer is started before the level lists and the loader are made. TearDown releases
        // them in the opposite order, so the loader goes before the mixer and the resources it was
        // given.
        MixerSoundManager::Instance().StartSound(MixerSoundManager::Output::Offline);
        LoadLevelLists(data->GetResources());
        loader = std::make_unique<ModuleLevelLoader>(data->GetResources(), MixerSoundManager::Instance(), user.Root());
    }

    void TearDown() override
    {
        if (data)
        {
            loader.reset();
            MixerSoundManager::Instance().ShutdownSound();
            data.reset();
        }
    }

    // This digest keys the cache, and through NameOf it gives the level name the tests expect.
    uint64_t Digest() const { return ContentDigest().Add(bytes.data(), bytes.size()).GetValue(); }
    // No file is written at this path; the path travels with the bytes, and facts.fileName
    // "dance.xm" is taken from it.
    std::string Path() const { return user.Path("music/dance.xm"); }

    TempTree user;
    std::unique_ptr<DistResources> data;
    std::unique_ptr<ModuleLevelLoader> loader;
    const std::string bytes = DanceModule();
    // The cache is declared after user so its initialiser can use the tree's path.
    ChartCache cache{user.Path("music/.charts")};
};

TEST_F(ModuleLevelLoaderTest, AModuleIsChartedOnceAndItsChartKept)
{
    LogCapture log;
    loader->UseCache(&cache);
    const LoadedModule first = loader->Load(Path(), bytes);
    EXPECT_FALSE(first.fromCache);
    // With no kept chart, the first load charts the module and names the level after the bytes'
    // digest.
    EXPECT_EQ(first.level, ModuleLevels::NameOf(Digest()));
    EXPECT_EQ(first.facts.title, "zembrala test");
    EXPECT_EQ(first.facts.fileName, "dance.xm");
    EXPECT_EQ(first.facts.beatsPerMinute, 125);
    EXPECT_GT(first.facts.lengthSeconds, 60.0);
    // Loading also registers the module's title as the text of the song's lookup key.
    EXPECT_EQ(LookupText("song." + first.song), "zembrala test");
    const auto kept = cache.Find(Digest());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->levelName, first.level);
    EXPECT_EQ(kept->songName, first.song);
    // The "Charted " log line counts charting runs; exactly one means the module was charted once.
    EXPECT_EQ(log.Count("Charted "), 1);
    // Loaded already: the same levels, neither charted nor read again.
    const LoadedModule again = loader->Load(Path(), bytes);
    EXPECT_EQ(again.level, first.level);
    EXPECT_EQ(again.facts.title, first.facts.title);
    // The count is still one, so the second load reused what was already loaded.
    EXPECT_EQ(log.Count("Charted "), 1);
}

TEST_F(ModuleLevelLoaderTest, AKeptChartIsLoadedInsteadOfCharting)
{
    // Make charts the module without the loader or cache, giving the name, song and lines that a
    // real load of these bytes would keep.
    const ModuleLevels made = ModuleLevelLoader::Make(Path(), bytes, data->GetResources());
    // Facts of its own, to tell the kept chart from a new one.
    ASSERT_TRUE(cache.Store(Digest(), CachedChart{{"Kept Title", "old name.xm", 12.0, 99, "xm"},
                                                  made.name,
                                                  made.songName,
                                                  LinesOf(made),
                                                  made.FormatDocument()}));
    LogCapture log;
    loader->UseCache(&cache);
    const LoadedModule loaded = loader->Load(Path(), bytes);
    EXPECT_TRUE(loaded.fromCache);
    EXPECT_EQ(loaded.facts.title, "Kept Title");
    EXPECT_EQ(log.Count("Charted "), 0);
    // Searches the free levels now held for the one registered under the loaded name.
    const FreeLevelData* level = nullptr;
    for (const FreeLevelData* held : FreeLevelData::GetHeld())
        if (held->GetName().GetString() == loaded.level)
            level = held;
    ASSERT_NE(level, nullptr);
    // The record for difficulty index 2 exists, so the hardest level came in from the kept
    // document.
    EXPECT_NE(level->GetRecord(2), nullptr);
}

TEST_F(ModuleLevelLoaderTest, AKeptChartIsLeftAsideWhenThePlayerSavedOneOfItsLines)
{
    const ModuleLevels made = ModuleLevelLoader::Make(Path(), bytes, data->GetResources());
    ASSERT_TRUE(cache.Store(Digest(), CachedChart{{"Kept Title", "dance.xm", 12.0, 99, "xm"},
                                                  made.name,
                                                  made.songName,
                                                  LinesOf(made),
                                                  made.FormatDocument()}));
    // The medium line, saved from the beat editor.
    const BeatLine& medium = *made.levels[1].line;
    // This is where the beat editor saves a line under the user root; its directories are created
    // first because the tree starts empty.
    const std::string saved = BeatLineFilePath(user.Root(), medium.GetName());
    std::filesystem::create_directories(std::filesystem::path(saved).parent_path());
    std::ofstream(saved) << FormatBeatLine(medium) << "\n";
    loader->UseCache(&cache);
    const LoadedModule loaded = loader->Load(Path(), bytes);
    // A chart with a matching digest is stored, yet it is not used.
    EXPECT_FALSE(loaded.fromCache);
    // Charted afresh, so the saved line is the one loaded (the beat editor's own tests follow it).
    EXPECT_EQ(loaded.facts.title, "zembrala test");
}

TEST_F(ModuleLevelLoaderTest, AKeptChartThatDoesNotLoadIsChartedAndWrittenAgain)
{
    // Whole and of this version, but its song is not the one the mixer is offered.
    ASSERT_TRUE(cache.Store(Digest(), CachedChart{{"Broken", "dance.xm", 1.0, 1, "xm"},
                                                  ModuleLevels::NameOf(Digest()),
                                                  "some_other_song",
                                                  {"some_line"},
                                                  "<resources><modulesong name=\"unrelated\"/></resources>"}));
    LogCapture log;
    loader->UseCache(&cache);
    const LoadedModule loaded = loader->Load(Path(), bytes);
    EXPECT_FALSE(loaded.fromCache);
    EXPECT_EQ(loaded.facts.title, "zembrala test");
    EXPECT_TRUE(log.Contains("does not load"));
    const auto kept = cache.Find(Digest());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->facts.title, "zembrala test");
}

TEST_F(ModuleLevelLoaderTest, AChartThatCannotBeKeptStillPlays)
{
    // The second argument replaces the cache's writer; it receives the target path and the
    // contents, and here it always throws.
    const ChartCache failing(user.Path("charts"), [](const std::string& path, std::string_view)
                             { throw std::runtime_error(path + ": no space left on the device"); });
    LogCapture log;
    loader->UseCache(&failing);
    const LoadedModule loaded = loader->Load(Path(), bytes);
    EXPECT_FALSE(loaded.fromCache);
    // The level's resource file is still loaded under "mymusic/" plus the level name.
    EXPECT_TRUE(data->GetResources().IsFileLoaded("mymusic/" + loaded.level));
    EXPECT_TRUE(log.Contains("no space left on the device"));
    // The writer's error is logged and no chart file is left at the digest's path.
    EXPECT_FALSE(std::filesystem::exists(failing.PathOf(Digest())));
}

TEST_F(ModuleLevelLoaderTest, BytesThatAreNoModuleAreRefusedAndNothingIsKept)
{
    loader->UseCache(&cache);
    try
    {
        loader->Load(user.Path("music/noise.mod"), "no module at all");
        FAIL() << "no error";
    }
    catch (const SongFileError& error)
    {
        // rfind starting at position 0 returning 0 checks that the message begins with the path
        // and ": ".
        EXPECT_EQ(std::string(error.what()).rfind(user.Path("music/noise.mod") + ": ", 0), 0u) << error.what();
    }
    // A refused file never creates the cache folder.
    EXPECT_FALSE(std::filesystem::exists(user.Path("music/.charts")));
}
} // namespace
