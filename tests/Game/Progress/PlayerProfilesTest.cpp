/*
 * Tests StartPlayerProfiles, which sets up accounts under a given directory and leaves a "Player"
 * profile current, or throws an engine_error naming that directory and leaves no current account.
 * A LevelProgress built on the real level table confirms that the new profile opens stage 1, and
 * Release empties the accounts again.
 */
#include "Game/Progress/PlayerProfiles.h"

#include <gtest/gtest.h>

#include "Base/Errors.h"
#include "Game/Levels/LevelTable.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Progress/LevelProgress.h"
#include "Game/Progress/LoadedLevels.h"
#include "ProgressTestSupport.h"

TEST(PlayerProfiles, StartMakesTheFirstProfileOfTheAccountsGiven)
{
    TempTree user;
    AccountManager accounts;
    StartPlayerProfiles(accounts, user.Root());
    ASSERT_NE(accounts.CurrentAccount(), nullptr);
    EXPECT_EQ(accounts.CurrentAccount()->Name(), "Player");
    const LevelTable levels;
    const LoadedLevels loaded(levels);
    // The clock is never read here, so it returns a constant.
    const LevelProgress progress(accounts, loaded, [] { return int64_t{0}; });
    EXPECT_TRUE(progress.GetState().stages[0].unlocked);
    accounts.Release();
    EXPECT_EQ(accounts.CurrentAccount(), nullptr);
    EXPECT_TRUE(accounts.Accounts().empty());
}

TEST(PlayerProfiles, StartingWhereNoProfileCanBeMadeThrowsNamingTheDirectory)
{
    TempTree user;
    AccountManager accounts;
    // A regular file where the directory should be: nothing can be made below it, whoever runs.
    const std::string blocked = user.Write("blocked", "a file") + "/data";
    try
    {
        StartPlayerProfiles(accounts, blocked);
        // Reached only if no exception was thrown.
        ADD_FAILURE() << "no error";
    }
    catch (const engine_error& error)
    {
        EXPECT_NE(error.GetMessage().find(blocked), std::string::npos) << error.GetMessage();
    }
    // A failed start leaves no current account.
    EXPECT_EQ(accounts.CurrentAccount(), nullptr);
}
