/*
 * Drives the composite tasks (serial, parallel, repeating, pulse, delayed and pausable) and checks
 * how each one shares out a time step among its children. Tasks run either on a Sprite through
 * Step, through a TaskList, or by calling Update directly. Raw pointers are kept so a task can
 * still be reached after a list owns it. The step counts used with Step fit 0.02 s a step.
 */
#include "Framework/CompositeTasks.h"

#include "Framework/PropertyTasks.h"
#include "Framework/SimpleTasks.h"
#include "Framework/TimedTask.h"
#include "TaskTestObjects.h"

#include <gtest/gtest.h>

namespace
{
// Counts its runs through a shared counter, so clones count too.
class Tick : public Task
{
public:
    explicit Tick(int* count) : count(count) {}
    // The clone shares the same counter, so runs by copies add to one total.
    std::unique_ptr<Task> Clone() const override { return std::make_unique<Tick>(count); }
    TaskStatus Update(Object*, float) override
    {
        ++*count;
        // It finishes using no time, so the whole step passes on to whatever follows.
        return TaskStatus::DoneAfter(0.0f);
    }
    int* count;
};

// Wraps a single task in a list, the form RepeatingTask's constructor takes.
std::unique_ptr<TaskList> ListOf(std::unique_ptr<Task> task)
{
    auto list = std::make_unique<TaskList>();
    list->Add(std::move(task));
    return list;
}
} // namespace

TEST(CompositeTasksTest, SerialTaskRunsItsSequenceAndPassesOnTheRest)
{
    Sprite sprite;
    auto serial = std::make_unique<SerialTask>();
    // Add returns the composite itself, so calls chain.
    serial->Add(std::make_unique<TimedTask>(0.03f)).Add(std::make_unique<TimedTask>(0.03f));
    sprite.AddTask(std::move(serial));
    // The sprite's next task moves 10 units over 1 s. It starts only once the serial task ends,
    // taking whatever time that task left over.
    sprite.AddTask(std::make_unique<LocationTask>(10.0f, 0.0f, 1.0f));
    Step(sprite, 2);
    EXPECT_FLOAT_EQ(sprite.GetLocation().x, 0.0f);
    Step(sprite, 1);
    // The 0.06 s of waiting took all of the third update.
    EXPECT_NEAR(sprite.GetLocation().x, 0.0f, 1e-4f);
    Step(sprite, 1);
    // The whole fourth step of 0.02 s goes to the move: 10 × 0.02 = 0.2.
    EXPECT_NEAR(sprite.GetLocation().x, 0.2f, 1e-4f);
}

TEST(CompositeTasksTest, ParallelTaskWaitsForAllBranches)
{
    Sprite sprite;
    auto parallel = std::make_unique<ParallelTask>();
    parallel->Add(std::make_unique<AlphaTask>(0.0f, 0.03f)).Add(std::make_unique<ScaleTask>(2.0f, 2.0f, 0.09f));
    sprite.AddTask(std::move(parallel));
    Step(sprite, 2);
    EXPECT_FLOAT_EQ(sprite.GetAlpha(), 0.0f);
    // After 0.04 s the alpha branch is done, but the 0.09 s scale branch is not, so the sprite's
    // channel stays busy.
    EXPECT_TRUE(sprite.GetChannel(Name()).IsRunning());
    Step(sprite, 3);
    EXPECT_FLOAT_EQ(sprite.GetScale().x, 2.0f);
    // After 0.10 s both branches are done, so the parallel task ends.
    EXPECT_FALSE(sprite.GetChannel(Name()).IsRunning());
}

TEST(CompositeTasksTest, ParallelTaskCanFinishOnTheFirstBranch)
{
    Sprite sprite;
    // With true, the first branch to finish ends the whole task, and the 10 s timer is dropped.
    // The 0.03 s timer finishes at 0.04 s.
    auto parallel = std::make_unique<ParallelTask>(true);
    parallel->Add(std::make_unique<TimedTask>(0.03f)).Add(std::make_unique<TimedTask>(10.0f));
    TaskList list;
    list.Add(std::move(parallel));
    list.Update(&sprite, 0.02f);
    EXPECT_TRUE(list.IsRunning());
    list.Update(&sprite, 0.02f);
    EXPECT_FALSE(list.IsRunning());
}

TEST(CompositeTasksTest, ParallelTaskWithoutBranchesFinishesAtOnce)
{
    Sprite sprite;
    ParallelTask empty;
    const TaskStatus status = empty.Update(&sprite, 0.02f);
    EXPECT_FALSE(status.running);
    EXPECT_FLOAT_EQ(status.timeUsed, 0.0f);
}

TEST(CompositeTasksTest, RepeatingTaskRunsWholeCyclesWithinOneStep)
{
    // A 0.3 s sequence given 1 s: three cycles and a third of the fourth.
    int ticks = 0;
    Sprite sprite;
    auto repeating = std::make_unique<RepeatingTask>();
    repeating->Add(std::make_unique<Tick>(&ticks)).Add(std::make_unique<TimedTask>(0.3f));
    // Kept so the task can be updated directly after the list takes ownership.
    RepeatingTask* raw = repeating.get();
    TaskList list;
    list.Add(std::move(repeating));
    list.Update(&sprite, 1.0f);
    // Ticks fall at 0, 0.3, 0.6 and 0.9 s. The fourth cycle has used 0.1 s of its 0.3 s.
    EXPECT_EQ(ticks, 4);
    EXPECT_TRUE(list.IsRunning());
    // The fourth cycle has 0.2 s to go: 0.19 s more does not finish it, 0.02 s does.
    raw->Update(&sprite, 0.19f);
    EXPECT_EQ(ticks, 4);
    raw->Update(&sprite, 0.02f);
    // In total 0.21 s covers the 0.2 s left. The fifth cycle starts in the same update, and its
    // tick comes first.
    EXPECT_EQ(ticks, 5);
}

TEST(CompositeTasksTest, RepeatingTaskOfZeroTimeStopsAfterOneCycle)
{
    int ticks = 0;
    Sprite sprite;
    RepeatingTask repeating(ListOf(std::make_unique<Tick>(&ticks)));
    // A cycle that takes no time runs once per update rather than looping forever, and the task
    // reports it is still running.
    EXPECT_TRUE(repeating.Update(&sprite, 0.02f).running);
    EXPECT_EQ(ticks, 1);
    repeating.Update(&sprite, 0.02f);
    EXPECT_EQ(ticks, 2);
}

TEST(CompositeTasksTest, PulseRunsEveryPeriod)
{
    int ticks = 0;
    Sprite sprite;
    // Ticks at 0.09 s, 0.18 s, ...; checked away from the tick times.
    sprite.AddTask(MakePulseTask(0.09f, std::make_unique<Tick>(&ticks)));
    Step(sprite, 4);
    EXPECT_EQ(ticks, 0);
    Step(sprite, 1);
    EXPECT_EQ(ticks, 1);
    Step(sprite, 5);
    EXPECT_EQ(ticks, 2);
    Step(sprite, 40);
    // Fifty steps make 1.0 s, and 1.0 / 0.09 holds eleven whole periods.
    EXPECT_EQ(ticks, 11);
}

TEST(CompositeTasksTest, DelayedTaskWaitsFirst)
{
    Sprite sprite;
    sprite.AddTask(MakeDelayedTask(0.03f, std::make_unique<VisibleTask>(false)));
    Step(sprite, 1);
    EXPECT_TRUE(sprite.IsVisible());
    Step(sprite, 1);
    // At 0.02 s the 0.03 s delay is still pending; by 0.04 s the sprite has been hidden.
    EXPECT_FALSE(sprite.IsVisible());
}

TEST(CompositeTasksTest, RepeatingPairSwingsBackAndForth)
{
    Sprite sprite;
    sprite.AddTask(MakeRepeatingTask(std::make_unique<AlphaTask>(0.0f, 0.1f), std::make_unique<AlphaTask>(1.0f, 0.1f)));
    Step(sprite, 5);
    // Each half takes 0.1 s, which is five steps, so the alpha reaches 0, then 1, then 0.
    EXPECT_NEAR(sprite.GetAlpha(), 0.0f, 1e-4f);
    Step(sprite, 5);
    EXPECT_NEAR(sprite.GetAlpha(), 1.0f, 1e-4f);
    Step(sprite, 5);
    EXPECT_NEAR(sprite.GetAlpha(), 0.0f, 1e-4f);
}

TEST(CompositeTasksTest, PausableTaskHoldsWhilePaused)
{
    Sprite sprite;
    auto pausable = std::make_unique<PausableTask>();
    pausable->Add(std::make_unique<TimedTask>(0.03f));
    PausableTask* raw = pausable.get();
    TaskList list;
    list.Add(std::move(pausable));
    // Paused before its first update, the 0.03 s timer gets none of the ten 0.02 s steps.
    raw->SetPaused(true);
    for (int i = 0; i < 10; ++i)
    {
        list.Update(&sprite, 0.02f);
    }
    EXPECT_TRUE(list.IsRunning());
    raw->SetPaused(false);
    list.Update(&sprite, 0.02f);
    EXPECT_TRUE(list.IsRunning());
    // The first unpaused update left 0.01 s of the timer, so this update ends it halfway through.
    EXPECT_NEAR(list.Update(&sprite, 0.02f), 0.01f, 1e-6f);
    EXPECT_FALSE(list.IsRunning());
}

TEST(CompositeTasksTest, CloneRestartsTheWholeComposite)
{
    int ticks = 0;
    Sprite sprite;
    auto serial = std::make_unique<SerialTask>();
    serial->Add(std::make_unique<Tick>(&ticks)).Add(std::make_unique<TimedTask>(0.02f));
    // In 0.05 s the tick runs and the 0.02 s timer finishes, so the serial task ends.
    serial->Update(&sprite, 0.05f);
    EXPECT_EQ(ticks, 1);
    // Cloning a finished serial task restarts it from its first child, so the tick runs again.
    std::unique_ptr<Task> copy = serial->Clone();
    const TaskStatus status = copy->Update(&sprite, 0.05f);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(status.running);
    // Only the timer takes time, because the tick uses none.
    EXPECT_NEAR(status.timeUsed, 0.02f, 1e-6f);
}
