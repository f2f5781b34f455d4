/*
 * Finds the floor under a point from the floors' rectangles alone. Each present rectangle that
 * contains the point is a candidate, and the one whose centre is nearest wins; TakesATie settles
 * exact ties. Centres and distances are worked in double.
 */
#include "Game/Play/FloorHitTest.h"

namespace
{
struct Centre
{
    double x;
    double y;
};

// The centre is taken in double, so half widths stay exact: x 0 with width 3 gives 1.5.
Centre CentreOf(const Rectf& rect)
{
    return {static_cast<double>(rect.x) + static_cast<double>(rect.width) * 0.5,
            static_cast<double>(rect.y) + static_cast<double>(rect.height) * 0.5};
}

// The distance is squared, with no square root, because it is only compared with another squared
// distance.
double DistanceSquared(Centre centre, Vector2f point)
{
    const double dx = static_cast<double>(point.x) - centre.x;
    const double dy = static_cast<double>(point.y) - centre.y;
    return dx * dx + dy * dy;
}

// Of two centres as near, the one right of the other, then the one below it.
bool TakesATie(Centre candidate, Centre held)
{
    return candidate.x > held.x || (candidate.x == held.x && candidate.y > held.y);
}
} // namespace

int FloorUnder(const FloorRects& rects, Vector2f point)
{
    // found stays -1 when no rectangle holds the point. foundCentre and foundDistance are read
    // only once found is 0 or more.
    int found = -1;
    Centre foundCentre{0.0, 0.0};
    double foundDistance = 0.0;
    for (std::size_t i = 0; i < rects.size(); ++i)
    {
        // A closed floor (nullopt) is skipped. Contains decides which edges count as inside.
        if (!rects[i] || !rects[i]->Contains(point.x, point.y))
        {
            continue;
        }
        const Centre centre = CentreOf(*rects[i]);
        const double distance = DistanceSquared(centre, point);
        // The first containing rectangle is taken whatever its distance. The tie rule makes the
        // answer independent of the array order. For point (10,10), centres (8,10) and (12,10) are
        // both at distance 4, and (12,10) wins whichever comes first.
        if (found < 0 || distance < foundDistance || (distance == foundDistance && TakesATie(centre, foundCentre)))
        {
            found = static_cast<int>(i);
            foundCentre = centre;
            foundDistance = distance;
        }
    }
    return found;
}
