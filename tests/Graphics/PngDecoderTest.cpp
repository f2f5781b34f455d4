/*
 * The tests build PNG files in memory with Fixtures::MakePng and check that DecodePng gives back
 * the same size, pixels and alpha flag. They also check that it refuses shortened or damaged
 * input.
 */
#include "Graphics/PngDecoder.h"

#include "ImageFixtures.h"

#include <gtest/gtest.h>

using namespace Graphics;

using Fixtures::Gradient;
using Fixtures::Grey;

TEST(PngDecoderTest, DecodesPixelsWithAlpha)
{
    std::vector<uint32_t> pixels = Gradient(5, 3);
    // A pixel with partial alpha must come back exactly, and hasAlpha must report it.
    pixels[4] = 0x20123456u;
    const std::vector<uint8_t> file = Fixtures::MakePng(5, 3, pixels);
    DecodedImage image;
    ASSERT_TRUE(DecodePng(file.data(), file.size(), image));
    EXPECT_EQ(image.width, 5);
    EXPECT_EQ(image.height, 3);
    EXPECT_TRUE(image.hasAlpha);
    EXPECT_EQ(image.pixels, pixels);
}

TEST(PngDecoderTest, RefusesTruncatedAndCorruptFiles)
{
    const std::vector<uint8_t> file = Fixtures::MakePng(16, 16, Gradient(16, 16));
    // The cuts fall inside the signature, just after it, within the first chunk, halfway, and 13
    // bytes before the end. Each must fail with a message and leave no pixels behind.
    for (size_t length : {size_t{0}, size_t{3}, size_t{8}, size_t{30}, file.size() / 2, file.size() - 13})
    {
        DecodedImage image;
        std::string error;
        EXPECT_FALSE(DecodePng(file.data(), length, image, &error)) << length;
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(image.pixels.empty());
    }
    std::vector<uint8_t> corrupt = file;
    // Every seventh byte from offset 40 to 20 before the end is flipped. The signature and the
    // start of the file stay intact, so the refusal has to come from the damaged body.
    for (size_t i = 40; i < corrupt.size() - 20; i += 7)
    {
        corrupt[i] ^= 0x5A;
    }
    DecodedImage image;
    EXPECT_FALSE(DecodePng(corrupt.data(), corrupt.size(), image));
}
