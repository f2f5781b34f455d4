/*
 * Checks a renderer-backed screen canvas that holds drawing calls back and sends them to the
 * renderer when the frame ends. A fixture builds a 32 x 32 software renderer, clears it to opaque
 * black and wraps it in the canvas. The fixture's readers end the frame before reading the
 * renderer's pixels, so held geometry is always flushed first. Tests cover interface queries,
 * alpha fills, clipping of images, rotation, strips, sprites, circles, text, screenshots and
 * textures, including re-upload of dirty images and atlas pages shared by small images. Several
 * tests compare held-back drawing with drawing that ends the frame after each call.
 */
#include "Graphics/cScreenCanvas3d.h"

#include "Framework/Canvas/Drawing.h"
#include "Framework/Name.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "Graphics/PngDecoder.h"
#include "Graphics/QuarterCircleCache.h"
#include "Graphics/TextDrawing.h"
#include "Graphics/TextureContainer.h"
#include "Platform/Display/SdlRenderer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <numbers>

using namespace Graphics;

namespace
{
// 8 x 8 in four 4 x 4 blocks: red, green / blue, white. The platform's software rasteriser (used
// by these tests) may sample a neighbouring texel at block edges, so tests look inside blocks.
std::unique_ptr<Image> Quadrants()
{
    std::vector<uint32_t> pixels;
    const uint32_t colors[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
    for (int y = 0; y < 8; ++y)
    {
        for (int x = 0; x < 8; ++x)
        {
            // (y / 4) * 2 + x / 4 picks the block: pixel (5, 2) gives 0 * 2 + 1 = 1, green, and
            // (1, 6) gives 1 * 2 + 0 = 2, blue.
            pixels.push_back(colors[(y / 4) * 2 + x / 4]);
        }
    }
    return std::make_unique<Image>(8, 8, std::move(pixels), true);
}

// A font whose glyphs are 4 x 6 cells of one image: character c is cell c - 'A'.
class CellFont : public Font
{
public:
    // One white strip 104 x 6 holds 26 cells of 4 x 6, so each letter draws as a solid 4 x 6
    // block.
    CellFont() : image(std::make_unique<Image>(4 * 26, 6, std::vector<uint32_t>(4 * 26 * 6, 0xFFFFFFFFu), true)) {}
    void GetGlyph(char32_t c, GlyphInfo& glyph) override
    {
        // Characters outside A..Z get an empty glyph.
        glyph = {};
        if (c >= U'A' && c <= U'Z')
        {
            // 'B' maps to the cell at x = 4, 4 wide and 6 tall.
            glyph = {image.get(), static_cast<int>(c - U'A') * 4, 0, 4, 6};
        }
    }
    int GetLineHeight() override { return 6; }
    // An advance of 5 for a glyph 4 wide leaves one empty column between letters, which the text
    // test probes.
    int GetAdvance(char32_t, char32_t) override { return 5; }

    std::unique_ptr<Image> image;
};
} // namespace

class cScreenCanvas3dTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        renderer = Kestrum::SdlRenderer::CreateSoftware(kSize, kSize);
        ASSERT_NE(renderer, nullptr);
        // Cleared before the canvas exists, so every test starts from opaque black.
        ClearFrame();
        canvas = std::make_unique<cScreenCanvas3d>(*renderer, kSize, kSize);
    }
    void TearDown() override
    {
        // Textures held for images are invalidated first; the canvas goes next, before the
        // renderer it was given.
        TextureContainer::InvalidateAll();
        canvas.reset();
        renderer.reset();
    }

    void ClearFrame() { renderer->Clear({0, 0, 0, 255}); }
    // The canvas holds geometry back until the frame ends: the readers end it first.
    std::vector<uint32_t> Frame()
    {
        EXPECT_EQ(canvas->EndFrame(), kDrawn);
        std::vector<uint32_t> pixels(kSize * kSize);
        // The pitch is kSize * 4 bytes, one 32-bit pixel per column.
        EXPECT_TRUE(renderer->ReadPixels(nullptr, pixels.data(), kSize * 4));
        return pixels;
    }
    uint32_t Pixel(int x, int y)
    {
        EXPECT_EQ(canvas->EndFrame(), kDrawn);
        uint32_t pixel = 0;
        const Kestrum::RenderRect one{x, y, 1, 1};
        EXPECT_TRUE(renderer->ReadPixels(&one, &pixel, 4));
        // Alpha is forced to 0xFF so that comparisons look only at colour.
        return pixel | 0xFF000000u;
    }

    static constexpr int kSize = 32;
    std::unique_ptr<Kestrum::SdlRenderer> renderer;
    std::unique_ptr<cScreenCanvas3d> canvas;
};

TEST_F(cScreenCanvas3dTest, OffersEveryInterfaceButPixels)
{
    EXPECT_EQ(canvas->GetType(), Name("ScreenCanvasD3D"));
    EXPECT_EQ(canvas->GetBounds(), Recti(0, 0, kSize, kSize));
    void* result = nullptr;
    for (const char* offered : {"ICanvas", "IScreen", "IQuadDrawingCanvas", "ILineDrawingCanvas",
                                "IEllipseDrawingCanvas", "ITextDrawingCanvas", "ISpriteDrawingCanvas"})
    {
        EXPECT_TRUE(canvas->QueryInterface(Name(offered), &result)) << offered;
    }
    // Pixel setting is refused, so SetPixel through the free function returns kNotSupported.
    EXPECT_FALSE(canvas->QueryInterface(Name("IPixelSettingCanvas"), &result));
    EXPECT_EQ(SetPixel(1, 1, 0xFFFFFFFFu, canvas.get()), kNotSupported);
    EXPECT_EQ(BeginFrame(canvas.get()), kDrawn);
}

TEST_F(cScreenCanvas3dTest, FillsBlendByAlphaAndSkipZeroAlpha)
{
    DrawParameters parameters;
    parameters.color = ColorF(1, 0, 0, 0);
    // Zero alpha is reported as kNothingToDraw.
    EXPECT_EQ(canvas->DrawFilledRect(Rectf(0, 0, 8, 8), parameters), kNothingToDraw);
    parameters.color = ColorF(1, 0, 0, 1);
    ASSERT_EQ(canvas->DrawFilledRect(Recti(0, 0, 8, 8), parameters), kDrawn);
    EXPECT_EQ(Pixel(4, 4), 0xFFFF0000u);
    // (9, 4) lies outside the 8 x 8 fill.
    EXPECT_EQ(Pixel(9, 4), 0xFF000000u);
    parameters.color = ColorF(0, 0, 1, 0.5f);
    ASSERT_EQ(canvas->DrawFilledRect(Recti(0, 0, 8, 8), parameters), kDrawn);
    const uint32_t blended = Pixel(4, 4);
    // Blue at alpha 0.5 over red gives red about 255 * 0.5 = 128 and blue about 127; 2 allows for
    // the rasteriser's rounding.
    EXPECT_NEAR(static_cast<int>((blended >> 16) & 0xFF), 128, 2);
    EXPECT_NEAR(static_cast<int>(blended & 0xFF), 127, 2);
}

TEST_F(cScreenCanvas3dTest, ImagesAreClippedOnTheCpuWithTheMatchingSourcePart)
{
    auto image = Quadrants();
    DrawParameters parameters;
    // Drawn at (2, 2), the clip keeps screen pixels 4..9 x 8..9: part of each bottom block.
    parameters.clip = Recti(4, 8, 8, 4);
    ASSERT_EQ(canvas->DrawImage(image.get(), 2.0f, 2.0f, parameters), kDrawn);
    // Screen (4, 9) is texel (2, 7), in the blue block; (8, 9) is texel (6, 7), in the white
    // block.
    EXPECT_EQ(Pixel(4, 9), 0xFF0000FFu);
    EXPECT_EQ(Pixel(8, 9), 0xFFFFFFFFu);
    // These four probes lie just past the kept area, on its bottom, top, left and
    // inside-the-image-but-clipped sides.
    EXPECT_EQ(Pixel(8, 10), 0xFF000000u);
    EXPECT_EQ(Pixel(4, 7), 0xFF000000u);
    EXPECT_EQ(Pixel(3, 9), 0xFF000000u);
    EXPECT_EQ(Pixel(6, 12), 0xFF000000u);
    parameters.clip = Recti(20, 20, 4, 4);
    // A clip that misses the image draws nothing.
    EXPECT_EQ(canvas->DrawImage(image.get(), 2.0f, 2.0f, parameters), kNothingToDraw);
}

TEST_F(cScreenCanvas3dTest, SourceRectAndTintApply)
{
    auto image = Quadrants();
    DrawParameters parameters;
    parameters.flags = 3;
    // The source rectangle picks the bottom-right white block, so the drawn part is 4 x 4 and
    // covers 10..13 on each axis.
    parameters.sourceRect = Recti(4, 4, 4, 4);
    parameters.imageColor = ColorF(1, 1, 0, 1);
    ASSERT_EQ(canvas->DrawImage(image.get(), 10.0f, 10.0f, parameters), kDrawn);
    // White tinted by (1, 1, 0) gives yellow.
    EXPECT_EQ(Pixel(11, 11), 0xFFFFFF00u);
    EXPECT_EQ(Pixel(13, 12), 0xFFFFFF00u);
    EXPECT_EQ(Pixel(15, 15), 0xFF000000u);
    EXPECT_EQ(Pixel(9, 9), 0xFF000000u);
}

TEST_F(cScreenCanvas3dTest, RotationByZeroDrawsLikeDrawImage)
{
    auto image = Quadrants();
    ASSERT_EQ(canvas->DrawImage(image.get(), 3.0f, 5.0f, DrawParameters::Default()), kDrawn);
    const std::vector<uint32_t> direct = Frame();
    ClearFrame();
    // DrawRotatedImage places the image by its centre: the 8 x 8 image at (3, 5) has its centre at
    // (3 + 4, 5 + 4) = (7, 9).
    ASSERT_EQ(canvas->DrawRotatedImage(image.get(), 7.0f, 9.0f, 0.0f, DrawParameters::Default()), kDrawn);
    const std::vector<uint32_t> rotated = Frame();
    EXPECT_EQ(rotated, direct);
    // (4, 6) is texel (1, 1), in the red block.
    EXPECT_EQ(Pixel(4, 6), 0xFFFF0000u);
}

TEST_F(cScreenCanvas3dTest, RotatedImagesTurnClockwiseAndKeepToTheClip)
{
    auto image = std::make_unique<Image>(10, 2, std::vector<uint32_t>(20, 0xFFFFFFFFu), true);
    DrawParameters parameters;
    ASSERT_EQ(canvas->DrawRotatedImage(image.get(), 16.0f, 16.0f, std::numbers::pi_v<float> / 2, parameters), kDrawn);
    // Turned a quarter, the 10 x 2 bar centred at (16, 16) runs vertically, so (16, 12) is covered
    // and (12, 16), which the unturned bar would cover, is not.
    EXPECT_EQ(Pixel(16, 12), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(12, 16), 0xFF000000u);

    parameters.clip = Recti(0, 0, 32, 14);
    ASSERT_EQ(canvas->DrawRotatedImage(image.get(), 5.0f, 16.0f, std::numbers::pi_v<float> / 2, parameters), kDrawn);
    // The clip keeps rows 0..13, so of the vertical bar around y = 16 only the rows above 14
    // remain: (5, 12) white, (5, 18) black.
    EXPECT_EQ(Pixel(5, 12), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(5, 18), 0xFF000000u);
}

TEST_F(cScreenCanvas3dTest, DeviceClipUsesOnlyEdgesInsideTheCanvas)
{
    // kNoClip becomes the whole canvas.
    EXPECT_EQ(cScreenCanvas3d::DeviceClip(DrawParameters::kNoClip, 800, 600), Recti(0, 0, 800, 600));
    EXPECT_EQ(cScreenCanvas3d::DeviceClip(Recti(10, 20, 100, 50), 800, 600), Recti(10, 20, 100, 50));
    // The left edge -5 is clamped to 0 and the width loses those 5, giving 95; the bottom edge 700
    // passes 600, so the canvas's edge is used.
    EXPECT_EQ(cScreenCanvas3d::DeviceClip(Recti(-5, 0, 100, 700), 800, 600), Recti(0, 0, 95, 600));
    // 790 + 100 passes 800 and 590 + 100 passes 600, leaving 10 x 10.
    EXPECT_EQ(cScreenCanvas3d::DeviceClip(Recti(790, 590, 100, 100), 800, 600), Recti(790, 590, 10, 10));
}

TEST_F(cScreenCanvas3dTest, ImageStripCoordinatesAndAlphaFollowTheVertexNumber)
{
    struct Case
    {
        int i;
        float u, v;
    };
    // For these arguments even vertices take v = 1 and odd ones v = 0; the first pair takes u = 0,
    // later pairs u = 0.9, and vertex 6 repeats vertex 2.
    const Case cases[] = {{0, 0.0f, 1.0f}, {1, 0.0f, 0.0f}, {2, 0.9f, 1.0f}, {3, 0.9f, 0.0f}, {6, 0.9f, 1.0f}};
    for (const Case& c : cases)
    {
        float u, v;
        cScreenCanvas3d::StripTexCoord(c.i, 1.0f, 1.0f, u, v);
        EXPECT_FLOAT_EQ(u, c.u) << c.i;
        EXPECT_FLOAT_EQ(v, c.v) << c.i;
    }
    // Eight points: alpha runs from color2's to color's over the four pairs.
    EXPECT_FLOAT_EQ(cScreenCanvas3d::StripAlpha(0, 8, 0.0f, 0.9f), 0.0f);
    // Vertex 3 is in the second of four pairs, a third of the way from 0 to 0.9, giving 0.3.
    EXPECT_FLOAT_EQ(cScreenCanvas3d::StripAlpha(3, 8, 0.0f, 0.9f), 0.3f);
    EXPECT_FLOAT_EQ(cScreenCanvas3d::StripAlpha(7, 8, 0.0f, 0.9f), 0.9f);
    // With three points alpha stays at color2's value.
    EXPECT_FLOAT_EQ(cScreenCanvas3d::StripAlpha(2, 3, 0.25f, 1.0f), 0.25f);

    auto image = std::make_unique<Image>(4, 4, std::vector<uint32_t>(16, 0xFFFFFFFFu), true);
    const Vector2f points[4] = {{2, 12}, {2, 2}, {12, 12}, {12, 2}};
    DrawParameters parameters;
    parameters.color2 = ColorF(0, 1, 0, 1);
    parameters.color = ColorF(1, 1, 1, 1);
    ASSERT_EQ(canvas->DrawImageStrip(image.get(), 4, points, parameters), kDrawn);
    // Inside the quad spanned by the four points, the white image shows green.
    EXPECT_EQ(Pixel(6, 6), 0xFF00FF00u);
    // Two points make no quad, so nothing is drawn.
    EXPECT_EQ(canvas->DrawImageStrip(image.get(), 2, points, parameters), kNothingToDraw);
}

TEST_F(cScreenCanvas3dTest, SpritesAreCentredScaledAndColoured)
{
    auto image = std::make_unique<Image>(4, 4, std::vector<uint32_t>(16, 0xFFFFFFFFu), true);
    SpriteRecord sprites[2];
    // The records read as centre, colour and scale: the first is red around (8, 8) at scale 1, so
    // its 4 x 4 covers 6..9.
    sprites[0] = {8.0f, 8.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f};
    // At scale 2 the second is 8 x 8 around (24, 24), covering 20..27.
    sprites[1] = {24.0f, 24.0f, 0.0f, 1.0f, 0.0f, 1.0f, 2.0f, 2.0f};
    DrawParameters parameters;
    ASSERT_EQ(canvas->DrawSprites(image.get(), 2, sprites, sizeof(SpriteRecord), parameters), kDrawn);
    EXPECT_EQ(Pixel(7, 7), 0xFFFF0000u);
    EXPECT_EQ(Pixel(11, 11), 0xFF000000u);
    EXPECT_EQ(Pixel(20, 20), 0xFF00FF00u);
    EXPECT_EQ(Pixel(27, 27), 0xFF00FF00u);
    // A null image draws nothing.
    EXPECT_EQ(canvas->DrawSprites(nullptr, 2, sprites, sizeof(SpriteRecord), parameters), kNothingToDraw);
}

TEST_F(cScreenCanvas3dTest, DirtyImagesAreUploadedAgain)
{
    auto image = std::make_unique<Image>(4, 4, std::vector<uint32_t>(16, 0xFFFF0000u), true);
    ASSERT_EQ(canvas->DrawImage(image.get(), 0, 0, DrawParameters::Default()), kDrawn);
    EXPECT_EQ(Pixel(1, 1), 0xFFFF0000u);
    std::fill(image->GetPixels(), image->GetPixels() + 16, 0xFF0000FFu);
    image->SetDirty(true);
    ASSERT_EQ(canvas->DrawImage(image.get(), 0, 0, DrawParameters::Default()), kDrawn);
    // Drawing a dirty image uploads it again and clears its dirty flag.
    EXPECT_FALSE(image->IsDirty());
    EXPECT_EQ(Pixel(1, 1), 0xFF0000FFu);
    TextureContainer::InvalidateAll();
    // InvalidateAll drops the renderer texture; the next draw creates it again from the image's
    // pixels.
    EXPECT_EQ(image->GetTexture()->GetTexture(), nullptr);
    ASSERT_EQ(canvas->DrawImage(image.get(), 8, 0, DrawParameters::Default()), kDrawn);
    EXPECT_EQ(Pixel(9, 1), 0xFF0000FFu);
}

TEST_F(cScreenCanvas3dTest, CirclesFillAroundTheirCentre)
{
    DrawParameters parameters;
    parameters.color = ColorF(0, 1, 0, 1);
    // A radius of 0 draws nothing.
    EXPECT_EQ(canvas->DrawLineCircle(16, 16, 0.0f, parameters), kNothingToDraw);
    parameters.clip = Recti(0, 0, 4, 4);
    // The clip 0..3 misses the circle, which spans 17..23.
    EXPECT_EQ(canvas->DrawFilledCircle(20, 20, 3, parameters), kNothingToDraw);
    parameters.clip = DrawParameters::kNoClip;
    ASSERT_EQ(canvas->DrawFilledCircle(16, 16, 6, parameters), kDrawn);
    EXPECT_EQ(Pixel(16, 16), 0xFF00FF00u);
    // (20, 16) is 4 from the centre, inside radius 6; (16, 24) is 8 away, outside.
    EXPECT_EQ(Pixel(20, 16), 0xFF00FF00u);
    EXPECT_EQ(Pixel(16, 24), 0xFF000000u);
    ASSERT_EQ(canvas->DrawLineEllipse(Rectf(0, 0, 12, 6), parameters), kDrawn);
    ASSERT_EQ(canvas->DrawLine(0, 31, 31, 31, parameters), kDrawn);
    EXPECT_EQ(Pixel(10, 31), 0xFF00FF00u);
}

TEST(QuarterCircleCacheTest, TablesAreKeptPerHalfPixelRadius)
{
    // Radii snap to a half-pixel step: 10.2 gives 10 and 10.5 stays.
    EXPECT_FLOAT_EQ(QuarterCircleCache::RoundRadius(10.2f), 10.0f);
    EXPECT_FLOAT_EQ(QuarterCircleCache::RoundRadius(10.5f), 10.5f);
    EXPECT_EQ(&QuarterCircleCache::Get(10.1f), &QuarterCircleCache::Get(10.2f));
    // Zero and negative radii give an empty table.
    EXPECT_TRUE(QuarterCircleCache::Get(0.0f).empty());
    EXPECT_TRUE(QuarterCircleCache::Get(-3.0f).empty());
    const std::vector<Vector2f>& table = QuarterCircleCache::Get(10.0f);
    ASSERT_EQ(table.size(), 17u); // n = ceil(10 pi / 2) = 16, k = 0..16
    // The table runs from (r, 0) at k = 0 to (0, r) at k = n.
    EXPECT_FLOAT_EQ(table.front().x, 10.0f);
    EXPECT_NEAR(table.back().y, 10.0f, 1e-5);
    EXPECT_NEAR(table.back().x, 0.0f, 1e-5);
}

TEST_F(cScreenCanvas3dTest, TextIsDrawnGlyphByGlyphInTheColour)
{
    CellFont font;
    DrawParameters parameters;
    parameters.font = &font;
    parameters.color = ColorF(1, 0, 0, 1);
    // The default parameters draw no text.
    EXPECT_EQ(canvas->DrawTextLine("AB", 1, 1, DrawParameters::Default()), kNothingToDraw);
    ASSERT_EQ(canvas->DrawTextLine("AB", 1, 1, parameters), kDrawn);
    // 'A' covers x 1..4 and y 1..6; an advance of 5 puts 'B' at 6..9, leaving columns 5 and 10
    // empty.
    EXPECT_EQ(Pixel(1, 1), 0xFFFF0000u);
    EXPECT_EQ(Pixel(4, 6), 0xFFFF0000u);
    EXPECT_EQ(Pixel(5, 3), 0xFF000000u);
    EXPECT_EQ(Pixel(6, 3), 0xFFFF0000u);
    EXPECT_EQ(Pixel(10, 3), 0xFF000000u);

    // Through the free text function, with right alignment: the text ends at x = 30.
    parameters.alignH = 2;
    ASSERT_EQ(DrawText("A", 30, 20, parameters, canvas.get()), kDrawn);
    // Right-aligned to x = 30 with an advance of 5, 'A' starts at 25 and covers 25..28, so 29
    // stays black; rows 20..25 include 22.
    EXPECT_EQ(Pixel(25, 22), 0xFFFF0000u);
    EXPECT_EQ(Pixel(29, 22), 0xFF000000u);
}

TEST_F(cScreenCanvas3dTest, ScreenshotHoldsTheFrame)
{
    DrawParameters parameters;
    parameters.color = ColorF(0, 0, 1, 1);
    ASSERT_EQ(canvas->DrawFilledRect(Recti(0, 0, 16, 32), parameters), kDrawn);
    const std::string path = ::testing::TempDir() + "canvas3d-shot.png";
    ASSERT_TRUE(canvas->SaveScreenshot(path));
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    DecodedImage shot;
    ASSERT_TRUE(DecodePng(bytes.data(), bytes.size(), shot));
    EXPECT_EQ(shot.width, kSize);
    // pixels[5] is (5, 0), in the blue left half 0..15; pixels[20] is (20, 0), in the black right
    // half.
    EXPECT_EQ(shot.pixels[5], 0xFF0000FFu);
    EXPECT_EQ(shot.pixels[20], 0xFF000000u);
    std::remove(path.c_str());
}

// Held back and sent in runs, a frame of overlapping translucent images and fills gives the same
// pixels as the same draws sent one by one.
TEST_F(cScreenCanvas3dTest, HeldBackDrawingGivesTheSamePixelsAsDrawingAtOnce)
{
    std::vector<std::unique_ptr<Image>> images;
    for (uint32_t color : {0xFFFF0000u, 0x8000FF00u, 0xC00000FFu})
    {
        images.push_back(std::make_unique<Image>(6, 6, std::vector<uint32_t>(36, color), true));
    }
    const auto drawScene = [&](bool endEachDraw)
    {
        ClearFrame();
        // A fixed seed gives the same 120 draws in both runs.
        uint32_t seed = 12345;
        const auto next = [&seed](uint32_t range)
        {
            seed = seed * 1103515245u + 12345u;
            // A linear congruential step; the high bits are used because the low bits of such a
            // generator repeat quickly.
            return (seed >> 16) % range;
        };
        for (int i = 0; i < 120; ++i)
        {
            DrawParameters parameters;
            // Positions from -2 to 25 let some draws cross the top and left edges.
            const float x = static_cast<float>(next(28)) - 2.0f;
            const float y = static_cast<float>(next(28)) - 2.0f;
            if (next(4) == 0)
            {
                parameters.color = ColorF(1.0f, 1.0f, 1.0f, 0.4f);
                canvas->DrawFilledRect(Rectf(x, y, 5, 3), parameters);
            }
            else
            {
                parameters.imageColor = ColorF(1.0f, 1.0f, 1.0f, 0.75f);
                canvas->DrawImage(images[next(3)].get(), x, y, parameters);
            }
            if (endEachDraw)
            {
                // Ending the frame after each draw sends every call on its own, which gives the
                // reference frame.
                ASSERT_EQ(canvas->EndFrame(), kDrawn);
            }
        }
    };
    drawScene(true);
    const std::vector<uint32_t> atOnce = Frame();
    drawScene(false);
    EXPECT_EQ(Frame(), atOnce);
}

// An image changed and drawn again in the same frame: the first draw keeps the old pixels.
TEST_F(cScreenCanvas3dTest, AnImageChangedWithinAFrameShowsEachStateWhereItWasDrawn)
{
    auto image = std::make_unique<Image>(4, 4, std::vector<uint32_t>(16, 0xFFFF0000u), true);
    ASSERT_EQ(canvas->DrawImage(image.get(), 0, 0, DrawParameters::Default()), kDrawn);
    std::fill(image->GetPixels(), image->GetPixels() + 16, 0xFF0000FFu);
    image->SetDirty(true);
    // The second draw uploads the changed pixels, yet the held-back first draw still shows red.
    ASSERT_EQ(canvas->DrawImage(image.get(), 8, 0, DrawParameters::Default()), kDrawn);
    EXPECT_EQ(Pixel(1, 1), 0xFFFF0000u);
    EXPECT_EQ(Pixel(9, 1), 0xFF0000FFu);
}

// An image that goes away with its drawing still held back: the drawing is sent before its
// texture is freed.
TEST_F(cScreenCanvas3dTest, AnImageGoneBeforeTheFrameEndsIsStillDrawn)
{
    auto image = std::make_unique<Image>(4, 4, std::vector<uint32_t>(16, 0xFF00FF00u), true);
    ASSERT_EQ(canvas->DrawImage(image.get(), 2, 2, DrawParameters::Default()), kDrawn);
    // The image is destroyed with its draw still held back; Pixel ends the frame afterwards and
    // the green still shows.
    image.reset();
    EXPECT_EQ(Pixel(3, 3), 0xFF00FF00u);
}

// Lines and outlines reach the renderer at once: geometry drawn before them stays under them.
TEST_F(cScreenCanvas3dTest, LinesAndOutlinesStayOverWhatWasDrawnBefore)
{
    DrawParameters fill;
    fill.color = ColorF(1, 1, 1, 1);
    DrawParameters ink;
    ink.color = ColorF(1, 0, 0, 1);
    ASSERT_EQ(canvas->DrawFilledRect(Recti(0, 0, 32, 16), fill), kDrawn);
    // y = 4.5 runs through the middle of row 4.
    ASSERT_EQ(canvas->DrawLine(0.0f, 4.5f, 31.0f, 4.5f, ink), kDrawn);
    // Radius 4 around (16, 10) puts the outline's right edge at x = 20.
    ASSERT_EQ(canvas->DrawLineCircle(16.0f, 10.0f, 4.0f, ink), kDrawn);
    EXPECT_EQ(Pixel(10, 4), 0xFFFF0000u);
    EXPECT_EQ(Pixel(20, 10), 0xFFFF0000u); // the circle's right edge
    EXPECT_EQ(Pixel(16, 10), 0xFFFFFFFFu); // its inside stays filled
}

// Small images share a page, so that a frame of them takes one draw call; a large one keeps a
// texture of its own. Either way each draws its own pixels, and the page goes with the images.
// Red and green share the page's first shelf, yellow (taller) starts the second: each reads its
// own slot, whatever its place in the page.
TEST_F(cScreenCanvas3dTest, SmallImagesShareAnAtlasPageAndLargeOnesHaveTheirOwn)
{
    const auto filled = [](int width, int height, uint32_t color)
    {
        return std::make_unique<Image>(width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, color),
                                       true);
    };
    auto red = filled(4, 4, 0xFFFF0000u);
    auto green = filled(3, 4, 0xFF00FF00u);
    auto yellow = filled(2, 6, 0xFFFFFF00u);
    // One pixel wider than the atlas takes, so blue gets a texture of its own.
    const int wide = TextureAtlas::kLargestSide + 1;
    auto blue = filled(wide, 2, 0xFF0000FFu);
    ASSERT_EQ(canvas->DrawImage(red.get(), 0, 0, DrawParameters::Default()), kDrawn);
    ASSERT_EQ(canvas->DrawImage(green.get(), 6, 0, DrawParameters::Default()), kDrawn);
    ASSERT_EQ(canvas->DrawImage(yellow.get(), 12, 0, DrawParameters::Default()), kDrawn);
    ASSERT_EQ(canvas->DrawImage(blue.get(), 0, 10, DrawParameters::Default()), kDrawn);
    for (Image* small : {red.get(), green.get(), yellow.get()})
    {
        EXPECT_TRUE(small->GetTexture()->IsInAtlas());
        // All three small images report red's texture, their shared page.
        EXPECT_EQ(small->GetTexture()->GetTexture(), red->GetTexture()->GetTexture());
    }
    EXPECT_FALSE(blue->GetTexture()->IsInAtlas());
    EXPECT_EQ(TextureAtlas::GetPageCount(), 1);
    struct Probe
    {
        int x, y;
        uint32_t color;
    };
    // Each probe checks corners of an image and the row or column just past its edge: green is 3
    // wide at 6, so 9 is black; yellow is 2 x 6 at 12, so 14 and row 6 are black.
    const Probe probes[] = {{0, 0, 0xFFFF0000u},  {3, 3, 0xFFFF0000u},         {4, 1, 0xFF000000u},
                            {6, 0, 0xFF00FF00u},  {8, 3, 0xFF00FF00u},         {9, 1, 0xFF000000u},
                            {12, 0, 0xFFFFFF00u}, {13, 5, 0xFFFFFF00u},        {14, 2, 0xFF000000u},
                            {12, 6, 0xFF000000u}, {kSize - 1, 11, 0xFF0000FFu}};
    for (const Probe& probe : probes)
    {
        EXPECT_EQ(Pixel(probe.x, probe.y), probe.color) << probe.x << "," << probe.y;
    }
    red.reset();
    green.reset();
    yellow.reset();
    // Freeing the three small images frees the page, although blue still lives.
    EXPECT_EQ(TextureAtlas::GetPageCount(), 0);
}
