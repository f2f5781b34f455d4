/*
 * Adds a round light's colour to an accumulated colour at one point, at full strength inside the
 * inner radius and fading linearly to zero across the falloff band.
 */
#include "Game/Effects/RadialLight.h"

#include <algorithm>
#include <cmath>

ColorF ClampColor(const ColorF& color)
{
    return {std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f), std::clamp(color.b, 0.0f, 1.0f),
            std::clamp(color.a, 0.0f, 1.0f)};
}

void RadialLight::AddContribution(ColorF& accumulator, float x, float y) const
{
    const float dx = x - location.x;
    const float dy = y - location.y;
    const float distanceSquared = dx * dx + dy * dy;
    float strength = 0.0f;
    if (distanceSquared <= innerRadius * innerRadius)
    {
        strength = 1.0f;
    }
    else if (falloff * falloff > 0.0f && distanceSquared < (innerRadius + falloff) * (innerRadius + falloff))
    {
        // Example: with inner radius 100 and falloff 50, a point 125 away gets strength 0.5.
        strength = 1.0f - (std::sqrt(distanceSquared) - innerRadius) / falloff;
    }
    else
    {
        return;
    }
    // The accumulator's alpha is kept, and the colour channels are clamped to [0, 1].
    accumulator = ClampColor(ColorF(accumulator.r + strength * color.r, accumulator.g + strength * color.g,
                                    accumulator.b + strength * color.b, accumulator.a));
}
