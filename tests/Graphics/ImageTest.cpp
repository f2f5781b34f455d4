/*
 * Checks that Image::GetRotated returns null until rotations are prerendered, that setting the
 * dirty flag makes the next call render again from the changed pixels, and that CreateRotated,
 * CreateFlipped and a zero angle name their results and size the bounding box for arbitrary
 * angles.
 */
#include "Graphics/Image.h"

#include "Graphics/ImageResourceFactories.h"

#include <gtest/gtest.h>

using namespace Graphics;

TEST(ImageTest, GetRotatedWithoutCacheIsNullAndDirtyImagesRenderAgain)
{
    Image image(4, 2);
    EXPECT_EQ(image.GetRotated(1.0f), nullptr);
    PrerenderRotations(image, 4);
    Image* before = image.GetRotated(3.14159265f);
    ASSERT_NE(before, nullptr);
    // Every pixel of the new image is zero, so its rotation is zero too.
    EXPECT_EQ(before->GetPixel(0, 0), 0u);
    // Index 7 of a 4 x 2 image is pixel 3, 1.
    image.GetPixels()[7] = 0xFFFFFFFFu; // bottom right
    image.SetDirty(true);
    Image* after = image.GetRotated(3.14159265f);
    // A half turn moves the bottom-right pixel to 0, 0; it shows only because the dirty flag
    // forced a fresh render.
    EXPECT_EQ(after->GetPixel(0, 0), 0xFFFFFFFFu);
}

TEST(ImageTest, ArbitraryRotationsGrowTheImageAndStayTransparentOutside)
{
    Image image(10, 10, std::vector<uint32_t>(100, 0xFF00FF00u), true);
    image.SetName("Box");
    auto turned = image.CreateRotated(3.14159265f / 4.0f);
    EXPECT_EQ(turned->GetName(), "Box Rotate");
    EXPECT_EQ(turned->GetWidth(), 15); // floor(10 sin 45 + 10 cos 45 + 0.99)
    EXPECT_EQ(turned->GetHeight(), 15);
    // The centre stays inside the rotated box, while the corners fall outside it and stay
    // transparent.
    EXPECT_EQ(turned->GetPixel(7, 7), 0xFF00FF00u);
    EXPECT_EQ(turned->GetPixel(0, 0), 0u);
    EXPECT_TRUE(turned->HasAlpha());
    EXPECT_EQ(image.CreateRotated(0.0f)->GetName(), "Box Copy");
    EXPECT_EQ(image.CreateFlipped()->GetName(), "Box Flipped");
}
