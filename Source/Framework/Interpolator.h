#pragma once
// Curves that shape a change over time, shared between tasks.
#include <memory>

class Interpolator
{
public:
    virtual ~Interpolator() = default;
    virtual float Interpolate(float from, float to, float elapsed, float duration) const = 0;
};

// Jumps to the target at once.
class ImmediateInterpolator : public Interpolator
{
public:
    float Interpolate(float from, float to, float elapsed, float duration) const override;
    static const std::shared_ptr<Interpolator>& Shared();
};

class LinearInterpolator : public Interpolator
{
public:
    float Interpolate(float from, float to, float elapsed, float duration) const override;
    static const std::shared_ptr<Interpolator>& Shared();
};

// Ease 0: smooth start and end; below 0: slow start (t to the power -ease); above 0: slow end.
class SmoothInterpolator : public Interpolator
{
public:
    explicit SmoothInterpolator(float ease = 0.0f) : ease(ease) {}
    float Interpolate(float from, float to, float elapsed, float duration) const override;
    float GetEase() const { return ease; }

private:
    float ease;
};

// Another curve sampled at whole steps of time (the nearest one), and exact at the end: what it
// animates changes only that often, each time onto the curve. For slow ambient changes whose every
// new value costs a redraw.
class SteppedInterpolator : public Interpolator
{
public:
    SteppedInterpolator(std::shared_ptr<Interpolator> curve, float stepSeconds);
    float Interpolate(float from, float to, float elapsed, float duration) const override;

private:
    std::shared_ptr<Interpolator> curve;
    float stepSeconds;
};
