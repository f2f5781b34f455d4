#pragma once
// A task that moves one property of its object from its value when the task starts to a target.
// Property says what the property is and how it is read and written:
//   using Holder = ...;  the class that has the property, found on the object by dynamic_cast
//   using Value = ...;   float, Vector2f or ColorF
//   static constexpr const char* kMissing = "...";  the error when the object is no Holder
//   static Value Read(Holder&);  static void Write(Holder&, Value);
//   optional: static Value Aim(Value start, Value target), the end to move to, for properties
//   such as angles where the given target stands for several values.
// Each tween offers four forms: (target, duration, interpolator); (target): at once;
// (target, duration): linear; (target, duration, ease): smooth; and for Vector2f the same with
// (x, y) in place of the target. A missing property throws std::runtime_error.
#include "Base/Geometry.h"
#include "Framework/Object.h"
#include "Framework/TimedTask.h"

#include <concepts>
#include <memory>
#include <stdexcept>

template <typename Property> class PropertyTween : public InterpolatingTask
{
public:
    using Value = typename Property::Value;

    PropertyTween(Value target, float duration, std::shared_ptr<Interpolator> interpolator)
        : InterpolatingTask(duration, std::move(interpolator)), target(target), aim(target)
    {
    }
    explicit PropertyTween(Value target) : PropertyTween(target, 0.0f, ImmediateInterpolator::Shared()) {}
    PropertyTween(Value target, float duration) : PropertyTween(target, duration, LinearInterpolator::Shared()) {}
    PropertyTween(Value target, float duration, float ease)
        : PropertyTween(target, duration, std::make_shared<SmoothInterpolator>(ease))
    {
    }

    PropertyTween(float x, float y, float duration,
                  std::shared_ptr<Interpolator> interpolator) requires std::same_as<Value, Vector2f>
        : PropertyTween(Vector2f(x, y), duration, std::move(interpolator))
    {
    }
    PropertyTween(float x, float y) requires std::same_as<Value, Vector2f> : PropertyTween(Vector2f(x, y)) {}
    PropertyTween(float x, float y, float duration) requires std::same_as<Value, Vector2f>
        : PropertyTween(Vector2f(x, y), duration)
    {
    }
    PropertyTween(float x, float y, float duration, float ease) requires std::same_as<Value, Vector2f>
        : PropertyTween(Vector2f(x, y), duration, ease)
    {
    }

    std::unique_ptr<Task> Clone() const override
    {
        return std::make_unique<PropertyTween>(target, duration, interpolator);
    }

    TaskStatus Update(Object* object, float step) override
    {
        auto* holder = dynamic_cast<typename Property::Holder*>(object);
        if (holder == nullptr)
            throw std::runtime_error(Property::kMissing);
        if (elapsed == 0.0f)
        {
            start = Property::Read(*holder);
            if constexpr (requires { Property::Aim(start, target); })
                aim = Property::Aim(start, target);
        }
        const TaskStatus status = TimedTask::Update(object, step);
        Property::Write(*holder, Between(start, aim));
        return status;
    }

private:
    float Between(float from, float to) const { return Interpolate(from, to); }
    Vector2f Between(const Vector2f& from, const Vector2f& to) const
    {
        return Vector2f(Interpolate(from.x, to.x), Interpolate(from.y, to.y));
    }
    ColorF Between(const ColorF& from, const ColorF& to) const
    {
        return ColorF(Interpolate(from.r, to.r), Interpolate(from.g, to.g), Interpolate(from.b, to.b),
                      Interpolate(from.a, to.a));
    }

    Value start{};
    // As given; Clone starts over from it.
    Value target;
    // Where this run ends.
    Value aim;
};
