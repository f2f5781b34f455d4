// Runs with SDL's dummy video driver: a window in memory with a surface and the software renderer.
#include "Platform/Display/SdlRenderDevice.h"

#include "Platform/SdlNativeWindow.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace Kestrum;

namespace
{
class SdlRenderDeviceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.Create("device", "device", 800, 600);
        device = SdlRenderDevice::Create(window);
        ASSERT_NE(device, nullptr);
    }
    void TearDown() override { device.reset(); }

    SDL_Window* Handle() const { return static_cast<SDL_Window*>(window.GetNativeHandle()); }
    uint32_t SurfacePixel(int x, int y) const
    {
        SDL_Surface* surface = SDL_GetWindowSurface(Handle());
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        uint32_t pixel = 0;
        std::memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
        Uint8 r, g, b;
        SDL_GetRGB(pixel, surface->format, &r, &g, &b);
        return 0xFF000000u | uint32_t{r} << 16 | uint32_t{g} << 8 | b;
    }

    SdlNativeWindow window;
    std::unique_ptr<IRenderDevice> device;
};
} // namespace

TEST_F(SdlRenderDeviceTest, AWindowWithoutSdlWindowHasNoDevice)
{
    SdlNativeWindow never;
    EXPECT_EQ(SdlRenderDevice::Create(never), nullptr);
}

TEST_F(SdlRenderDeviceTest, TheSoftwareDeviceIsListedAndDrawsIntoTheFrame)
{
    std::vector<DisplayDevice> devices;
    ASSERT_TRUE(device->EnumerateDevices(devices));
    bool software = false;
    for (const DisplayDevice& d : devices)
        software = software || d.rgbEmulation;
    EXPECT_TRUE(software);
    EXPECT_FALSE(device->EnumerateModes().empty());

    IRenderer* renderer = device->OpenRenderer(IRenderDevice::kFirstDevice, false);
    ASSERT_NE(renderer, nullptr) << device->GetError();
    RendererCaps caps;
    ASSERT_TRUE(renderer->GetCaps(caps));
    EXPECT_FALSE(caps.textureFormats.empty());
    ASSERT_TRUE(device->CreateFrame(800, 600));
    ASSERT_TRUE(device->ClearFrame());
    const RenderRect box{10, 20, 30, 40};
    ASSERT_EQ(renderer->FillRects(&box, 1, {0, 255, 0, 255}), 0);
    EXPECT_EQ(device->PresentFrame(), PresentResult::Ok);
    // After presenting, drawing goes to the frame again, which still holds the last one.
    uint32_t pixels[2] = {};
    const RenderRect probe{9, 20, 2, 1};
    ASSERT_TRUE(renderer->ReadPixels(&probe, pixels, 8));
    EXPECT_EQ(pixels[0] | 0xFF000000u, 0xFF000000u);
    EXPECT_EQ(pixels[1] | 0xFF000000u, 0xFF00FF00u);
    EXPECT_EQ(SurfacePixel(9, 20), 0xFF000000u);
    EXPECT_EQ(SurfacePixel(10, 20), 0xFF00FF00u);
    EXPECT_EQ(SurfacePixel(39, 59), 0xFF00FF00u);
    EXPECT_EQ(SurfacePixel(40, 60), 0xFF000000u);
    device->Release();
    EXPECT_FALSE(device->ClearFrame());
    EXPECT_EQ(device->PresentFrame(), PresentResult::Failed);
}

TEST_F(SdlRenderDeviceTest, TheWindowSurfaceShowsTheFrameLetterboxed)
{
    PixelFormat format;
    ASSERT_TRUE(device->OpenWindowSurface(800, 600, format));
    EXPECT_TRUE(device->HasWindowSurface());
    ASSERT_EQ(format.bits, 32);
    std::vector<uint32_t> white(800 * 600, 0xFFFFFFFFu);
    const FrameView frame{white.data(), 800, 600, 800 * 4, format};
    device->CopyToWindowSurface(frame);
    EXPECT_EQ(SurfacePixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(SurfacePixel(799, 599), 0xFFFFFFFFu);
    EXPECT_EQ(device->UpdateWindowSurface(), PresentResult::Ok);

    // Twice as wide: bars of 400 pixels left and right.
    SDL_SetWindowSize(Handle(), 1600, 600);
    ASSERT_TRUE(device->HasWindowSurface());
    device->CopyToWindowSurface(frame);
    EXPECT_EQ(SurfacePixel(399, 300), 0xFF000000u);
    EXPECT_EQ(SurfacePixel(400, 300), 0xFFFFFFFFu);
    EXPECT_EQ(SurfacePixel(1199, 300), 0xFFFFFFFFu);
    EXPECT_EQ(SurfacePixel(1200, 300), 0xFF000000u);
    // Small images land at their frame place inside the bars.
    const uint32_t red[4] = {0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u};
    ASSERT_TRUE(device->BlitToWindowSurface(red, 2, 2, 0, 0));
    EXPECT_EQ(SurfacePixel(400, 0), 0xFFFF0000u);
    EXPECT_EQ(SurfacePixel(399, 0), 0xFF000000u);
}

// Drawn straight into a window of the frame's size, or through the frame texture into any other
// size: either way the window shows the frame, and what was drawn can be read after presenting.
TEST_F(SdlRenderDeviceTest, TheFrameReachesTheWindowAtItsOwnSizeAndScaled)
{
    IRenderer* renderer = device->OpenRenderer(IRenderDevice::kFirstDevice, false);
    ASSERT_NE(renderer, nullptr) << device->GetError();
    ASSERT_TRUE(device->CreateFrame(800, 600));
    const auto drawFrame = [&](RenderColor color)
    {
        ASSERT_TRUE(device->ClearFrame());
        const RenderRect right{400, 0, 400, 600};
        ASSERT_EQ(renderer->FillRects(&right, 1, color), 0);
        ASSERT_EQ(device->PresentFrame(), PresentResult::Ok);
    };
    const auto readBack = [&](int x, int y)
    {
        uint32_t pixel = 0;
        const RenderRect probe{x, y, 1, 1};
        EXPECT_TRUE(renderer->ReadPixels(&probe, &pixel, 4));
        return pixel | 0xFF000000u;
    };

    struct Case
    {
        int windowWidth;
        int windowHeight;
        RenderColor color;
        uint32_t argb;
        int firstLitX; // the left edge of the lit half in the window
        int barRight;  // the first pixel of the right letterbox bar, or the window width
    };
    const Case cases[] = {
        {1600, 600, {255, 0, 0, 255}, 0xFFFF0000u, 800, 1200}, // bars left and right
        {800, 600, {0, 0, 255, 255}, 0xFF0000FFu, 400, 800},   // the frame's own size
        {400, 300, {0, 255, 0, 255}, 0xFF00FF00u, 200, 400},   // half size
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.windowWidth << "x" << c.windowHeight);
        SDL_SetWindowSize(Handle(), c.windowWidth, c.windowHeight);
        drawFrame(c.color);
        const int middle = c.windowHeight / 2;
        EXPECT_EQ(SurfacePixel(c.firstLitX - 1, middle), 0xFF000000u);
        EXPECT_EQ(SurfacePixel(c.firstLitX, middle), c.argb);
        EXPECT_EQ(SurfacePixel(c.barRight - 1, middle), c.argb);
        if (c.barRight < c.windowWidth)
        {
            EXPECT_EQ(SurfacePixel(c.barRight, middle), 0xFF000000u);
        }
        // Read in frame coordinates whatever the window's size.
        EXPECT_EQ(readBack(399, 300), 0xFF000000u);
        EXPECT_EQ(readBack(400, 300), c.argb);
        EXPECT_EQ(readBack(799, 599), c.argb);
    }
}

// The same picture again is not presented; a window of another size shows nothing of it, so there
// it is drawn and presented again.
TEST_F(SdlRenderDeviceTest, AnUnchangedFrameIsShownAgainOnlyAfterTheWindowChanged)
{
    IRenderer* renderer = device->OpenRenderer(IRenderDevice::kFirstDevice, false);
    ASSERT_NE(renderer, nullptr) << device->GetError();
    ASSERT_TRUE(device->CreateFrame(800, 600));
    const auto drawFrame = [&]
    {
        EXPECT_TRUE(device->ClearFrame());
        const RenderRect box{10, 20, 30, 40};
        EXPECT_EQ(renderer->FillRects(&box, 1, {0, 255, 0, 255}), 0);
        return device->PresentFrame();
    };
    EXPECT_EQ(drawFrame(), PresentResult::Ok);
    EXPECT_EQ(drawFrame(), PresentResult::Unchanged);
    EXPECT_EQ(SurfacePixel(10, 20), 0xFF00FF00u);
    SDL_SetWindowSize(Handle(), 1600, 1200);
    EXPECT_EQ(drawFrame(), PresentResult::Ok);
    EXPECT_EQ(SurfacePixel(40, 60), 0xFF00FF00u); // scaled twice
    EXPECT_EQ(drawFrame(), PresentResult::Unchanged);
    device->ForgetFrame();
    EXPECT_EQ(drawFrame(), PresentResult::Ok);
}
