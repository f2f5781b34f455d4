/*
 * Parameterised checks of ParseLayoutColor and LayoutColorOr on the same text. ParseLayoutColor
 * must yield a value exactly for the valid texts. LayoutColorOr must give the parsed colour, or
 * opaque black (0, 0, 0, 1) when parsing fails. A valid text here has nine characters: a first one
 * that is skipped, then four hex pairs for red, green, blue and alpha, each divided by 255.
 */
#include "Game/LegacyLayout/LayoutColor.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct ColorCase
{
    const char* text;
    bool valid;
    ColorF color;
};

class LayoutColorTest : public ::testing::TestWithParam<ColorCase>
{
};

// The channels are byte values divided by 255, which are not exact in float, so they are compared
// within 1e-6.
void ExpectNear(const ColorF& actual, const ColorF& expected)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-6f);
    EXPECT_NEAR(actual.g, expected.g, 1e-6f);
    EXPECT_NEAR(actual.b, expected.b, 1e-6f);
    EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}
} // namespace

TEST_P(LayoutColorTest, ReadsPairsOfHexDigitsAfterTheFirstCharacter)
{
    const ColorCase& c = GetParam();
    const auto parsed = ParseLayoutColor(c.text);
    // ASSERT stops the case when validity is wrong, before the colour is compared.
    ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
    ExpectNear(LayoutColorOr(c.text), c.color);
}

// "#ff000080" gives alpha 0x80 = 128, so 128 / 255 is about 0.502. The invalid texts are too short
// at seven characters, too long at ten, empty, or hold a non-hex "gg" or a space.
INSTANTIATE_TEST_SUITE_P(Texts, LayoutColorTest,
                         ::testing::Values(ColorCase{"#ff000080", true, {1.0f, 0.0f, 0.0f, 128.0f / 255.0f}},
                                           ColorCase{"#00ff00ff", true, {0.0f, 1.0f, 0.0f, 1.0f}},
                                           // The first character is not read.
                                           ColorCase{"x0000ff00", true, {0.0f, 0.0f, 1.0f, 0.0f}},
                                           // Upper-case digits read as lower-case ones, never as values below 0.
                                           ColorCase{"#FFA0c0Ff", true, {1.0f, 160.0f / 255.0f, 192.0f / 255.0f, 1.0f}},
                                           ColorCase{"#ffffff", false, {0.0f, 0.0f, 0.0f, 1.0f}},
                                           ColorCase{"#ffffffff0", false, {0.0f, 0.0f, 0.0f, 1.0f}},
                                           ColorCase{"", false, {0.0f, 0.0f, 0.0f, 1.0f}},
                                           ColorCase{"#ffgg00ff", false, {0.0f, 0.0f, 0.0f, 1.0f}},
                                           ColorCase{"#ff 000ff", false, {0.0f, 0.0f, 0.0f, 1.0f}}));
