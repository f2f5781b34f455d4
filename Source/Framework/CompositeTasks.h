#pragma once
// Tasks that hold task lists of their own: in sequence, side by side, repeated or pausable.
#include "Framework/TaskList.h"

#include <memory>
#include <vector>

class SerialTask : public Task
{
public:
    SerialTask();
    explicit SerialTask(std::unique_ptr<TaskList> list);

    // Appends a task to the sequence; returns this task so that calls chain.
    SerialTask& Add(std::unique_ptr<Task> task);

    std::unique_ptr<Task> Clone() const override;
    TaskStatus Update(Object* object, float step) override;
    bool HandleMessage(Object* object, const ObjectMessage& message) override;

private:
    std::unique_ptr<TaskList> list;
};

class ParallelTask : public Task
{
public:
    // With finishOnFirst the task ends as soon as one branch has finished; otherwise when all have.
    explicit ParallelTask(bool finishOnFirst = false) : finishOnFirst(finishOnFirst) {}

    // A branch of one task; returns this task so that calls chain.
    ParallelTask& Add(std::unique_ptr<Task> task);
    ParallelTask& AddBranch(std::unique_ptr<TaskList> branch);

    std::unique_ptr<Task> Clone() const override;
    TaskStatus Update(Object* object, float step) override;
    bool HandleMessage(Object* object, const ObjectMessage& message) override;

private:
    bool AnyBranchFinished() const;
    bool AnyBranchRunning() const;

    bool finishOnFirst;
    std::vector<std::unique_ptr<TaskList>> branches;
};

// Restarts its sequence (a clone of it) whenever it ends; never finishes by itself.
class RepeatingTask : public Task
{
public:
    RepeatingTask();
    explicit RepeatingTask(std::unique_ptr<TaskList> list);

    RepeatingTask& Add(std::unique_ptr<Task> task);

    std::unique_ptr<Task> Clone() const override;
    TaskStatus Update(Object* object, float step) override;
    bool HandleMessage(Object* object, const ObjectMessage& message) override;

private:
    std::unique_ptr<TaskList> list;
};

// Runs its sequence only while not paused; the owner sets the flag.
class PausableTask : public Task
{
public:
    PausableTask();
    explicit PausableTask(std::unique_ptr<TaskList> list);

    PausableTask& Add(std::unique_ptr<Task> task);
    void SetPaused(bool value) { paused = value; }
    bool IsPaused() const { return paused; }

    std::unique_ptr<Task> Clone() const override;
    TaskStatus Update(Object* object, float step) override;
    bool HandleMessage(Object* object, const ObjectMessage& message) override;

private:
    std::unique_ptr<TaskList> list;
    bool paused = false;
};

// A repeating task over one task, or over two in sequence.
std::unique_ptr<RepeatingTask> MakeRepeatingTask(std::unique_ptr<Task> task);
std::unique_ptr<RepeatingTask> MakeRepeatingTask(std::unique_ptr<Task> first, std::unique_ptr<Task> second);
// Waits the given seconds, then runs the task.
std::unique_ptr<SerialTask> MakeDelayedTask(float seconds, std::unique_ptr<Task> task);
// Runs the task every given seconds, after waiting that long first.
std::unique_ptr<RepeatingTask> MakePulseTask(float seconds, std::unique_ptr<Task> task);
