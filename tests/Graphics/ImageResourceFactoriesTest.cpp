/*
 * Drives ImageResourceFactory, ImageListResourceFactory and FilmStripResourceFactory on XML
 * snippets, with the images they name taken from the in-memory file system. LoadFirst opens the
 * parser on the text, skips the given number of elements, passes the current element to the
 * factory and records which element comes next, which shows how far the factory read. The images
 * are split left red and right blue, so flips, rotations and frame rectangles can be read back
 * from single pixels.
 */
#include "Graphics/ImageResourceFactories.h"

#include "Base/MemoryStream.h"
#include "Graphics/ImageManager.h"
#include "Graphics/ImageRotationCache.h"
#include "ImageFixtures.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

using namespace Graphics;

namespace
{
// Two columns: red on the left, blue on the right, so flips show.
std::vector<uint32_t> LeftRight(int width, int height)
{
    std::vector<uint32_t> pixels;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            pixels.push_back(x < width / 2 ? 0xFFFF0000u : 0xFF0000FFu);
        }
    }
    return pixels;
}
} // namespace

class ImageResourceFactoriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        files.Add("arrow.png", Fixtures::MakePng(4, 2, LeftRight(4, 2)));
        files.Add("strip.png", Fixtures::MakePng(256, 64, LeftRight(256, 64)));
    }

    // Runs the factory on the first element of the document, as the resource manager would.
    template <typename Factory> auto LoadFirst(Factory& factory, const std::string& xml, int skip = 0)
    {
        // The stream and parser must stay open until Load returns, because the factory reads
        // further elements through the parser.
        Kestrum::MemoryStream stream(xml);
        parser.Open(&stream, "test.xml");
        for (int i = 0; i < skip; ++i)
        {
            parser.Advance();
        }
        auto object = factory.Load(parser.Current(), parser);
        // An empty after means the factory read to the end of the document.
        after = parser.AtEnd() ? std::string() : parser.Current().name;
        parser.Close();
        return object;
    }

    Fixtures::MemoryFileSystem files;
    ImageManager images{files};
    XMLParser parser;
    std::string after;
    LogCapture log;
};

TEST_F(ImageResourceFactoriesTest, ImageTakesItsNameAndFlips)
{
    ImageResourceFactory factory(images);
    auto image = LoadFirst(factory, R"(<image name="Arrow" src="arrow"/>)");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetName(), "Arrow");
    EXPECT_EQ(image->GetPixel(0, 0), 0xFFFF0000u);
    auto flipped = LoadFirst(factory, R"(<image name="Arrow" src="arrow" flipH="true"/>)");
    // flipH mirrors the pixels and appends " Flipped" to the name.
    EXPECT_EQ(flipped->GetPixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(flipped->GetName(), "Arrow Flipped");
}

TEST_F(ImageResourceFactoriesTest, MissingImageBecomesAnEmptyPlaceholder)
{
    ImageResourceFactory factory(images);
    auto image = LoadFirst(factory, R"(<image name="Gone" src="gone"/>)");
    ASSERT_NE(image, nullptr);
    // A missing source still yields an object: an empty image named "NotFound", plus a log line.
    EXPECT_EQ(image->GetName(), "NotFound");
    EXPECT_EQ(image->GetWidth(), 0);
    EXPECT_TRUE(log.Contains("Image gone was not found.\n"));
}

TEST_F(ImageResourceFactoriesTest, RotationsArePrerenderedAndQuarterTurnsAreExact)
{
    ImageResourceFactory factory(images);
    // A single rotation needs no cache.
    EXPECT_EQ(LoadFirst(factory, R"(<image name="A" src="arrow" rotations="1"/>)")->GetRotationCache(), nullptr);
    auto image = LoadFirst(factory, R"(<image name="A" src="arrow" rotations="8"/>)");
    ImageRotationCache* cache = image->GetRotationCache();
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->GetSlotCount(), 8);
    // Slot 0 is the unrotated image itself.
    EXPECT_EQ(cache->Get(0), image.get());
    // Eight slots of 2π / 8 each, so slot 2 is a quarter turn, which swaps the 4 x 2 size to 2 x
    // 4.
    Image* quarter = cache->Get(2);
    ASSERT_NE(quarter, nullptr);
    EXPECT_EQ(quarter->GetWidth(), 2);
    EXPECT_EQ(quarter->GetHeight(), 4);
    // A clockwise quarter turn puts the left (red) half on top.
    EXPECT_EQ(quarter->GetPixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(quarter->GetPixel(1, 3), 0xFF0000FFu);
    Image* half = cache->Get(4);
    // Slot 4 is a half turn: blue moves to the left and the size stays 4 x 2.
    EXPECT_EQ(half->GetPixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(half->GetWidth(), 4);
    // 0.79 is close to π / 4, so it rounds to slot 1.
    EXPECT_EQ(image->GetRotated(0.79f), cache->Get(1));
}

TEST_F(ImageResourceFactoriesTest, ImageListReadsImageTagsAndSkipsFailures)
{
    ImageListResourceFactory factory(images);
    auto list = LoadFirst(factory, R"(<r><imagelist name="L" flipH="true">
        <image src="arrow" flipH="true"/>
        <other src="arrow"/>
        <image src="missing"/>
        <image src="arrow" rotations="4"/>
    </imagelist><next/></r>)",
                          1);
    ASSERT_NE(list, nullptr);
    // Of the four children, <other> is not an image tag and "missing" fails, so two images remain.
    ASSERT_EQ(list->GetCount(), 2);
    // The list's flipH and the image's own flipH cancel out.
    EXPECT_EQ(list->GetPixel(0, 0, 0), 0xFFFF0000u); // flipped twice: unflipped
    EXPECT_EQ(list->GetPixel(1, 0, 0), 0xFF0000FFu);
    EXPECT_NE(list->GetImage(1)->GetRotationCache(), nullptr);
    // An index past the count gives width 0.
    EXPECT_EQ(list->GetWidth(5), 0);
    // The factory consumed the whole imagelist, so the parser stands on <next>.
    EXPECT_EQ(after, "next");
}

TEST_F(ImageResourceFactoriesTest, FilmStripFramesRunAcrossThenDown)
{
    FilmStripResourceFactory factory(images);
    auto strip = LoadFirst(factory, R"(<filmstrip name="S" src="strip" cols="4" rows="2"/>)");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->GetCount(), 8);
    // Frames are 256 / 4 = 64 wide and 64 / 2 = 32 high.
    EXPECT_EQ(strip->GetWidth(5), 64);
    EXPECT_EQ(strip->GetHeight(5), 32);
    // Frame 5 is column 1, row 1 in four columns, so it starts at 64, 32.
    EXPECT_EQ(strip->GetFrameRect(5), Recti(64, 32, 64, 32));
    EXPECT_EQ(strip->GetWidth(8), 0);
    // A point outside the frame has alpha 0.
    EXPECT_EQ(strip->GetAlpha(0, -1, 0), 0);
    EXPECT_EQ(strip->GetAlpha(0, 0, 0), 255);

    auto flipped = LoadFirst(factory, R"(<filmstrip name="S" src="strip" cols="4" rows="2" flipH="true"/>)");
    EXPECT_TRUE(flipped->IsFlipped());
    // The flipped frame 5 is mirrored across the 256-pixel width: 256 - 64 - 64 = 128.
    EXPECT_EQ(flipped->GetFrameRect(5), Recti(128, 32, 64, 32));

    auto single = LoadFirst(factory, R"(<filmstrip name="S" src="strip"/>)");
    // Without cols and rows the whole image is one frame.
    EXPECT_EQ(single->GetCount(), 1);
    EXPECT_EQ(single->GetWidth(0), 256);

    auto missing = LoadFirst(factory, R"(<filmstrip name="S" src="none" cols="2" flipH="true"/>)");
    EXPECT_EQ(missing->GetImage(), nullptr);
    // With no image there is nothing to flip, so flipH is not recorded.
    EXPECT_FALSE(missing->IsFlipped());
    EXPECT_EQ(missing->GetWidth(0), 0);
}
