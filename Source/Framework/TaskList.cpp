/*
 * Keeps a channel's tasks in two vectors: active ones in running order, and finished ones kept for
 * cloning. Update, HandleMessage and Clear only change entry states while depth counts the calls
 * in progress. CleanUp runs when the outermost call returns: it moves finished entries across and
 * destroys deleted ones. Update runs the running tasks in order, giving each the time left, until
 * one keeps running or the step is spent.
 */
#include "Framework/TaskList.h"

#include <algorithm>

TaskList::~TaskList() = default;

void TaskList::Add(std::unique_ptr<Task> task)
{
    if (task)
    {
        active.push_back({kRunning, std::move(task)});
    }
}

void TaskList::Clear()
{
    for (Entry& entry : active)
    {
        // Marking instead of erasing keeps the vectors and indices valid when a task clears its
        // own list during a call.
        entry.state = kDeleted;
    }
    for (Entry& entry : finished)
    {
        entry.state = kDeleted;
    }
    if (depth == 0)
    {
        CleanUp();
    }
}

bool TaskList::IsRunning() const
{
    return std::any_of(active.begin(), active.end(), [](const Entry& entry) { return entry.state == kRunning; });
}

float TaskList::Update(Object* object, float step)
{
    ++depth;
    float used = 0.0f;
    // By index: a task may add tasks to its own list while it runs.
    for (std::size_t i = 0; i < active.size() && step > 0.0f; ++i)
    {
        if (active[i].state != kRunning)
        {
            continue;
        }
        Task* task = active[i].task.get();
        const TaskStatus status = task->Update(object, step);
        used += status.timeUsed;
        if (status.running)
        {
            break;
        }
        // A task that cleared its own channel stays marked for deletion.
        if (active[i].state == kRunning)
        {
            active[i].state = kFinished;
        }
        // Example: with a step of 0.1, a task done after 0.03 leaves 0.07 for the next task.
        // Done's largest float drives step below zero, which ends the loop.
        step -= status.timeUsed;
    }
    --depth;
    if (depth == 0)
    {
        CleanUp();
    }
    return used;
}

void TaskList::HandleMessage(Object* object, const ObjectMessage& message)
{
    ++depth;
    for (std::size_t i = 0; i < active.size(); ++i)
    {
        if (active[i].state != kRunning)
        {
            continue;
        }
        if (!active[i].task->HandleMessage(object, message) && active[i].state == kRunning)
        {
            active[i].state = kFinished;
        }
    }
    --depth;
    if (depth == 0)
    {
        CleanUp();
    }
}

void TaskList::CleanUp()
{
    std::vector<Entry> keep;
    keep.reserve(active.size());
    // Tasks are deleted only after the lists are consistent again, since a task's destructor
    // may reach back into this list.
    std::vector<std::unique_ptr<Task>> doomed;
    for (Entry& entry : active)
    {
        if (entry.state == kRunning)
        {
            keep.push_back(std::move(entry));
        }
        else if (entry.state == kFinished)
        {
            finished.push_back(std::move(entry));
        }
        else
        {
            doomed.push_back(std::move(entry.task));
        }
    }
    active = std::move(keep);
    std::erase_if(finished,
                  [&doomed](Entry& entry)
                  {
                      if (entry.state != kDeleted)
                      {
                          return false;
                      }
                      doomed.push_back(std::move(entry.task));
                      return true;
                  });
    // Raised so that calls reached from the tasks' destructors only mark entries and do not start
    // a nested clean-up.
    ++depth;
    doomed.clear();
    --depth;
}

std::unique_ptr<TaskList> TaskList::Clone() const
{
    auto copy = std::make_unique<TaskList>();
    // Finished entries come first and active ones after, so the copy replays the sequence in
    // order, with every clone running.
    for (const std::vector<Entry>* list : {&finished, &active})
    {
        for (const Entry& entry : *list)
        {
            if (entry.state != kDeleted)
            {
                copy->Add(entry.task->Clone());
            }
        }
    }
    return copy;
}
