/*
 * Keeps each bounds class's rectangle and location in step: a setter writes one of them and works
 * out the other from the registration point, which is the location's offset from the rectangle's
 * top-left corner.
 */
#include "Framework/Components.h"

void BoundsComponent::SetLocation(const Vector2f& value)
{
    bounds.x = value.x;
    bounds.y = value.y;
}

void RegBoundsComponent::SetRegPoint(const Vector2f& value)
{
    regPoint = value;
    bounds.x = location.x - regPoint.x;
    bounds.y = location.y - regPoint.y;
}

void RegBoundsComponent::CenterRegPoint(bool keepPlace)
{
    // The halves are truncated to whole units, so a 101 by 50 rectangle gets the point (50, 25).
    const Vector2f centre(static_cast<float>(static_cast<int>(bounds.width / 2)),
                          static_cast<float>(static_cast<int>(bounds.height / 2)));
    if (keepPlace)
    {
        location = {bounds.x + centre.x, bounds.y + centre.y};
    }
    SetRegPoint(centre);
}

void RegBoundsComponent::SetLocation(const Vector2f& value)
{
    location = value;
    bounds.x = location.x - regPoint.x;
    bounds.y = location.y - regPoint.y;
}

void RegBoundsComponent::SetBounds(const Rectf& value)
{
    bounds = value;
    location = {bounds.x + regPoint.x, bounds.y + regPoint.y};
}
