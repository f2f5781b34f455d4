#pragma once
// A channel of tasks that run one after another. A task that ends part-way through a step hands
// the rest of the step to the next one in the same update. Finished tasks are kept, so that the
// whole sequence can be cloned (a repeating task restarts that way).
#include "Framework/Task.h"

#include <memory>
#include <vector>

class TaskList
{
public:
    TaskList() = default;
    TaskList(const TaskList&) = delete;
    TaskList& operator=(const TaskList&) = delete;
    ~TaskList();

    // Appends a running task; null is ignored.
    void Add(std::unique_ptr<Task> task);
    // Ends every task; they are deleted at the next clean-up.
    void Clear();
    bool IsRunning() const;
    // Returns the time used (the largest float when a task is still running).
    float Update(Object* object, float step);
    void HandleMessage(Object* object, const ObjectMessage& message);
    // Clones of every task not ended by Clear, finished ones first in finishing order, all running.
    std::unique_ptr<TaskList> Clone() const;

    bool IsEmpty() const { return active.empty() && finished.empty(); }

private:
    enum State : int
    {
        kRunning = 0,
        kFinished = 1,
        kDeleted = 2,
    };

    struct Entry
    {
        State state = kRunning;
        std::unique_ptr<Task> task;
    };

    void CleanUp();

    std::vector<Entry> active;
    std::vector<Entry> finished;
    // Calls in progress on this list; a task may reach its own list again (a message it sends
    // comes back to its object), so clean-up waits for the outermost call.
    int depth = 0;
};
