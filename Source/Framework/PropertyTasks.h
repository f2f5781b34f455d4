#pragma once
// Tasks that move one ability of their object from its value when the task starts to a target.
// Each offers four forms: (target, duration, interpolator); (target): at once; (target, duration):
// linear; (target, duration, ease): smooth. A missing ability throws std::runtime_error.
#include "Framework/ObjectInterfaces.h"
#include "Framework/PropertyTween.h"

struct ScaleProperty
{
    using Holder = IScale;
    using Value = Vector2f;
    static constexpr const char* kMissing = "ScaleTask applied to an object that does not implement IScale";
    static Vector2f Read(const IScale& scale) { return scale.GetScale(); }
    static void Write(IScale& scale, const Vector2f& value) { scale.SetScale(value); }
};
using ScaleTask = PropertyTween<ScaleProperty>;

struct AlphaProperty
{
    using Holder = IAlpha;
    using Value = float;
    static constexpr const char* kMissing = "AlphaTask applied to an object that does not implement IAlpha";
    static float Read(const IAlpha& alpha) { return alpha.GetAlpha(); }
    static void Write(IAlpha& alpha, float value) { alpha.SetAlpha(value); }
};
using AlphaTask = PropertyTween<AlphaProperty>;

struct LocationProperty
{
    using Holder = ILocation;
    using Value = Vector2f;
    static constexpr const char* kMissing = "LocationTask applied to an object that does not implement ILocation";
    static Vector2f Read(const ILocation& location) { return location.GetLocation(); }
    static void Write(ILocation& location, const Vector2f& value) { location.SetLocation(value); }
};
using LocationTask = PropertyTween<LocationProperty>;

// Radians; turns the short way round.
struct OrientationProperty
{
    using Holder = IOrientation;
    using Value = float;
    static constexpr const char* kMissing = "OrientationTask applied to an object that does not implement IOrientation";
    // Wrapped into 0 ... 2 pi.
    static float Read(const IOrientation& orientation);
    static void Write(IOrientation& orientation, float value) { orientation.SetOrientation(value); }
    // The target, wrapped and then moved by a whole turn where that makes the turn shorter.
    static float Aim(float start, float target);
};
using OrientationTask = PropertyTween<OrientationProperty>;
