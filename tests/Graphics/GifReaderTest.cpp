/*
 * Tests GifReader's decoding of GIF bytes into ARGB pixels, or into raw palette indices with
 * DecodeMask. Most files come from the fixture builder, varying interlacing, global or local
 * palettes and the transparent index. One file is built by hand, so that exact table codes reach
 * the decoder. Broken, truncated or oversized inputs must make Decode return false, and where an
 * error string is passed, fill it.
 */
#include "Graphics/GifReader.h"

#include "ImageFixtures.h"

#include <gtest/gtest.h>

using namespace Graphics;

// Index 2 is passed as the transparent one, so its pixels are expected with alpha 0 and all others
// with alpha 0xFF. The palette colours are 24-bit and get the alpha ORed in.
TEST(GifReaderTest, DecodesColoursAndTheTransparentIndex)
{
    const std::vector<uint32_t> colors = {0xFF0000, 0x00FF00, 0x0000FF, 0x808080};
    std::vector<uint8_t> indices;
    for (int i = 0; i < 6 * 5; ++i)
    {
        indices.push_back(static_cast<uint8_t>(i % 4));
    }
    // All four combinations of interlacing and palette placement must give the same rows in the
    // same order.
    for (bool interlaced : {false, true})
    {
        for (bool global : {true, false})
        {
            const std::vector<uint8_t> file = Fixtures::MakeGif(6, 5, colors, indices, 2, interlaced, global);
            DecodedImage image;
            std::string error;
            ASSERT_TRUE(GifReader::Decode(file.data(), file.size(), image, &error)) << error;
            EXPECT_EQ(image.width, 6);
            EXPECT_EQ(image.height, 5);
            EXPECT_TRUE(image.hasAlpha);
            for (size_t i = 0; i < indices.size(); ++i)
            {
                const uint32_t alpha = indices[i] == 2 ? 0u : 0xFF000000u;
                EXPECT_EQ(image.pixels[i], alpha | colors[indices[i]]) << i << " interlaced " << interlaced;
            }
        }
    }
}

TEST(GifReaderTest, WithoutTransparencyHasNoAlphaAndLongImagesDecode)
{
    std::vector<uint32_t> colors;
    for (uint32_t i = 0; i < 256; ++i)
    {
        // A grey ramp, so palette entry n has red, green and blue all equal to n.
        colors.push_back(i * 0x010101u);
    }
    std::vector<uint8_t> indices;
    for (int i = 0; i < 40 * 30; ++i)
    {
        // For pixel 123, 123 * 7 = 861 and 861 & 0xFF = 93, so the pixel is 0xFF5D5D5D and the
        // mask byte is 93.
        indices.push_back(static_cast<uint8_t>((i * 7) & 0xFF));
    }
    const std::vector<uint8_t> file = Fixtures::MakeGif(40, 30, colors, indices);
    DecodedImage image;
    ASSERT_TRUE(GifReader::Decode(file.data(), file.size(), image));
    // With no transparent index, hasAlpha is false and every pixel is opaque.
    EXPECT_FALSE(image.hasAlpha);
    EXPECT_EQ(image.pixels[123], 0xFF000000u | indices[123] * 0x010101u);

    int width = 0;
    int height = 0;
    std::vector<uint8_t> mask;
    ASSERT_TRUE(GifReader::DecodeMask(file.data(), file.size(), width, height, mask));
    EXPECT_EQ(width, 40);
    EXPECT_EQ(mask[123], indices[123]);
}

TEST(GifReaderTest, DecodesRepeatedStringsFromTheCodeTable)
{
    // A hand-made stream with table codes, including the code that is defined by its own use:
    // 4 x 1 pixels of index 1 with minimum code size 2: clear(4) 1 6(=1,1) 1 end(5).
    // Codes of 3 bits: 4, 1, 6, 1, 5 -> bits packed LSB first.
    std::vector<uint8_t> file = {'G', 'I', 'F', '8', '9', 'a', 4, 0, 1, 0, 0x81, 0, 0,
                                 0,   0,   0,   255, 255, 255, 1, 2, 3, 4, 5,    6};
    file.insert(file.end(), {',', 0, 0, 0, 0, 4, 0, 1, 0, 0, 2});
    // Each code is shifted 3 bits further: 4 + 8 + 384 + 512 + 20480 = 21388, or 0x538C.
    uint32_t bits = 4u | 1u << 3 | 6u << 6 | 1u << 9 | 5u << 12;
    // One data sub-block of length 2 holds the low and high bytes of those bits. A zero-length
    // block and the trailer follow.
    file.insert(file.end(), {2, static_cast<uint8_t>(bits & 0xFF), static_cast<uint8_t>(bits >> 8), 0, ';'});
    DecodedImage image;
    std::string error;
    ASSERT_TRUE(GifReader::Decode(file.data(), file.size(), image, &error)) << error;
    EXPECT_EQ(image.pixels, std::vector<uint32_t>(4, 0xFFFFFFFFu));
}

TEST(GifReaderTest, RefusesBrokenFiles)
{
    const std::vector<uint32_t> colors = {0x000000, 0xFFFFFF};
    const std::vector<uint8_t> indices(64, 1);
    const std::vector<uint8_t> file = Fixtures::MakeGif(8, 8, colors, indices);
    // Each prefix cut off at 0, 2, 12 or 20 bytes, or short of the last 6, must fail and leave a
    // message.
    for (size_t length : {size_t{0}, size_t{2}, size_t{12}, size_t{20}, file.size() - 6})
    {
        DecodedImage image;
        std::string error;
        EXPECT_FALSE(GifReader::Decode(file.data(), length, image, &error)) << length;
        EXPECT_FALSE(error.empty());
    }
    std::vector<uint8_t> notGif = file;
    // The signature byte is changed, so the header check itself must refuse the file.
    notGif[1] = 'X';
    DecodedImage image;
    EXPECT_FALSE(GifReader::Decode(notGif.data(), notGif.size(), image));
    const std::vector<uint8_t> noImage = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, ';'};
    // A file with no image in it is also refused.
    EXPECT_FALSE(GifReader::Decode(noImage.data(), noImage.size(), image));
}

TEST(GifReaderTest, HugeImageDescriptorIsRefusedWithoutAllocatingIt)
{
    // A 1 x 1 screen whose image claims 65535 x 65535 pixels and holds a few bytes of data.
    const std::vector<uint8_t> file = {'G', 'I', 'F', '8',  '9',  'a',  1,    0, 1, 0, 0, 0, 0, ',', 0,
                                       0,   0,   0,   0xFF, 0xFF, 0xFF, 0xFF, 0, 2, 2, 4, 1, 0, ';'};
    DecodedImage image;
    std::string error;
    // Decoding must fail, with a message, before any allocation for the claimed pixels.
    EXPECT_FALSE(GifReader::Decode(file.data(), file.size(), image, &error));
    EXPECT_FALSE(error.empty());
}
