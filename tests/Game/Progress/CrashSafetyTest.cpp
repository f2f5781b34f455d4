// The real writer is killed with SIGKILL at random moments while it saves progress and the
// "Normal" table over and over: every file left must parse and be a whole save, the old one or
// the new one.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "Game/Progress/AccountInformation.h"
#include "Game/Progress/HighScoreFile.h"
#include "Game/Progress/LevelProgressDocument.h"
#include "Game/Progress/ProfileFolders.h"
#include "ProgressTestSupport.h"

namespace
{
constexpr int kKills = 150;
// Bounds the test however slow the disk is.
constexpr auto kLongest = std::chrono::seconds(40);

struct Survivor
{
    int progressScore = 0; // the level's best score in LevelProgress.uad, 0 before the first save
    int64_t tableTotal = 0;
};

// What the writer saves after a win with that score: the level is unlocked-seen once the file
// has been read back, not on the first win of a run.
bool IsWholeSave(const std::string& bytes, int score)
{
    for (const bool seenUnlocked : {false, true})
    {
        ProgressState state;
        state.stages[0].unlocked = true;
        state.levels["1-1"] = LevelRecord{"1-1", true, seenUnlocked, true, false, 2, score};
        state.unlockedSongs = {"song1-1"};
        if (FormatLevelProgress(state) == bytes)
            return true;
    }
    return false;
}

// Checks every file of the user data directory; a failure names the kill.
Survivor Check(const std::string& user, int kill)
{
    Survivor survivor;
    const std::vector<std::string> folders = ProfileFolders::Find(user);
    if (folders.empty())
        return survivor; // killed before the profile was made
    EXPECT_EQ(folders.size(), 1u) << "kill " << kill;
    for (const std::string& name : FolderEntries(folders[0]))
        EXPECT_EQ(name.find(".bad-"), std::string::npos) << "kill " << kill << ": a file was found damaged";
    // A profile folder appears with its record or not at all.
    const std::string record = ReadBytes(folders[0] + "/AccountInformation.uad");
    EXPECT_EQ(record.size(), 130u) << "kill " << kill;
    EXPECT_EQ(AccountInformation::FromBytes(record).name, "Player") << "kill " << kill;
    const std::string progressPath = folders[0] + "/LevelProgress.uad";
    if (std::filesystem::exists(progressPath))
    {
        const std::string bytes = ReadBytes(progressPath);
        ProgressState state;
        EXPECT_TRUE(ParseLevelProgress(bytes, state)) << "kill " << kill << ":\n" << bytes;
        survivor.progressScore = state.levels.count("1-1") != 0 ? state.levels.at("1-1").score : 0;
        EXPECT_TRUE(IsWholeSave(bytes, survivor.progressScore)) << "kill " << kill << ": not one whole save:\n"
                                                                << bytes;
    }
    const std::string tablePath = user + "/Normal.uhst";
    if (std::filesystem::exists(tablePath))
    {
        const std::string bytes = ReadBytes(tablePath);
        std::vector<HighScoreEntry> entries;
        EXPECT_NO_THROW(entries = ParseHighScoreTable(bytes, tablePath)) << "kill " << kill << ":\n" << bytes;
        EXPECT_EQ(FormatHighScoreTable(entries), bytes) << "kill " << kill << ": not one whole save";
        EXPECT_EQ(entries.size(), 1u) << "kill " << kill;
        if (!entries.empty())
            survivor.tableTotal = entries[0].score;
    }
    return survivor;
}
} // namespace

TEST(CrashSafety, FilesKilledMidSaveAreTheOldOrTheNewSave)
{
    TempTree user;
    std::mt19937 random(20261213);
    // Kills land anywhere from the writer's start on. The span widens after a kill that found no
    // new save and narrows after one that did, so about half the kills land among the saves
    // however slowly the writer starts (a sanitizer build starts slowly).
    int spanMicroseconds = 50000;
    const auto start = std::chrono::steady_clock::now();
    Survivor last;
    int kills = 0;
    int killsAfterASave = 0;
    while (kills < kKills && std::chrono::steady_clock::now() - start < kLongest)
    {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            ::execl(PROGRESS_SAVE_LOOP, PROGRESS_SAVE_LOOP, user.Root().c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, spanMicroseconds)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with status " << WEXITSTATUS(status);
        ++kills;

        const Survivor now = Check(user.Root(), kills);
        if (::testing::Test::HasFailure())
            return;
        // Never older than what an earlier kill left; the table is submitted just before the
        // progress is saved, so it is at most one win ahead.
        EXPECT_GE(now.progressScore, last.progressScore) << "kill " << kills;
        EXPECT_GE(now.tableTotal, last.tableTotal) << "kill " << kills;
        EXPECT_TRUE(now.tableTotal == now.progressScore || now.tableTotal == now.progressScore + 1)
            << "kill " << kills << ": table " << now.tableTotal << ", progress " << now.progressScore;
        killsAfterASave += now.progressScore > last.progressScore ? 1 : 0;
        spanMicroseconds = now.progressScore == last.progressScore ? std::min(spanMicroseconds * 3 / 2, 3000000)
                                                                   : std::max(spanMicroseconds * 2 / 3, 20000);
        last = now;
    }
    std::printf("%d kills, %d of them after new saves; the last progress held score %d\n", kills, killsAfterASave,
                last.progressScore);
    RecordProperty("kills", kills);
    EXPECT_GT(killsAfterASave, 0) << "no kill landed while saves were going on";
}
