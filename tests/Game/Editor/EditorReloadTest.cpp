// Leaving the editor reloads the level data, random-beat tables included, while the beat lines
// that draw from them stay loaded. The next level start redraws those lines' random beats; no
// beat may still point at a table that is gone (AddressSanitizer watches this test).
#include "Framework/ResourceManager.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Levels/LevelTable.h"
#include "Game/Levels/RandomBeat.h"
#include "Game/Screens/StartupLoading.h"
#include "Platform/PosixFileSystem.h"
#include "Platform/TempTree.h"

#include <gtest/gtest.h>

namespace
{
const char* kRandomBeats = R"(<resources>
  <randomBeat name="reload_pick" levels="all"><choice weight="1" type="%TYPE%" color="%COLOR%"/></randomBeat>
</resources>
)";

std::string Table(const std::string& type, int color)
{
    std::string text = kRandomBeats;
    text.replace(text.find("%TYPE%"), 6, type);
    text.replace(text.find("%COLOR%"), 7, std::to_string(color));
    return text;
}
} // namespace

TEST(EditorReloadTest, LoadedLinesDrawFromTheReloadedTables)
{
    TempTree program;
    TempTree user;
    program.Write("data/random_beats.xml", Table("guitar", 3));
    program.Write("data/reload_line.xml", R"(<resources>
  <beatline name="reload_line"><beat num="2" randomBeat="reload_pick"/><beat num="4" type="score"/></beatline>
</resources>
)");
    Kestrum::PosixFileSystem files(program.Root(), user.Root());
    files.Start();
    LevelTable levels;
    // The resources go before the file system and the level table they use, even after a failure.
    struct Release
    {
        ~Release() { ResourceManager::DestroyInstance(); }
    } release;
    {
        ResourceManager& resources = ResourceManager::Instance();
        resources.SetFileSystem(&files);
        RegisterLevelResourceFactories(resources, levels);
        resources.Load("random_beats");
        resources.Load("reload_line");
        BeatLine* line = resources.GetObject<BeatLine>(Name("reload_line"));
        ASSERT_NE(line, nullptr);
        const auto* beat = dynamic_cast<const RandomBeat*>(line->GetBeat(2));
        ASSERT_NE(beat, nullptr);
        EXPECT_EQ(beat->GetType(), BeatType::Guitar);

        // The editor's way out, with a changed table on disk.
        program.Write("data/random_beats.xml", Table("glasses", 1));
        files.Stop();
        files.Start();
        ReloadLevelData(resources);

        // The next level start.
        line->RedrawRandomBeats();
        EXPECT_TRUE(beat->IsAttached());
        EXPECT_EQ(beat->GetType(), BeatType::Glasses);
        EXPECT_EQ(beat->GetColor(), 1);
        EXPECT_EQ(line->GetBeat(4)->GetType(), BeatType::Score);
    }
}
