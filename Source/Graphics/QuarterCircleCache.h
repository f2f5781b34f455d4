#pragma once
// Points of quarter circles, one table per radius rounded to the nearest 0.5, made on first use
// and kept for the run. Main thread only.
#include "Base/Geometry.h"

#include <memory>
#include <vector>

namespace Graphics
{

class QuarterCircleCache
{
public:
    // The table for the radius: (r cos t, r sin t) for t = (pi / 2)(k / n), k = 0..n, with
    // n = ceil(pi r / 2); empty for a radius of 0 or less.
    static const std::vector<Vector2f>& Get(float radius);
    // The radius a table is made for.
    static float RoundRadius(float radius);

private:
    static std::vector<std::unique_ptr<std::vector<Vector2f>>>& Tables();
};

} // namespace Graphics
