/*
 * Tests the simple task kinds: a visibility switch, wrappers around functions and member
 * functions, an animated value reported to a callback, and self-destruction through the object
 * database. Some tests call Task::Update directly and check the returned TaskStatus, both its
 * running flag and the time used. Others add tasks to a Sprite or a database and drive them
 * through their own Update.
 */
#include "Framework/SimpleTasks.h"

#include "Framework/ObjectDatabase.h"
#include "TaskTestObjects.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(SimpleTasksTest, VisibleTaskUsesNoTime)
{
    Sprite sprite;
    VisibleTask hide(false);
    const TaskStatus status = hide.Update(&sprite, 0.02f);
    // A one-shot task finishes at once and uses no time, so the rest of the step stays available
    // to later tasks.
    EXPECT_FALSE(status.running);
    EXPECT_FLOAT_EQ(status.timeUsed, 0.0f);
    EXPECT_FALSE(sprite.IsVisible());
    Object plain;
    try
    {
        // An object without IVisible makes the task throw runtime_error with this exact message.
        hide.Update(&plain, 0.02f);
        FAIL() << "no error";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "VisibleTask applied to an object that does not implement IVisible");
    }
}

TEST(SimpleTasksTest, FunctionTaskCallsWithTheObjectAsItsClass)
{
    Sprite sprite;
    Object plain;
    int calls = 0;
    FunctionTask<Sprite> task(
        [&calls](Sprite* target, float step)
        {
            ++calls;
            return target != nullptr && step > 0.0f ? TaskStatus::Running : TaskStatus::Done;
        });
    EXPECT_TRUE(task.Update(&sprite, 0.02f).running);
    EXPECT_FALSE(task.Update(&plain, 0.02f).running); // not a Sprite: called with null
    EXPECT_EQ(calls, 2);
    // The clone calls the same lambda, which counts through the shared reference, so the count
    // reaches 3.
    std::unique_ptr<Task> copy = task.Clone();
    EXPECT_TRUE(copy->Update(&sprite, 0.02f).running);
    EXPECT_EQ(calls, 3);
    // A task built from a null function reports done instead of running.
    FunctionTask<Sprite> empty(nullptr);
    EXPECT_FALSE(empty.Update(&sprite, 0.02f).running);
}

TEST(SimpleTasksTest, FunctionTaskTakesMemberFunctions)
{
    class Blinker : public Sprite
    {
    public:
        TaskStatus Blink(float)
        {
            SetVisible(!IsVisible());
            // DoneAfter(0.0f) ends the task having used no time.
            return TaskStatus::DoneAfter(0.0f);
        }
    };
    Blinker blinker;
    blinker.AddTask(std::make_unique<FunctionTask<Blinker>>(&Blinker::Blink));
    // The sprite is expected to start visible, so one toggle hides it.
    blinker.Update(0.02f);
    EXPECT_FALSE(blinker.IsVisible());
}

TEST(SimpleTasksTest, AnimatingFunctionTaskReportsEachValue)
{
    Sprite sprite;
    std::vector<float> values;
    // Animates from 2 to 4 over 0.05 s with linear easing. At 0.02 s the value is 2 + 0.4 × 2 =
    // 2.8, and at 0.04 s it is 3.6. The third step reaches 0.05 s after only 0.01 s, so it reports
    // exactly 4, stops, and uses 0.01 s.
    AnimatingFunctionTask task(2.0f, 4.0f, 0.05f, LinearInterpolator::Shared(),
                               [&values](float value) { values.push_back(value); });
    task.Update(&sprite, 0.02f);
    task.Update(&sprite, 0.02f);
    const TaskStatus status = task.Update(&sprite, 0.02f);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[0], 2.8f, 1e-5f);
    EXPECT_NEAR(values[1], 3.6f, 1e-5f);
    EXPECT_FLOAT_EQ(values[2], 4.0f);
    EXPECT_FALSE(status.running);
    EXPECT_NEAR(status.timeUsed, 0.01f, 1e-6f);
    // A clone starts from the beginning, so its first step reports 2.8 again.
    std::unique_ptr<Task> again = task.Clone();
    again->Update(&sprite, 0.02f);
    EXPECT_NEAR(values.back(), 2.8f, 1e-5f);
}

TEST(SimpleTasksTest, SelfDestructRemovesItsObjectFromItsMode)
{
    ObjectDatabase database;
    auto sprite = std::make_unique<Sprite>();
    // The 0.03 s wait outlasts the first 0.02 s update. In the second update it ends 0.01 s in,
    // and the self-destruct task then runs with the remainder and removes the sprite.
    sprite->AddTask(std::make_unique<TimedTask>(0.03f));
    sprite->AddTask(std::make_unique<SelfDestructTask>());
    const int handle = database.Add(std::move(sprite));
    database.Update(0.02f);
    EXPECT_TRUE(database.IsValid(handle));
    database.Update(0.02f);
    EXPECT_FALSE(database.IsValid(handle));
}
