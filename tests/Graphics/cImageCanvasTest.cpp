/*
 * The tests cover cImageCanvas, a software canvas that draws into an Image. It is driven directly,
 * through the free drawing functions, and through a sub canvas. Each call answers kDrawn,
 * kNothingToDraw or kNotSupported, and the free functions give kNotSupported when the canvas lacks
 * the interface the call needs. Filled makes images of one colour, and Numbered stores each
 * pixel's coordinates in the pixel so a read pixel shows where it came from. Fills and images
 * blend by alpha unless flags are cleared, following SoftwareBlitter's integer Tint and Blend.
 */
#include "Graphics/cImageCanvas.h"

#include "Framework/Canvas/Drawing.h"
#include "Framework/Name.h"
#include "Graphics/Image.h"
#include "Graphics/ImageRotationCache.h"
#include "Graphics/PalettizedImage.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace Graphics;

namespace
{
std::unique_ptr<Image> Filled(int width, int height, uint32_t pixel, bool hasAlpha = true)
{
    // The pixel count is formed in size_t to keep width times height from overflowing int.
    return std::make_unique<Image>(width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, pixel),
                                   hasAlpha);
}

// An image whose pixel (x, y) is 0xFF000000 | x << 8 | y, so a read pixel tells where it came from.
std::unique_ptr<Image> Numbered(int width, int height)
{
    std::vector<uint32_t> pixels;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // x sits in bits 8 to 15 and y in bits 0 to 7, so coordinates up to 255 stay distinct:
            // (2, 1) gives 0xFF000201.
            pixels.push_back(0xFF000000u | static_cast<uint32_t>(x) << 8 | static_cast<uint32_t>(y));
        }
    }
    return std::make_unique<Image>(width, height, std::move(pixels), true);
}
} // namespace

TEST(cImageCanvasTest, ReportsTypeBoundsAndInterfaces)
{
    Image target(16, 8);
    cImageCanvas canvas(&target);
    EXPECT_EQ(canvas.GetType(), Name("ImageCanvas"));
    EXPECT_EQ(canvas.GetBounds(), Recti(0, 0, 16, 8));
    void* result = nullptr;
    for (const char* offered : {"ICanvas", "IQuadDrawingCanvas", "IPixelSettingCanvas", "IEllipseDrawingCanvas"})
    {
        EXPECT_TRUE(canvas.QueryInterface(Name(offered), &result)) << offered;
    }
    // Lines, text, sprites and the screen are absent, which is why the next test's free calls
    // return kNotSupported.
    for (const char* missing : {"IScreen", "ILineDrawingCanvas", "ITextDrawingCanvas", "ISpriteDrawingCanvas"})
    {
        EXPECT_FALSE(canvas.QueryInterface(Name(missing), &result)) << missing;
    }
}

TEST(cImageCanvasTest, FreeFunctionsGiveOneForNoCanvasAndMinusTwoForMissingInterfaces)
{
    Image target(4, 4);
    cImageCanvas canvas(&target);
    const DrawParameters& parameters = DrawParameters::Default();
    // A null canvas is answered before any interface is looked up.
    EXPECT_EQ(DrawLine(0, 0, 3, 3, parameters, nullptr), kNothingToDraw);
    EXPECT_EQ(DrawLine(0, 0, 3, 3, parameters, &canvas), kNotSupported);
    EXPECT_EQ(DrawTextLine("abc", 0, 0, parameters, &canvas), kNotSupported);
    EXPECT_EQ(DrawSprites(nullptr, 0, nullptr, 32, parameters, &canvas), kNotSupported);
    EXPECT_EQ(BeginFrame(&canvas), kNotSupported);
    const Vector2f points[4] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    Image strip(2, 2);
    EXPECT_EQ(DrawImageStrip(&strip, 4, points, parameters, &canvas), kNotSupported);
}

TEST(cImageCanvasTest, FillBlendsOverOldPixelsWhenAsked)
{
    Image target(4, 4);
    cImageCanvas canvas(&target);
    DrawParameters parameters;
    parameters.color = ColorF(1, 0, 0, 1);
    // Default parameters blend. Opaque red over the all-zero new image gives 0xFFFF0000 and marks
    // the image dirty.
    ASSERT_EQ(canvas.DrawFilledRect(Recti(0, 0, 4, 4), parameters), kDrawn);
    EXPECT_EQ(target.GetPixel(2, 2), 0xFFFF0000u);
    EXPECT_TRUE(target.IsDirty());

    // Blue at alpha 128/255: c = 129, k = 127.
    parameters.color = ColorF(0, 0, 1, 128.0f / 255.0f);
    ASSERT_EQ(canvas.DrawFilledRect(Recti(1, 1, 1, 1), parameters), kDrawn);
    // The old pixel is weighted by k and the new one by c. Alpha is (16512 + 32385) >> 8 = 191,
    // red is 32385 >> 8 = 126 and blue is 32895 >> 8 = 128, giving 0xBF7E0080.
    const uint32_t expectedAlpha = (128 * 129 + 255 * 127) >> 8;
    const uint32_t expectedRed = (0 * 129 + 255 * 127) >> 8;
    const uint32_t expectedBlue = (255 * 129 + 0 * 127) >> 8;
    EXPECT_EQ(target.GetPixel(1, 1), expectedAlpha << 24 | expectedRed << 16 | expectedBlue);

    parameters.flags = 0; // copy instead of blend
    ASSERT_EQ(canvas.DrawFilledRect(Recti(2, 2, 1, 1), parameters), kDrawn);
    // Copying stores the colour as is: alpha 128 and blue 255 give 0x800000FF, replacing the red
    // underneath.
    EXPECT_EQ(target.GetPixel(2, 2), 0x800000FFu);
}

TEST(cImageCanvasTest, FillWithZeroAlphaOrOutsideClipDrawsNothing)
{
    Image target(4, 4);
    cImageCanvas canvas(&target);
    DrawParameters parameters;
    parameters.color = ColorF(1, 1, 1, 0);
    EXPECT_EQ(canvas.DrawFilledRect(Rectf(0, 0, 4, 4), parameters), kNothingToDraw);
    parameters.color = ColorF(1, 1, 1, 1);
    // This clip lies wholly outside the 4 by 4 image.
    parameters.clip = Recti(10, 10, 5, 5);
    EXPECT_EQ(canvas.DrawFilledRect(Rectf(0, 0, 4, 4), parameters), kNothingToDraw);
    EXPECT_EQ(target.GetPixel(0, 0), 0u);
    EXPECT_FALSE(target.IsDirty());
}

TEST(cImageCanvasTest, FloatRectanglesAreTruncated)
{
    Image target(4, 4);
    cImageCanvas canvas(&target);
    DrawParameters parameters;
    parameters.flags = 0;
    // 1.9 truncates to 1 for both origin and size, so only pixel (1, 1) gets the default white.
    ASSERT_EQ(canvas.DrawFilledRect(Rectf(1.9f, 1.9f, 1.9f, 1.9f), parameters), kDrawn);
    EXPECT_EQ(target.GetPixel(1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(target.GetPixel(2, 2), 0u);
    EXPECT_EQ(target.GetPixel(2, 1), 0u);
}

TEST(cImageCanvasTest, ImagePartlyOutsideClipDrawsTheMatchingInsidePart)
{
    Image target(8, 8);
    cImageCanvas canvas(&target);
    auto source = Numbered(4, 4);
    DrawParameters parameters;
    // The clip covers 3 to 4 on both axes. The image is drawn at (2, 2), so target (3, 3) takes
    // source (1, 1), and pixels outside the clip keep 0.
    parameters.clip = Recti(3, 3, 2, 2);
    ASSERT_EQ(canvas.DrawImage(source.get(), 2.0f, 2.0f, parameters), kDrawn);
    EXPECT_EQ(target.GetPixel(3, 3), source->GetPixel(1, 1));
    EXPECT_EQ(target.GetPixel(4, 4), source->GetPixel(2, 2));
    EXPECT_EQ(target.GetPixel(2, 2), 0u);
    EXPECT_EQ(target.GetPixel(5, 5), 0u);

    parameters.clip = Recti(100, 100, 4, 4);
    EXPECT_EQ(canvas.DrawImage(source.get(), 2.0f, 2.0f, parameters), kNothingToDraw);
}

TEST(cImageCanvasTest, SourceRectFlagDrawsOnlyThatPart)
{
    Image target(8, 8);
    cImageCanvas canvas(&target);
    auto source = Numbered(4, 4);
    DrawParameters parameters;
    // The 2 by 2 part starting at source (2, 1) lands at 5 to 6, so (7, 7) stays empty.
    parameters.flags = DrawParameters::kUseSourceRect | DrawParameters::kBlendAlpha;
    parameters.sourceRect = Recti(2, 1, 2, 2);
    ASSERT_EQ(canvas.DrawImage(source.get(), 5.0f, 5.0f, parameters), kDrawn);
    EXPECT_EQ(target.GetPixel(5, 5), source->GetPixel(2, 1));
    EXPECT_EQ(target.GetPixel(6, 6), source->GetPixel(3, 2));
    EXPECT_EQ(target.GetPixel(7, 7), 0u);
}

TEST(cImageCanvasTest, ImagesAreTintedAndBlendedByTheirAlpha)
{
    auto target = Filled(2, 1, 0xFF0000FFu);
    cImageCanvas canvas(target.get());
    auto source = Filled(1, 1, 0x80FFFFFFu);
    DrawParameters parameters;
    parameters.imageColor = ColorF(1.0f, 0.5f, 0.0f, 1.0f); // packed 0xFFFF7F00
    ASSERT_EQ(canvas.DrawImage(source.get(), 0.0f, 0.0f, parameters), kDrawn);
    // Tint: alpha (255+1)*128>>8 = 128, red 255, green (127+1)*255>>8 = 127, blue (0+1)*255>>8 = 0.
    const uint32_t tinted = SoftwareBlitter::Tint(0x80FFFFFFu, 0xFFFF7F00u);
    EXPECT_EQ(tinted, 0x80FF7F00u);
    // The tinted pixel, with alpha 0x80, is blended over the opaque blue.
    EXPECT_EQ(target->GetPixel(0, 0), SoftwareBlitter::Blend(tinted, 0xFF0000FFu));

    // Without the blend flag, or for an image without alpha, pixels are copied.
    parameters.flags = 0;
    ASSERT_EQ(canvas.DrawImage(source.get(), 1.0f, 0.0f, parameters), kDrawn);
    // Copying keeps the tinted alpha of 0x80 too.
    EXPECT_EQ(target->GetPixel(1, 0), tinted);

    // A fully transparent tint leaves nothing to draw.
    parameters.imageColor = ColorF(1, 1, 1, 0);
    EXPECT_EQ(canvas.DrawImage(source.get(), 0.0f, 0.0f, parameters), kNothingToDraw);
}

TEST(cImageCanvasTest, TintAndBlendFollowTheIntegerFormulas)
{
    struct Case
    {
        uint32_t pixel, tint, expected;
    };
    // Tint uses (t + 1) * p >> 8 per channel. A full tint returns the pixel exactly, a zero tint
    // gives (0 + 1) * 255 >> 8 = 0, and a tint of 0x7F on 0xFF gives 128 * 255 >> 8 = 0x7F.
    const Case tints[] = {
        {0x12345678u, 0xFFFFFFFFu, 0x12345678u},
        {0x12345678u, 0x00000000u, 0u},
        {0xFFFFFFFFu, 0x7F7F7F7Fu, 0x7F7F7F7Fu},
        {0xFF102030u, 0xFF00FF00u, 0xFF002000u},
    };
    for (const Case& c : tints)
    {
        EXPECT_EQ(SoftwareBlitter::Tint(c.pixel, c.tint), c.expected) << std::hex << c.pixel << " " << c.tint;
    }
    // Zero alpha keeps the destination, since c = 1 and k = 255 give, for 0x10, (255 + 16 * 255)
    // >> 8 = 16. Full alpha replaces it. In the third case alpha (2 + 64770) >> 8 = 253, red 510
    // >> 8 = 1, and blue 64770 >> 8 = 253.
    const Case blends[] = {
        {0x00FFFFFFu, 0xFF102030u, 0xFF102030u},
        {0xFFABCDEFu, 0xFF102030u, 0xFFABCDEFu},
        // c = 2, k = 254.
        {0x01FF0000u, 0xFF0000FFu, 253u << 24 | 1u << 16 | 253u},
    };
    for (const Case& c : blends)
    {
        EXPECT_EQ(SoftwareBlitter::Blend(c.pixel, c.tint), c.expected) << std::hex << c.pixel;
    }
}

TEST(cImageCanvasTest, StretchedImagesSampleTheNearestSourcePixel)
{
    Image target(8, 8);
    cImageCanvas canvas(&target);
    auto source = Numbered(2, 2);
    DrawParameters parameters;
    // The 2 by 2 source is spread over 8 by 4, so target columns 0 to 3 come from source column 0
    // and columns 4 to 7 from column 1. Row 4 lies below the rectangle.
    ASSERT_EQ(canvas.DrawStretchedImage(source.get(), Recti(0, 0, 8, 4), parameters), kDrawn);
    EXPECT_EQ(target.GetPixel(3, 1), source->GetPixel(0, 0));
    EXPECT_EQ(target.GetPixel(4, 1), source->GetPixel(1, 0));
    EXPECT_EQ(target.GetPixel(7, 3), source->GetPixel(1, 1));
    EXPECT_EQ(target.GetPixel(0, 4), 0u);
}

TEST(cImageCanvasTest, RotatedDrawingNeedsARotationCache)
{
    Image target(8, 8);
    cImageCanvas canvas(&target);
    auto source = Numbered(2, 4);
    // With no rotation cache on the source, rotated drawing is refused.
    EXPECT_EQ(canvas.DrawRotatedImage(source.get(), 4, 4, 0.5f, DrawParameters::Default()), kNotSupported);

    source->SetRotationCache(std::make_unique<ImageRotationCache>(source.get(), 4));
    ASSERT_EQ(canvas.DrawRotatedImage(source.get(), 4, 4, std::numbers::pi_v<float> / 2, DrawParameters::Default()),
              kDrawn);
    // The quarter turn is 4 x 2, centred on (4, 4): it covers x 2..5, y 3..4.
    Image* turned = source->GetRotated(std::numbers::pi_v<float> / 2);
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(target.GetPixel(2, 3), turned->GetPixel(0, 0));
    EXPECT_EQ(target.GetPixel(5, 4), turned->GetPixel(3, 1));
    // (4, 2) lies above the turned image and stays empty.
    EXPECT_EQ(target.GetPixel(4, 2), 0u);
}

TEST(cImageCanvasTest, PixelsAreSetAndReadAsIsInsideTheBounds)
{
    Image target(3, 3);
    cImageCanvas canvas(&target);
    // The coordinates truncate to (1, 2), and the pixel is stored without blending despite its low
    // alpha.
    EXPECT_EQ(canvas.SetPixel(1.7f, 2.2f, 0x12345678u), kDrawn);
    EXPECT_EQ(canvas.GetPixel(1.0f, 2.0f), 0x12345678u);
    EXPECT_EQ(canvas.SetPixel(-1.0f, 0.0f, 0xFFFFFFFFu), kNothingToDraw);
    EXPECT_EQ(canvas.SetPixel(3.0f, 0.0f, 0xFFFFFFFFu), kNothingToDraw);
    // Reading outside the bounds gives 0.
    EXPECT_EQ(canvas.GetPixel(5.0f, 5.0f), 0u);
    EXPECT_EQ(GetPixel(1.0f, 2.0f, &canvas), 0x12345678u);
}

TEST(cImageCanvasTest, CirclesNeedARadiusAndAVisibleColourAndBlendByItsAlpha)
{
    Image target(21, 21);
    cImageCanvas canvas(&target);
    DrawParameters parameters;
    parameters.color = ColorF(0, 1, 0, 1);
    // A radius of 0.4 draws nothing, and neither does a zero-alpha colour.
    EXPECT_EQ(canvas.DrawFilledCircle(10, 10, 0.4f, parameters), kNothingToDraw);
    parameters.color.a = 0.0f;
    EXPECT_EQ(canvas.DrawFilledCircle(10, 10, 5, parameters), kNothingToDraw);
    // A translucent circle blends as it does on the 3D canvas.
    parameters.color.a = 0.4f;
    EXPECT_EQ(canvas.DrawFilledCircle(10, 10, 5, parameters), kDrawn);
    // Green 255 at alpha 0.4 over transparent black gives about 102; the tolerance of 1 allows for
    // rounding.
    EXPECT_NEAR(static_cast<int>((target.GetPixel(10, 10) >> 8) & 0xFF), 102, 1);
    parameters.color.a = 1.0f;
    // The circle at (15, 15) with radius 2 lies wholly outside a clip of 0 to 2.
    parameters.clip = Recti(0, 0, 3, 3);
    EXPECT_EQ(canvas.DrawFilledCircle(15, 15, 2, parameters), kNothingToDraw);
    parameters.clip = DrawParameters::kNoClip;

    // Opaque green now overwrites the translucent centre. (15, 10) lies at distance 5 and is
    // drawn, while (16, 10) at 6 and (14, 14) at about 5.66 are not.
    ASSERT_EQ(canvas.DrawFilledCircle(10, 10, 5, parameters), kDrawn);
    EXPECT_EQ(target.GetPixel(10, 10), 0xFF00FF00u);
    EXPECT_EQ(target.GetPixel(15, 10), 0xFF00FF00u);
    EXPECT_EQ(target.GetPixel(16, 10), 0u);
    EXPECT_EQ(target.GetPixel(14, 14), 0u);

    Image outline(21, 21);
    cImageCanvas outlineCanvas(&outline);
    // The outline sets the pixels at the radius and leaves the centre empty.
    ASSERT_EQ(outlineCanvas.DrawLineCircle(10, 10, 5, parameters), kDrawn);
    EXPECT_EQ(outline.GetPixel(15, 10), 0xFF00FF00u);
    EXPECT_EQ(outline.GetPixel(10, 5), 0xFF00FF00u);
    EXPECT_EQ(outline.GetPixel(10, 10), 0u);
}

TEST(cImageCanvasTest, EllipsesFillTheirBoundingRectangle)
{
    Image target(20, 10);
    cImageCanvas canvas(&target);
    DrawParameters parameters;
    // The middle row reaches the right edge at (19, 5), while the corner (0, 0) lies outside the
    // ellipse.
    ASSERT_EQ(canvas.DrawFilledEllipse(Rectf(0, 0, 20, 10), parameters), kDrawn);
    EXPECT_EQ(target.GetPixel(10, 5), 0xFFFFFFFFu);
    EXPECT_EQ(target.GetPixel(19, 5), 0xFFFFFFFFu);
    EXPECT_EQ(target.GetPixel(0, 0), 0u);
}

TEST(cImageCanvasTest, PalettizedImagesOnlyStretch)
{
    Image target(4, 4);
    cImageCanvas canvas(&target);
    auto palette = std::make_shared<Palette>(Palette{{0xFF112233u, 0xFF445566u}});
    PalettizedImage image(2, 1, {0, 1}, palette);
    // DrawImage refuses palettized images. Stretching 2 by 1 over 4 by 2 maps the left half to
    // index 0 and the right half to index 1.
    EXPECT_EQ(canvas.DrawImage(&image, 0, 0, DrawParameters::Default()), kNotSupported);
    ASSERT_EQ(canvas.DrawStretchedImage(&image, Recti(0, 0, 4, 2), DrawParameters::Default()), kDrawn);
    EXPECT_EQ(target.GetPixel(0, 0), 0xFF112233u);
    EXPECT_EQ(target.GetPixel(3, 1), 0xFF445566u);
}

TEST(cImageCanvasTest, SubCanvasMovesCoordinatesAndCutsTheClip)
{
    Image target(10, 10);
    cImageCanvas canvas(&target);
    // The sub canvas covers target 4 to 6 on both axes, but its own bounds start at 0.
    std::unique_ptr<ICanvas> sub = CreateSubCanvas(&canvas, Recti(4, 4, 3, 3));
    EXPECT_EQ(sub->GetType(), Name("SubCanvas"));
    EXPECT_EQ(sub->GetBounds(), Recti(0, 0, 3, 3));
    DrawParameters parameters;
    parameters.flags = 0;
    // The oversized rectangle is cut to the sub canvas's 3 by 3 area and moved by (4, 4), so (3,
    // 4) and (7, 6) just outside it stay empty.
    ASSERT_EQ(DrawFilledRect(Recti(-5, -5, 20, 20), parameters, sub.get()), kDrawn);
    EXPECT_EQ(target.GetPixel(4, 4), 0xFFFFFFFFu);
    EXPECT_EQ(target.GetPixel(6, 6), 0xFFFFFFFFu);
    EXPECT_EQ(target.GetPixel(3, 4), 0u);
    EXPECT_EQ(target.GetPixel(7, 6), 0u);
    // The parent has no lines, so neither has the sub canvas in effect.
    EXPECT_EQ(DrawLine(0, 0, 1, 1, parameters, sub.get()), kNotSupported);

    // DestroySubCanvas takes the pointer by reference and leaves it null.
    DestroySubCanvas(sub);
    EXPECT_EQ(sub, nullptr);
}
