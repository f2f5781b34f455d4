/*
 * Checks how ImageRotationCache maps an angle to the nearest slot, with negative angles and angles
 * near a full turn wrapping around, and how FromStep derives the slot count from an angle step.
 */
#include "Graphics/ImageRotationCache.h"

#include "Graphics/Image.h"

#include <gtest/gtest.h>

using namespace Graphics;

TEST(ImageRotationCacheTest, AnglesRoundToTheNearestSlot)
{
    Image image(4, 2);
    ImageRotationCache cache(&image, 8);
    const float step = cache.GetStep();
    EXPECT_EQ(cache.SlotForAngle(0.0f), 0);
    // A quarter step below a full turn is nearer the end of slot 7's range, so it wraps round to
    // slot 0.
    EXPECT_EQ(cache.SlotForAngle(2.0f * 3.14159265f - step / 4.0f), 0);
    EXPECT_EQ(cache.SlotForAngle(step * 0.6f), 1);
    EXPECT_EQ(cache.SlotForAngle(-step), 7);
    // A step of π / 2 divides the full turn into 4 slots.
    EXPECT_EQ(ImageRotationCache::FromStep(&image, 3.14159265f / 2.0f)->GetSlotCount(), 4);
}
