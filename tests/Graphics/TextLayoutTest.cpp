#include "Graphics/TextLayout.h"

#include "Graphics/Font.h"

#include <gtest/gtest.h>

using namespace Graphics;

namespace
{
// Every character advances 10 pixels; lines are 12 high.
class FixedFont : public Font
{
public:
    void GetGlyph(char32_t, GlyphInfo& glyph) override { glyph = {}; }
    int GetLineHeight() override { return 12; }
    int GetAdvance(char32_t, char32_t) override { return 10; }
};

struct Expected
{
    size_t begin, end;
    int width;
};

void ExpectLines(const std::u32string& text, int maxWidth, const std::vector<Expected>& expected)
{
    FixedFont font;
    const std::vector<TextLine> lines = TextLayout::BreakLines(font, text, maxWidth);
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i)
    {
        EXPECT_EQ(lines[i].begin, expected[i].begin) << "line " << i;
        EXPECT_EQ(lines[i].end, expected[i].end) << "line " << i;
        EXPECT_EQ(lines[i].width, expected[i].width) << "line " << i;
    }
}
} // namespace

TEST(TextLayoutTest, BreaksAtTheLastBlankWhichIsNotDrawn)
{
    // "abc def": the e does not fit at 50; the line ends before the blank, "d" moves down.
    ExpectLines(U"abc def", 50, {{0, 3, 30}, {4, 7, 30}});
    ExpectLines(U"ab cd ef gh", 55, {{0, 5, 50}, {6, 11, 50}});
}

TEST(TextLayoutTest, WithoutABlankTheOverflowingCharacterEndsItsLine)
{
    // c does not fit at 25 and stays at the end of its line, outside the recorded width.
    ExpectLines(U"abcdefg", 25, {{0, 3, 20}, {3, 6, 20}, {6, 7, 10}});
    ExpectLines(U"abcdef", 25, {{0, 3, 20}, {3, 6, 20}});
}

TEST(TextLayoutTest, LineFeedsEndLinesAndAreNotDrawn)
{
    ExpectLines(U"ab\ncd", 100, {{0, 2, 20}, {3, 5, 20}});
    ExpectLines(U"ab\n", 100, {{0, 2, 20}, {3, 3, 0}});
    ExpectLines(U"", 100, {{0, 0, 0}});
}

TEST(TextLayoutTest, ABlankThatDoesNotFitEndsTheLine)
{
    ExpectLines(U"abcd efg", 40, {{0, 4, 40}, {5, 8, 30}});
}

TEST(TextLayoutTest, HeightCountsTwoPixelsBetweenLines)
{
    FixedFont font;
    EXPECT_EQ(TextLayout::Height(font, 0), 0);
    EXPECT_EQ(TextLayout::Height(font, 1), 12);
    EXPECT_EQ(TextLayout::Height(font, 3), 40);
    EXPECT_EQ(font.GetWrappedHeight("ab\ncd", 100), 2 * 12 + 2);
    EXPECT_EQ(font.GetTextWidth("h\xc3\xa9llo"), 50);
}
