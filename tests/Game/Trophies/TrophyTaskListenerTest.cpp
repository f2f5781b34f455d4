/*
 * Tests the task listeners made by CreateTaskListener. There is one kind for each task type, and
 * each watches a FakePlay's grade, combo and scorings. A listener sends TrophyTaskSatisfied to the
 * manager each time its satisfied state changes. On a win while satisfied it marks the task
 * completed for the level, which here completes the fixture's "prize" trophy. TrophyMessageLog
 * records only the two message names it was given.
 */
#include "Game/Trophies/TrophyTaskListener.h"

#include <gtest/gtest.h>

#include "Game/Levels/BeatType.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Trophies/TaskListenerFactory.h"
#include "Game/Trophies/TrophyManager.h"
#include "Support/LogCapture.h"
#include "TrophyTestSupport.h"
#include "../Progress/ProgressTestSupport.h"

namespace
{
// Set types go to play.Score as ints, in maps from type to number of sets.
constexpr int kKeyboard = static_cast<int>(BeatType::Keyboard);
constexpr int kShoe = static_cast<int>(BeatType::Shoe);
constexpr int kCube = static_cast<int>(BeatType::Cube);

class TrophyTaskListenerTest : public ::testing::Test
{
protected:
    TrophyTaskListenerTest()
    {
        EXPECT_TRUE(accounts.Initialise(user.Root()));
        manager = std::make_unique<TrophyManager>(accounts);
        log = std::make_unique<TrophyMessageLog>(*manager,
                                           std::vector<std::string>{"TrophyTaskSatisfied", "TrophyCompleted"});
    }

    // A listener of the task "task" for level "L".
    TrophyTaskListener& Listen(const std::string& type, std::optional<int> param1 = std::nullopt,
                               std::optional<std::string> param2 = std::nullopt)
    {
        // The task is created before the factory runs, because the factory looks the task up by
        // name. Each call replaces both the task and the listener.
        task = MakeTask("task", type, param1, param2);
        listener = CreateTaskListener(Name("task"), Name("TrophyTestLevel"), play, *manager);
        EXPECT_NE(listener, nullptr);
        return *listener;
    }
    std::vector<std::string> Messages() { return log->lines; }

    TempTree user;
    AccountManager accounts;
    std::unique_ptr<Trophy> trophy = MakeTrophy("prize", "task", 1);
    std::unique_ptr<TrophyManager> manager;
    std::unique_ptr<TrophyMessageLog> log;
    FakePlay play;
    std::unique_ptr<TrophyTaskParams> task;
    std::unique_ptr<TrophyTaskListener> listener;
};
} // namespace

TEST_F(TrophyTaskListenerTest, TheFactoryMakesTheKindOfTheType)
{
    EXPECT_NE(dynamic_cast<GradeListener*>(&Listen("grade")), nullptr);
    EXPECT_NE(dynamic_cast<ComboListener*>(&Listen("combo")), nullptr);
    EXPECT_NE(dynamic_cast<SetsListener*>(&Listen("sets")), nullptr);
    EXPECT_NE(dynamic_cast<SetsAllListener*>(&Listen("sets_all")), nullptr);
    EXPECT_NE(dynamic_cast<SetTypesListener*>(&Listen("set_types")), nullptr);
    auto* ofType = dynamic_cast<SetsOfTypeListener*>(&Listen("sets_of_type", 2, std::string("shoe")));
    ASSERT_NE(ofType, nullptr);
    // The word "shoe" is turned into the Shoe beat type, and param1 becomes the threshold.
    EXPECT_EQ(ofType->GetSetType(), kShoe);
    EXPECT_EQ(ofType->GetThreshold(), 2);
}

TEST_F(TrophyTaskListenerTest, AnUnknownTypeIsLoggedAndGetsNoListener)
{
    LogCapture capture;
    task = MakeTask("odd", "bogus");
    EXPECT_EQ(CreateTaskListener(Name("odd"), Name("TrophyTestLevel"), play, *manager), nullptr);
    EXPECT_TRUE(capture.Contains("No trophy task called odd"));
}

TEST_F(TrophyTaskListenerTest, AMissingTaskGetsNoListener)
{
    // No task named "missing" exists, so nothing is made.
    EXPECT_EQ(CreateTaskListener(Name("missing"), Name("TrophyTestLevel"), play, *manager), nullptr);
}

TEST_F(TrophyTaskListenerTest, GradeFollowsTheGradeUpAndDown)
{
    // With threshold 3, grade 2 fails and 3 passes. Moving to 4 sends nothing, because the
    // listener is already satisfied, and dropping to 2 sends the second message.
    Listen("grade", 3);
    play.SetGrade(2);
    EXPECT_FALSE(listener->IsSatisfied());
    play.SetGrade(3);
    EXPECT_TRUE(listener->IsSatisfied());
    play.SetGrade(4);
    play.SetGrade(2);
    EXPECT_FALSE(listener->IsSatisfied());
    EXPECT_EQ(Messages(), (std::vector<std::string>{"TrophyTaskSatisfied(true, TrophyTestLevel, task)",
                                                    "TrophyTaskSatisfied(false, TrophyTestLevel, task)"}));
}

TEST_F(TrophyTaskListenerTest, AGradeLostBeforeTheEndDoesNotCount)
{
    // The grade passes and then drops before the win, so only the state at the win counts.
    Listen("grade", 3);
    play.SetGrade(3);
    play.SetGrade(1);
    play.Win();
    EXPECT_FALSE(manager->IsCompleted(Name("task"), Name("TrophyTestLevel")));
    EXPECT_FALSE(trophy->IsComplete());
}

TEST_F(TrophyTaskListenerTest, ComboCountsTheBiggestCombo)
{
    Listen("combo", 10);
    play.SetCombo(9);
    EXPECT_FALSE(listener->IsSatisfied());
    play.SetCombo(10);
    EXPECT_TRUE(listener->IsSatisfied());
}

TEST_F(TrophyTaskListenerTest, SetsNeedsThatManySetsInOneScoringAndStays)
{
    // Two scorings of 2 sets each do not reach 3. A single scoring of 2 plus 1 does, and a later
    // empty scoring leaves the task satisfied.
    Listen("sets", 3);
    play.Score(0, {{kKeyboard, 2}});
    play.Score(0, {{kShoe, 2}});
    EXPECT_FALSE(listener->IsSatisfied()) << "sets of two scorings are not added";
    play.Score(1, {{kKeyboard, 2}, {kCube, 1}});
    EXPECT_TRUE(listener->IsSatisfied());
    play.Score(1, {});
    EXPECT_TRUE(listener->IsSatisfied());
}

TEST_F(TrophyTaskListenerTest, SetsAllNeedsEveryQueue)
{
    // Each of the three queues must reach 2 sets. Queue 1 gets there with 1 and 1 across two
    // scorings, so counts add up over scorings on the same queue.
    Listen("sets_all", 2);
    play.queues = 3;
    play.Score(0, {{kKeyboard, 2}});
    play.Score(1, {{kShoe, 1}});
    play.Score(1, {{kShoe, 1}});
    EXPECT_FALSE(listener->IsSatisfied()) << "the third queue has scored nothing";
    play.Score(2, {{kCube, 2}});
    EXPECT_TRUE(listener->IsSatisfied());
}

TEST_F(TrophyTaskListenerTest, SetTypesCountsDistinctTypesOverThePlay)
{
    // Keyboard and shoe make 2 distinct types across both queues, and cube makes the third.
    Listen("set_types", 3);
    play.Score(0, {{kKeyboard, 2}});
    play.Score(1, {{kKeyboard, 1}, {kShoe, 1}});
    EXPECT_FALSE(listener->IsSatisfied());
    play.Score(0, {{kCube, 1}});
    EXPECT_TRUE(listener->IsSatisfied());
}

TEST_F(TrophyTaskListenerTest, SetsOfTypeCountsOneTypeOnOneQueue)
{
    // The keyboard sets are ignored. Queue 0 reaches 3 shoe sets with 2 and then 1, while queue
    // 1's 2 stay apart.
    Listen("sets_of_type", 3, std::string("shoe"));
    play.Score(0, {{kShoe, 2}, {kKeyboard, 5}});
    play.Score(1, {{kShoe, 2}});
    EXPECT_FALSE(listener->IsSatisfied()) << "two queues do not add up";
    play.Score(0, {{kShoe, 1}});
    EXPECT_TRUE(listener->IsSatisfied());
}

TEST_F(TrophyTaskListenerTest, AScoringThatNamesNoQueueIsIgnored)
{
    Listen("sets", 1);
    GenericMessage(&play.sender, PlayMessages::ScoringAction()).Add(7).Send();
    EXPECT_FALSE(listener->IsSatisfied());
}

TEST_F(TrophyTaskListenerTest, WinningWhileSatisfiedMarksTheTaskForTheLevel)
{
    Listen("combo", 5);
    play.SetCombo(6);
    play.Win();
    EXPECT_TRUE(manager->IsCompleted(Name("task"), Name("TrophyTestLevel")));
    // The satisfied message is sent before the trophy's completion message.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"TrophyTaskSatisfied(true, TrophyTestLevel, task)", "TrophyCompleted(prize)"}));
}

TEST_F(TrophyTaskListenerTest, WinningUnsatisfiedMarksNothing)
{
    Listen("combo", 5);
    play.SetCombo(4);
    play.Win();
    EXPECT_FALSE(manager->IsCompleted(Name("task"), Name("TrophyTestLevel")));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TrophyTaskListenerTest, AListenerGoneBeforeTheLevelHearsNothing)
{
    Listen("combo", 5);
    // The listener is destroyed before play continues, so it sends nothing afterwards.
    listener.reset();
    play.SetCombo(6);
    play.Win();
    EXPECT_TRUE(Messages().empty());
}
