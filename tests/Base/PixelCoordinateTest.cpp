#include "Base/PixelCoordinate.h"

#include <gtest/gtest.h>

#include <limits>

TEST(PixelCoordinateTest, TruncatesLikeACastAndStaysWithinTheLimit)
{
    constexpr float infinity = std::numeric_limits<float>::infinity();
    const struct
    {
        float value;
        int expected;
    } cases[] = {
        {0.0f, 0},
        {12.9f, 12},
        {-12.9f, -12},
        {799.5f, 799},
        {6.66667e25f, kPixelCoordinateLimit}, // a position of 066666666666666666666666666 in a layout
        {-1e30f, -(kPixelCoordinateLimit)},
        {infinity, kPixelCoordinateLimit},
        {-infinity, -(kPixelCoordinateLimit)},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PixelCoordinate(c.value), c.expected) << c.value;
    // Two coordinates at the limit still add and subtract as ints.
    EXPECT_EQ(PixelCoordinate(1e30f) - PixelCoordinate(-1e30f), 2 * kPixelCoordinateLimit);
}
