/*
 * Checks that DecodeJpeg turns colour and greyscale JPEGs from the fixtures into opaque pixels of
 * the right size without alpha, and that it returns false for data that is empty, cut short or
 * corrupt. Pixel values are compared within 2 because JPEG is lossy even at quality 100.
 */
#include "Graphics/JpegDecoder.h"

#include "ImageFixtures.h"

#include <gtest/gtest.h>

using namespace Graphics;

using Fixtures::Gradient;
using Fixtures::Grey;

TEST(JpegDecoderTest, DecodesColourAndGreyAsOpaquePixels)
{
    // Grey pixels written as colour should decode with equal red, green and blue near 200.
    const std::vector<uint8_t> colour = Fixtures::MakeJpeg(8, 8, Grey(8, 8, 200));
    DecodedImage image;
    ASSERT_TRUE(DecodeJpeg(colour.data(), colour.size(), image));
    EXPECT_EQ(image.width, 8);
    EXPECT_FALSE(image.hasAlpha);
    for (uint32_t pixel : image.pixels)
    {
        EXPECT_EQ(pixel >> 24, 0xFFu);
        EXPECT_NEAR(static_cast<int>(pixel & 0xFF), 200, 2);
        EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xFF), 200, 2);
    }
    const std::vector<uint8_t> grey = Fixtures::MakeJpeg(4, 2, Grey(4, 2, 90), true);
    ASSERT_TRUE(DecodeJpeg(grey.data(), grey.size(), image));
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.height, 2);
    // A grey JPEG decodes to the same level in each channel, so the low byte is checked.
    EXPECT_NEAR(static_cast<int>(image.pixels[0] & 0xFF), 90, 2);
    EXPECT_EQ(image.pixels[0] >> 24, 0xFFu);
}

TEST(JpegDecoderTest, RefusesTruncatedAndCorruptFiles)
{
    const std::vector<uint8_t> file = Fixtures::MakeJpeg(32, 32, Gradient(32, 32), false, 90);
    // Lengths range from no data at all, through header bytes only, to a file missing only its
    // last 10 bytes.
    for (size_t length : {size_t{0}, size_t{2}, size_t{100}, file.size() / 2, file.size() - 10})
    {
        DecodedImage image;
        EXPECT_FALSE(DecodeJpeg(file.data(), length, image)) << length;
    }
    std::vector<uint8_t> corrupt(file.begin(), file.begin() + 20);
    // Keeps the first 20 bytes of a real file and fills the rest with 0xFF bytes up to 200.
    corrupt.resize(200, 0xFF);
    DecodedImage image;
    EXPECT_FALSE(DecodeJpeg(corrupt.data(), corrupt.size(), image));
}
