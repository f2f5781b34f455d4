#pragma once
// Something that changes an object over time. The object's update advances its tasks with the
// fixed step; a task that ends part-way through a step reports the time it used, and the rest of
// the step goes to the next task of the same channel.
#include <limits>
#include <memory>

class Object;
struct ObjectMessage;

struct TaskStatus
{
    // The task needs more time.
    bool running = false;
    // Seconds of the step the task used; the largest float when it used all of it.
    float timeUsed = std::numeric_limits<float>::max();

    static const TaskStatus Running;
    // Ended and passes no time on.
    static const TaskStatus Done;
    // Ended after using the given seconds of the step.
    static TaskStatus DoneAfter(float seconds) { return {false, seconds}; }
};

inline constexpr float kAllTimeUsed = std::numeric_limits<float>::max();
inline const TaskStatus TaskStatus::Running{true, kAllTimeUsed};
inline const TaskStatus TaskStatus::Done{false, kAllTimeUsed};

class Task
{
public:
    Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    virtual ~Task() = default;

    // A new task equal to this one as it was before it started. Throws engine_error for task
    // classes that cannot be copied.
    virtual std::unique_ptr<Task> Clone() const;
    virtual TaskStatus Update(Object* object, float step);
    // Sees a message delivered to the task's object; false ends the task.
    virtual bool HandleMessage(Object* object, const ObjectMessage& message);
};
