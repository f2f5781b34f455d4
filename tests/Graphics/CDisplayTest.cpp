#include "Graphics/CDisplay.h"

#include "Base/Errors.h"
#include "Support/LogCapture.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace Graphics;
using Device = CDisplay::Device;
using Mode = CDisplay::Mode;

namespace
{
Device Make(const char* name, bool hardware, bool transformAndLighting, bool rgbEmulation)
{
    Device device;
    device.name = name;
    device.hardware = hardware;
    device.transformAndLighting = transformAndLighting;
    device.rgbEmulation = rgbEmulation;
    return device;
}

const std::vector<Mode> kModes = {{1024, 768, 32}, {800, 600, 16}};
} // namespace

TEST(CDisplayTest, DeviceOrderPrefersTransformAndLightingThenHardwareThenSoftware)
{
    const Device rgb = Make("rgb", false, false, true);
    const Device software = Make("ramp", false, false, false);
    const Device hardware = Make("hal", true, false, false);
    const Device tnl = Make("tnl", true, true, false);
    struct Case
    {
        std::vector<Device> devices;
        bool force2D;
        const char* expected;
    };
    const Case cases[] = {
        {{rgb, software, hardware, tnl}, false, "tnl"},
        {{rgb, software, hardware}, false, "hal"},
        {{rgb, software}, false, "ramp"},
        {{rgb}, false, "rgb"},
        {{rgb, software, hardware, tnl}, true, "ramp"},
        {{hardware, rgb}, true, "rgb"},
    };
    for (const Case& c : cases)
    {
        const size_t chosen = CDisplay::SelectDevice(c.devices, kModes, c.force2D);
        EXPECT_EQ(c.devices[chosen].name, c.expected);
    }
}

TEST(CDisplayTest, DevicesThatCannotServeAreNeverChosen)
{
    LogCapture log;
    Device broken = Make("MOBILITY RADEON 7500C", true, true, false);
    Device noWindow = Make("fullscreen only", true, false, false);
    noWindow.rendersToWindow = false;
    Device noDepth = Make("8 bit only", true, false, false);
    noDepth.renderDepths = {8};
    Device secondary = Make("secondary", false, false, false);
    secondary.primaryDriver = false;
    const Device rgb = Make("rgb", false, false, true);
    const std::vector<Device> devices = {broken, noWindow, noDepth, secondary, rgb};
    EXPECT_EQ(devices[CDisplay::SelectDevice(devices, kModes, false)].name, "rgb");
    EXPECT_TRUE(log.Contains("Broken 3D Hardware: ATI Mobility Radeon 7500C"));
    try
    {
        CDisplay::SelectDevice({broken, noWindow}, kModes, false);
        FAIL() << "no device should be found";
    }
    catch (const device_error& error)
    {
        EXPECT_EQ(error.GetMessage().rfind("Direct3D device could not be found.", 0), 0u) << error.GetMessage();
        EXPECT_EQ(error.GetCode(), kNoDevice);
    }
}

TEST(CDisplayTest, FullScreenModeIsTheSmallestLargeEnoughWithExactBits)
{
    LogCapture log;
    const std::vector<Mode> modes = {{1280, 1024, 32}, {800, 600, 16}, {1024, 768, 32}, {800, 600, 24}, {640, 480, 32}};
    const Mode mode = CDisplay::ChooseFullScreenMode(modes, 800, 600, 32);
    EXPECT_EQ(mode.width, 1024);
    EXPECT_EQ(mode.height, 768);
    const std::string text = log.Text();
    EXPECT_NE(text.find("Exploring mode 640x480x32\nExploring mode 800x600x16\nExploring mode 800x600x24\n"
                        "Exploring mode 1024x768x32\nAccepting mode 1024x768x32\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("1280x1024"), std::string::npos);
    EXPECT_THROW(CDisplay::ChooseFullScreenMode(modes, 1600, 1200, 32), engine_error);
}

TEST(CDisplayTest, ThreeDimensionalModeNeedsAnAlphaFormatAndLargeTextures)
{
    LogCapture log;
    EXPECT_NO_THROW(CDisplay::CheckTextureSupport({SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}, 8192, 8192));
    EXPECT_TRUE(log.Contains("Texture Formats:\n"));
    EXPECT_TRUE(log.Contains("Good Format\n"));
    try
    {
        CDisplay::CheckTextureSupport({SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGB565}, 8192, 8192);
        FAIL();
    }
    catch (const engine_error& error)
    {
        EXPECT_EQ(error.GetMessage(), "Could not find acceptable texture format.");
    }
    try
    {
        CDisplay::CheckTextureSupport({SDL_PIXELFORMAT_ARGB8888}, 512, 4096);
        FAIL();
    }
    catch (const engine_error& error)
    {
        EXPECT_EQ(error.GetMessage(), "3D Mode requires a minimum texture size of 1024x1024");
    }
    // A device that reports no limit counts as 256.
    EXPECT_THROW(CDisplay::CheckTextureSupport({SDL_PIXELFORMAT_ARGB8888}, 0, 0), engine_error);
}

TEST(CDisplayTest, FramesFitTheTargetLetterboxed)
{
    struct Case
    {
        int targetWidth, targetHeight, x, y, w, h;
    };
    const Case cases[] = {
        {800, 600, 0, 0, 800, 600},
        {1920, 1080, 240, 0, 1440, 1080},
        {1280, 1024, 0, 32, 1280, 960},
        {400, 300, 0, 0, 400, 300},
    };
    for (const Case& c : cases)
    {
        int x, y, w, h;
        CDisplay::FitFrame(800, 600, c.targetWidth, c.targetHeight, x, y, w, h);
        EXPECT_EQ(x, c.x) << c.targetWidth;
        EXPECT_EQ(y, c.y) << c.targetWidth;
        EXPECT_EQ(w, c.w) << c.targetWidth;
        EXPECT_EQ(h, c.h) << c.targetWidth;
    }
}

namespace
{
struct WindowShape
{
    int width;
    int height;
};

class LetterboxMouseTest : public ::testing::TestWithParam<WindowShape>
{
};

// Warping the mouse to a frame point and reading it back from the window lands on that point
// (within one frame pixel per scaled pixel when the window is smaller than the frame).
TEST_P(LetterboxMouseTest, ClientToWindowAndBackRoundTrips)
{
    const WindowShape window = GetParam();
    int left, top, w, h;
    CDisplay::FitFrame(800, 600, window.width, window.height, left, top, w, h);
    const int tolerance = w >= 800 ? 0 : (800 + w - 1) / w;
    for (int y = 0; y < 600; y += 37)
    {
        for (int x = 0; x < 800; x += 41)
        {
            int wx = x;
            int wy = y;
            CDisplay::MapClientToWindow(800, 600, window.width, window.height, wx, wy);
            EXPECT_GE(wx, left);
            EXPECT_LT(wx, left + w);
            EXPECT_GE(wy, top);
            EXPECT_LT(wy, top + h);
            CDisplay::MapWindowToClient(800, 600, window.width, window.height, wx, wy);
            EXPECT_LE(std::abs(wx - x), tolerance) << x << "," << y;
            EXPECT_LE(std::abs(wy - y), tolerance) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LetterboxMouseTest,
                         ::testing::Values(WindowShape{1920, 1080}, WindowShape{1280, 1024}, WindowShape{1024, 768},
                                           WindowShape{800, 600}, WindowShape{640, 480}, WindowShape{500, 700}));

TEST(LetterboxMouseTest, TheFrameCentreIsTheScreenCentreOnAWideScreen)
{
    int x = 400;
    int y = 300;
    CDisplay::MapClientToWindow(800, 600, 1920, 1080, x, y);
    EXPECT_EQ(x, 960);
    EXPECT_EQ(y, 540);
    // The bars left and right of the frame are outside it.
    int barX = 100;
    int barY = 540;
    CDisplay::MapWindowToClient(800, 600, 1920, 1080, barX, barY);
    EXPECT_LT(barX, 0);
}
} // namespace
