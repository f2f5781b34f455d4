/*
 * Checks that graphics resources described in XML become images, image lists, film strips and
 * fonts. Files live in an in-memory file system read through an ImageManager.
 * RegisterGraphicsFactories hooks the builders into the ResourceManager before the XML is loaded.
 * A captured log records any resource that fails to load.
 */
#include "Graphics/GraphicsResources.h"

#include "Base/MemoryStream.h"
#include "Framework/ResourceManager.h"
#include "Graphics/FilmStrip.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "Graphics/ImageManager.h"
#include "ImageFixtures.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

using namespace Graphics;

TEST(GraphicsResourcesTest, ResourceFilesBuildImagesListsStripsAndFonts)
{
    Fixtures::MemoryFileSystem files;
    files.Add("red.png", Fixtures::MakePng(2, 2, std::vector<uint32_t>(4, 0xFFFF0000u)));
    files.Add("blue.png", Fixtures::MakePng(3, 3, std::vector<uint32_t>(9, 0xFF0000FFu)));
    std::vector<uint32_t> glyphs(16 * 30, 0xFFFFFFFFu);
    files.Add("tiny.png", Fixtures::MakePng(16, 30, glyphs));
    files.Add("tiny.txt", std::string("0 10 1 1 4 1\nA 0 5\n"));
    ImageManager images(files);
    ResourceManager resources;
    RegisterGraphicsFactories(resources, images);
    LogCapture log;
    Kestrum::MemoryStream stream(R"(<resources>
  <image name="Red" src="red"/>
  <imagelist name="Frames"><image src="blue"/><image src="red"/></imagelist>
  <filmstrip name="Strip" src="blue" cols="3"/>
  <font name="Tiny" src="tiny"/>
  <font name="Broken" src="nothing"/>
  <truetype name="Body" face="DejaVu Sans" size="10"/>
</resources>)");
    resources.LoadFromStream("graphics", stream);

    // Looked up as "red" while the resource is named "Red"; the result is the 2 x 2 image.
    Image* red = FindImage(resources, Name("red"));
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->GetWidth(), 2);
    // Looking up an image list as an image gives its first entry, the 3-pixel-wide blue one.
    Image* first = FindImage(resources, Name("Frames"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetWidth(), 3);
    EXPECT_EQ(FindImage(resources, Name("Nothing")), nullptr);
    EXPECT_EQ(resources.GetObject<FilmStrip>(Name("Strip"))->GetCount(), 3);
    Font* tiny = resources.GetObject<Font>(Name("Tiny"));
    ASSERT_NE(tiny, nullptr);
    EXPECT_EQ(tiny->GetLineHeight(), 10);
    // A missing metrics file leaves no font object and logs the file name with .txt added.
    EXPECT_EQ(resources.GetObject<Font>(Name("Broken")), nullptr);
    EXPECT_TRUE(log.Contains("Font metrics nothing.txt were not found.\n"));
    ASSERT_NE(resources.GetObject<Font>(Name("Body")), nullptr);
    EXPECT_GT(resources.GetObject<Font>(Name("Body"))->GetTextWidth("Hello"), 10);
}
