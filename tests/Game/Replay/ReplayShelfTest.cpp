/*
 * Tests ReplayShelf, which keeps replay files in a "replays" folder under the directory it is
 * given, holding the latest and the best play for each level and difficulty. Each test gets a
 * fresh temporary folder, and Play builds a replay in which only score, level and difficulty vary.
 * The tests cover which play is kept, a damaged best file, level names that look like paths, and a
 * write that fails.
 */
#include "Game/Replay/ReplayShelf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Framework/RandomNumberStream.h"
#include "Game/Replay/ReplayText.h"

namespace
{
namespace fs = std::filesystem;

class ReplayShelfTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id in the name keeps test processes that run at the same time apart, and
        // remove_all clears what an earlier run left.
        folder = fs::path(::testing::TempDir()) / ("replay-shelf-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The random state and identity are fixed values, so the kept files differ only in the fields
    // a test sets.
    static Replay Play(int score, const std::string& level = "ny_neon_avenue_1", int difficulty = 0)
    {
        Replay play;
        play.gameVersion = "1.0.0";
        play.level = level;
        play.difficulty = difficulty;
        play.score = score;
        play.playRandom = RandomNumberStream(1).SaveState();
        play.identity = {"0000000000000001", "0000000000000002", "0000000000000003"};
        return play;
    }

    fs::path folder;
};

// -1 for none: a missing replay fails the check instead of the test run.
int ScoreOf(const std::shared_ptr<const Replay>& replay)
{
    return replay ? replay->score : -1;
}

TEST_F(ReplayShelfTest, KeepsTheLastPlayAndTheBestPerLevelAndDifficulty)
{
    // Keep is called on a const shelf, so the shelf's state lives in the files and not in the
    // object.
    const ReplayShelf shelf(folder.string());
    EXPECT_EQ(shelf.Last("ny_neon_avenue_1", 0), nullptr);
    ASSERT_TRUE(shelf.Keep(Play(500)));
    ASSERT_TRUE(shelf.Keep(Play(300)));
    // The last play is the latest one even when its score is lower; the best stays at 500.
    EXPECT_EQ(ScoreOf(shelf.Last("ny_neon_avenue_1", 0)), 300);
    EXPECT_EQ(ScoreOf(shelf.Best("ny_neon_avenue_1", 0)), 500);
    // 501 beats 500 by one, so a strictly higher score replaces the best.
    ASSERT_TRUE(shelf.Keep(Play(500 + 1)));
    EXPECT_EQ(ScoreOf(shelf.Best("ny_neon_avenue_1", 0)), 501);
    // Another difficulty of the same song is a shelf of its own.
    ASSERT_TRUE(shelf.Keep(Play(10, "ny_neon_avenue_1", 2)));
    EXPECT_EQ(ScoreOf(shelf.Best("ny_neon_avenue_1", 2)), 10);
    EXPECT_EQ(ScoreOf(shelf.Best("ny_neon_avenue_1", 0)), 501);
}

TEST_F(ReplayShelfTest, ADamagedFileIsSetAsideAndTheNextPlayTakesItsPlace)
{
    const ReplayShelf shelf(folder.string());
    ASSERT_TRUE(shelf.Keep(Play(900)));
    const std::string best = shelf.PathOf("ny_neon_avenue_1", 0, "best");
    // The best file is cut off after its second line, so reading it fails, returns null and
    // renames the file aside with ".best.replay.bad-".
    std::ofstream(best, std::ios::trunc) << "zembrala replay 1\nversion";
    EXPECT_EQ(shelf.Best("ny_neon_avenue_1", 0), nullptr);
    int setAside = 0;
    for (const auto& entry : fs::directory_iterator(folder / "replays"))
        setAside += entry.path().filename().string().find(".best.replay.bad-") != std::string::npos;
    EXPECT_EQ(setAside, 1);
    // With the damaged best gone, the next play becomes the best even with a lower score.
    ASSERT_TRUE(shelf.Keep(Play(100)));
    EXPECT_EQ(ScoreOf(shelf.Best("ny_neon_avenue_1", 0)), 100);
}

// A level name is never a path: whatever it holds, the files stay in the shelf's folder.
TEST_F(ReplayShelfTest, ALevelNameCannotLeaveTheFolder)
{
    const ReplayShelf shelf(folder.string());
    const std::string path = shelf.PathOf("../../etc/x y", 1, "last");
    // The name does not take the file out of the folder, and the full name still comes back from
    // the file's content.
    EXPECT_EQ(fs::path(path).parent_path(), folder / "replays");
    ASSERT_TRUE(shelf.Keep(Play(1, "../../etc/x y", 1)));
    const auto kept = shelf.Last("../../etc/x y", 1);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->level, "../../etc/x y");
}

// The write fails (a file stands where the folder should be): reported, nothing else changes.
TEST_F(ReplayShelfTest, AFailedWriteIsReported)
{
    // A file named "replays" blocks the folder, so Keep returns false and leaves that file as it
    // was.
    std::ofstream(folder / "replays") << "in the way";
    const ReplayShelf shelf(folder.string());
    EXPECT_FALSE(shelf.Keep(Play(5)));
    EXPECT_TRUE(fs::is_regular_file(folder / "replays"));
}
} // namespace
