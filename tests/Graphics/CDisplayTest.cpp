/*
 * Tests how CDisplay chooses a device, a full-screen mode and texture support, and how it opens,
 * presents and releases a display. The choosing tests pass plain lists of Device, Mode and
 * TextureFormat values straight to the static functions and read what LogCapture collected. The
 * open tests give CDisplay a factory that builds a FakeRenderDevice over the fixture's
 * FakeDeviceState. A test therefore arranges failures or results on that state before calling
 * Open, then reads back what the fake recorded, such as the opened device index, frames made,
 * copies and deviceAlive. The parameterised failure suite checks each error's message prefix, type
 * and code, and that nothing of the device survives.
 */
#include "Graphics/CDisplay.h"

#include "Base/Errors.h"
#include "FakeRenderDevice.h"
#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/ICanvas.h"
#include "Framework/Name.h"
#include "Framework/WindowFakes.h"
#include "Support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Graphics;
using Device = CDisplay::Device;
using Mode = CDisplay::Mode;
using Kestrum::PresentResult;
using Kestrum::TextureFormat;

namespace
{
// Only the four capability flags are set; the other fields keep their defaults, and tests override
// them just where a device must be refused.
Device Make(const char* name, bool hardware, bool transformAndLighting, bool rgbEmulation)
{
    Device device;
    device.name = name;
    device.hardware = hardware;
    device.transformAndLighting = transformAndLighting;
    device.rgbEmulation = rgbEmulation;
    return device;
}

// Width, height and bits of the modes offered alongside the devices.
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
    // Removing the best device each time walks down the order tnl, hal, ramp, rgb. With force2D,
    // hardware devices are passed over: the software device wins if present, else the RGB
    // emulation device.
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
        // SelectDevice returns an index into the list it was given.
        const size_t chosen = CDisplay::SelectDevice(c.devices, kModes, c.force2D);
        EXPECT_EQ(c.devices[chosen].name, c.expected);
    }
}

TEST(CDisplayTest, DevicesThatCannotServeAreNeverChosen)
{
    LogCapture log;
    // Despite its hardware and transform-and-lighting flags, this name is refused and logged as
    // broken hardware.
    Device broken = Make("MOBILITY RADEON 7500C", true, true, false);
    Device noWindow = Make("fullscreen only", true, false, false);
    noWindow.rendersToWindow = false;
    Device noDepth = Make("8 bit only", true, false, false);
    noDepth.renderDepths = {8};
    Device secondary = Make("secondary", false, false, false);
    secondary.primaryDriver = false;
    const Device rgb = Make("rgb", false, false, true);
    // The first four are each refused for a different reason: the name, no window rendering, only
    // an 8-bit render depth, and not being the primary driver. That leaves rgb.
    const std::vector<Device> devices = {broken, noWindow, noDepth, secondary, rgb};
    EXPECT_EQ(devices[CDisplay::SelectDevice(devices, kModes, false)].name, "rgb");
    EXPECT_TRUE(log.Contains("Broken 3D Hardware: ATI Mobility Radeon 7500C"));
    try
    {
        // With no usable device, SelectDevice throws a device_error. rfind(..., 0) == 0 checks
        // that the message starts with the given text.
        CDisplay::SelectDevice({broken, noWindow}, kModes, false);
        FAIL() << "no device should be found";
    }
    catch (const device_error& error)
    {
        EXPECT_EQ(error.GetMessage().rfind("The 3D device could not be found.", 0), 0u) << error.GetMessage();
        EXPECT_EQ(error.GetCode(), kNoDevice);
    }
}

TEST(CDisplayTest, FullScreenModeIsTheSmallestLargeEnoughWithExactBits)
{
    LogCapture log;
    // For 800x600x32, 640x480 is too small and both 800x600 modes have the wrong bits, so
    // 1024x768x32 is the first fit. The log shows modes explored smallest first, and 1280x1024
    // never appears because the search stops on acceptance.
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
    // No offered mode reaches 1600x1200.
    EXPECT_THROW(CDisplay::ChooseFullScreenMode(modes, 1600, 1200, 32), engine_error);
}

TEST(CDisplayTest, ThreeDimensionalModeNeedsAnAlphaFormatAndLargeTextures)
{
    // Name, bits, alpha flag, and the flag that makes a format log as FOURCC and be skipped.
    const TextureFormat argb{"ARGB8888", 32, true, false};
    const TextureFormat rgb{"RGB888", 32, false, false};
    const TextureFormat rgb565{"RGB565", 16, false, false};
    const TextureFormat yv12{"YV12", 0, false, true};
    LogCapture log;
    // An alpha format plus limits above the 1024 minimum pass; the YV12 entry is listed and
    // skipped.
    EXPECT_NO_THROW(CDisplay::CheckTextureSupport({argb, rgb, yv12}, 8192, 8192));
    EXPECT_TRUE(log.Contains("Texture Formats:\n"));
    EXPECT_TRUE(log.Contains("\t32 bit ARGB8888 - ALPHAPIXELS RGB - Good Format\n"));
    EXPECT_TRUE(log.Contains("\tYV12 - FOURCC - Skipped\n"));
    try
    {
        // Neither format has alpha.
        CDisplay::CheckTextureSupport({rgb, rgb565}, 8192, 8192);
        FAIL();
    }
    catch (const engine_error& error)
    {
        EXPECT_EQ(error.GetMessage(), "Could not find acceptable texture format.");
    }
    try
    {
        // Falling short of 1024 in one dimension is enough to fail, even with a 4096 height.
        CDisplay::CheckTextureSupport({argb}, 512, 4096);
        FAIL();
    }
    catch (const engine_error& error)
    {
        EXPECT_EQ(error.GetMessage(), "3D Mode requires a minimum texture size of 1024x1024");
    }
    // A device that reports no limit counts as 256.
    EXPECT_THROW(CDisplay::CheckTextureSupport({argb}, 0, 0), engine_error);
}

namespace
{
// A display over the fake device, on a fake window; the devices offered are a hardware
// transform-and-lighting one (index 1) and the RGB emulation device (index 0).
class CDisplayOpenTest : public ::testing::Test
{
protected:
    // The factory captures this, so every device it makes shares the fixture's state. That state
    // stays readable after the display releases its device.
    CDisplayOpenTest() : display([this](INativeWindow&) { return std::make_unique<FakeRenderDevice>(state); })
    {
        // Index 0 is the RGB emulation device and index 1 the hardware transform-and-lighting one,
        // which SelectDevice prefers.
        state.devices = {Make("software", false, false, true), Make("opengl", true, true, false)};
    }

    FakeDeviceState state;
    FakeNativeWindow window;
    CDisplay display;
};

struct OpenFailure
{
    const char* name;
    std::function<void(FakeDeviceState&, FakeNativeWindow&)> arrange;
    bool fullScreen;
    bool want3D;
    const char* message;
    int32_t code; // 0: an engine_error that is no device_error
};
// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const OpenFailure& failure, std::ostream* os)
{
    *os << failure.name;
}

class CDisplayOpenFailureTest : public CDisplayOpenTest, public ::testing::WithParamInterface<OpenFailure>
{
};

// Each failure carries the text and code the window's fall-back rules look at, and leaves nothing
// of the device behind.
TEST_P(CDisplayOpenFailureTest, ThrowsTheFallBackTextAndReleasesTheDevice)
{
    const OpenFailure& failure = GetParam();
    // The failure is arranged on the fake before Open runs.
    failure.arrange(state, window);
    LogCapture log;
    try
    {
        display.Open(window, 800, 600, failure.fullScreen, failure.want3D);
        FAIL() << "opened";
    }
    catch (const engine_error& error)
    {
        EXPECT_EQ(error.GetMessage().rfind(failure.message, 0), 0u) << error.GetMessage();
        // The cast tells a device_error apart from a plain engine_error, and code 0 in a case
        // means the plain kind is expected.
        const auto* deviceError = dynamic_cast<const device_error*>(&error);
        if (failure.code == 0)
        {
            EXPECT_EQ(deviceError, nullptr);
        }
        else
        {
            ASSERT_NE(deviceError, nullptr);
            EXPECT_EQ(deviceError->GetCode(), failure.code);
        }
    }
    // Whatever step failed, the display must hold no device, no renderer and no 3D state
    // afterwards.
    EXPECT_FALSE(state.deviceAlive);
    EXPECT_FALSE(display.RunsIn3D());
    EXPECT_EQ(display.GetRenderer(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, CDisplayOpenFailureTest,
    ::testing::Values(
        OpenFailure{"PaletteDesktop", [](FakeDeviceState&, FakeNativeWindow& w) { w.desktopBits = 8; }, false, true,
                    "Screen is in 256 color or less mode.", kNoPaletteAttached},
        OpenFailure{"NoEnumeration", [](FakeDeviceState& s, FakeNativeWindow&) { s.enumerationFails = true; }, false,
                    true, "The 3D device enumeration failed.", kNoDevice},
        OpenFailure{"NoDevice", [](FakeDeviceState& s, FakeNativeWindow&) { s.devices.clear(); }, false, false,
                    "The 3D device could not be found.", kNoDevice},
        OpenFailure{"NoFullScreenMode",
                    [](FakeDeviceState& s, FakeNativeWindow&) {
                        // The only mode is smaller than the requested 800x600.
                        s.modes = {{640, 480, 32}};
                    },
                    true, true, "Could not find a compatible full screen display mode.", 0},
        OpenFailure{"NoFullScreenDepth",
                    [](FakeDeviceState& s, FakeNativeWindow&)
                    {
                        // An 800x600 mode now fits, but every device renders only at 16 bits.
                        s.modes.push_back({800, 600, 16});
                        for (Device& device : s.devices)
                            device.renderDepths = {16};
                    },
                    true, true, "Unexpected bit depth in full screen.", 0},
        OpenFailure{"RendererRefused", [](FakeDeviceState& s, FakeNativeWindow&) { s.rendererFails = true; }, false,
                    true, "Could not create the 3D device", kNoDevice},
        OpenFailure{"NoAlphaTextures",
                    [](FakeDeviceState& s, FakeNativeWindow&) {
                        // The sole texture format has no alpha.
                        s.caps.textureFormats = {{"RGB", 32, false, false}};
                    },
                    false, true, "Could not find acceptable texture format.", 0},
        OpenFailure{"WindowedFrameRefused", [](FakeDeviceState& s, FakeNativeWindow&) { s.frameFails = true; }, false,
                    true, "Could not create windowed backbuffer surface", kDisplayFailed},
        OpenFailure{"FullScreenFrameRefused", [](FakeDeviceState& s, FakeNativeWindow&) { s.frameFails = true; }, true,
                    true, "Could not get the fullscreen backbuffer", kDisplayFailed},
        OpenFailure{"WindowedSurfaceRefused", [](FakeDeviceState& s, FakeNativeWindow&) { s.surfaceFails = true; },
                    false, false, "Could not create primary windowed surface", kDisplayFailed},
        OpenFailure{"FullScreenSurfaceRefused", [](FakeDeviceState& s, FakeNativeWindow&) { s.surfaceFails = true; },
                    true, false, "Could not create primary fullscreen surface", kDisplayFailed}),
    [](const ::testing::TestParamInfo<OpenFailure>& info) { return std::string(info.param.name); });

TEST_F(CDisplayOpenTest, ThreeDimensionalDisplayDrawsThroughTheChosenHardwareDevice)
{
    LogCapture log;
    // This opens full screen in 3D, so the hardware device at index 1 is opened, one frame of the
    // requested size is made, and the window is asked once to go full screen.
    display.Open(window, 800, 600, true, true);
    EXPECT_TRUE(display.RunsIn3D());
    EXPECT_TRUE(display.IsFullScreen());
    EXPECT_EQ(state.openedDevice, 1);
    EXPECT_EQ(state.framesMade, 1);
    EXPECT_EQ(state.frameWidth, 800);
    EXPECT_EQ(state.frameHeight, 600);
    ASSERT_EQ(window.fullScreenCalls.size(), 1u);
    EXPECT_TRUE(window.fullScreenCalls.back());
    EXPECT_TRUE(log.Contains("Renderer: fake\n"));
    EXPECT_TRUE(log.Contains("Accepting mode 800x600x32\n"));
    std::unique_ptr<ICanvas> canvas = display.CreateScreenCanvas(800, 600);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetType(), Name("ScreenCanvasD3D"));
    // Drawing the text surface with BltFast counts as one texture copy on the fake.
    auto rates = display.CreateTextSurface("100UPS/100DPS", 0xFF000000u, 0xFFFFFF00u);
    EXPECT_EQ(display.BltFast(0, 0, *rates), kDisplayOk);
    EXPECT_EQ(state.textureCopies, 1);
    EXPECT_EQ(display.Clear(), kDisplayOk);
    EXPECT_EQ(display.BeginScene(), kDisplayOk);
    EXPECT_EQ(display.Present(), kDisplayOk);
}

TEST_F(CDisplayOpenTest, WithoutHardwareTheDisplayRunsInTwoDimensions)
{
    // Only the emulation device is offered, so the display runs in 2D even though 3D was asked
    // for.
    state.devices = {Make("software", false, false, true)};
    // A 16-bit surface gives a pitch of 800 pixels x 2 bytes = 1600, as checked below.
    state.surfaceFormat = {16, 0xF800, 0x07E0, 0x001F};
    display.Open(window, 800, 600, false, true);
    EXPECT_FALSE(display.RunsIn3D());
    EXPECT_EQ(state.openedDevice, -2);
    EXPECT_EQ(display.GetRenderer(), nullptr);
    std::unique_ptr<ICanvas> canvas = display.CreateScreenCanvas(800, 600);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetType(), Name("ScreenCanvas2d"));
    // A changed frame reaches the window surface in the surface's format.
    ASSERT_EQ(BeginFrame(canvas.get()), kDrawn);
    ASSERT_EQ(SetPixel(1, 1, 0xFFFFFFFFu, canvas.get()), kDrawn);
    ASSERT_EQ(EndFrame(canvas.get()), kDrawn);
    ASSERT_EQ(state.surfaceCopies, 1);
    EXPECT_EQ(state.lastCopy.width, 800);
    EXPECT_EQ(state.lastCopy.height, 600);
    EXPECT_EQ(state.lastCopy.pitch, 1600);
    EXPECT_EQ(state.lastCopy.format.bits, 16);
    EXPECT_EQ(display.Present(), kDisplayOk);
    // A lost surface on update makes Present report kSurfaceLost. RestoreSurfaces then succeeds,
    // and fails once the fake refuses to create surfaces.
    state.updateResult = PresentResult::Lost;
    EXPECT_EQ(display.Present(), kSurfaceLost);
    EXPECT_EQ(display.RestoreSurfaces(), kDisplayOk);
    state.surfaceFails = true;
    EXPECT_EQ(display.RestoreSurfaces(), kDisplayFailed);
}

TEST_F(CDisplayOpenTest, AResetDeviceStaysLostUntilItsSurfacesAreRestored)
{
    display.Open(window, 800, 600, false, true);
    ASSERT_TRUE(display.RunsIn3D());
    // Once lost, Present keeps returning kSurfaceLost even after the fake reports Ok. Only
    // RestoreSurfaces clears this, making a second frame.
    state.presentResult = PresentResult::Lost;
    EXPECT_EQ(display.Present(), kSurfaceLost);
    state.presentResult = PresentResult::Ok;
    EXPECT_EQ(display.Present(), kSurfaceLost);
    EXPECT_EQ(display.RestoreSurfaces(), kDisplayOk);
    EXPECT_EQ(state.framesMade, 2);
    EXPECT_EQ(display.Present(), kDisplayOk);
    state.presentResult = PresentResult::Failed;
    EXPECT_EQ(display.Present(), kDisplayFailed);
    state.frameFails = true;
    EXPECT_EQ(display.RestoreSurfaces(), kDisplayFailed);
}

TEST_F(CDisplayOpenTest, AnUnchangedFrameIsFineButNotShown)
{
    display.Open(window, 800, 600, false, true);
    ASSERT_TRUE(display.RunsIn3D());
    EXPECT_TRUE(display.LastFrameShown());
    // An unchanged frame still returns kDisplayOk but clears LastFrameShown, and the next Ok sets
    // it again.
    state.presentResult = PresentResult::Unchanged;
    EXPECT_EQ(display.Present(), kDisplayOk);
    EXPECT_FALSE(display.LastFrameShown());
    state.presentResult = PresentResult::Ok;
    EXPECT_EQ(display.Present(), kDisplayOk);
    EXPECT_TRUE(display.LastFrameShown());
    state.presentResult = PresentResult::Failed;
    EXPECT_EQ(display.Present(), kDisplayFailed);
    EXPECT_TRUE(display.LastFrameShown()); // a failure is no unchanged picture
    // ForgetFrame is passed on to the device, which counts it.
    display.ForgetFrame();
    EXPECT_EQ(state.forgotten, 1);
}

TEST_F(CDisplayOpenTest, AWindowWithoutADeviceIsRefused)
{
    // A factory that yields no device makes Open throw, and so does a zero width; neither leaves a
    // device alive.
    CDisplay bare([](INativeWindow&) { return std::unique_ptr<Kestrum::IRenderDevice>(); });
    EXPECT_THROW(bare.Open(window, 800, 600, false, true), engine_error);
    EXPECT_THROW(display.Open(window, 0, 600, false, true), engine_error);
    EXPECT_FALSE(state.deviceAlive);
}

TEST_F(CDisplayOpenTest, ReleasingDropsTheDeviceAndTheDisplayOpensAgain)
{
    display.Open(window, 800, 600, false, true);
    EXPECT_TRUE(state.deviceAlive);
    display.Release();
    EXPECT_FALSE(state.deviceAlive);
    // After Release there is no device to present through, and Present fails until Open is called
    // again.
    EXPECT_EQ(display.Present(), kDisplayFailed);
    display.Open(window, 800, 600, false, false);
    EXPECT_TRUE(state.deviceAlive);
    EXPECT_FALSE(display.RunsIn3D());
}
} // namespace
