#include "Game/Progress/PlayerProfiles.h"

#include <gtest/gtest.h>

#include "Base/Errors.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Progress/LevelProgress.h"
#include "ProgressTestSupport.h"

TEST(PlayerProfiles, StartMakesTheProcessProfilesAndReleaseForgetsThem)
{
    TempTree user;
    StartPlayerProfiles(user.Root());
    ASSERT_NE(AccountManager::Instance().Current(), nullptr);
    EXPECT_EQ(AccountManager::Instance().Current()->Name(), "Player");
    EXPECT_TRUE(LevelProgress::Instance().GetState().stages[0].unlocked);
    ReleasePlayerProfiles();
    EXPECT_EQ(AccountManager::Instance().Current(), nullptr);
    EXPECT_TRUE(AccountManager::Instance().Accounts().empty());
}

TEST(PlayerProfiles, StartingWhereNoProfileCanBeMadeThrowsNamingTheDirectory)
{
    TempTree user;
    // A regular file where the directory should be: nothing can be made below it, whoever runs.
    const std::string blocked = user.Write("blocked", "a file") + "/data";
    try
    {
        StartPlayerProfiles(blocked);
        ADD_FAILURE() << "no error";
    }
    catch (const engine_error& error)
    {
        EXPECT_NE(error.GetMessage().find(blocked), std::string::npos) << error.GetMessage();
    }
    ReleasePlayerProfiles();
}
