#pragma once
// A round light: full strength inside its inner radius, fading to nothing across the falloff.
#include "Game/Effects/LightObject.h"

class RadialLight : public LightObject
{
public:
    void AddContribution(ColorF& accumulator, float x, float y) const override;

    float GetInnerRadius() const { return innerRadius; }
    void SetInnerRadius(float value) { innerRadius = value; }
    float GetFalloff() const { return falloff; }
    void SetFalloff(float value) { falloff = value; }

private:
    float innerRadius = 100.0f;
    float falloff = 50.0f;
};
