/*
 * Checks MakeGoalIcon on a board with one goal holding a stamp and an icon slot, beside a shared
 * caption: a goal whose task is loaded gets an icon object that sets the caption while hovered,
 * and one whose task is not is hidden with a log line.
 */
#include "Game/Trophies/BoardGoals.h"

#include <gtest/gtest.h>

#include "../Progress/ProgressTestSupport.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Trophies/TrophyManager.h"
#include "Game/Trophies/TrophyTaskIcon.h"
#include "Support/LogCapture.h"
#include "TrophyPanelTestSupport.h"
#include "TrophyTestSupport.h"

using namespace TrophyPanelTest;

namespace
{
class BoardGoalsTest : public ::testing::Test
{
protected:
    // Members are built in declaration order, so the user tree, accounts and the combo_25 task
    // exist before the body makes the manager.
    BoardGoalsTest()
    {
        EXPECT_TRUE(accounts.Initialise(user.Root()));
        manager = std::make_unique<TrophyManager>(accounts);
        board = AddNode(mode.database, nullptr, "gameboard");
        goal = AddNode(mode.database, board, "goal_1");
        AddNode(mode.database, goal, "stamp");
        SceneNode* icons = AddNode(mode.database, goal, "icon");
        icon = AddNode(mode.database, icons, "combo_25");
        // The caption starts empty, and the first test expects it back at "" once the pointer
        // leaves.
        caption = AddNode<TextSpriteNode>(mode.database, board, "goal_caption",
                                          std::make_unique<TextSpriteNode>(nullptr, "", 0.0f, 1));
    }

    TempTree user;
    AccountManager accounts;
    std::unique_ptr<TrophyTaskParams> task = MakeTask("combo_25", "combo", 25);
    std::unique_ptr<TrophyManager> manager;
    EffectsTest::ModeScope mode;
    SceneNode* board;
    SceneNode* goal;
    SceneNode* icon;
    TextSpriteNode* caption;
};
} // namespace

TEST_F(BoardGoalsTest, AGoalOfALoadedTaskGetsItsIconWithTheBoardsCaption)
{
    const size_t before = mode.database.GetEntryCount();
    MakeGoalIcon(mode.database, board, goal, Name("combo_25"), Name("TrophyTestLevel"), *manager);
    // Exactly one database entry is added, the goal's icon.
    EXPECT_EQ(mode.database.GetEntryCount(), before + 1);
    EXPECT_TRUE(Visible(goal));
    icon->mouseEnter(icon, {0.0f, 0.0f});
    EXPECT_EQ(caption->GetText(), "Get a combo of 25");
    icon->mouseLeave(icon, {0.0f, 0.0f});
    EXPECT_EQ(caption->GetText(), "");
}

TEST_F(BoardGoalsTest, AGoalOfATaskThatIsNotLoadedIsHidden)
{
    LogCapture log;
    const size_t before = mode.database.GetEntryCount();
    MakeGoalIcon(mode.database, board, goal, Name("no_such_task"), Name("TrophyTestLevel"), *manager);
    EXPECT_EQ(mode.database.GetEntryCount(), before);
    EXPECT_FALSE(Visible(goal));
    EXPECT_TRUE(log.Contains("no_such_task, which is not loaded"));
    // A null goal is passed; the call has only to return.
    MakeGoalIcon(mode.database, board, nullptr, Name("combo_25"), Name("TrophyTestLevel"), *manager);
}
