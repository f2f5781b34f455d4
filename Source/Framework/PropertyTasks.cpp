#include "Framework/PropertyTasks.h"

#include "Framework/Object.h"
#include "Framework/ObjectInterfaces.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace
{
std::shared_ptr<Interpolator> Smooth(float ease)
{
    return std::make_shared<SmoothInterpolator>(ease);
}

template <typename Ability> Ability& Require(Object* object, const char* message)
{
    auto* ability = dynamic_cast<Ability*>(object);
    if (ability == nullptr)
    {
        throw std::runtime_error(message);
    }
    return *ability;
}

// Into 0 ... 2 pi.
float Wrap(float angle)
{
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    angle = std::fmod(angle, kTurn);
    return angle < 0.0f ? angle + kTurn : angle;
}
} // namespace

ScaleTask::ScaleTask(Vector2f target, float duration, std::shared_ptr<Interpolator> interpolator)
    : InterpolatingTask(duration, std::move(interpolator)), target(target)
{
}
ScaleTask::ScaleTask(Vector2f target) : ScaleTask(target, 0.0f, ImmediateInterpolator::Shared()) {}
ScaleTask::ScaleTask(Vector2f target, float duration) : ScaleTask(target, duration, LinearInterpolator::Shared()) {}
ScaleTask::ScaleTask(Vector2f target, float duration, float ease) : ScaleTask(target, duration, Smooth(ease)) {}
ScaleTask::ScaleTask(float x, float y, float duration, std::shared_ptr<Interpolator> interpolator)
    : ScaleTask(Vector2f(x, y), duration, std::move(interpolator))
{
}
ScaleTask::ScaleTask(float x, float y) : ScaleTask(Vector2f(x, y)) {}
ScaleTask::ScaleTask(float x, float y, float duration) : ScaleTask(Vector2f(x, y), duration) {}
ScaleTask::ScaleTask(float x, float y, float duration, float ease) : ScaleTask(Vector2f(x, y), duration, ease) {}

std::unique_ptr<Task> ScaleTask::Clone() const
{
    return std::make_unique<ScaleTask>(target, duration, interpolator);
}

TaskStatus ScaleTask::Update(Object* object, float step)
{
    IScale& scale = Require<IScale>(object, "ScaleTask applied to an object that does not implement IScale");
    if (elapsed == 0.0f)
    {
        start = scale.GetScale();
    }
    const TaskStatus status = TimedTask::Update(object, step);
    scale.SetScale(Vector2f(Interpolate(start.x, target.x), Interpolate(start.y, target.y)));
    return status;
}

AlphaTask::AlphaTask(float target, float duration, std::shared_ptr<Interpolator> interpolator)
    : InterpolatingTask(duration, std::move(interpolator)), target(target)
{
}
AlphaTask::AlphaTask(float target) : AlphaTask(target, 0.0f, ImmediateInterpolator::Shared()) {}
AlphaTask::AlphaTask(float target, float duration) : AlphaTask(target, duration, LinearInterpolator::Shared()) {}
AlphaTask::AlphaTask(float target, float duration, float ease) : AlphaTask(target, duration, Smooth(ease)) {}

std::unique_ptr<Task> AlphaTask::Clone() const
{
    return std::make_unique<AlphaTask>(target, duration, interpolator);
}

TaskStatus AlphaTask::Update(Object* object, float step)
{
    IAlpha& alpha = Require<IAlpha>(object, "AlphaTask applied to an object that does not implement IAlpha");
    if (elapsed == 0.0f)
    {
        start = alpha.GetAlpha();
    }
    const TaskStatus status = TimedTask::Update(object, step);
    alpha.SetAlpha(Interpolate(start, target));
    return status;
}

LocationTask::LocationTask(Vector2f target, float duration, std::shared_ptr<Interpolator> interpolator)
    : InterpolatingTask(duration, std::move(interpolator)), target(target)
{
}
LocationTask::LocationTask(Vector2f target) : LocationTask(target, 0.0f, ImmediateInterpolator::Shared()) {}
LocationTask::LocationTask(Vector2f target, float duration)
    : LocationTask(target, duration, LinearInterpolator::Shared())
{
}
LocationTask::LocationTask(Vector2f target, float duration, float ease) : LocationTask(target, duration, Smooth(ease))
{
}
LocationTask::LocationTask(float x, float y, float duration, std::shared_ptr<Interpolator> interpolator)
    : LocationTask(Vector2f(x, y), duration, std::move(interpolator))
{
}
LocationTask::LocationTask(float x, float y) : LocationTask(Vector2f(x, y)) {}
LocationTask::LocationTask(float x, float y, float duration) : LocationTask(Vector2f(x, y), duration) {}
LocationTask::LocationTask(float x, float y, float duration, float ease) : LocationTask(Vector2f(x, y), duration, ease)
{
}

std::unique_ptr<Task> LocationTask::Clone() const
{
    return std::make_unique<LocationTask>(target, duration, interpolator);
}

TaskStatus LocationTask::Update(Object* object, float step)
{
    ILocation& location =
        Require<ILocation>(object, "LocationTask applied to an object that does not implement ILocation");
    if (elapsed == 0.0f)
    {
        start = location.GetLocation();
    }
    const TaskStatus status = TimedTask::Update(object, step);
    location.SetLocation(Vector2f(Interpolate(start.x, target.x), Interpolate(start.y, target.y)));
    return status;
}

OrientationTask::OrientationTask(float target, float duration, std::shared_ptr<Interpolator> interpolator)
    : InterpolatingTask(duration, std::move(interpolator)), requested(target), target(target)
{
}
OrientationTask::OrientationTask(float target) : OrientationTask(target, 0.0f, ImmediateInterpolator::Shared()) {}
OrientationTask::OrientationTask(float target, float duration)
    : OrientationTask(target, duration, LinearInterpolator::Shared())
{
}
OrientationTask::OrientationTask(float target, float duration, float ease)
    : OrientationTask(target, duration, Smooth(ease))
{
}

std::unique_ptr<Task> OrientationTask::Clone() const
{
    return std::make_unique<OrientationTask>(requested, duration, interpolator);
}

TaskStatus OrientationTask::Update(Object* object, float step)
{
    IOrientation& orientation =
        Require<IOrientation>(object, "OrientationTask applied to an object that does not implement IOrientation");
    if (elapsed == 0.0f)
    {
        constexpr float kPi = std::numbers::pi_v<float>;
        start = Wrap(orientation.GetOrientation());
        target = Wrap(requested);
        if (start + kPi < target)
        {
            target -= 2.0f * kPi;
        }
        else if (target < start - kPi)
        {
            target += 2.0f * kPi;
        }
    }
    const TaskStatus status = TimedTask::Update(object, step);
    orientation.SetOrientation(Interpolate(start, target));
    return status;
}
