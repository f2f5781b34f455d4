/*
 * Tests Object's task channels and message delivery. There is one unnamed default channel filled
 * by AddTask, and there are named channels set by SetTask whose names are compared without case.
 * Update runs the default channel, then the named channels in name order, then OnUpdate. IsBusy
 * counts only named channels, and a message goes to every task before OnMessage.
 */
#include "Framework/Object.h"

#include "Framework/ObjectMessage.h"
#include "Framework/TimedTask.h"
#include "TaskTestObjects.h"

#include <gtest/gtest.h>

TEST(ObjectTest, UpdateRunsDefaultChannelThenNamedChannelsInNameOrderThenOnUpdate)
{
    std::vector<std::string> log;
    class Recorder : public Object
    {
    public:
        explicit Recorder(std::vector<std::string>* log) : log(log) {}
        void OnUpdate(float) override { log->push_back("OnUpdate"); }
        std::vector<std::string>* log;
    };
    Recorder object(&log);
    // "Zoom" sorts before "alpha" by byte value, but case-insensitive name order puts alpha first.
    object.SetTask(Name("Zoom"), std::make_unique<CountingTask>(&log, "zoom", 5));
    object.SetTask(Name("alpha"), std::make_unique<CountingTask>(&log, "alpha", 5));
    object.AddTask(std::make_unique<CountingTask>(&log, "default", 5));
    object.Update(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"default", "alpha", "zoom", "OnUpdate"}));
}

TEST(ObjectTest, SetTaskReplacesWhatTheChannelWasDoing)
{
    std::vector<std::string> log;
    Object object;
    object.SetTask(Name("Move"), std::make_unique<CountingTask>(&log, "old", 10));
    object.Update(0.02f);
    // "move" names the same channel as "Move", so the old task is replaced and only "new" runs.
    object.SetTask(Name("move"), std::make_unique<CountingTask>(&log, "new", 10));
    object.Update(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"old", "new"}));
}

TEST(ObjectTest, BusyWhileANamedChannelRuns)
{
    Object object;
    EXPECT_FALSE(object.IsBusy());
    object.AddTask(std::make_unique<TimedTask>(1.0f));
    EXPECT_FALSE(object.IsBusy()); // the default channel does not count
    // A 0.03 s task outlasts one 0.02 s step but is done after two, at 0.04 s.
    object.SetTask(Name("Fade"), std::make_unique<TimedTask>(0.03f));
    EXPECT_TRUE(object.IsBusy());
    Step(object, 2);
    EXPECT_FALSE(object.IsBusy());
    object.SetTask(Name("Fade"), std::make_unique<TimedTask>(1.0f));
    // ClearTasks empties the channel, so the object is no longer busy.
    object.ClearTasks(Name("Fade"));
    EXPECT_FALSE(object.IsBusy());
}

TEST(ObjectTest, MessagesReachTasksThenOnMessage)
{
    std::vector<std::string> log;
    class Listening : public Task
    {
    public:
        explicit Listening(std::vector<std::string>* log) : log(log) {}
        TaskStatus Update(Object*, float) override { return TaskStatus::Running; }
        bool HandleMessage(Object*, const ObjectMessage& message) override
        {
            log->push_back("task:" + message.name.GetString());
            // Returning true does not stop delivery: both tasks and OnMessage still get the
            // message.
            return true;
        }
        std::vector<std::string>* log;
    };
    class Receiver : public Object
    {
    public:
        explicit Receiver(std::vector<std::string>* log) : log(log) {}
        void OnMessage(const ObjectMessage& message) override { log->push_back("object:" + message.name.GetString()); }
        std::vector<std::string>* log;
    };
    Receiver object(&log);
    object.AddTask(std::make_unique<Listening>(&log));
    object.SetTask(Name("Other"), std::make_unique<Listening>(&log));
    object.HandleMessage(ObjectMessage{3, Name("Poke")});
    EXPECT_EQ(log, (std::vector<std::string>{"task:Poke", "task:Poke", "object:Poke"}));
}
