/*
 * Checks ImageFontMetrics parsing of the text format, then the fonts ImageFont::Create builds from
 * metrics and an image: advances with spacing and kerning, repacking of glyphs into a new
 * power-of-two image, wrapped heights, drawing through cImageCanvas, and loading through
 * ImageManager. FontImage paints each glyph-row pixel with its own column number, so a test can
 * tell which source column reached a given output pixel. In the header the tests use, the third
 * field adds spacing, the fourth picks the mode (0 monospaced, 1 proportional, 2 with a kerning
 * table), the fifth is the blank width and the sixth is the glyph count.
 */
#include "Graphics/ImageFont.h"

#include "Graphics/Image.h"
#include "Graphics/ImageManager.h"
#include "Graphics/TextDrawing.h"
#include "Graphics/cImageCanvas.h"
#include "ImageFixtures.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

using namespace Graphics;

namespace
{
// A font image whose column x has the colour 0xFF000000 | x, in rows 10..19 (the glyph row).
std::unique_ptr<Image> FontImage(int width)
{
    // Rows outside 10..19 stay zero, so any pixel read from them is transparent black.
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * 30, 0u);
    for (int y = 10; y < 20; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // Columns past 255 spill into the green byte; column 570 gives 0xFF00023A.
            pixels[static_cast<size_t>(y) * width + x] = 0xFF000000u | static_cast<uint32_t>(x);
        }
    }
    return std::make_unique<Image>(width, 30, std::move(pixels), true);
}

ImageFontMetrics Parse(const std::string& text)
{
    ImageFontMetrics metrics;
    std::string error;
    // Fails the test without stopping it, and shows the parser's message.
    EXPECT_TRUE(ImageFontMetrics::Parse(text, metrics, error)) << error;
    return metrics;
}
} // namespace

TEST(ImageFontMetricsTest, ReadsHeaderGlyphsAndKerning)
{
    // The third glyph line starts with a two-byte UTF-8 sequence that must be stored as the single
    // character 0xE9. Three glyphs in mode 2 need a 3 x 3 kerning table of 9 numbers, read row by
    // row.
    const ImageFontMetrics metrics = Parse("10 10 1 2 4 3\nA 0 5\nB 6 4\n\xc3\xa9 12 3\n0 1 -2\n3 4 5\n6 7 8\n");
    EXPECT_EQ(metrics.glyphTop, 10);
    EXPECT_EQ(metrics.glyphHeight, 10);
    EXPECT_EQ(metrics.mode, 2);
    ASSERT_EQ(metrics.glyphs.size(), 3u);
    EXPECT_EQ(metrics.glyphs[1].character, 'B');
    EXPECT_EQ(metrics.glyphs[2].character, 0xE9);
    EXPECT_EQ(metrics.glyphs[2].x, 12);
    ASSERT_EQ(metrics.kerning.size(), 9u);
    // Index 2 is row 0, column 2: the pair of the first and third glyphs.
    EXPECT_EQ(metrics.kerning[2], -2);
}

TEST(ImageFontMetricsTest, BadInputNamesTheLine)
{
    // Each entry breaks one rule the parser checks, for example a missing header field, too few
    // glyph lines, a short kerning table, a non-numeric or negative position, or a glyph count far
    // beyond the lines given.
    const char* broken[] = {"",
                            "10 10 1 0 4",
                            "10 10 1 0 4 2\nA 0 5\n",
                            "10 10 1 3 4 0",
                            "10 0 1 0 4 0",
                            "10 10 1 0 4 -1",
                            "10 10 1 0 4 1\nA x 5",
                            "10 10 1 2 4 2\nA 0 5\nB 5 5\n1 2 3",
                            "10 10 1 0 4 1\nA -3 5",
                            "1 2 3 4 5 999"};
    for (const char* text : broken)
    {
        ImageFontMetrics metrics;
        std::string error;
        EXPECT_FALSE(ImageFontMetrics::Parse(text, metrics, error)) << text;
        EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
    }
    ImageFontMetrics metrics;
    std::string error;
    ImageFontMetrics::Parse("10 10 1 0 4 2\nA 0 5\n\nB x 5", metrics, error);
    EXPECT_EQ(error.rfind("line 4:", 0), 0u) << error;
}

TEST(ImageFontTest, ProportionalAdvancesAddSpacingAndKerning)
{
    auto image = FontImage(32);
    auto font = ImageFont::Create(Parse("10 10 1 2 4 2\nA 0 5\nB 6 4\n0 1\n-3 0\n"), *image);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetLineHeight(), 10);
    // Advance is glyph width plus spacing plus kerning[first][second]: 5 + 1 + 1 for A then B.
    EXPECT_EQ(font->GetAdvance(U'A', U'B'), 5 + 1 + 1);
    EXPECT_EQ(font->GetAdvance(U'B', U'A'), 4 + 1 - 3);
    // A second character of 0 adds no kerning.
    EXPECT_EQ(font->GetAdvance(U'B', 0), 4 + 1);
    // A blank has no glyph and advances by the header's blank width 4 plus spacing 1.
    EXPECT_EQ(font->GetAdvance(U' ', U'A'), 4 + 1);
    // A character the font lacks advances by 0.
    EXPECT_EQ(font->GetAdvance(U'\u0100', U'A'), 0);
    EXPECT_EQ(font->GetTextWidth("AB"), 7 + 5);
}

TEST(ImageFontTest, MonospacedFontsAdvanceBySpacing)
{
    auto image = FontImage(32);
    auto font = ImageFont::Create(Parse("10 10 8 0 4 2\nA 0 5\nB 6 4\n"), *image);
    ASSERT_NE(font, nullptr);
    // In mode 0 every character, blank included, advances by the third header field, whatever its
    // width.
    EXPECT_EQ(font->GetAdvance(U'A', U'B'), 8);
    EXPECT_EQ(font->GetAdvance(U' ', 0), 8);
}

TEST(ImageFontTest, GlyphsAreRepackedWithTheirPixels)
{
    auto image = FontImage(32);
    auto font = ImageFont::Create(Parse("10 10 1 1 4 2\nA 0 5\nB 6 4\n"), *image);
    ASSERT_NE(font, nullptr);
    // Two glyphs of height 10 fit in the smallest size tried, 64 x 64.
    EXPECT_EQ(font->GetImage()->GetWidth(), 64);
    EXPECT_EQ(font->GetImage()->GetHeight(), 64);
    EXPECT_EQ(font->GetImage()->GetName(), "Wrapped Font");
    GlyphInfo glyph;
    font->GetGlyph(U'B', glyph);
    EXPECT_EQ(glyph.image, font->GetImage());
    EXPECT_EQ(glyph.x, 7); // after A (5) and a gap of 2
    EXPECT_EQ(glyph.y, 0);
    EXPECT_EQ(glyph.width, 4);
    EXPECT_EQ(glyph.height, 10);
    // B was cut from source columns 6..9, so its left column holds 6 and its right column holds 9.
    EXPECT_EQ(glyph.image->GetPixel(glyph.x, glyph.y + 3), 0xFF000006u);
    EXPECT_EQ(glyph.image->GetPixel(glyph.x + 3, glyph.y + 9), 0xFF000009u);
    // A character outside the font leaves glyph.image null.
    font->GetGlyph(U'\u0101', glyph);
    EXPECT_EQ(glyph.image, nullptr);
}

TEST(ImageFontTest, LargeFontsGrowToTheSmallestSizeThatHoldsThem)
{
    // 20 glyphs of 30 x 10: rows of two glyphs in 64 wide images, so 10 rows of 12 = 120 pixels.
    std::string text = "10 10 1 1 4 20\n";
    for (int i = 0; i < 20; ++i)
    {
        text += std::string(1, static_cast<char>('A' + i)) + " " + std::to_string(i * 30) + " 30\n";
    }
    auto image = FontImage(600);
    auto font = ImageFont::Create(Parse(text), *image);
    ASSERT_NE(font, nullptr);
    // 64 x 64 holds 5 rows; 64 x 128 holds 10 rows of 12 but needs H >= 600 / 64 x 10 = 90: it fits.
    EXPECT_EQ(font->GetImage()->GetWidth(), 64);
    EXPECT_EQ(font->GetImage()->GetHeight(), 128);
    GlyphInfo glyph;
    font->GetGlyph(U'T', glyph); // the 20th glyph: row 9, second in its row
    EXPECT_EQ(glyph.x, 32);
    EXPECT_EQ(glyph.y, 9 * 12);
    // The source column of T is 19 * 30 = 570, which spills into the green byte as FontImage does.
    EXPECT_EQ(glyph.image->GetPixel(glyph.x, glyph.y), 0xFF000000u | (19 * 30) % 256 | ((19 * 30) / 256) << 8);
}

TEST(ImageFontTest, WrappedHeightCountsLinesWithTwoPixelsBetween)
{
    auto image = FontImage(64);
    auto font = ImageFont::Create(Parse("10 10 1 1 4 2\nA 0 5\nB 6 4\n"), *image);
    ASSERT_NE(font, nullptr);
    // Empty text has no lines and a height of 0.
    EXPECT_EQ(font->GetWrappedHeight("", 100), 0);
    // Two lines are 10 high each, with the 2-pixel gap counted once between them.
    EXPECT_EQ(font->GetWrappedHeight("AB\nBA", 100), 2 * 10 + 2);
    // A width of 0 gives the height of a single line.
    EXPECT_EQ(font->GetWrappedHeight("AB\nBA", 0), 10);
    // Each word is 12 wide and a blank 5: "AB AB AB" wraps at 20 into three lines.
    EXPECT_EQ(font->GetWrappedHeight("AB AB AB", 20), 3 * 10 + 2 * 2);
    EXPECT_EQ(font->GetWrappedHeight("AB AB AB", 29), 2 * 10 + 2);
}

TEST(ImageFontTest, TextDrawsThroughImageCanvasesWithAlignment)
{
    auto image = FontImage(64);
    auto font = ImageFont::Create(Parse("10 10 1 1 4 2\nA 0 5\nB 6 4\n"), *image);
    ASSERT_NE(font, nullptr);
    Image target(40, 40);
    cImageCanvas canvas(&target);
    DrawParameters parameters;
    // Without a font there is nothing to draw, even for non-empty text.
    EXPECT_EQ(DrawText("AB", 0, 0, parameters, &canvas), kNothingToDraw);
    parameters.font = font.get();
    EXPECT_EQ(DrawText("", 0, 0, parameters, &canvas), kNothingToDraw);
    ASSERT_EQ(DrawText("AB", 2, 3, parameters, &canvas), kDrawn);
    // A starts at the given point, and its first column is source column 0.
    EXPECT_EQ(target.GetPixel(2, 3), 0xFF000000u);
    EXPECT_EQ(target.GetPixel(8, 3), 0xFF000006u); // B starts after A's advance of 6
    // Row 13 is past the 10-row glyph, so nothing is drawn there.
    EXPECT_EQ(target.GetPixel(8, 13), 0u);

    Image centred(40, 40);
    cImageCanvas centredCanvas(&centred);
    // The values 1 and 2 centre the text horizontally and place it above y, as the pixels below
    // show.
    parameters.alignH = 1;
    parameters.alignV = 2;
    ASSERT_EQ(DrawText("AB", 20, 20, parameters, &centredCanvas), kDrawn);
    // Width 11: x moves left by 5; the line height moves y up by 10.
    EXPECT_EQ(centred.GetPixel(15, 10), 0xFF000000u);
    EXPECT_EQ(centred.GetPixel(14, 10), 0u);
}

TEST(ImageFontTest, WrappedTextBreaksAtBlanksAndReportsItsFirstLine)
{
    auto image = FontImage(64);
    auto font = ImageFont::Create(Parse("10 10 1 1 4 2\nA 0 5\nB 6 4\n"), *image);
    Image target(60, 60);
    cImageCanvas canvas(&target);
    DrawParameters parameters;
    parameters.font = font.get();
    parameters.alignH = 2;
    Rectf first;
    ASSERT_EQ(DrawWrappedText("AB AB", 40, 0, 20, parameters, &canvas, &first), kDrawn);
    // Each line "AB" has width 6 + 5 and is drawn from x 40 - 11 = 29, the second 12 pixels lower.
    EXPECT_EQ(first, Rectf(29, 0, 20, 0));
    // With alignH 2 the right edge of each line sits at x 40.
    EXPECT_EQ(target.GetPixel(29, 0), 0xFF000000u);
    EXPECT_EQ(target.GetPixel(28, 0), 0u);
    EXPECT_EQ(target.GetPixel(29, 12), 0xFF000000u);
    // Only two lines are drawn, so the third line position, 24, stays empty.
    EXPECT_EQ(target.GetPixel(29, 24), 0u);
}

TEST(ImageFontTest, LoadNeedsMetricsAndImageAndLogsWhatIsMissing)
{
    Fixtures::MemoryFileSystem files;
    ImageManager images(files);
    LogCapture log;
    EXPECT_EQ(ImageFont::Load(images, "nofont"), nullptr);
    // With no metrics file, the log names the .txt file it looked for.
    EXPECT_TRUE(log.Contains("nofont.txt"));
    files.Add("half.txt", std::string("10 10 1 1 4 1\nA 0 5\n"));
    EXPECT_EQ(ImageFont::Load(images, "half"), nullptr);
    // Metrics alone are not enough; the missing image is logged through ImageManager.
    EXPECT_TRUE(log.Contains("Image half was not found.\n"));
    files.Add("bad.txt", std::string("10 10 1 1"));
    EXPECT_EQ(ImageFont::Load(images, "bad"), nullptr);
    // A parse error is logged with the file name and the parser's line number.
    EXPECT_TRUE(log.Contains("bad.txt could not be read: line 1"));

    auto source = FontImage(16);
    files.Add("good.png",
              Fixtures::MakePng(16, 30, std::vector<uint32_t>(source->GetPixels(), source->GetPixels() + 16 * 30)));
    files.Add("good.txt", std::string("10 10 1 1 4 1\nA 0 5\n"));
    auto font = ImageFont::Load(images, "good");
    ASSERT_NE(font, nullptr);
    // Mode 1 has no kerning: A is 5 wide plus spacing 1.
    EXPECT_EQ(font->GetAdvance(U'A', 0), 6);
}
