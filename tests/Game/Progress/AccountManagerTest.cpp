/*
 * Checks AccountManager against a fresh temporary user directory per test. Most tests lay out
 * profile folders on disk with MakeProfile, call Initialise to scan them, and then check four
 * things: the account list, the current account, the records read back from disk, and the
 * currentChanged listeners. Initialise comes first in every test and can run again to rescan after
 * the folders change on disk. Release disconnects the listeners.
 */
#include "Game/Progress/AccountManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "Game/Progress/ProfileFolders.h"
#include "ProgressTestSupport.h"
#include "Support/LogCapture.h"

namespace
{
// Each test gets its own TempTree and an AccountManager that has not yet been initialised.
class AccountManagerTest : public ::testing::Test
{
protected:
    // A profile folder as an earlier run left it.
    std::string MakeProfile(const std::string& folder, const std::string& name, bool current, uint8_t gender = 0)
    {
        AccountInformation information;
        information.name = name;
        information.current = current;
        information.gender = gender;
        return user.Write(folder + "/AccountInformation.uad", information.ToBytes());
    }
    // Reads the record from disk rather than from the Account, so a test sees only what was
    // actually saved.
    AccountInformation RecordOf(const Account& account)
    {
        return AccountInformation::FromBytes(ReadBytes(account.Directory() + "/AccountInformation.uad"));
    }
    // Names come in the order Accounts() holds them, so tests can check both order and contents.
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (const Account* account : accounts.Accounts())
            names.push_back(account->Name());
        return names;
    }

    TempTree user;
    AccountManager accounts;
};
} // namespace

TEST_F(AccountManagerTest, TheFirstRunMakesPlayerAndSelectsIt)
{
    ASSERT_TRUE(accounts.Initialise(user.Root()));
    ASSERT_EQ(accounts.Accounts().size(), 1u);
    const Account* player = accounts.CurrentAccount();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Name(), "Player");
    EXPECT_EQ(player->Gender(), 0);
    EXPECT_TRUE(player->CreatedThisRun()) << "the front end offers to name it";
    const std::string folder = std::filesystem::path(player->Directory()).filename().string();
    EXPECT_TRUE(ProfileFolders::Matches(folder, "USR????.TMP")) << folder;
    EXPECT_EQ(std::filesystem::path(player->Directory()).parent_path().string(), user.Root());
    const std::string record = ReadBytes(player->Directory() + "/AccountInformation.uad");
    ASSERT_EQ(record.size(), 130u);
    EXPECT_EQ(AccountInformation::FromBytes(record).name, "Player");
    EXPECT_TRUE(AccountInformation::FromBytes(record).current);
}

// The lowercase usr00c3.tmp still counts as a profile. The plain file USR00D4.TMP and the folder
// OTHER.TMP do not, so only three accounts appear, ordered by folder: A1, B2, c3.
TEST_F(AccountManagerTest, ProfilesOfEarlierRunsAreFoundInNameOrder)
{
    MakeProfile("USR00B2.TMP", "Bea", false, 1);
    MakeProfile("USR00A1.TMP", "Al", true);
    MakeProfile("usr00c3.tmp", "Cy", false);
    user.Write("USR00D4.TMP", "a file, not a profile");
    user.Write("OTHER.TMP/AccountInformation.uad", "");
    ASSERT_TRUE(accounts.Initialise(user.Root()));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Al", "Bea", "Cy"}));
    EXPECT_EQ(accounts.CurrentAccount()->Name(), "Al");
    EXPECT_FALSE(accounts.CurrentAccount()->CreatedThisRun());
    // Accounts()[1] is Bea, made with gender 1.
    EXPECT_EQ(accounts.Accounts()[1]->Gender(), 1);
}

// With no current flag on any profile, the first in folder order is selected and its record is
// rewritten with current set.
TEST_F(AccountManagerTest, WithoutACurrentFlagTheFirstIsSelectedAndRecorded)
{
    MakeProfile("USR0001.TMP", "First", false);
    MakeProfile("USR0002.TMP", "Second", false);
    ASSERT_TRUE(accounts.Initialise(user.Root()));
    EXPECT_EQ(accounts.CurrentAccount()->Name(), "First");
    EXPECT_TRUE(RecordOf(*accounts.CurrentAccount()).current);
}

// Both Two and Three carry the flag, and Two wins because its folder sorts first.
TEST_F(AccountManagerTest, WithSeveralCurrentFlagsTheFirstOfThemIsCurrent)
{
    MakeProfile("USR0001.TMP", "One", false);
    MakeProfile("USR0002.TMP", "Two", true);
    MakeProfile("USR0003.TMP", "Three", true);
    ASSERT_TRUE(accounts.Initialise(user.Root()));
    EXPECT_EQ(accounts.CurrentAccount()->Name(), "Two");
}

// USR0001.TMP has no record, so it is listed with an empty name, ahead of USR0002.TMP.
TEST_F(AccountManagerTest, AFolderWithoutRecordIsAProfileWithoutName)
{
    std::filesystem::create_directories(user.Path("USR0001.TMP"));
    MakeProfile("USR0002.TMP", "Named", true);
    ASSERT_TRUE(accounts.Initialise(user.Root()));
    EXPECT_EQ(Names(), (std::vector<std::string>{"", "Named"}));
}

// An empty name is refused. Otherwise only an exact, case-sensitive match with an existing name
// makes a name unavailable.
TEST_F(AccountManagerTest, NamesAreAvailableWhenNotEmptyAndNotTakenExactly)
{
    ASSERT_TRUE(accounts.Initialise(user.Root()));
    EXPECT_FALSE(accounts.IsNameAvailable(""));
    EXPECT_FALSE(accounts.IsNameAvailable("Player"));
    EXPECT_TRUE(accounts.IsNameAvailable("player")) << "names compare case-sensitively";
}

// Create appends without changing the current profile. A repeated name returns nullptr and adds
// nothing, which leaves the count at 2.
TEST_F(AccountManagerTest, CreateAppendsAProfileThatIsNotCurrent)
{
    ASSERT_TRUE(accounts.Initialise(user.Root()));
    Account* zoe = accounts.Create("Zoë", 1);
    ASSERT_NE(zoe, nullptr);
    EXPECT_FALSE(zoe->IsCurrent());
    EXPECT_TRUE(zoe->CreatedThisRun());
    EXPECT_EQ(Names(), (std::vector<std::string>{"Player", "Zoë"}));
    EXPECT_EQ(RecordOf(*zoe).name, "Zoë");
    EXPECT_EQ(RecordOf(*zoe).gender, 1);
    EXPECT_EQ(accounts.Create("Zoë", 0), nullptr) << "the name is taken";
    EXPECT_EQ(accounts.Accounts().size(), 2u);
}

// Five creates give five distinct folders. Make writes the number in hex, so 0x1234 gives
// USR1234.TMP. Once usr9999.tmp exists, USR9999.TMP counts as taken because it differs only by
// case, and Make moves on to 0x999A, giving USR999A.TMP.
TEST_F(AccountManagerTest, NewFoldersNeverTakeANameThatDiffersByCaseAlone)
{
    ASSERT_TRUE(accounts.Initialise(user.Root()));
    std::vector<std::string> folders;
    for (int i = 0; i < 5; ++i)
        folders.push_back(accounts.Create("P" + std::to_string(i), 0)->Directory());
    std::sort(folders.begin(), folders.end());
    EXPECT_EQ(std::unique(folders.begin(), folders.end()), folders.end());
    std::string error;
    const std::string made = ProfileFolders::Make(user.Root(), 0x1234, "AccountInformation.uad", "", &error);
    ASSERT_EQ(made, user.Path("USR1234.TMP")) << error;
    std::filesystem::rename(made, user.Path("usr9999.tmp"));
    EXPECT_EQ(ProfileFolders::Make(user.Root(), 0x9999, "AccountInformation.uad", "", &error),
              user.Path("USR999A.TMP"));
}

// A USR.new-* folder holding only a temporary record is not listed as a profile, and Initialise
// deletes it.
TEST_F(AccountManagerTest, AFolderLeftHalfMadeByACrashIsNoProfileAndIsCleanedUp)
{
    user.Write("USR.new-a1B2c3/AccountInformation.uad.tmpXy12Zz", "half");
    MakeProfile("USR0001.TMP", "Whole", true);
    ASSERT_TRUE(accounts.Initialise(user.Root()));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Whole"}));
    EXPECT_FALSE(std::filesystem::exists(user.Path("USR.new-a1B2c3")));
}

// After Create, the root holds exactly the two profile folders, each with only its record, so no
// folder is left under a temporary name.
TEST_F(AccountManagerTest, ANewProfileFolderHoldsItsRecordFromTheStart)
{
    ASSERT_TRUE(accounts.Initialise(user.Root()));
    accounts.Create("Second", 1);
    std::vector<std::string> entries = FolderEntries(user.Root());
    ASSERT_EQ(entries.size(), 2u) << "no folder is left under its filling name";
    for (const std::string& entry : entries)
        EXPECT_EQ(FolderEntries(user.Path(entry)), (std::vector<std::string>{"AccountInformation.uad"}));
}

// Selecting by name moves the flag and writes both records. Listeners run in the order they were
// connected, giving 1 then 2.
TEST_F(AccountManagerTest, SelectMovesTheFlagRewritesBothRecordsAndTellsEveryListener)
{
    ASSERT_TRUE(accounts.Initialise(user.Root()));
    Account* other = accounts.Create("Other", 0);
    std::vector<int> heard;
    accounts.currentChanged.connect([&] { heard.push_back(1); });
    accounts.currentChanged.connect([&] { heard.push_back(2); });
    accounts.Select("Other");
    EXPECT_EQ(accounts.CurrentAccount(), other);
    EXPECT_TRUE(RecordOf(*other).current);
    EXPECT_FALSE(RecordOf(*accounts.Accounts()[0]).current);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
}

// Selecting the current profile still raises currentChanged once, but the record keeps its inode.
TEST_F(AccountManagerTest, ReselectingTheCurrentProfileWritesNothingButStillTellsTheListeners)
{
    ASSERT_TRUE(accounts.Initialise(user.Root()));
    const std::string record = accounts.CurrentAccount()->Directory() + "/AccountInformation.uad";
    // Every write replaces the file, so an unchanged inode means no write.
    struct stat before, after;
    ASSERT_EQ(::stat(record.c_str(), &before), 0);
    int heard = 0;
    accounts.currentChanged.connect([&] { ++heard; });
    accounts.Select("Player");
    EXPECT_EQ(heard, 1);
    ASSERT_EQ(::stat(record.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

// An unknown name leaves the selection as it was and raises no signal.
TEST_F(AccountManagerTest, SelectingAnUnknownNameChangesNothing)
{
    ASSERT_TRUE(accounts.Initialise(user.Root()));
    int heard = 0;
    accounts.currentChanged.connect([&] { ++heard; });
    accounts.Select("Nobody");
    ASSERT_NE(accounts.CurrentAccount(), nullptr);
    EXPECT_EQ(accounts.CurrentAccount()->Name(), "Player");
    EXPECT_EQ(heard, 0);
}

// The first slot connects lateSlot during the first Select, so lateSlot misses that emission and
// hears only the second. The connected() check stops a second connection being made on the second
// emission.
TEST_F(AccountManagerTest, ASlotConnectedWhileTheChangeIsRaisedHearsOnlyTheNextOne)
{
    ASSERT_TRUE(accounts.Initialise(user.Root()));
    accounts.Create("Other", 0);
    int late = 0;
    boost::signals2::scoped_connection lateSlot;
    accounts.currentChanged.connect(
        [&]
        {
            if (!lateSlot.connected())
                lateSlot = accounts.currentChanged.connect([&] { ++late; });
        });
    accounts.Select("Other");
    EXPECT_EQ(late, 0);
    accounts.Select("Player");
    EXPECT_EQ(late, 1);
}

// scoped_connection disconnects when it leaves the block, so only the first Select is counted.
TEST_F(AccountManagerTest, ASlotWhoseConnectionIsGoneHearsNothing)
{
    ASSERT_TRUE(accounts.Initialise(user.Root()));
    accounts.Create("Other", 0);
    int heard = 0;
    {
        boost::signals2::scoped_connection slot = accounts.currentChanged.connect([&] { ++heard; });
        accounts.Select("Other");
    }
    accounts.Select("Player");
    EXPECT_EQ(heard, 1);
}

// After Release the signal has no slots. A slot connected before Release stays silent even after a
// new Initialise and a real change of selection.
TEST_F(AccountManagerTest, ReleaseDisconnectsEverySlot)
{
    ASSERT_TRUE(accounts.Initialise(user.Root()));
    int heard = 0;
    accounts.currentChanged.connect([&] { ++heard; });
    accounts.Release();
    EXPECT_TRUE(accounts.currentChanged.empty());
    ASSERT_TRUE(accounts.Initialise(user.Root()));
    accounts.Create("Other", 0);
    accounts.Select("Other");
    EXPECT_EQ(heard, 0);
}

// Deleting the current Ben removes his whole folder, including the extra files. Ann, first of
// those left, becomes current, her record is written, and the signal is raised once.
TEST_F(AccountManagerTest, DeletingTheCurrentProfileSelectsTheFirstThatRemains)
{
    MakeProfile("USR0001.TMP", "Ann", false);
    MakeProfile("USR0002.TMP", "Ben", true);
    MakeProfile("USR0003.TMP", "Cat", false);
    user.Write("USR0002.TMP/LevelProgress.uad", "<LevelProgress/>");
    user.Write("USR0002.TMP/Kestrum_Window.uad", std::string(4, '\0'));
    ASSERT_TRUE(accounts.Initialise(user.Root()));
    int heard = 0;
    accounts.currentChanged.connect([&] { ++heard; });
    accounts.Delete("Ben");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Cat"}));
    EXPECT_EQ(accounts.CurrentAccount()->Name(), "Ann");
    EXPECT_TRUE(RecordOf(*accounts.CurrentAccount()).current);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(std::filesystem::exists(user.Path("USR0002.TMP")));
}

// Files named .tmp* and .bad-* are removed along with the folder. In the second part, a folder
// holding a symlink and an unrecognised file is dropped from the list, but those two entries
// remain. The link's target is untouched, and the failure is logged with the folder path.
TEST_F(AccountManagerTest, DeleteRemovesTheProgramsTemporaryAndSetAsideFilesButNoLinks)
{
    MakeProfile("USR0001.TMP", "Keep", true);
    MakeProfile("USR0002.TMP", "Crashed", false);
    user.Write("USR0002.TMP/LevelProgress.uad.tmpAb12Cd", "half a save");
    user.Write("USR0002.TMP/LevelProgress.uad.bad-20260101-120000", "damaged");
    ASSERT_TRUE(accounts.Initialise(user.Root()));
    accounts.Delete("Crashed");
    EXPECT_FALSE(std::filesystem::exists(user.Path("USR0002.TMP")));

    MakeProfile("USR0003.TMP", "Linked", false);
    const std::string outside = user.Write("outside.uad", "not the profile's");
    std::filesystem::create_symlink(outside, user.Path("USR0003.TMP/Linked.uad"));
    user.Write("USR0003.TMP/notes.txt", "the player's own file");
    LogCapture log;
    ASSERT_TRUE(accounts.Initialise(user.Root()));
    accounts.Delete("Linked");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Keep"}));
    EXPECT_EQ(FolderEntries(user.Path("USR0003.TMP")), (std::vector<std::string>{"Linked.uad", "notes.txt"}));
    EXPECT_EQ(ReadBytes(outside), "not the profile's");
    EXPECT_NE(log.Text().find("Could not remove the profile folder " + user.Path("USR0003.TMP")), std::string::npos);
}

// Both profiles have an empty name, so the overloads taking an Account are used and act on that
// exact folder. After the second Initialise, Accounts()[1] is USR0003.TMP.
TEST_F(AccountManagerTest, ProfilesOfTheSameNameAreToldApartByFolder)
{
    MakeProfile("USR0001.TMP", "", true);
    MakeProfile("USR0002.TMP", "", false);
    ASSERT_TRUE(accounts.Initialise(user.Root()));
    Account* second = accounts.Accounts()[1];
    accounts.Delete(*second);
    ASSERT_EQ(accounts.Accounts().size(), 1u);
    EXPECT_EQ(accounts.CurrentAccount()->Directory(), user.Path("USR0001.TMP"));
    EXPECT_TRUE(std::filesystem::exists(user.Path("USR0001.TMP/AccountInformation.uad")));
    EXPECT_FALSE(std::filesystem::exists(user.Path("USR0002.TMP")));

    MakeProfile("USR0003.TMP", "", false);
    ASSERT_TRUE(accounts.Initialise(user.Root()));
    accounts.Select(*accounts.Accounts()[1]);
    EXPECT_EQ(accounts.CurrentAccount()->Directory(), user.Path("USR0003.TMP"));
    EXPECT_FALSE(RecordOf(*accounts.Accounts()[0]).current) << "only one profile is current";
}

// Deleting the only profile does nothing: it stays current and its folder remains.
TEST_F(AccountManagerTest, TheOnlyProfileIsNeverDeleted)
{
    ASSERT_TRUE(accounts.Initialise(user.Root()));
    const std::string folder = accounts.CurrentAccount()->Directory();
    accounts.Delete("Player");
    ASSERT_NE(accounts.CurrentAccount(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(folder));
}

// The directory path runs under a regular file. Initialise returns false with no current account,
// and the error names the path together with the ENOTDIR text.
TEST_F(AccountManagerTest, WhenNoProfileCanBeMadeInitialiseFailsNamingTheDirectory)
{
    // A regular file where the directory should be: no folder can be made below it, whoever runs.
    const std::string blocked = user.Write("blocked", "a file") + "/data";
    std::string error;
    EXPECT_FALSE(accounts.Initialise(blocked, &error));
    EXPECT_EQ(accounts.CurrentAccount(), nullptr);
    EXPECT_NE(error.find(blocked), std::string::npos) << error;
    EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;
}

// The failed save is only logged, and the new selection still holds in memory.
TEST_F(AccountManagerTest, AFailedRecordWriteIsLoggedAndTheSelectionStandsInMemory)
{
    ASSERT_TRUE(accounts.Initialise(user.Root()));
    Account* other = accounts.Create("Other", 0);
    // A folder in the record's place makes the rename of the write fail, whoever runs.
    std::filesystem::remove(other->Directory() + "/AccountInformation.uad");
    std::filesystem::create_directories(other->Directory() + "/AccountInformation.uad/x");
    LogCapture log;
    accounts.Select(*other);
    EXPECT_EQ(accounts.CurrentAccount(), other);
    EXPECT_NE(log.Text().find("Could not save " + other->Directory() + "/AccountInformation.uad"), std::string::npos)
        << log.Text();
}
