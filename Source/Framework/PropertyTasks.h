#pragma once
// Tasks that move one ability of their object from its value when the task starts to a target.
// Each offers four forms: (target, duration, interpolator); (target): at once; (target, duration):
// linear; (target, duration, ease): smooth. A missing ability throws std::runtime_error.
#include "Base/Geometry.h"
#include "Framework/TimedTask.h"

#include <memory>

class ScaleTask : public InterpolatingTask
{
public:
    ScaleTask(Vector2f target, float duration, std::shared_ptr<Interpolator> interpolator);
    explicit ScaleTask(Vector2f target);
    ScaleTask(Vector2f target, float duration);
    ScaleTask(Vector2f target, float duration, float ease);
    ScaleTask(float x, float y, float duration, std::shared_ptr<Interpolator> interpolator);
    ScaleTask(float x, float y);
    ScaleTask(float x, float y, float duration);
    ScaleTask(float x, float y, float duration, float ease);

    std::unique_ptr<Task> Clone() const override;
    TaskStatus Update(Object* object, float step) override;

private:
    Vector2f start;
    Vector2f target;
};

class AlphaTask : public InterpolatingTask
{
public:
    AlphaTask(float target, float duration, std::shared_ptr<Interpolator> interpolator);
    explicit AlphaTask(float target);
    AlphaTask(float target, float duration);
    AlphaTask(float target, float duration, float ease);

    std::unique_ptr<Task> Clone() const override;
    TaskStatus Update(Object* object, float step) override;

private:
    float start = 0.0f;
    float target;
};

class LocationTask : public InterpolatingTask
{
public:
    LocationTask(Vector2f target, float duration, std::shared_ptr<Interpolator> interpolator);
    explicit LocationTask(Vector2f target);
    LocationTask(Vector2f target, float duration);
    LocationTask(Vector2f target, float duration, float ease);
    LocationTask(float x, float y, float duration, std::shared_ptr<Interpolator> interpolator);
    LocationTask(float x, float y);
    LocationTask(float x, float y, float duration);
    LocationTask(float x, float y, float duration, float ease);

    std::unique_ptr<Task> Clone() const override;
    TaskStatus Update(Object* object, float step) override;

private:
    Vector2f start;
    Vector2f target;
};

// Radians; turns the short way round.
class OrientationTask : public InterpolatingTask
{
public:
    OrientationTask(float target, float duration, std::shared_ptr<Interpolator> interpolator);
    explicit OrientationTask(float target);
    OrientationTask(float target, float duration);
    OrientationTask(float target, float duration, float ease);

    std::unique_ptr<Task> Clone() const override;
    TaskStatus Update(Object* object, float step) override;

private:
    float start = 0.0f;
    // As given; the turn's own target is worked out when the task starts.
    float requested;
    float target;
};
