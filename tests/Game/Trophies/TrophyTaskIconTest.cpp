/*
 * Tests TrophyTaskIcon, which attaches to a goal node for one task and one level. It shows only
 * the icon child named after its task and hides the others. Hovering that icon puts the task's
 * caption text up, and leaving restores the tips text. The icon's stamp shows whether the manager
 * holds the task as completed for its level, and it updates on TrophyTaskSatisfied messages sent
 * to the manager.
 */
#include "Game/Trophies/TrophyTaskIcon.h"

#include <gtest/gtest.h>

#include "../Progress/ProgressTestSupport.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Trophies/TaskCaption.h"
#include "Game/Trophies/TrophyManager.h"
#include "Game/Trophies/TrophyMessages.h"
#include "TrophyPanelTestSupport.h"
#include "TrophyTestSupport.h"

using namespace TrophyPanelTest;

namespace
{
class TrophyTaskIconTest : public ::testing::Test
{
protected:
    TrophyTaskIconTest()
    {
        // A failure here is recorded, but construction carries on.
        EXPECT_TRUE(accounts.Initialise(user.Root()));
        manager = std::make_unique<TrophyManager>(accounts);
        goal = AddNode(mode.database, nullptr, "goal_1");
        stamp = AddNode(mode.database, goal, "stamp");
        // The stamp starts hidden, so a visible stamp in a test was turned on by the icon.
        stamp->SetVisible(false);
        SceneNode* icons = AddNode(mode.database, goal, "icon");
        combo = AddNode(mode.database, icons, "combo_25");
        grade = AddNode(mode.database, icons, "grade_b");
        caption = AddNode<TextSpriteNode>(mode.database, nullptr, "caption",
                                          std::make_unique<TextSpriteNode>(nullptr, "", 0.0f, 1));
    }
    // Each call builds a new icon, which reads the manager's state at that moment.
    std::unique_ptr<TrophyTaskIcon> MakeIcon(const char* level = "L")
    {
        return std::make_unique<TrophyTaskIcon>(goal, Name("combo_25"), Name(level), TrophyCaption(caption, "tips"),
                                                *manager);
    }
    // The message carries the satisfied value, then the level, then the task, in that order.
    void Satisfied(bool value, const char* level, const char* task)
    {
        GenericMessage(manager.get(), TrophyMessages::TrophyTaskSatisfied())
            .Add(value)
            .Add(Name(level))
            .Add(Name(task))
            .Send();
    }

    TempTree user;
    AccountManager accounts;
    // These initialisers run before the constructor body, so the task and trophy exist when the
    // manager is created there.
    std::unique_ptr<TrophyTaskParams> task = MakeTask("combo_25", "combo", 25);
    std::unique_ptr<Trophy> trophy = MakeTrophy("combo_bronze", "combo_25", 2);
    std::unique_ptr<TrophyManager> manager;
    EffectsTest::ModeScope mode;
    SceneNode* goal;
    SceneNode* stamp;
    SceneNode* combo;
    SceneNode* grade;
    TextSpriteNode* caption;
};
} // namespace

TEST_F(TrophyTaskIconTest, OnlyTheTasksIconIsShownAndItTellsTheTask)
{
    auto icon = MakeIcon();
    EXPECT_TRUE(Visible(combo));
    EXPECT_FALSE(Visible(grade));
    EXPECT_EQ(icon->GetShownIcon(), combo);
    combo->mouseEnter(combo, {0.0f, 0.0f});
    EXPECT_EQ(caption->GetText(), "Get a combo of 25");
    combo->mouseLeave(combo, {0.0f, 0.0f});
    EXPECT_EQ(caption->GetText(), "tips");
}

TEST_F(TrophyTaskIconTest, TheStampShowsWhetherTheTaskIsMetForTheLevel)
{
    EXPECT_FALSE(MakeIcon()->IsStampShown());
    manager->MarkCompleted(Name("combo_25"), Name("L"));
    // The completion is recorded for level "L" only, so an icon for "other" keeps its stamp
    // hidden.
    EXPECT_TRUE(MakeIcon()->IsStampShown());
    EXPECT_FALSE(MakeIcon("other")->IsStampShown());
}

TEST_F(TrophyTaskIconTest, TheStampFollowsItsOwnTaskAndLevelOnly)
{
    TrophyTaskIcon* icon = EffectsTest::AddTo(mode.database, MakeIcon());
    // A satisfied message for another level or another task leaves the stamp alone.
    Satisfied(true, "other", "combo_25");
    Satisfied(true, "L", "grade_b");
    EXPECT_FALSE(icon->IsStampShown());
    const size_t before = mode.database.GetEntryCount();
    Satisfied(true, "L", "combo_25");
    EXPECT_TRUE(icon->IsStampShown());
    EXPECT_EQ(mode.database.GetEntryCount(), before + 1) << "a burst of little stars joined the mode";
    // The upper-case task name still matches, so Name comparison ignores case here. A false value
    // hides the stamp again.
    Satisfied(false, "L", "COMBO_25");
    EXPECT_FALSE(icon->IsStampShown());
}

TEST_F(TrophyTaskIconTest, AGoalWithoutTheTasksIconShowsNoIcon)
{
    // No icon child is named "sets_5", so neither icon is shown.
    TrophyTaskIcon icon(goal, Name("sets_5"), Name("L"), TrophyCaption(caption, "tips"), *manager);
    EXPECT_EQ(icon.GetShownIcon(), nullptr);
    EXPECT_FALSE(Visible(combo));
    EXPECT_FALSE(Visible(grade));
}

TEST(TaskCaptionTest, EachTypeSaysWhatItAsks)
{
    // An unknown type falls back to the task's name as its caption.
    const std::pair<std::unique_ptr<TrophyTaskParams>, const char*> cases[] = {
        {MakeTask("a", "combo", 40), "Get a combo of 40"},
        {MakeTask("b", "grade", 4), "Finish with grade A or better"},
        {MakeTask("c", "sets", 3), "Cash in 3 sets with one Score beat"},
        {MakeTask("d", "sets_all", 2), "Cash in 2 sets on every floor"},
        {MakeTask("e", "set_types", 4), "Cash in sets of 4 different symbols"},
        {MakeTask("f", "sets_of_type", 3, std::string("guitar")), "Cash in 3 guitar sets on one floor"},
        {MakeTask("odd_one", "bogus"), "odd_one"},
    };
    for (const auto& [task, text] : cases)
        EXPECT_EQ(TaskCaption(*task), text);
}
