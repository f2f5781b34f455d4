/*
 * Opens a render device and renderer for a window and draws a small rates line with a built-in 3 x
 * 5 font. Open rejects desktops of 8 bits or fewer and, when 3D is asked for, renderers that
 * report no acceleration. It keeps the frame size so RestoreSurfaces can rebuild the frame. Text
 * surfaces only record their string, colours and size; nothing is drawn until BltFast, which fills
 * the box and then sends every lit glyph pixel in one FillRects call. Until Open succeeds, Clear,
 * Present, RestoreSurfaces and BltFast return kDisplayFailed.
 */
#include "Framework/BasicDisplay.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Framework/Canvas/ICanvas.h"
#include "Framework/DisplayResult.h"
#include "Platform/Display/SdlRenderDevice.h"
#include "Platform/INativeWindow.h"

#include <vector>

namespace
{
// Each glyph pixel becomes a kGlyphScale square; glyphs are kGlyphWidth + 1 columns apart, and
// text sits kPadding pixels inside its box.
constexpr int kGlyphScale = 2;
constexpr int kGlyphWidth = 3;
constexpr int kGlyphHeight = 5;
constexpr int kPadding = 2;

// 3 x 5 glyphs, one row per entry, bit 2 the left pixel. Enough for "100UPS/100DPS".
const uint8_t* Glyph(char c)
{
    static const uint8_t digits[10][kGlyphHeight] = {{7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7},
                                                     {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1},
                                                     {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};
    static const uint8_t letterU[kGlyphHeight] = {5, 5, 5, 5, 7};
    static const uint8_t letterP[kGlyphHeight] = {7, 5, 7, 4, 4};
    static const uint8_t letterS[kGlyphHeight] = {7, 4, 7, 1, 7};
    static const uint8_t letterD[kGlyphHeight] = {6, 5, 5, 5, 6};
    static const uint8_t slash[kGlyphHeight] = {1, 1, 2, 4, 4};
    static const uint8_t blank[kGlyphHeight] = {0, 0, 0, 0, 0};
    if (c >= '0' && c <= '9')
        return digits[c - '0'];
    switch (c)
    {
    case 'U':
        return letterU;
    case 'P':
        return letterP;
    case 'S':
        return letterS;
    case 'D':
        return letterD;
    case '/':
        return slash;
    default:
        return blank;
    }
}

class TextSurface : public IDisplaySurface
{
public:
    std::string text;
    uint32_t background = 0;
    uint32_t foreground = 0;
    int width = 0;
    int height = 0;
};

int TextWidth(const std::string& text)
{
    // Example: "100UPS/100DPS" has 13 characters, so 13 * 4 * 2 + 2 * 2 = 108 pixels; the matching
    // height is 5 * 2 + 4 = 14.
    return static_cast<int>(text.size()) * (kGlyphWidth + 1) * kGlyphScale + 2 * kPadding;
}

Kestrum::RenderColor Opaque(uint32_t argb)
{
    // The bytes at shifts 16, 8 and 0 fill the first three fields; the top byte is dropped and the
    // fourth field is always 0xFF, so 0x80FF0000 and 0xFFFF0000 draw alike.
    return {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb), 0xFF};
}
} // namespace

BasicDisplay::~BasicDisplay()
{
    Release();
}

void BasicDisplay::Release()
{
    // The renderer pointer is cleared before the device is destroyed, so it never points into a
    // dead device.
    renderer = nullptr;
    device.reset();
}

void BasicDisplay::Open(INativeWindow& window, int width, int height, bool openFullScreen, bool want3D)
{
    // Any earlier device is dropped first, so a failed reopen leaves nothing open.
    Release();
    if (window.GetDesktopBitsPerPixel() <= 8)
        throw device_error(__FILE__, __LINE__, "Screen is in 256 color or less mode.", kNoPaletteAttached);

    device = Kestrum::SdlRenderDevice::Create(window);
    if (device != nullptr)
        renderer = device->OpenRenderer(Kestrum::IRenderDevice::kFirstDevice, want3D);
    Kestrum::RendererCaps caps;
    // The renderer is kept when GetCaps fails; only a 3D request on a renderer that reports no
    // acceleration is refused, and that refusal leads to the error below.
    if (renderer != nullptr && renderer->GetCaps(caps) && want3D && !caps.accelerated)
    {
        device->Release();
        renderer = nullptr;
    }
    if (renderer == nullptr)
    {
        // The reason is read before Release destroys the device that holds it.
        const std::string reason = device != nullptr ? device->GetError() : "the window has no display";
        Release();
        throw device_error(__FILE__, __LINE__, want3D ? "No 3D device found." : "Creating the display failed.",
                           kNoDevice, reason);
    }
    LOG("Display: %s renderer \"%s\", %s\n", want3D ? "3D" : "2D", caps.name.c_str(),
        openFullScreen ? "full screen" : "windowed");
    // The frame is always 800 x 600; full screen scales it to fit and the window maps the mouse back.
    if (!device->CreateFrame(width, height))
    {
        const std::string reason = device->GetError();
        Release();
        throw device_error(__FILE__, __LINE__, "Creating the display failed.", kDisplayFailed, reason);
    }
    // These are set only after every step has succeeded; RestoreSurfaces rebuilds the frame from
    // clientWidth and clientHeight.
    clientWidth = width;
    clientHeight = height;
    runsIn3D = want3D;
    fullScreen = openFullScreen;
}

std::unique_ptr<Graphics::ICanvas> BasicDisplay::CreateScreenCanvas(int /*width*/, int /*height*/)
{
    // This display never gives out a screen canvas.
    return nullptr;
}

int32_t BasicDisplay::Clear()
{
    if (device == nullptr)
        return kDisplayFailed;
    return device->ClearFrame() ? kDisplayOk : kDisplayFailed;
}

int32_t BasicDisplay::Present()
{
    if (device == nullptr)
        return kDisplayFailed;
    const Kestrum::PresentResult result = device->PresentFrame();
    // Only an Unchanged result marks the frame as not shown.
    lastFrameShown = result != Kestrum::PresentResult::Unchanged;
    return ToDisplayResult(result);
}

void BasicDisplay::ForgetFrame()
{
    if (device != nullptr)
        device->ForgetFrame();
}

int32_t BasicDisplay::RestoreSurfaces()
{
    if (device == nullptr)
        return kDisplayFailed;
    // This recreates the frame at the size saved by the last successful Open.
    return device->CreateFrame(clientWidth, clientHeight) ? kDisplayOk : kDisplayFailed;
}

std::unique_ptr<IDisplaySurface> BasicDisplay::CreateTextSurface(const std::string& text, uint32_t background,
                                                                 uint32_t foreground)
{
    auto surface = std::make_unique<TextSurface>();
    // Width is taken from this text only, because WriteSurfaceText replaces the text but not the
    // size.
    surface->width = TextWidth(text);
    surface->height = kGlyphHeight * kGlyphScale + 2 * kPadding;
    WriteSurfaceText(*surface, text, 0, 0, background, foreground);
    return surface;
}

void BasicDisplay::WriteSurfaceText(IDisplaySurface& surface, const std::string& text, int /*x*/, int /*y*/,
                                    uint32_t background, uint32_t foreground)
{
    // The surface must come from CreateTextSurface; x and y are ignored.
    auto& textSurface = static_cast<TextSurface&>(surface);
    textSurface.text = text;
    textSurface.background = background;
    textSurface.foreground = foreground;
}

int32_t BasicDisplay::BltFast(int x, int y, IDisplaySurface& surface)
{
    if (renderer == nullptr)
        return kDisplayFailed;
    const auto& textSurface = static_cast<const TextSurface&>(surface);
    const Kestrum::RenderRect box{x, y, textSurface.width, textSurface.height};
    // The background is filled first so the glyph squares drawn after it stay on top.
    renderer->FillRects(&box, 1, Opaque(textSurface.background));

    std::vector<Kestrum::RenderRect> pixels;
    // Example: for x = 10 the first glyph starts at 12 and the second at 20, because each
    // character advances 8 pixels.
    int left = x + kPadding;
    for (char c : textSurface.text)
    {
        const uint8_t* rows = Glyph(c);
        // Column 0 tests bit value 4 and column 2 tests bit value 1; row r is drawn at y + 2 + 2r.
        for (int row = 0; row < kGlyphHeight; ++row)
            for (int column = 0; column < kGlyphWidth; ++column)
                if (rows[row] & (4 >> column))
                    pixels.push_back(
                        {left + column * kGlyphScale, y + kPadding + row * kGlyphScale, kGlyphScale, kGlyphScale});
        left += (kGlyphWidth + 1) * kGlyphScale;
    }
    // All foreground squares go to the renderer in a single batch.
    renderer->FillRects(pixels.data(), static_cast<int>(pixels.size()), Opaque(textSurface.foreground));
    return kDisplayOk;
}
