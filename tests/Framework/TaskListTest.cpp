/*
 * Tests how a TaskList runs its tasks in order. Time a finished task leaves unused in an update
 * goes to the next task, and a plain Done ends the pass. Messages can end a task, a task may
 * replace its own channel, and the tests also cover cloning, clearing and the error from the base
 * Clone. Most tests drive a Sprite through the Step helper in fixed 0.02 s updates, and the tests
 * that need call order use CountingTask logs.
 */
#include "Framework/TaskList.h"

#include "Framework/PropertyTasks.h"
#include "Framework/TimedTask.h"
#include "TaskTestObjects.h"

#include <gtest/gtest.h>

TEST(TaskListTest, TimedTaskHandsTheRestOfTheStepToTheNextTask)
{
    // 0.05 s wait, then a 1 s linear fade from 1 to 0, on 0.02 s steps.
    Sprite sprite;
    sprite.AddTask(std::make_unique<TimedTask>(0.05f));
    sprite.AddTask(std::make_unique<AlphaTask>(0.0f, 1.0f));
    // Two updates make 0.04 s, still inside the 0.05 s wait, so the fade has not touched alpha.
    Step(sprite, 2);
    EXPECT_FLOAT_EQ(sprite.GetAlpha(), 1.0f);
    Step(sprite, 1);
    // The fade started in the third update with 0.01 s already elapsed.
    EXPECT_NEAR(sprite.GetAlpha(), 0.99f, 1e-5f);
    Step(sprite, 1);
    // The fade is now 0.01 + 0.02 = 0.03 s into one second, so alpha is 1 − 0.03 = 0.97.
    EXPECT_NEAR(sprite.GetAlpha(), 0.97f, 1e-5f);
}

TEST(TaskListTest, ZeroDurationTaskPassesTheWholeStepOn)
{
    Sprite sprite;
    sprite.SetAlpha(1.0f);
    // A fade with zero duration jumps straight to its target and uses no time.
    sprite.AddTask(std::make_unique<AlphaTask>(0.5f, 0.0f));
    sprite.AddTask(std::make_unique<ScaleTask>(Vector2f(3.0f, 3.0f), 1.0f));
    Step(sprite, 1);
    EXPECT_FLOAT_EQ(sprite.GetAlpha(), 0.5f);
    EXPECT_NEAR(sprite.GetScale().x, 1.04f, 1e-5f); // the full 0.02 s of 2 units per second
}

TEST(TaskListTest, UpdateReportsTimeUsed)
{
    Sprite sprite;
    TaskList list;
    list.Add(std::make_unique<TimedTask>(0.01f));
    // When the list finishes partway through the step, Update returns the time actually used: 0.01
    // of the 0.02 s.
    EXPECT_NEAR(list.Update(&sprite, 0.02f), 0.01f, 1e-6f);
    EXPECT_FALSE(list.IsRunning());
    list.Add(std::make_unique<TimedTask>(1.0f));
    // While a task is still running at the end of the step, Update returns the kAllTimeUsed
    // constant instead of a time.
    EXPECT_EQ(list.Update(&sprite, 0.02f), kAllTimeUsed);
    EXPECT_TRUE(list.IsRunning());
}

TEST(TaskListTest, TaskEndingWithDoneEndsThePass)
{
    std::vector<std::string> log;
    Sprite sprite;
    TaskList list;
    list.Add(std::make_unique<CountingTask>(&log, "a", 1));
    list.Add(std::make_unique<CountingTask>(&log, "b", 1));
    // A task that returns plain Done, not DoneAfter, ends this update's pass, so "b" waits until
    // the next update.
    list.Update(&sprite, 0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    list.Update(&sprite, 0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST(TaskListTest, ClearEndsEveryTaskAndCloneKeepsTheSequence)
{
    std::vector<std::string> log;
    Sprite sprite;
    TaskList list;
    list.Add(std::make_unique<CountingTask>(&log, "first", 1));
    list.Add(std::make_unique<CountingTask>(&log, "second", 2));
    // After this update "first" has finished and "second" has not run yet.
    list.Update(&sprite, 0.02f);
    // One finished, one active: the clone restarts both, in order.
    std::unique_ptr<TaskList> copy = list.Clone();
    log.clear();
    copy->Update(&sprite, 0.02f);
    copy->Update(&sprite, 0.02f);
    copy->Update(&sprite, 0.02f);
    // The clones are fresh CountingTasks with no updates seen. "first" ends the first pass with
    // Done, and "second" needs two updates, so it runs in the second and third.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "second"}));
    EXPECT_FALSE(copy->IsRunning());

    list.Clear();
    EXPECT_FALSE(list.IsRunning());
    EXPECT_TRUE(list.IsEmpty());
    // Cloning an empty list gives an empty list.
    EXPECT_TRUE(list.Clone()->IsEmpty());
}

TEST(TaskListTest, MessageAnsweredFalseEndsTheTask)
{
    class Quitter : public Task
    {
    public:
        TaskStatus Update(Object*, float) override { return TaskStatus::Running; }
        // The reply is false only for "Stop", and a false reply removes the task from the list.
        bool HandleMessage(Object*, const ObjectMessage& message) override { return message.name != Name("Stop"); }
    };
    Sprite sprite;
    TaskList list;
    list.Add(std::make_unique<Quitter>());
    list.HandleMessage(&sprite, ObjectMessage{-1, Name("Other")});
    EXPECT_TRUE(list.IsRunning());
    list.HandleMessage(&sprite, ObjectMessage{-1, Name("Stop")});
    EXPECT_FALSE(list.IsRunning());
}

TEST(TaskListTest, TaskMayReplaceItsOwnChannelWhileRunning)
{
    std::vector<std::string> log;
    class Replacer : public Task
    {
    public:
        explicit Replacer(std::vector<std::string>* log) : log(log) {}
        TaskStatus Update(Object* object, float) override
        {
            log->push_back("replacer");
            // This swaps out the very channel whose task is running right now.
            object->SetTask(Name("Channel"), std::make_unique<CountingTask>(log, "next", 1));
            return TaskStatus::DoneAfter(0.0f);
        }
        std::vector<std::string>* log;
    };
    Sprite sprite;
    sprite.SetTask(Name("Channel"), std::make_unique<Replacer>(&log));
    // The first step runs the replacer and then "next" with the rest of the step. The second step
    // finds nothing left to run.
    Step(sprite, 2);
    // The replacement runs with the rest of the step; the replacer is not run again.
    EXPECT_EQ(log, (std::vector<std::string>{"replacer", "next"}));
    EXPECT_FALSE(sprite.IsBusy());
}

TEST(TaskListTest, BaseCloneThrowsNamingTheClass)
{
    class Uncopyable : public Task
    {
    };
    Uncopyable task;
    try
    {
        // Uncopyable does not override Clone, so the base version throws. The test checks only
        // that the message contains the class name and this sentence.
        task.Clone();
        FAIL() << "Clone did not throw";
    }
    catch (const std::exception& error)
    {
        const std::string text = error.what();
        EXPECT_NE(text.find("Uncopyable does not implement Task::Clone."), std::string::npos) << text;
    }
}
