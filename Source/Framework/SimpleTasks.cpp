/*
 * Defines three task updates: removing the object from its mode, setting its visibility, and
 * animating a float towards a target through an interpolator while passing each value to a
 * callback.
 */
#include "Framework/SimpleTasks.h"

#include "Framework/Object.h"
#include "Framework/ObjectInterfaces.h"

#include <stdexcept>

TaskStatus SelfDestructTask::Update(Object* object, float)
{
    if (object != nullptr)
    {
        object->RemoveFromMode();
    }
    return TaskStatus::Done;
}

TaskStatus VisibleTask::Update(Object* object, float)
{
    auto* target = dynamic_cast<IVisible*>(object);
    if (target == nullptr)
    {
        throw std::runtime_error("VisibleTask applied to an object that does not implement IVisible");
    }
    target->SetVisible(visible);
    return TaskStatus::DoneAfter(0.0f);
}

AnimatingFunctionTask::AnimatingFunctionTask(float current, float target, float duration,
                                             std::shared_ptr<Interpolator> interpolator, Function function)
    : InterpolatingTask(duration, std::move(interpolator)), initial(current), current(current), start(current),
      target(target), function(std::move(function))
{
}

std::unique_ptr<Task> AnimatingFunctionTask::Clone() const
{
    // Clones from initial rather than current, so a copy starts from the value the original was
    // built with.
    return std::make_unique<AnimatingFunctionTask>(initial, target, duration, interpolator, function);
}

TaskStatus AnimatingFunctionTask::Update(Object* object, float step)
{
    // Captured only while no time has elapsed, so the interpolation runs from the value current
    // holds when the task starts.
    if (elapsed == 0.0f)
    {
        start = current;
    }
    const TaskStatus status = TimedTask::Update(object, step);
    current = Interpolate(start, target);
    if (function)
    {
        function(current);
    }
    return status;
}
