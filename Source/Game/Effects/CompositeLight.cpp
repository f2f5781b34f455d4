/*
 * Sums its member lights into one colour, and drops each member whose removed signal fires, so the
 * list holds only lights still in their mode.
 */
#include "Game/Effects/CompositeLight.h"

#include <algorithm>

CompositeLight::~CompositeLight() = default;

void CompositeLight::AddContribution(ColorF& accumulator, float x, float y) const
{
    // Starts from black, so whatever the caller had accumulated is discarded.
    accumulator.r = 0.0f;
    accumulator.g = 0.0f;
    accumulator.b = 0.0f;
    for (const LightObject* light : lights)
    {
        light->AddContribution(accumulator, x, y);
    }
    accumulator = ClampColor(accumulator);
}

void CompositeLight::AddLight(LightObject* light)
{
    if (light == nullptr)
    {
        return;
    }
    lights.push_back(light);
    connections.emplace_back(light->removed.connect([this](LightObject* gone) { std::erase(lights, gone); }));
}
