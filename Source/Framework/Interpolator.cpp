/*
 * Each curve maps elapsed time within a duration onto a value between from and to. The stepped
 * curve rounds the time before handing it to another curve.
 */
#include "Framework/Interpolator.h"

#include <algorithm>
#include <cmath>

float ImmediateInterpolator::Interpolate(float, float to, float, float) const
{
    return to;
}

const std::shared_ptr<Interpolator>& ImmediateInterpolator::Shared()
{
    static const std::shared_ptr<Interpolator> shared = std::make_shared<ImmediateInterpolator>();
    return shared;
}

float LinearInterpolator::Interpolate(float from, float to, float elapsed, float duration) const
{
    if (duration == 0.0f)
    {
        return to;
    }
    // A zero duration returns to, which avoids dividing by zero. Time past the end holds at to.
    // For example, 0 to 10 at elapsed 1 of 4 gives 2.5.
    return from + (to - from) * std::min(elapsed, duration) / duration;
}

const std::shared_ptr<Interpolator>& LinearInterpolator::Shared()
{
    static const std::shared_ptr<Interpolator> shared = std::make_shared<LinearInterpolator>();
    return shared;
}

float SmoothInterpolator::Interpolate(float from, float to, float elapsed, float duration) const
{
    if (duration == 0.0f)
    {
        return to;
    }
    const float t = std::clamp(std::min(elapsed, duration) / duration, 0.0f, 1.0f);
    float e;
    if (ease == 0.0f)
    {
        // This is smoothstep: t 0.25 gives 0.15625, and t 0.5 gives 0.5.
        e = 3.0f * t * t - 2.0f * t * t * t;
    }
    else if (ease < 0.0f)
    {
        e = std::pow(t, -ease);
    }
    else
    {
        // With ease 2 and t 0.5, e is 1 - 0.25 = 0.75.
        e = 1.0f - std::pow(1.0f - t, ease);
    }
    return from + e * (to - from);
}

SteppedInterpolator::SteppedInterpolator(std::shared_ptr<Interpolator> curve, float stepSeconds)
    : curve(std::move(curve)), stepSeconds(stepSeconds)
{
}

float SteppedInterpolator::Interpolate(float from, float to, float elapsed, float duration) const
{
    // With a step of 0.5, elapsed 1.3 rounds to 1.5, which is clamped to a duration of 1.4.
    // Elapsed at or past the duration passes through unchanged.
    if (stepSeconds > 0.0f && elapsed < duration)
        elapsed = std::min(std::round(elapsed / stepSeconds) * stepSeconds, duration);
    return curve->Interpolate(from, to, elapsed, duration);
}
