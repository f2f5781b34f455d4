/*
 * Draws a fan of rays as separate four-point strips. Each ray's corners are turned by the fan
 * angle plus the ray's own accumulated angle, then scaled and placed at the location.
 */
#include "Game/Effects/RayFan.h"

#include "Game/Effects/EffectsContext.h"

#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/DrawingContext.h"

#include <cmath>

std::array<Vector2f, 4> RayFan::RayPoints(int ray, Vector2f location, Vector2f scale, float angle) const
{
    const float turn = angle + RayAngle(ray);
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    std::array<Vector2f, 4> points;
    for (size_t i = 0; i < corners.size(); ++i)
    {
        const Vector2f& p = corners[i];
        // Rotation comes before scaling, so an uneven scale squashes the already turned ray along
        // the screen axes.
        points[i] = {location.x + scale.x * (p.x * c - p.y * s), location.y + scale.y * (p.x * s + p.y * c)};
    }
    return points;
}

int RayFan::Draw(Vector2f location, Vector2f scale, float angle, const ColorF& color) const
{
    Graphics::DrawParameters parameters = Graphics::GetDrawingContext().parameters;
    parameters.color2 = color;
    // color is the transparent end of the strip and color2 the given colour.
    parameters.color = ColorF(0.0f, 0.0f, 0.0f, 0.0f);
    Graphics::ICanvas* canvas = Effects::CurrentCanvas();
    int result = Graphics::kNothingToDraw;
    for (int ray = 0; ray < rayCount; ++ray)
    {
        const std::array<Vector2f, 4> points = RayPoints(ray, location, scale, angle);
        result = Graphics::DrawImageStrip(image, static_cast<int>(points.size()), points.data(), parameters, canvas);
        // Stops at the first negative result; with no rays, the result stays kNothingToDraw.
        if (result < 0)
        {
            return result;
        }
    }
    return result;
}
