/*
 * Timed tasks count elapsed time against a fixed duration, and interpolating ones sample their
 * interpolator at that time.
 */
#include "Framework/TimedTask.h"

TaskStatus TimedTask::Update(Object*, float step)
{
    elapsed += step;
    if (elapsed >= duration)
    {
        // Duration 1, elapsed 0.95, step 0.1: reports 0.05 used.
        return TaskStatus::DoneAfter(step - (elapsed - duration));
    }
    return TaskStatus::Running;
}

InterpolatingTask::InterpolatingTask(float duration, std::shared_ptr<Interpolator> interpolator)
    : TimedTask(duration), interpolator(interpolator ? std::move(interpolator) : ImmediateInterpolator::Shared())
{
}

float InterpolatingTask::Interpolate(float from, float to) const
{
    return interpolator->Interpolate(from, to, elapsed, duration);
}
