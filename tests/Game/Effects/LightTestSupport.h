#pragma once
// Lights made for the light tests.
#include "Game/Effects/RadialLight.h"

#include <memory>

namespace EffectsTest
{

// A radial light with the given place, colour and reach.
inline std::unique_ptr<RadialLight> MakeLight(Vector2f at, ColorF color, float inner = 100.0f, float falloff = 50.0f)
{
    auto light = std::make_unique<RadialLight>();
    light->SetLocation(at);
    light->SetColor(color);
    light->SetInnerRadius(inner);
    light->SetFalloff(falloff);
    return light;
}

} // namespace EffectsTest
