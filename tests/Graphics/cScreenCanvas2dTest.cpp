/*
 * Checks a software screen canvas that draws into a 32-bit ARGB buffer and converts it to the
 * screen's pixel format when a frame ends. Each test builds a small canvas with a null first
 * argument. It then drives the canvas through BeginFrame, drawing calls and EndFrame, and reads
 * the buffer back with GetPixel, or reads the converted output through GetOffscreen. The
 * framework's free drawing functions show which operations report kNotSupported. Captured log
 * output checks the mode report and a one-time performance warning.
 */
#include "Graphics/cScreenCanvas2d.h"

#include "Framework/Canvas/Drawing.h"
#include "Framework/Name.h"
#include "Graphics/Image.h"
#include "Support/LogCapture.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace Graphics;
using Kestrum::PixelFormat;

namespace
{
// Each format gives bits per pixel, then the red, green and blue masks; the canvas derives its bit
// depth and layout number from them, as the conversion test checks.
const PixelFormat kArgb8888{32, 0x00FF0000u, 0x0000FF00u, 0x000000FFu};
const PixelFormat kRgb888{32, 0x00FF0000u, 0x0000FF00u, 0x000000FFu};
const PixelFormat kBgr24{24, 0x00FF0000u, 0x0000FF00u, 0x000000FFu};
const PixelFormat kRgb565{16, 0xF800u, 0x07E0u, 0x001Fu};
const PixelFormat kRgb555{16, 0x7C00u, 0x03E0u, 0x001Fu};
// Its masks match none of the sixteen-bit layouts the canvas knows, so the canvas logs an invalid
// mode for it.
const PixelFormat kRgba4444{16, 0xF000u, 0x0F00u, 0x00F0u};

// A channel of a packed pixel, widened to 8 bits.
int Channel(uint32_t pixel, uint32_t mask)
{
    // Finds the lowest set bit of the mask; the mask must be non-zero or the loop never stops.
    int shift = 0;
    while (((mask >> shift) & 1) == 0)
        ++shift;
    const uint32_t top = mask >> shift;
    // Scales the field to 0..255: for the 565 red mask 0xF800, shift is 11 and top is 31, so a
    // field of 6 reads as 6 * 255 / 31 = 49.
    return static_cast<int>(((pixel & mask) >> shift) * 255 / top);
}
} // namespace

// The free functions report lines, text, sprites and strips as kNotSupported, yet frame and pixel
// calls through the same functions succeed.
TEST(cScreenCanvas2dTest, LacksLinesTextSpritesAndStrips)
{
    cScreenCanvas2d canvas(nullptr, 8, 8, kArgb8888);
    EXPECT_EQ(canvas.GetType(), Name("ScreenCanvas2d"));
    const DrawParameters& parameters = DrawParameters::Default();
    EXPECT_EQ(DrawLine(0, 0, 5, 5, parameters, &canvas), kNotSupported);
    EXPECT_EQ(DrawTextLine("hi", 0, 0, parameters, &canvas), kNotSupported);
    SpriteRecord sprite;
    Image image(2, 2);
    EXPECT_EQ(DrawSprites(&image, 1, &sprite, sizeof sprite, parameters, &canvas), kNotSupported);
    const Vector2f points[4] = {};
    EXPECT_EQ(DrawImageStrip(&image, 4, points, parameters, &canvas), kNotSupported);
    EXPECT_EQ(BeginFrame(&canvas), kDrawn);
    EXPECT_EQ(SetPixel(1, 1, 0xFF123456u, &canvas), kDrawn);
    // A pixel set within the frame reads back unchanged, alpha included.
    EXPECT_EQ(GetPixel(1, 1, &canvas), 0xFF123456u);
}

TEST(cScreenCanvas2dTest, FillsBlendByTheirAlpha)
{
    cScreenCanvas2d canvas(nullptr, 8, 8, kArgb8888);
    canvas.BeginFrame();
    DrawParameters parameters;
    parameters.color = ColorF(1, 0, 0, 0);
    // Zero alpha draws nothing and leaves the cleared opaque black in place.
    EXPECT_EQ(canvas.DrawFilledRect(Recti(0, 0, 8, 8), parameters), kNothingToDraw);
    EXPECT_EQ(canvas.GetPixel(3, 3), 0xFF000000u);
    parameters.color = ColorF(1, 0, 0, 1);
    // The last two values are width and height, so 4 x 4 covers pixels 0..3: (3, 3) turns red and
    // (4, 4) stays black.
    EXPECT_EQ(canvas.DrawFilledRect(Recti(0, 0, 4, 4), parameters), kDrawn);
    EXPECT_EQ(canvas.GetPixel(3, 3), 0xFFFF0000u);
    EXPECT_EQ(canvas.GetPixel(4, 4), 0xFF000000u);
    // Half-transparent black halves what lies below.
    parameters.color = ColorF(0, 0, 0, 0.5f);
    EXPECT_EQ(canvas.DrawFilledRect(Recti(0, 0, 8, 8), parameters), kDrawn);
    // Black at alpha 0.5 over red 255 leaves about 127.5, so 128 with a tolerance of one accepts
    // either rounding.
    EXPECT_NEAR(static_cast<int>((canvas.GetPixel(3, 3) >> 16) & 0xFF), 128, 1);
    EXPECT_EQ(canvas.GetPixel(4, 4) & 0x00FFFFFFu, 0u);
}

TEST(cScreenCanvas2dTest, EveryFrameStartsBlackAndIsPresented)
{
    // A screen that leaves pixels undrawn must not show the last frame's there.
    cScreenCanvas2d canvas(nullptr, 8, 8, kArgb8888);
    canvas.BeginFrame();
    canvas.SetPixel(2, 2, 0xFF123456u);
    canvas.EndFrame();
    EXPECT_EQ(canvas.GetPixel(2, 2), 0xFF123456u) << "the presented frame is kept between frames";
    // Beginning the next frame clears the buffer to opaque black and marks it dirty.
    canvas.BeginFrame();
    EXPECT_EQ(canvas.GetPixel(2, 2), 0xFF000000u);
    EXPECT_TRUE(canvas.IsDirty()) << "the cleared frame must reach the screen";
}

TEST(cScreenCanvas2dTest, SixteenBitLayoutsTakeTheTopBitsOfEachChannel)
{
    struct Case
    {
        int layout;
        uint16_t expected;
    };
    // Red 0xFF, green 0x80, blue 0x08.
    const Case cases[] = {
        {0, static_cast<uint16_t>(31 << 10 | 16 << 5 | 1)},
        {1, static_cast<uint16_t>(63 << 10 | 16 << 5 | 1)},
        {2, static_cast<uint16_t>(31 << 11 | 32 << 5 | 1)},
        {3, static_cast<uint16_t>(31 << 11 | 16 << 6 | 2)},
    };
    // Five-bit fields take the top five bits of a channel, so green 0x80 >> 3 = 16 and blue 0x08
    // >> 3 = 1. Six-bit fields take the top six, so red 0xFF >> 2 = 63, green 0x80 >> 2 = 32 and
    // blue 0x08 >> 2 = 2.
    for (const Case& c : cases)
    {
        EXPECT_EQ(cScreenCanvas2d::Pack16(0xFFFF8008u, c.layout), c.expected) << c.layout;
    }
}

TEST(cScreenCanvas2dTest, EndFrameConvertsTheBufferIntoTheScreenFormat)
{
    LogCapture log;
    struct Case
    {
        const char* name;
        PixelFormat format;
        int bits;
        int layout;
    };
    // Each case gives the screen format, the bit depth the canvas should report and its layout
    // number; the 24- and 32-bit formats report layout 0.
    const Case cases[] = {
        {"RGB565", kRgb565, 16, 2},
        {"RGB555", kRgb555, 16, 0},
        {"BGR24", kBgr24, 24, 0},
        {"RGB888", kRgb888, 32, 0},
    };
    for (const Case& c : cases)
    {
        cScreenCanvas2d canvas(nullptr, 4, 2, c.format);
        ASSERT_EQ(canvas.GetBitsPerPixel(), c.bits);
        ASSERT_EQ(canvas.GetLayout(), c.layout);
        canvas.BeginFrame();
        canvas.SetPixel(1, 1, 0xFF3366CCu);
        canvas.EndFrame();
        const Kestrum::FrameView frame = canvas.GetOffscreen();
        const int bytes = frame.format.bits / 8;
        // Pixel (1, 1) lies one pitch into the buffer and one pixel's width across.
        const auto* row = static_cast<const uint8_t*>(frame.pixels) + frame.pitch;
        uint32_t written = 0;
        // Only bits / 8 bytes are copied, so the unused upper bytes of written stay zero.
        std::memcpy(&written, row + bytes, bytes);
        // A tolerance of 8 covers five-bit precision: 0x33 = 51 packs to 6 and reads back as 6 *
        // 255 / 31 = 49.
        EXPECT_NEAR(Channel(written, frame.format.redMask), 0x33, 8) << c.name;
        EXPECT_NEAR(Channel(written, frame.format.greenMask), 0x66, 8) << c.name;
        EXPECT_NEAR(Channel(written, frame.format.blueMask), 0xCC, 8) << c.name;
    }
    // A sixteen-bit mode is logged with its masks, a 32-bit mode without them.
    EXPECT_TRUE(log.Contains("Canvas2d: 4x2x16 - Red:0xf800 Green:0x07e0 Blue:0x001f - OK\n"));
    EXPECT_TRUE(log.Contains("Canvas2d: 4x2x32 - OK\n"));
}

TEST(cScreenCanvas2dTest, UnknownSixteenBitLayoutIsInvalid)
{
    LogCapture log;
    cScreenCanvas2d canvas(nullptr, 4, 2, kRgba4444);
    EXPECT_EQ(canvas.GetLayout(), -1);
    EXPECT_TRUE(log.Contains("Invalid Mode\n"));
    // With layout -1 the frame still takes pixels and EndFrame still reports kDrawn.
    canvas.SetPixel(0, 0, 0xFFFFFFFFu);
    EXPECT_EQ(canvas.EndFrame(), kDrawn);
}

TEST(cScreenCanvas2dTest, RotationWithoutCacheWarnsOnceAndStillDraws)
{
    LogCapture log;
    cScreenCanvas2d canvas(nullptr, 16, 16, kArgb8888);
    Image image(4, 2, std::vector<uint32_t>(8, 0xFF00FF00u), true);
    // The angle is about pi / 2, a quarter turn; the canvas has had no BeginFrame, yet it draws.
    EXPECT_EQ(canvas.DrawRotatedImage(&image, 8, 8, 1.5707964f, DrawParameters::Default()), kDrawn);
    EXPECT_EQ(canvas.DrawRotatedImage(&image, 8, 8, 1.5707964f, DrawParameters::Default()), kDrawn);
    EXPECT_EQ(log.Count("Performance warning: cScreenCanvas2d::DrawRotatedImage()"), 1);
    // Turned a quarter, the 4 x 2 image centred at (8, 8) becomes 2 wide and 4 tall, so (8, 7)
    // lies inside it and (6, 8), two left of the centre, lies outside.
    EXPECT_EQ(canvas.GetPixel(8, 7), 0xFF00FF00u);
    EXPECT_EQ(canvas.GetPixel(6, 8), 0xFF000000u);
}
