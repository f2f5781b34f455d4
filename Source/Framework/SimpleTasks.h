#pragma once
// Small one-purpose tasks: removal of the object, visibility, and tasks that call a function.
#include "Framework/TimedTask.h"

#include <functional>
#include <memory>

// Removes its object from the mode that holds it.
class SelfDestructTask : public Task
{
public:
    std::unique_ptr<Task> Clone() const override { return std::make_unique<SelfDestructTask>(); }
    TaskStatus Update(Object* object, float step) override;
};

// Shows or hides its object at once; the object must implement IVisible.
class VisibleTask : public Task
{
public:
    explicit VisibleTask(bool visible) : visible(visible) {}
    std::unique_ptr<Task> Clone() const override { return std::make_unique<VisibleTask>(visible); }
    TaskStatus Update(Object* object, float step) override;

private:
    bool visible;
};

// Calls a function with the object as a T (null when it is no T) and the step, usually a member
// function of T, and returns what it returns.
template <typename T> class FunctionTask : public Task
{
public:
    using Function = std::function<TaskStatus(T*, float)>;

    explicit FunctionTask(Function function) : function(std::move(function)) {}

    std::unique_ptr<Task> Clone() const override { return std::make_unique<FunctionTask>(function); }
    TaskStatus Update(Object* object, float step) override
    {
        if (!function)
        {
            return TaskStatus::Done;
        }
        return function(dynamic_cast<T*>(object), step);
    }

private:
    Function function;
};

// Moves a value from where it is when the task starts to a target and hands each new value to a
// function.
class AnimatingFunctionTask : public InterpolatingTask
{
public:
    using Function = std::function<void(float)>;

    AnimatingFunctionTask(float current, float target, float duration, std::shared_ptr<Interpolator> interpolator,
                          Function function);

    std::unique_ptr<Task> Clone() const override;
    TaskStatus Update(Object* object, float step) override;

    float GetCurrent() const { return current; }

private:
    float initial;
    float current;
    float start;
    float target;
    Function function;
};
