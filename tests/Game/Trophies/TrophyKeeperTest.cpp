// The run's trophy progress, made at its first use: the trophy groups load then, the trophies
// are filed under their tasks, and a release lets the next use read the profile afresh.
#include "Game/Trophies/TrophyKeeper.h"

#include <gtest/gtest.h>

#include <memory>

#include "Framework/ResourceManager.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Trophies/Trophy.h"
#include "Game/Trophies/TrophyManager.h"
#include "Game/Trophies/TrophyResourceFactories.h"
#include "Platform/PosixFileSystem.h"
#include "Platform/TempTree.h"

namespace
{
class TrophyKeeperTest : public ::testing::Test
{
protected:
    TrophyKeeperTest()
    {
        // The task and trophy files go in place before the file system starts; trophy_starter
        // needs one level of combo_25.
        data.Write("data/trophy_tasks.xml",
                   R"(<resources><trophy_task name="combo_25" type="combo" param1="25"/></resources>)");
        data.Write("data/trophies.xml", R"(<resources>
<trophy name="trophy_starter" task_name="combo_25" num_levels="1" text_complete="Done" text_incomplete="To do"/>
</resources>)");
        files = std::make_unique<Kestrum::PosixFileSystem>(data.Root(), user.Root());
        files->Start();
        resources.SetFileSystem(files.get());
        // Lets the resource manager build the trophy objects when their groups load.
        RegisterTrophyResourceFactories(resources);
        EXPECT_TRUE(accounts.Initialise(user.Root()));
    }

    // Null until the trophy groups are loaded.
    const Trophy* Starter() const { return resources.GetObject<Trophy>(Name("trophy_starter")); }

    TempTree data;
    TempTree user;
    std::unique_ptr<Kestrum::PosixFileSystem> files;
    ResourceManager resources;
    AccountManager accounts;
    // Declared last, the keeper is built after the resources and accounts it takes and destroyed
    // before them.
    TrophyKeeper keeper{resources, accounts};
};
} // namespace

TEST_F(TrophyKeeperTest, NothingIsMadeOrLoadedBeforeTheFirstUse)
{
    // Made reports the manager without making one.
    EXPECT_EQ(keeper.Made(), nullptr);
    EXPECT_EQ(Starter(), nullptr);
}

TEST_F(TrophyKeeperTest, TheFirstUseLoadsTheGroupsAndFilesTheTrophiesUnderTheirTasks)
{
    // Get makes the manager on its first call, loading the trophy groups.
    TrophyManager& manager = keeper.Get();
    EXPECT_EQ(keeper.Made(), &manager);
    ASSERT_NE(Starter(), nullptr);
    ASSERT_TRUE(manager.HasTask(Name("combo_25")));
    EXPECT_EQ(manager.CurrentTrophy(Name("combo_25")), Starter());
    EXPECT_EQ(&keeper.Get(), &manager) << "made once";
}

TEST_F(TrophyKeeperTest, AReleaseLetsTheNextUseReadTheSavedProgressAfresh)
{
    // One level completes trophy_starter, which asks for a single level.
    keeper.Get().MarkCompleted(Name("combo_25"), Name("level_1"));
    ASSERT_NE(Starter(), nullptr);
    EXPECT_TRUE(Starter()->IsComplete());
    keeper.Release();
    EXPECT_EQ(keeper.Made(), nullptr);
    // The trophy stays loaded after the release but reads no progress.
    EXPECT_EQ(Starter()->CompletedLevels(), 0) << "no progress is read while none is made";
    // The next Get makes a manager that reads the completion saved for the profile.
    EXPECT_TRUE(keeper.Get().IsCompleted(Name("combo_25"), Name("level_1")));
    ASSERT_NE(Starter(), nullptr);
    EXPECT_TRUE(Starter()->IsComplete());
}
