/*
 * Exercises LevelProgress, which keeps one profile's story levels, stages, tutorials and free-play
 * records, through a fixture that gives each test its own user directory, an account manager
 * started there, a hand-made level table and a clock fixed at kNow. Progress() builds the object
 * only on first use, so a test can plant a damaged file or a blocking folder before loading, or
 * drop the object to see what outlives it. Each test checks one or more of three places: the
 * in-memory state, the file parsed back with ParseLevelProgress, and the high-score tables under
 * the user root. RecordLevelWon and RecordFreePlayWon return -1 whenever nothing reaches a table.
 */
#include "Game/Progress/LevelProgress.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Game/Progress/AccountManager.h"
#include "Game/Progress/HighScoreTable.h"
#include "Game/Progress/LevelProgressDocument.h"
#include "Game/Progress/LevelWin.h"
#include "ProgressTestSupport.h"
#include "Support/LogCapture.h"

namespace
{
// The clock lambda in Progress() returns this value, and the Normal table test expects it back
// verbatim as the entry's time, so any narrowing of the time would fail that check.
constexpr int64_t kNow = 4102444800; // 2100-01-01, past the 32-bit limit

class LevelProgressTest : public ::testing::Test
{
protected:
    // Every test starts with accounts initialised at the temporary root. Only "1-1" gets an
    // explicit next level, so "1-1" takes the named-next path while every other level falls back
    // to stage order.
    LevelProgressTest()
    {
        EXPECT_TRUE(accounts.Initialise(user.Root()));
        levels.SetNext("1-1", "1-2");
    }
    // The lambda captures this and reads `now` on each call, so a test that changes `now` changes
    // later timestamps without rebuilding the progress.
    LevelProgress& Progress()
    {
        if (progress == nullptr)
            progress = std::make_unique<LevelProgress>(accounts, levels, [this] { return now; });
        return *progress;
    }
    // The path follows the current account, so after Select it names the other profile's file.
    std::string ProgressPath() { return accounts.CurrentAccount()->FilePath("LevelProgress"); }
    // A failed parse is a non-fatal EXPECT, so the test goes on with an empty state and reports
    // the later mismatches as well.
    ProgressState OnDisk()
    {
        ProgressState state;
        EXPECT_TRUE(ParseLevelProgress(ReadBytes(ProgressPath()), state));
        return state;
    }
    // The table is read fresh from disk on each call, so comparing two calls shows whether a win
    // submitted anything in between.
    std::vector<HighScoreEntry> Table(const std::string& name)
    {
        return HighScoreTable(user.Root(), name).GetEntries();
    }

    TempTree user;
    AccountManager accounts;
    // Stage 1 has three levels, stage 2 two, stages 3 to 7 one each.
    FakeLevels levels{{3, 2, 1, 1, 1, 1, 1}};
    int64_t now = kNow;
    // Declared last so it is destroyed first, before the accounts it listens to; the test that
    // resets it checks that accounts.currentChanged is then empty.
    std::unique_ptr<LevelProgress> progress;
};
} // namespace

TEST_F(LevelProgressTest, AFreshProfileHasOnlyStageOneUnlocked)
{
    const ProgressState& state = Progress().GetState();
    ASSERT_EQ(state.stages.size(), 7u);
    EXPECT_TRUE(state.stages[0].unlocked);
    EXPECT_FALSE(state.stages[1].unlocked);
    EXPECT_TRUE(state.levels.empty());
    EXPECT_EQ(Progress().CurrentStage(), 0);
    // Reading the state and the current stage must not create the file.
    EXPECT_FALSE(std::filesystem::exists(ProgressPath())) << "nothing is written until something changes";
}

// Each lookup makes a record on demand that carries the name it was asked for, and such a record
// is not unlocked.
TEST_F(LevelProgressTest, AskingForARecordCreatesItWithItsName)
{
    const LevelRecord& record = Progress().Record("unknown");
    EXPECT_EQ(record.name, "unknown");
    EXPECT_FALSE(record.unlocked);
    EXPECT_EQ(Progress().Tutorial("t").name, "t");
    EXPECT_EQ(Progress().FreePlayRecord("song", 2).name, "song");
}

TEST_F(LevelProgressTest, AWinCompletesTheLevelUnlocksWhatFollowsAndSaves)
{
    // 1 is the rank of the first Normal-table entry; the file is checked right after, so the win
    // has already been saved.
    EXPECT_EQ(Progress().RecordLevelWon("1-1", 3, 500), 1);
    const ProgressState state = OnDisk();
    const LevelRecord& won = state.levels.at("1-1");
    EXPECT_TRUE(won.completed);
    EXPECT_TRUE(won.unlocked);
    EXPECT_EQ(won.grade, 3);
    EXPECT_EQ(won.score, 500);
    EXPECT_TRUE(state.levels.at("1-2").unlocked) << "named as the next level";
    EXPECT_FALSE(state.levels.at("1-2").seenUnlocked);
    // Only the won level's song is opened, not the song of the level it unlocked.
    EXPECT_EQ(state.unlockedSongs, (std::set<std::string>{"song1-1"}));
    EXPECT_TRUE(state.stages[0].unlocked) << "current stage 0: stage 1 is unlocked again";
    EXPECT_FALSE(state.stages[1].unlocked);
}

// With stage sizes {3, 2, ...}: "1-2" has no named next and opens "1-3"; "1-3" ends stage 1 and
// opens "2-1"; "2-2" ends stage 2 and opens "3-1".
TEST_F(LevelProgressTest, WithoutANamedNextLevelTheStageOrTheNextStageGivesIt)
{
    const struct
    {
        const char* won;
        const char* unlocked;
    } cases[] = {{"1-2", "1-3"}, {"1-3", "2-1"}, {"2-2", "3-1"}};
    for (const auto& c : cases)
    {
        Progress().RecordLevelWon(c.won, 2, 10);
        EXPECT_TRUE(Progress().GetState().levels.at(c.unlocked).unlocked) << c.won;
    }
    // "7-1" ends the last stage, so the win adds only its own record and the count rises by
    // exactly one.
    const size_t before = Progress().GetState().levels.size();
    Progress().RecordLevelWon("7-1", 2, 10);
    EXPECT_EQ(Progress().GetState().levels.size(), before + 1) << "the last level of the last stage opens nothing";
}

TEST_F(LevelProgressTest, TheStageAfterTheCurrentOneIsUnlockedWithItsFirstLevel)
{
    // Current stage 2 is 1-based, so the stage after it is stage 3, which is stages[2], and its
    // first level is "3-1".
    Progress().SetCurrentStage(2);
    Progress().RecordLevelWon("2-1", 1, 10);
    EXPECT_TRUE(Progress().GetState().stages[2].unlocked);
    EXPECT_TRUE(Progress().GetState().levels.at("3-1").unlocked);
    EXPECT_EQ(Progress().CurrentStage(), 2);

    Progress().SetCurrentStage(7);
    Progress().SetCurrentStage(8);
    Progress().SetCurrentStage(0);
    EXPECT_EQ(Progress().CurrentStage(), 7) << "values outside 1 ... 7 are ignored";
    // Out-of-range stage numbers must leave the whole state unchanged, compared field by field.
    const ProgressState before = Progress().GetState();
    Progress().UnlockStage(8);
    Progress().UnlockStage(0);
    EXPECT_EQ(Progress().GetState(), before);
}

TEST_F(LevelProgressTest, TheFirstWinOpensTheNextLevelTheNextStageAndItsSongOnly)
{
    // The Unlocks object is taken before any win and queried after, so it must read the live state
    // rather than a copy.
    const Unlocks unlocks = Progress().GetUnlocks();
    EXPECT_TRUE(unlocks.IsLevelOpen("1-1"));
    EXPECT_FALSE(unlocks.IsLevelOpen("1-2"));
    EXPECT_FALSE(unlocks.IsStageOpen(2));
    EXPECT_FALSE(unlocks.IsSongOpen("song1-1"));
    // With current stage 1, the win also opens stage 2 together with its first level "2-1", but
    // nothing beyond it.
    Progress().SetCurrentStage(1);
    Progress().RecordLevelWon("1-1", 3, 500);
    EXPECT_TRUE(unlocks.IsLevelOpen("1-2"));
    EXPECT_FALSE(unlocks.IsLevelOpen("1-3"));
    EXPECT_TRUE(unlocks.IsStageOpen(2));
    EXPECT_TRUE(unlocks.IsLevelOpen("2-1"));
    EXPECT_FALSE(unlocks.IsStageOpen(3));
    EXPECT_TRUE(unlocks.IsSongOpen("song1-1"));
    EXPECT_FALSE(unlocks.IsSongOpen("song1-2"));
    // Read back from the file, the same locks hold.
    Progress().Reload();
    EXPECT_TRUE(unlocks.IsLevelOpen("1-2"));
    EXPECT_TRUE(unlocks.IsStageOpen(2));
    EXPECT_FALSE(unlocks.IsStageOpen(3));
    EXPECT_TRUE(unlocks.IsSongOpen("song1-1"));
}

TEST_F(LevelProgressTest, AWorseWinKeepsTheBestValuesAndSubmitsNothing)
{
    Progress().RecordLevelWon("1-1", 4, 900);
    const std::vector<HighScoreEntry> table = Table("Normal");
    // Grade 1 and score 300 are both below 4 and 900, so nothing improves, -1 comes back and the
    // table's bytes stay equal.
    EXPECT_EQ(Progress().RecordLevelWon("1-1", 1, 300), -1);
    const LevelRecord& record = Progress().GetState().levels.at("1-1");
    EXPECT_EQ(record.grade, 4);
    EXPECT_EQ(record.score, 900);
    EXPECT_TRUE(record.completed);
    EXPECT_TRUE(Progress().GetState().levels.at("1-2").unlocked);
    EXPECT_EQ(Table("Normal"), table);
}

TEST_F(LevelProgressTest, TheNormalTableGetsTheRisingTotalWithTheAverageGrade)
{
    // Both wins return 1 because the single player entry is replaced with the higher running
    // total: 700, then 700 + 300 = 1000.
    EXPECT_EQ(Progress().RecordLevelWon("1-1", 4, 700), 1);
    EXPECT_EQ(Progress().RecordLevelWon("1-2", 1, 300), 1);
    const std::vector<HighScoreEntry> table = Table("Normal");
    ASSERT_EQ(table.size(), 1u) << "one entry per player";
    EXPECT_EQ(table[0].name, "Player");
    EXPECT_EQ(table[0].score, 1000);
    EXPECT_EQ(table[0].time, kNow);
    EXPECT_EQ(table[0].extra, (std::map<std::string, std::string>{{"grade", "2"}})) << "(4 + 1) / 2 truncated";
}

TEST_F(LevelProgressTest, AnUnknownLevelChangesNothing)
{
    // A name the level directory cannot find is rejected before any record is made or any save
    // happens.
    EXPECT_EQ(Progress().RecordLevelWon("no such level", 4, 700), -1);
    EXPECT_TRUE(Progress().GetState().levels.empty());
    EXPECT_FALSE(std::filesystem::exists(ProgressPath()));
}

TEST_F(LevelProgressTest, TotalsAreSummedIn64Bits)
{
    // 2,000,000,000 + 2,000,000,000 = 4,000,000,000, which is above INT32_MAX (2,147,483,647) both
    // in TotalScore and in the table entry.
    Progress().RecordLevelWon("1-1", 4, 2000000000);
    EXPECT_EQ(Progress().RecordLevelWon("1-2", 4, 2000000000), 1);
    EXPECT_EQ(Progress().TotalScore(), 4000000000);
    EXPECT_EQ(Table("Normal").at(0).score, 4000000000);
}

TEST_F(LevelProgressTest, AverageGradeCountsCompletedLevelsOnly)
{
    // With no completed level the average is 0, with no division by zero.
    EXPECT_EQ(Progress().AverageGrade(), 0);
    Progress().RecordLevelWon("1-1", 4, 10);
    Progress().RecordLevelWon("1-2", 3, 10);
    Progress().RecordLevelWon("1-3", 3, 10);
    // This record exists but is not completed, so it is left out of the three grades 4 + 3 + 3.
    Progress().Record("2-2");
    EXPECT_EQ(Progress().AverageGrade(), 3) << "10 / 3 truncated";
}

TEST_F(LevelProgressTest, FreePlayWinsLastForTheRunAndEnterTheirTable)
{
    // Difficulty 1 maps to the "freeplay.medium" table. The record lives only in memory, yet the
    // win still saves the story file.
    EXPECT_EQ(Progress().RecordFreePlayWon("song_x", "song_x", 1, 2, 450), 1);
    EXPECT_EQ(Progress().FreePlayRecord("song_x", 1).score, 450);
    EXPECT_TRUE(Progress().FreePlayRecord("song_x", 1).completed);
    const std::vector<HighScoreEntry> table = Table("freeplay.medium");
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].extra.at("song"), "song_x");
    EXPECT_TRUE(std::filesystem::exists(ProgressPath())) << "the rest of the file is saved";
    EXPECT_EQ(ReadBytes(ProgressPath()).find("song_x"), std::string::npos) << "free play is not in the file";

    // A score of 0 submits nothing and returns -1, so no "freeplay.easy" table file appears,
    // though the win is still recorded in memory.
    EXPECT_EQ(Progress().RecordFreePlayWon("song_y", "song_y", 0, 0, 0), -1);
    EXPECT_TRUE(Progress().FreePlayRecord("song_y", 0).completed) << "recorded in memory";
    EXPECT_FALSE(std::filesystem::exists(user.Path("freeplay.easy.uhst")));

    // Selecting the profile that is already current still counts as a change and clears the run's
    // free-play records.
    accounts.Select("Player");
    EXPECT_FALSE(Progress().FreePlayRecord("song_x", 1).completed) << "a profile change forgets the run's free play";
}

// Each mark is saved on its own, so the file read back right after holds all three.
TEST_F(LevelProgressTest, MarkingSeenAndTutorialsSaves)
{
    Progress().MarkSeenUnlocked("1-2");
    Progress().MarkSeenCompleted("1-3");
    Progress().MarkTutorialCompleted("tutorial_level_beginner");
    const ProgressState state = OnDisk();
    EXPECT_TRUE(state.levels.at("1-2").unlocked);
    EXPECT_TRUE(state.levels.at("1-3").seenCompleted);
    EXPECT_TRUE(state.tutorials.at("tutorial_level_beginner").completed);
}

TEST_F(LevelProgressTest, AProfileChangeReloadsTheOtherProfilesFile)
{
    Progress().RecordLevelWon("1-1", 3, 500);
    // The current stage is kept per profile: the second profile starts at 0.
    Progress().SetCurrentStage(3);
    accounts.Create("Second", 1);
    accounts.Select("Second");
    EXPECT_TRUE(Progress().GetState().levels.empty());
    EXPECT_EQ(Progress().CurrentStage(), 0);
    // Going back reloads the first profile's file, which still holds the 500 saved by the win.
    accounts.Select("Player");
    EXPECT_EQ(Progress().GetState().levels.at("1-1").score, 500);
}

TEST_F(LevelProgressTest, AProfileChangeAfterTheProgressIsGoneIsHarmless)
{
    Progress().RecordLevelWon("1-1", 3, 500);
    progress.reset();
    // Destroying the progress leaves no listener behind, so the later Select calls nothing freed.
    EXPECT_TRUE(accounts.currentChanged.empty());
    accounts.Create("Second", 1);
    accounts.Select("Second");
    EXPECT_EQ(accounts.CurrentAccount()->Name(), "Second");
}

TEST_F(LevelProgressTest, ADamagedFileIsKeptAsideAndLogged)
{
    // The document is cut off mid-attribute, so it cannot parse.
    const std::string damaged = "<LevelProgress><levels><level name=\"1-1\" completed=\"1\" sc";
    WriteBytes(ProgressPath(), damaged);
    LogCapture log;
    // The first load reads the damaged file, renames it aside with a "bad-" suffix, logs it and
    // starts from an empty state.
    EXPECT_TRUE(Progress().GetState().levels.empty());
    EXPECT_FALSE(std::filesystem::exists(ProgressPath()));
    std::vector<std::string> kept;
    for (const std::string& name : FolderEntries(accounts.CurrentAccount()->Directory()))
        if (name.rfind("LevelProgress.uad.bad-", 0) == 0)
            kept.push_back(name);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes(accounts.CurrentAccount()->Directory() + "/" + kept[0]), damaged);
    EXPECT_NE(log.Text().find(ProgressPath() + " is damaged"), std::string::npos) << log.Text();

    // A second damaged file in the same second does not replace the first copy.
    Progress().RecordLevelWon("1-1", 1, 1);
    WriteBytes(ProgressPath(), "<<<");
    Progress().Reload();
    size_t copies = 0;
    for (const std::string& name : FolderEntries(accounts.CurrentAccount()->Directory()))
        copies += name.rfind("LevelProgress.uad.bad-", 0) == 0 ? 1 : 0;
    EXPECT_EQ(copies, 2u);
}

TEST_F(LevelProgressTest, AFailedSaveIsLoggedWithThePathAndTheStateStays)
{
    // A folder in the file's place: the rename of the atomic write fails whoever runs.
    std::filesystem::create_directories(ProgressPath() + "/x");
    LogCapture log;
    // The win still returns its rank and keeps the new score in memory even though its save
    // failed.
    EXPECT_EQ(Progress().RecordLevelWon("1-1", 3, 500), 1);
    EXPECT_EQ(Progress().GetState().levels.at("1-1").score, 500);
    // A direct Save reports the failure through its result as well as through the log.
    EXPECT_FALSE(Progress().Save());
    EXPECT_NE(log.Text().find("Could not save " + ProgressPath()), std::string::npos) << log.Text();
}

TEST_F(LevelProgressTest, TheWinOrderReadsThePreviousBestFirst)
{
    // The LevelWin helpers read the previous best before recording, so the first win has no
    // previous score (-1) and the second sees 400 and grade 2.
    LevelWin first = RecordStoryWin(Progress(), "1-1", 2, 400);
    EXPECT_EQ(first.previousScore, -1);
    EXPECT_EQ(first.rank, 1);
    LevelWin second = RecordStoryWin(Progress(), "1-1", 3, 600);
    EXPECT_EQ(second.previousScore, 400);
    EXPECT_EQ(second.previousGrade, 2);
    EXPECT_EQ(second.rank, 1);
    LevelWin freePlay = RecordFreePlayWin(Progress(), "s", "s", 2, 1, 50);
    EXPECT_EQ(freePlay.previousScore, -1);
    EXPECT_EQ(freePlay.rank, 1);
    // The lower free-play win still reports the earlier 50 as its previous score.
    EXPECT_EQ(RecordFreePlayWin(Progress(), "s", "s", 2, 0, 40).previousScore, 50);
}
