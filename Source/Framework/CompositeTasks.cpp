/*
 * Builds the composite tasks on TaskList: each owns one or more lists, forwards updates and
 * messages to them and turns the lists' running state into its own status. The time a finishing
 * list reports it used is passed up as DoneAfter, so the caller learns how much of the step was
 * spent. Clone copies the lists, which is how RepeatingTask starts its sequence over, and the
 * factory functions at the end compose the delay and pulse patterns from these pieces.
 */
#include "Framework/CompositeTasks.h"

#include "Framework/TimedTask.h"

#include <algorithm>

namespace
{
// A null list becomes an empty one, so the members that dereference the list never meet null.
std::unique_ptr<TaskList> OrEmpty(std::unique_ptr<TaskList> list)
{
    return list ? std::move(list) : std::make_unique<TaskList>();
}
} // namespace

SerialTask::SerialTask() : list(std::make_unique<TaskList>()) {}

SerialTask::SerialTask(std::unique_ptr<TaskList> list) : list(OrEmpty(std::move(list))) {}

SerialTask& SerialTask::Add(std::unique_ptr<Task> task)
{
    list->Add(std::move(task));
    return *this;
}

std::unique_ptr<Task> SerialTask::Clone() const
{
    return std::make_unique<SerialTask>(list->Clone());
}

TaskStatus SerialTask::Update(Object* object, float step)
{
    // The used time is passed up only once the list has stopped; while it runs, the task stays
    // Running.
    const float used = list->Update(object, step);
    return list->IsRunning() ? TaskStatus::Running : TaskStatus::DoneAfter(used);
}

bool SerialTask::HandleMessage(Object* object, const ObjectMessage& message)
{
    // Returns whether the sequence is still running after the message, which is whether this task
    // goes on.
    list->HandleMessage(object, message);
    return list->IsRunning();
}

ParallelTask& ParallelTask::Add(std::unique_ptr<Task> task)
{
    // Each task gets a list of its own, so branches advance independently of one another.
    auto branch = std::make_unique<TaskList>();
    branch->Add(std::move(task));
    return AddBranch(std::move(branch));
}

ParallelTask& ParallelTask::AddBranch(std::unique_ptr<TaskList> branch)
{
    // A null branch is dropped without error.
    if (branch)
    {
        branches.push_back(std::move(branch));
    }
    return *this;
}

std::unique_ptr<Task> ParallelTask::Clone() const
{
    // The copy keeps the finishing rule and clones each branch in order.
    auto copy = std::make_unique<ParallelTask>(finishOnFirst);
    for (const auto& branch : branches)
    {
        copy->AddBranch(branch->Clone());
    }
    return copy;
}

bool ParallelTask::AnyBranchFinished() const
{
    return std::any_of(branches.begin(), branches.end(), [](const auto& branch) { return !branch->IsRunning(); });
}

bool ParallelTask::AnyBranchRunning() const
{
    return std::any_of(branches.begin(), branches.end(), [](const auto& branch) { return branch->IsRunning(); });
}

TaskStatus ParallelTask::Update(Object* object, float step)
{
    // Every branch is updated each step; the reported time is the largest any branch used, so
    // branches using 0.2 and 0.5 of a 1.0 step report DoneAfter(0.5).
    float largest = 0.0f;
    for (auto& branch : branches)
    {
        largest = std::max(largest, branch->Update(object, step));
    }
    // With no branches, the default rule ends at once with 0, while finishOnFirst never ends,
    // since no branch can finish.
    const bool done = finishOnFirst ? AnyBranchFinished() : !AnyBranchRunning();
    return done ? TaskStatus::DoneAfter(largest) : TaskStatus::Running;
}

bool ParallelTask::HandleMessage(Object* object, const ObjectMessage& message)
{
    for (auto& branch : branches)
    {
        branch->HandleMessage(object, message);
    }
    // The result is the negation of Update's done test, taken after the message has reached every
    // branch.
    return finishOnFirst ? !AnyBranchFinished() : AnyBranchRunning();
}

RepeatingTask::RepeatingTask() : list(std::make_unique<TaskList>()) {}

RepeatingTask::RepeatingTask(std::unique_ptr<TaskList> list) : list(OrEmpty(std::move(list))) {}

RepeatingTask& RepeatingTask::Add(std::unique_ptr<Task> task)
{
    list->Add(std::move(task));
    return *this;
}

std::unique_ptr<Task> RepeatingTask::Clone() const
{
    return std::make_unique<RepeatingTask>(list->Clone());
}

TaskStatus RepeatingTask::Update(Object* object, float step)
{
    // Spends the whole step: for a 0.3 s sequence and a 1.0 s step it runs three full passes and
    // 0.1 s of a fourth, when the list reports each pass's used time.
    float remaining = step;
    do
    {
        const float used = list->Update(object, remaining);
        if (!list->IsRunning())
        {
            // Swapping the finished list for its clone is what starts the sequence over.
            list = list->Clone();
            // A sequence that takes no time would restart forever within one step.
            if (used <= 0.0f)
            {
                break;
            }
        }
        remaining -= used;
    } while (remaining > 0.0f);
    // The task never reports itself done.
    return TaskStatus::Running;
}

bool RepeatingTask::HandleMessage(Object* object, const ObjectMessage& message)
{
    list->HandleMessage(object, message);
    return list->IsRunning();
}

PausableTask::PausableTask() : list(std::make_unique<TaskList>()) {}

PausableTask::PausableTask(std::unique_ptr<TaskList> list) : list(OrEmpty(std::move(list))) {}

PausableTask& PausableTask::Add(std::unique_ptr<Task> task)
{
    list->Add(std::move(task));
    return *this;
}

std::unique_ptr<Task> PausableTask::Clone() const
{
    return std::make_unique<PausableTask>(list->Clone());
}

TaskStatus PausableTask::Update(Object* object, float step)
{
    // While paused the step is thrown away, not saved up, so the sequence resumes where it
    // stopped.
    if (paused)
    {
        return TaskStatus::Running;
    }
    const float used = list->Update(object, step);
    return list->IsRunning() ? TaskStatus::Running : TaskStatus::DoneAfter(used);
}

bool PausableTask::HandleMessage(Object* object, const ObjectMessage& message)
{
    // Messages reach the sequence even while it is paused.
    list->HandleMessage(object, message);
    return list->IsRunning();
}

std::unique_ptr<RepeatingTask> MakeRepeatingTask(std::unique_ptr<Task> task)
{
    auto repeating = std::make_unique<RepeatingTask>();
    repeating->Add(std::move(task));
    return repeating;
}

std::unique_ptr<RepeatingTask> MakeRepeatingTask(std::unique_ptr<Task> first, std::unique_ptr<Task> second)
{
    auto repeating = std::make_unique<RepeatingTask>();
    repeating->Add(std::move(first)).Add(std::move(second));
    return repeating;
}

std::unique_ptr<SerialTask> MakeDelayedTask(float seconds, std::unique_ptr<Task> task)
{
    auto serial = std::make_unique<SerialTask>();
    // The TimedTask runs first, so the task starts only after the wait has run out.
    serial->Add(std::make_unique<TimedTask>(seconds)).Add(std::move(task));
    return serial;
}

std::unique_ptr<RepeatingTask> MakePulseTask(float seconds, std::unique_ptr<Task> task)
{
    // The period between runs is the delay plus however long the task itself takes.
    return MakeRepeatingTask(MakeDelayedTask(seconds, std::move(task)));
}
