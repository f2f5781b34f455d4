#pragma once
// A task that runs for a fixed time, and its interpolating form that the property tasks share.
#include "Framework/Interpolator.h"
#include "Framework/Task.h"

#include <memory>

class TimedTask : public Task
{
public:
    explicit TimedTask(float duration) : duration(duration) {}

    std::unique_ptr<Task> Clone() const override { return std::make_unique<TimedTask>(duration); }
    // Ends when the elapsed time reaches the duration, using only the part of the step it needed.
    TaskStatus Update(Object* object, float step) override;

    float GetDuration() const { return duration; }
    float GetElapsed() const { return elapsed; }

protected:
    float duration;
    float elapsed = 0.0f;
};

class InterpolatingTask : public TimedTask
{
public:
    InterpolatingTask(float duration, std::shared_ptr<Interpolator> interpolator);

    // The interpolator's value at the current elapsed time.
    float Interpolate(float from, float to) const;
    const std::shared_ptr<Interpolator>& GetInterpolator() const { return interpolator; }

protected:
    std::shared_ptr<Interpolator> interpolator;
};
