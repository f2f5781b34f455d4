/*
 * The tests cover TrueTypeFont: how it chooses its page size, glyphs drawn into shared page images
 * and cached, new pages once one is full, and private font files that are registered while fonts
 * use them. They also cover the fallback to the system face when a file is missing, and the XML
 * factory. Most tests need DejaVu Sans installed; the private-file test skips when the font file
 * cannot be read. FileExists and ReadSystemFile use the real file system, while
 * Fixtures::MemoryFileSystem serves the fonts' own files.
 */
#include "Graphics/TrueTypeFont.h"

#include "Base/MemoryStream.h"
#include "Base/XMLParser.h"
#include "Graphics/FontResourceFactories.h"
#include "Graphics/Image.h"
#include "Graphics/ImageManager.h"
#include "Graphics/PrivateFontRegistry.h"
#include "ImageFixtures.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sys/stat.h>

using namespace Graphics;

namespace
{
bool FileExists(const std::string& path)
{
    struct stat info;
    // stat succeeds for files and directories alike, which lets the same check cover the copy's
    // folder.
    return stat(path.c_str(), &info) == 0;
}

std::vector<uint8_t> ReadSystemFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // If the file cannot be opened, the iterators meet at once and the vector is empty, which the
    // caller treats as "not installed".
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
} // namespace

TEST(TrueTypeFontTest, PageSizeFollowsTheSizeOfM)
{
    EXPECT_EQ(TrueTypeFont::ChoosePageSize(10, 14), 128); // 6 x 4 = 24 below 100; 12 x 9 = 108
    EXPECT_EQ(TrueTypeFont::ChoosePageSize(6, 6), 64);    // 10 x 10 = 100
    EXPECT_EQ(TrueTypeFont::ChoosePageSize(20, 30), 256);
    EXPECT_EQ(TrueTypeFont::ChoosePageSize(0, 14), 128);
}

TEST(TrueTypeFontTest, GlyphsAreWhiteWithCoverageInAlphaAndCached)
{
    TrueTypeFont::Options options;
    options.face = "DejaVu Sans";
    options.size = 12;
    auto font = TrueTypeFont::Create(nullptr, options);
    ASSERT_NE(font, nullptr);
    EXPECT_GT(font->GetLineHeight(), 10);
    EXPECT_LT(font->GetLineHeight(), 30);
    GlyphInfo glyph;
    font->GetGlyph(U'M', glyph);
    ASSERT_NE(glyph.image, nullptr);
    // Glyphs are drawn into a named page image as wide as GetPageSize, and the page is marked
    // dirty once a glyph is written.
    EXPECT_EQ(glyph.image->GetName(), "TrueType Font");
    EXPECT_EQ(glyph.image->GetWidth(), font->GetPageSize());
    EXPECT_TRUE(glyph.image->IsDirty());
    EXPECT_EQ(glyph.height, font->GetLineHeight());
    EXPECT_GT(glyph.width, 5);
    int covered = 0;
    for (int y = 0; y < glyph.height; ++y)
    {
        for (int x = 0; x < glyph.width; ++x)
        {
            const uint32_t pixel = glyph.image->GetPixel(glyph.x + x, glyph.y + y);
            // Covered pixels must be pure white in RGB, with coverage carried only in alpha.
            if (pixel != 0)
            {
                EXPECT_EQ(pixel & 0x00FFFFFFu, 0x00FFFFFFu);
                ++covered;
            }
        }
    }
    EXPECT_GT(covered, 10);
    // Asking for M again returns the same cell on the same image, which shows the glyph is cached
    // and not drawn again.
    GlyphInfo again;
    font->GetGlyph(U'M', again);
    EXPECT_EQ(again.x, glyph.x);
    EXPECT_EQ(again.image, glyph.image);
    GlyphInfo next;
    font->GetGlyph(U'i', next);
    // The next glyph is placed right after M with no gap, and the advance of i before M equals i's
    // cell width.
    EXPECT_EQ(next.x, glyph.x + glyph.width);
    EXPECT_EQ(font->GetAdvance(U'i', U'M'), next.width);
    // Adding a blank still fits on the first page.
    font->GetGlyph(U' ', next);
    EXPECT_EQ(font->GetPageCount(), 1u);
}

TEST(TrueTypeFontTest, ManyGlyphsFillNewPages)
{
    TrueTypeFont::Options options;
    options.face = "DejaVu Sans";
    options.size = 30;
    auto font = TrueTypeFont::Create(nullptr, options);
    ASSERT_NE(font, nullptr);
    // These are the 58 code points from 'A' to 'z', including the punctuation between 'Z' and 'a'.
    // At size 30 they need more than one page, and each must lie fully inside its page.
    for (char32_t c = U'A'; c <= U'z'; ++c)
    {
        GlyphInfo glyph;
        font->GetGlyph(c, glyph);
        EXPECT_LE(glyph.x + glyph.width, font->GetPageSize());
        EXPECT_LE(glyph.y + glyph.height, font->GetPageSize());
    }
    EXPECT_GT(font->GetPageCount(), 1u);
}

TEST(TrueTypeFontTest, PrivateFontFilesAreInstalledWhileUsed)
{
    const std::vector<uint8_t> bytes = ReadSystemFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (bytes.empty())
    {
        GTEST_SKIP() << "DejaVu Sans is not installed";
    }
    Fixtures::MemoryFileSystem files;
    files.Add("fonts/mine.ttf", bytes);
    TrueTypeFont::Options options;
    options.face = "DejaVu Sans";
    options.src = "fonts/mine";
    {
        auto first = TrueTypeFont::Create(&files, options);
        auto second = TrueTypeFont::Create(&files, options);
        ASSERT_NE(first, nullptr);
        // Both fonts share one registration: the use count is 2, but the file was opened once.
        EXPECT_EQ(PrivateFontRegistry::GetUseCount("fonts/mine"), 2);
        EXPECT_EQ(files.opened, 1);
        const std::string path = PrivateFontRegistry::GetPath("fonts/mine");
        EXPECT_TRUE(FileExists(path));
        // The copy on disk survives until the last font using it is released.
        first.reset();
        EXPECT_TRUE(FileExists(path));
        second.reset();
        EXPECT_FALSE(FileExists(path));
        // Nothing is left in the temporary directory, not even the folder of the copy.
        EXPECT_FALSE(FileExists(path.substr(0, path.find_last_of('/'))));
    }
    EXPECT_EQ(PrivateFontRegistry::GetUseCount("fonts/mine"), 0);
}

TEST(TrueTypeFontTest, MissingPrivateFileIsLoggedAndTheSystemFaceIsUsed)
{
    Fixtures::MemoryFileSystem files;
    // The capture is opened before Create, so the missing-file message lands in its log file.
    LogCapture log;
    TrueTypeFont::Options options;
    options.face = "DejaVu Sans";
    options.src = "absent";
    auto font = TrueTypeFont::Create(&files, options);
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(log.Contains("TrueType font file absent.ttf was not found.\n"));
    // A missing file leaves nothing registered.
    EXPECT_EQ(PrivateFontRegistry::GetUseCount("absent"), 0);
}

TEST(TrueTypeFontTest, FactoryReadsTheAttributes)
{
    Fixtures::MemoryFileSystem files;
    ImageManager images(files);
    TrueTypeFontResourceFactory factory(images);
    // The element gives name, face, size 24 and bold, and the result is compared with a font built
    // from default options.
    Kestrum::MemoryStream stream(R"(<truetype name="F" face="DejaVu Sans" size="24" bold="true"/>)");
    XMLParser parser;
    parser.Open(&stream, "fonts.xml");
    std::unique_ptr<Font> big = factory.Load(parser.Current(), parser);
    ASSERT_NE(big, nullptr);
    TrueTypeFont::Options small;
    small.face = "DejaVu Sans";
    // No private src is set, so no file system is needed.
    auto normal = TrueTypeFont::Create(nullptr, small);
    // The integer division truncates, so the large font must be more than 1.5 times as tall and as
    // wide.
    EXPECT_GT(big->GetLineHeight(), normal->GetLineHeight() * 3 / 2);
    EXPECT_GT(big->GetTextWidth("Wide"), normal->GetTextWidth("Wide") * 3 / 2);
}
