/*
 * Builds a wedge's ray fan and draws it at its location, scale, orientation and colour while
 * visible; unlike Star it has no update that turns it.
 */
#include "Game/Effects/Wedge.h"

#include "Graphics/Image.h"

Wedge::Wedge(int rayCount, float size, Graphics::Image* image) : size(size)
{
    const float b = size;
    fan.image = image;
    fan.rayCount = rayCount;
    // Size 3 gives corners (3,5.25), (5.25,3), (50,62) and (62,50).
    fan.corners = {Vector2f(b, 1.75f * b), Vector2f(1.75f * b, b), Vector2f(50.0f, 4.0f * b + 50.0f),
                   Vector2f(4.0f * b + 50.0f, 50.0f)};
    fan.rayStep = kRayStep;
    location = {400.0f, 300.0f};
    color = ColorF(1.0f, 1.0f, 1.0f, 1.0f);
}

void Wedge::Draw()
{
    DrawWedge();
}

int Wedge::DrawWedge()
{
    if (!visible)
    {
        return Graphics::kNothingToDraw;
    }
    return fan.Draw(location, scale, orientation, color);
}
