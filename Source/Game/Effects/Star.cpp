/*
 * Builds the star's ray fan, turns it at its speed scaled by the comfort motion setting, and draws
 * it while visible.
 */
#include "Game/Effects/Star.h"

#include "Game/Comfort/CurrentComfort.h"
#include "Graphics/Image.h"

Star::Star(int rayCount, float size, Graphics::Image* image) : size(size)
{
    const float b = size;
    fan.image = image;
    fan.rayCount = rayCount;
    // Size 3 gives corners (3,6), (6,3), (50,80) and (80,50).
    fan.corners = {Vector2f(b, 2.0f * b), Vector2f(2.0f * b, b), Vector2f(50.0f, 10.0f * b + 50.0f),
                   Vector2f(10.0f * b + 50.0f, 50.0f)};
    fan.rayStep = kRayStep;
    location = {400.0f, 300.0f};
    color = ColorF(1.0f, 1.0f, 1.0f, 1.0f);
}

void Star::OnUpdate(float step)
{
    // At 0.5 rad/s and motion scale 1, a 0.1 s step adds 0.05 rad.
    rotation += step * rotationSpeed * Comfort::MotionScale();
}

void Star::Draw()
{
    DrawStar();
}

int Star::DrawStar()
{
    if (!visible)
    {
        return Graphics::kNothingToDraw;
    }
    return fan.Draw(location, scale, rotation, color);
}
