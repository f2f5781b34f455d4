#pragma once
// A position or size in pixels from a float that data or arithmetic may have made huge or not a
// number: converting such a float to int straight is undefined. Truncates toward zero as a cast
// does, within +-2^29 (far off any screen, and the sum or difference of two such stays an int);
// not a number gives 0.
#include <cmath>

constexpr int kPixelCoordinateLimit = 1 << 29;

inline int PixelCoordinate(float value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<float>(kPixelCoordinateLimit))
        return kPixelCoordinateLimit;
    if (value <= -static_cast<float>(kPixelCoordinateLimit))
        return -kPixelCoordinateLimit;
    return static_cast<int>(value);
}
