/*
 * Checks TrophyManager: it files trophies under their task in ordinal order, counts each task's
 * won levels toward its current trophy, announces completions and progress, saves to the current
 * profile's file, rereads when the profile changes, and sets a damaged file aside. Trophies read
 * their progress from the newest live manager.
 */
#include "Game/Trophies/TrophyManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../Progress/ProgressTestSupport.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Progress/PlayerFiles.h"
#include "Game/Trophies/TrophyProgressDocument.h"
#include "Support/LogCapture.h"
#include "TrophyTestSupport.h"

namespace
{
class TrophyManagerTest : public ::testing::Test
{
protected:
    TrophyManagerTest() { EXPECT_TRUE(accounts.Initialise(user.Root())); }

    // Made on first use, so a test can write the profile's file before the manager reads it.
    TrophyManager& Manager()
    {
        if (manager == nullptr)
            manager = std::make_unique<TrophyManager>(accounts);
        return *manager;
    }
    std::string StorePath() { return accounts.CurrentAccount()->FilePath(TrophyManager::kStoreName); }
    TrophyProgressState OnDisk()
    {
        TrophyProgressState state;
        EXPECT_TRUE(ParseTrophyProgress(ReadBytes(StorePath()), state));
        return state;
    }
    std::vector<std::string> Messages() { return log->lines; }
    // Only messages sent after Watch are logged, so tests call it once the setup they don't check
    // is done; it also makes the manager.
    void Watch()
    {
        log = std::make_unique<TrophyMessageLog>(
            Manager(), std::vector<std::string>{"TrophyCompleted", "TrophyProgress", "TrophyNext"});
    }

    TempTree user;
    AccountManager accounts;
    // "t" on one level, then on three.
    std::unique_ptr<Trophy> first = MakeTrophy("t_one", "t", 1);
    std::unique_ptr<Trophy> second = MakeTrophy("t_three", "t", 3);
    // Made before any manager, so the manager finds all three.
    std::unique_ptr<Trophy> other = MakeTrophy("u_two", "u", 2);
    std::unique_ptr<TrophyManager> manager;
    std::unique_ptr<TrophyMessageLog> log;
};
} // namespace

TEST_F(TrophyManagerTest, TasksListTheirTrophiesInOrdinalOrder)
{
    ASSERT_EQ(Manager().GetTasks().size(), 2u);
    const auto& trophies = Manager().GetTasks().at(Name("t")).trophies;
    ASSERT_EQ(trophies.size(), 2u);
    EXPECT_EQ(trophies[0], first.get());
    EXPECT_EQ(trophies[1], second.get());
    // Here the ordinals follow the order the trophies were made in.
    EXPECT_EQ(first->Ordinal() + 1, second->Ordinal());
    EXPECT_EQ(Manager().CurrentTrophy(Name("t")), first.get());
    EXPECT_EQ(Manager().CurrentTrophy(Name("nothing")), nullptr);
}

TEST_F(TrophyManagerTest, TheFirstWinCompletesTheFirstTrophyAndNamesItAsHavingANext)
{
    Watch();
    // t_one needs one level, so A completes it; t_three follows, hence TrophyNext.
    Manager().MarkCompleted(Name("t"), Name("A"));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"TrophyCompleted(t_one)", "TrophyNext(t_one)"}));
    EXPECT_TRUE(first->IsComplete());
    EXPECT_EQ(Manager().CurrentTrophy(Name("t")), second.get());
    EXPECT_TRUE(Manager().IsCompleted(Name("t"), Name("A")));
    EXPECT_FALSE(Manager().IsCompleted(Name("t"), Name("B")));
}

TEST_F(TrophyManagerTest, FurtherWinsAdvanceThenCompleteTheSecondWithoutANext)
{
    Manager().MarkCompleted(Name("t"), Name("A"));
    Watch();
    Manager().MarkCompleted(Name("t"), Name("B"));
    Manager().MarkCompleted(Name("t"), Name("C"));
    // Levels count per task, so A already counts for t_three: B makes 2 of 3, shown as 0.66, and C
    // completes it with no trophy after it.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"TrophyProgress(0.66, t_three)", "TrophyCompleted(t_three)"}));
    EXPECT_TRUE(second->IsComplete());
    EXPECT_EQ(Manager().CurrentTrophy(Name("t")), second.get()) << "the last one stays current";
}

TEST_F(TrophyManagerTest, WinningALevelAgainAnnouncesNothingButStillSaves)
{
    for (const char* level : {"A", "B", "C"})
        Manager().MarkCompleted(Name("t"), Name(level));
    // The file is removed so the repeat win has to write it again.
    std::filesystem::remove(StorePath());
    Watch();
    Manager().MarkCompleted(Name("t"), Name("A"));
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(std::filesystem::exists(StorePath()));
    // A level won twice counts once.
    EXPECT_EQ(Manager().CompletedCount(Name("t")), 3);
}

TEST_F(TrophyManagerTest, AnUnknownTaskChangesNothingAndWritesNothing)
{
    Watch();
    Manager().MarkCompleted(Name("nothing"), Name("A"));
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(std::filesystem::exists(StorePath()));
}

TEST_F(TrophyManagerTest, MarkCompletedSavesTheGroupsInNameOrder)
{
    Manager().MarkCompleted(Name("u"), Name("Lvl_Zulu"));
    Manager().MarkCompleted(Name("t"), Name("Lvl_Bravo"));
    Manager().MarkCompleted(Name("t"), Name("Lvl_Alpha"));
    Manager().SetViewed(Name("t_one"), true);
    Manager().SetSeenTrophyScreen(true);
    ASSERT_TRUE(Manager().Save());
    // Groups and their levels are written sorted by name, whatever order they were won in: t
    // before u, Lvl_Alpha before Lvl_Bravo; only t_one, set viewed, appears under Trophies.
    EXPECT_EQ(ReadBytes(StorePath()), "<TrophyProgress seenTrophyScreen=\"1\">\n"
                                      "    <TrophyGroups>\n"
                                      "        <TrophyGroup name=\"t\">\n"
                                      "            <TrophyTask name=\"Lvl_Alpha\" complete=\"1\"/>\n"
                                      "            <TrophyTask name=\"Lvl_Bravo\" complete=\"1\"/>\n"
                                      "        </TrophyGroup>\n"
                                      "        <TrophyGroup name=\"u\">\n"
                                      "            <TrophyTask name=\"Lvl_Zulu\" complete=\"1\"/>\n"
                                      "        </TrophyGroup>\n"
                                      "    </TrophyGroups>\n"
                                      "    <Trophies>\n"
                                      "        <Trophy name=\"t_one\" viewed=\"1\"/>\n"
                                      "    </Trophies>\n"
                                      "</TrophyProgress>\n");
}

TEST_F(TrophyManagerTest, AProfileChangeReadsTheOtherProfilesProgress)
{
    Manager().MarkCompleted(Name("t"), Name("A"));
    Manager().SetViewed(Name("t_one"), true);
    Manager().SetSeenTrophyScreen(true);
    Manager().Save();
    Account* second = accounts.Create("Second", 0);
    ASSERT_NE(second, nullptr);
    // Selecting another profile makes the manager read that profile's file, and the trophies
    // follow: the second profile has won nothing.
    accounts.Select(*second);
    EXPECT_FALSE(Manager().IsCompleted(Name("t"), Name("A")));
    EXPECT_FALSE(Manager().Viewed(Name("t_one")));
    EXPECT_FALSE(Manager().SeenTrophyScreen());
    EXPECT_FALSE(first->IsComplete());
    // Going back rereads what was saved for the default profile.
    accounts.Select(AccountManager::kDefaultName);
    EXPECT_TRUE(Manager().IsCompleted(Name("t"), Name("A")));
    EXPECT_TRUE(Manager().Viewed(Name("t_one")));
    EXPECT_TRUE(Manager().SeenTrophyScreen());
}

TEST_F(TrophyManagerTest, AProfileChangeAfterTheManagerIsGoneIsHarmless)
{
    Manager().MarkCompleted(Name("t"), Name("A"));
    ASSERT_EQ(first->CompletedLevels(), 1);
    manager.reset();
    // The trophies no longer read the progress that went, and the profiles no longer call it.
    EXPECT_EQ(first->CompletedLevels(), 0);
    // The manager also stopped listening for profile changes.
    EXPECT_TRUE(accounts.currentChanged.empty());
    Account* second = accounts.Create("Second", 0);
    ASSERT_NE(second, nullptr);
    accounts.Select(*second);
    EXPECT_EQ(first->CompletedLevels(), 0);
}

TEST_F(TrophyManagerTest, TheTrophiesReadTheNewestManagerUntilItGoes)
{
    Manager().MarkCompleted(Name("t"), Name("A"));
    {
        // A second manager takes over the trophies; first still reads 1 because the newer manager
        // loaded the saved file.
        TrophyManager newer(accounts);
        newer.MarkCompleted(Name("u"), Name("B"));
        EXPECT_EQ(other->CompletedLevels(), 1);
        EXPECT_EQ(first->CompletedLevels(), 1) << "read from the saved file";
    }
    // Once the newer one goes, the trophies read nothing even though the older manager still
    // lives.
    EXPECT_EQ(other->CompletedLevels(), 0);
    EXPECT_EQ(first->CompletedLevels(), 0);
    // A reload claims them again.
    Manager().Reload();
    EXPECT_EQ(other->CompletedLevels(), 1);
}

TEST_F(TrophyManagerTest, GroupsOfTasksThatNoLongerExistAreIgnored)
{
    // The group written as "T" is read as task t, so names match here without regard to case; a
    // level without complete="1" is not won, and the unknown group is dropped.
    WriteBytes(StorePath(), "<TrophyProgress seenTrophyScreen=\"1\"><TrophyGroups>"
                            "<TrophyGroup name=\"gone\"><TrophyTask name=\"A\" complete=\"1\"/></TrophyGroup>"
                            "<TrophyGroup name=\"T\"><TrophyTask name=\"B\" complete=\"1\"/>"
                            "<TrophyTask name=\"C\"/></TrophyGroup>"
                            "</TrophyGroups></TrophyProgress>");
    EXPECT_TRUE(Manager().SeenTrophyScreen());
    EXPECT_TRUE(Manager().IsCompleted(Name("t"), Name("B")));
    EXPECT_FALSE(Manager().IsCompleted(Name("t"), Name("C")));
    EXPECT_FALSE(Manager().HasTask(Name("gone")));
    EXPECT_EQ(Manager().CompletedCount(Name("t")), 1);
}

TEST_F(TrophyManagerTest, ADamagedFileIsKeptAsideAndTheProgressStartsEmpty)
{
    LogCapture capture;
    WriteBytes(StorePath(), "<TrophyProgress><TrophyGroups>");
    EXPECT_EQ(Manager().CompletedCount(Name("t")), 0);
    bool keptAside = false;
    // The damaged file is renamed to its own name followed by the set-aside marker.
    for (const std::string& entry : FolderEntries(accounts.CurrentDirectory()))
        keptAside |= entry.rfind(std::string("TrophyProgress.uad") + PlayerFiles::kSetAsideMarker, 0) == 0;
    EXPECT_TRUE(keptAside);
    // A new win then writes a fresh file holding it.
    Manager().MarkCompleted(Name("t"), Name("A"));
    EXPECT_TRUE(OnDisk().groups.at(Name("t")).at(Name("A")));
}

TEST_F(TrophyManagerTest, AFileWithAnotherRootIsDamagedToo)
{
    WriteBytes(StorePath(), "<LevelProgress/>");
    Manager();
    // A root other than TrophyProgress counts as damage, so the file is moved away.
    EXPECT_FALSE(std::filesystem::exists(StorePath()));
}

TEST_F(TrophyManagerTest, ATrophyThatGoesAwayIsNoLongerItsTasksCurrentOne)
{
    // A trophy destroyed before the manager is made is simply not filed.
    first.reset();
    EXPECT_EQ(Manager().CurrentTrophy(Name("t")), second.get());
    Manager();
    second.reset();
    // Destroying the last trophy afterwards leaves the task with no current one, yet wins are
    // still recorded.
    EXPECT_EQ(Manager().CurrentTrophy(Name("t")), nullptr);
    Manager().MarkCompleted(Name("t"), Name("Lvl_Alpha"));
    EXPECT_TRUE(Manager().IsCompleted(Name("t"), Name("Lvl_Alpha")));
}
