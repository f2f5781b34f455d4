/*
 * Checks how ImageManager finds an image by base name through the in-memory file system and adds
 * an alpha mask from a "_mask" file when asked. The fixture shares one MemoryFileSystem, manager
 * and LogCapture per test, and each test checks both the returned image and the exact log line for
 * each failure: missing files, undecodable files, masks of the wrong size and masks that cannot be
 * decoded.
 */
#include "Graphics/ImageManager.h"

#include "Graphics/Image.h"
#include "ImageFixtures.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

using namespace Graphics;
using Fixtures::MemoryFileSystem;

using Fixtures::Gradient;
using Fixtures::Grey;

class ImageManagerTest : public ::testing::Test
{
protected:
    MemoryFileSystem files;
    ImageManager manager{files};
    LogCapture log;
};

TEST_F(ImageManagerTest, PrefersPngThenGifThenJpeg)
{
    files.Add("both.png", Fixtures::MakePng(2, 2, Grey(2, 2, 10)));
    files.Add("both.jpg", Fixtures::MakeJpeg(3, 3, Grey(3, 3, 10)));
    files.Add("photo.jpg", Fixtures::MakeJpeg(3, 3, Grey(3, 3, 10)));
    files.Add("photo.gif", Fixtures::MakeGif(4, 4, {0, 0xFFFFFF}, std::vector<uint8_t>(16, 1)));
    // Both PNG and JPEG exist, and the 2-pixel width shows the PNG was chosen.
    auto both = manager.LoadImage("both", false);
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->GetWidth(), 2);
    // The PNG reports alpha even though every pixel is opaque.
    EXPECT_TRUE(both->HasAlpha());
    auto photo = manager.LoadImage("photo", false);
    ASSERT_NE(photo, nullptr);
    // With only GIF and JPEG present, the 4-pixel width shows the GIF was chosen.
    EXPECT_EQ(photo->GetWidth(), 4);
    EXPECT_TRUE(photo->GetName().empty());
}

TEST_F(ImageManagerTest, MissingAndBrokenFilesAreLoggedAndGiveNothing)
{
    EXPECT_EQ(manager.LoadImage("absent", false), nullptr);
    EXPECT_TRUE(log.Contains("Image absent was not found.\n"));
    std::vector<uint8_t> broken = Fixtures::MakePng(8, 8, Grey(8, 8, 1));
    // Cutting the PNG in half leaves a file that exists but cannot be decoded.
    broken.resize(broken.size() / 2);
    files.Add("broken.png", broken);
    EXPECT_EQ(manager.LoadImage("broken", true), nullptr);
    EXPECT_TRUE(log.Contains("Image broken could not be loaded.\n"));
}

TEST_F(ImageManagerTest, MaskGivesEveryPixelItsAlpha)
{
    files.Add("sprite.jpg", Fixtures::MakeJpeg(4, 4, Grey(4, 4, 255)));
    files.Add("sprite_mask.png", Fixtures::MakePng(4, 4, Grey(4, 4, 77)));
    auto image = manager.LoadImage("sprite", true);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->HasAlpha());
    // The mask's grey level 77 becomes the alpha of the opaque JPEG pixels.
    EXPECT_EQ(image->GetPixel(3, 3) >> 24, 77u);
    auto unmasked = manager.LoadImage("sprite", false);
    EXPECT_FALSE(unmasked->HasAlpha());
}

TEST_F(ImageManagerTest, WrongSizeMaskIsSkippedForTheNextFormat)
{
    files.Add("ship.png", Fixtures::MakePng(4, 4, Grey(4, 4, 255)));
    files.Add("ship_mask.png", Fixtures::MakePng(3, 4, Grey(3, 4, 10)));
    // After the wrongly sized PNG mask is skipped, the JPEG mask is used; being lossy, its 128 is
    // checked within 2.
    files.Add("ship_mask.jpg", Fixtures::MakeJpeg(4, 4, Grey(4, 4, 128), true));
    auto image = manager.LoadImage("ship", true);
    ASSERT_NE(image, nullptr);
    EXPECT_NEAR(static_cast<int>(image->GetPixel(1, 1) >> 24), 128, 2);
    EXPECT_EQ(log.Count("Image ship had an alpha mask that was the wrong size.\n"), 1);
}

TEST_F(ImageManagerTest, GifMaskUsesTheGreyOfItsColours)
{
    files.Add("logo.png", Fixtures::MakePng(2, 1, Grey(2, 1, 255)));
    files.Add("logo_mask.gif", Fixtures::MakeGif(2, 1, {0x306090, 0xFFFFFF}, {0, 1}));
    auto image = manager.LoadImage("logo", true);
    ASSERT_NE(image, nullptr);
    // The mask alpha is the mean of the mask's red, green and blue: (48 + 96 + 144) / 3 = 96.
    EXPECT_EQ(image->GetPixel(0, 0) >> 24, (0x30u + 0x60u + 0x90u) / 3);
    EXPECT_EQ(image->GetPixel(1, 0) >> 24, 255u);
}

TEST_F(ImageManagerTest, UndecodableMaskKeepsTheImagesOwnAlpha)
{
    std::vector<uint32_t> pixels = Grey(2, 2, 255);
    pixels[0] = 0x40FFFFFFu;
    files.Add("gem.png", Fixtures::MakePng(2, 2, pixels));
    files.Add("gem_mask.png", std::string("not an image"));
    auto image = manager.LoadImage("gem", true);
    ASSERT_NE(image, nullptr);
    // The PNG's own alpha 0x40 survives because the mask failed to decode.
    EXPECT_EQ(image->GetPixel(0, 0), 0x40FFFFFFu);
    EXPECT_TRUE(log.Contains("Image Mask gem could not be loaded.\n"));
}
