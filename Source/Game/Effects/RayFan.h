#pragma once
// The drawing shared by stars and wedges: a fan of rays, each a four-point strip of the triangle
// image that runs from a colour at its inner end to transparent at its outer end.
#include "Base/Geometry.h"

#include <array>

namespace Graphics
{
class Image;
}

struct RayFan
{
    Graphics::Image* image = nullptr; // not owned
    int rayCount = 0;
    // The corners of one ray in its own coordinates, in strip order.
    std::array<Vector2f, 4> corners{};
    // Turn added before each ray; the turns accumulate from ray to ray.
    float rayStep = 0.0f;

    // Ray i lies at rayStep * (0 + 1 + ... + i) from the first.
    float RayAngle(int ray) const { return rayStep * static_cast<float>(ray * (ray + 1) / 2); }
    // The screen points of a ray: turned by the fan's angle and the ray's own, then scaled along
    // the screen axes (a wide scale lays the fan flat), then placed at the location.
    std::array<Vector2f, 4> RayPoints(int ray, Vector2f location, Vector2f scale, float angle) const;
    // Draws every ray into the current canvas; the first failing result, else the last one.
    int Draw(Vector2f location, Vector2f scale, float angle, const ColorF& color) const;
};
