#pragma once
// A particle system that keeps adding particles at a steady rate, spread about its orientation,
// from random points of its bounds (or from its origin when the bounds have no size).
#include "Game/Effects/ParticleSystemObject.h"

#include <numbers>

class SpoutEmitter : public ParticleSystemObject
{
public:
    void OnUpdate(float step) override;

    float GetRate() const { return rate; }
    void SetRate(float value) { rate = value; }
    float GetMinSpeed() const { return minSpeed; }
    void SetMinSpeed(float value) { minSpeed = value; }
    float GetMaxSpeed() const { return maxSpeed; }
    void SetMaxSpeed(float value) { maxSpeed = value; }
    // Radians either side of the orientation.
    float GetSpread() const { return spread; }
    void SetSpread(float value) { spread = value; }

protected:
    // Runs the particle update and then the emission of one step; only while visible.
    void Spout(float step);
    // Whether a candidate point (in canvas pixels) may receive a particle.
    virtual bool AcceptsPoint(Vector2f point) { return true; }

private:
    float rate = 1024.0f;
    float minSpeed = 200.0f;
    float maxSpeed = 400.0f;
    float spread = std::numbers::pi_v<float> / 180.0f * 22.5f;
};
