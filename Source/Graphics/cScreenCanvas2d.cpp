/*
 * Software screen canvas: every drawing call writes opaque-black-initialised 32-bit pixels into
 * buffer through GetTarget, and OnChanged sets dirty. BeginFrame clears that buffer. EndFrame then
 * converts it, row by row, into offscreen in the screen's 32-, 24- or 16-bit format and hands that
 * view to the display's back buffer. The constructor decides, once, whether a conversion exists by
 * setting bits, pitch and layout. EndFrame relies on layout being -1 to skip formats it cannot
 * write.
 */
#include "Graphics/cScreenCanvas2d.h"

#include "Base/Log.h"
#include "Framework/Canvas/CanvasNames.h"
#include "Framework/Name.h"
#include "Graphics/CDisplay.h"
#include "Graphics/Image.h"
#include "Graphics/PngWriter.h"

#include <algorithm>
#include <cstring>

namespace Graphics
{
namespace
{
// Opaque black: the top byte is set and the colour bytes are zero; Pack16 reads red, green and
// blue from bits 16, 8 and 0 below it.
constexpr uint32_t kBlack = 0xFF000000u;

struct Layout16
{
    uint32_t red, green, blue;
};
// Red, green and blue masks of each accepted 16-bit format; the constructor stores the index whose
// three masks all equal the screen's, and Pack16 uses that index as the layout.
const Layout16 kLayouts[4] = {
    {0x7C00, 0x03E0, 0x001F}, {0xFC00, 0x03E0, 0x001F}, {0xF800, 0x07E0, 0x001F}, {0xF800, 0x07C0, 0x003F}};

// Puts the top bits of an 8-bit channel into a mask.
uint32_t Channel(uint32_t value, uint32_t mask)
{
    // Finds the lowest set bit of the mask, then the length of its run of set bits; e.g. mask
    // 0x07E0 gives shift 5 and count 6, so value 0xFF becomes (0xFF >> 2) << 5 = 0x07E0.
    int shift = 0;
    while (((mask >> shift) & 1) == 0)
    {
        ++shift;
    }
    int count = 0;
    while (((mask >> (shift + count)) & 1) != 0)
    {
        ++count;
    }
    return (value >> (8 - count)) << shift;
}
} // namespace

uint16_t cScreenCanvas2d::Pack16(uint32_t pixel, int layoutNumber)
{
    const Layout16& masks = kLayouts[layoutNumber];
    return static_cast<uint16_t>(Channel((pixel >> 16) & 0xFF, masks.red) | Channel((pixel >> 8) & 0xFF, masks.green) |
                                 Channel(pixel & 0xFF, masks.blue));
}

// Negative sizes clamp to zero, and the buffer always holds one 32-bit pixel per position,
// whatever the screen format.
cScreenCanvas2d::cScreenCanvas2d(CDisplay* display, int width, int height, const Kestrum::PixelFormat& pixelFormat)
    : display(display), width(std::max(width, 0)), height(std::max(height, 0)),
      buffer(static_cast<size_t>(this->width) * this->height, kBlack), format(pixelFormat)
{
    bits = format.bits;
    LOG("Canvas2d: %dx%dx%d - ", this->width, this->height, bits);
    // Unsupported depth: layout stays -1 and offscreen stays empty, so EndFrame never converts.
    if (bits != 32 && bits != 24 && bits != 16)
    {
        LOG("Invalid Mode\n");
        return;
    }
    // Bytes per converted row, e.g. 640 pixels at 16 bits give 1280.
    pitch = this->width * (bits / 8);
    offscreen.resize(static_cast<size_t>(pitch) * this->height);
    if (bits == 32 || bits == 24)
    {
        layout = 0;
        LOG("OK\n");
        return;
    }
    LOG("Red:0x%.4x Green:0x%.4x Blue:0x%.4x - ", format.redMask, format.greenMask, format.blueMask);
    // The first table entry matching all three masks wins; with no match layout stays -1 even
    // though offscreen is already sized.
    for (int i = 0; i < 4; ++i)
    {
        if (format.redMask == kLayouts[i].red && format.greenMask == kLayouts[i].green &&
            format.blueMask == kLayouts[i].blue)
        {
            layout = i;
            LOG("OK\n");
            return;
        }
    }
    LOG("Invalid Mode\n");
}

Kestrum::FrameView cScreenCanvas2d::GetOffscreen() const
{
    return {offscreen.data(), width, height, pitch, format};
}

Name cScreenCanvas2d::GetType() const
{
    return Name(CanvasNames::kScreenCanvas2d);
}

bool cScreenCanvas2d::QueryInterface(const Name& interfaceName, void** result)
{
    if (interfaceName == Name(CanvasNames::kIScreen))
    {
        *result = static_cast<IScreen*>(this);
        return true;
    }
    // Every other name is left to the software canvas's own lookup.
    return QuerySoftwareInterface(interfaceName, result);
}

PixelTarget cScreenCanvas2d::GetTarget() const
{
    return {buffer.data(), width, height};
}

int cScreenCanvas2d::FillRect(const Recti& rect, const DrawParameters& parameters)
{
    // Translucent fills dim or tint what lies below, as on the 3D canvas.
    const uint32_t packed = PackColor(parameters.color);
    // Blending is asked for only when the packed alpha is below 255, so opaque fills simply
    // overwrite.
    return SoftwareBlitter::FillRect(GetTarget(), rect, packed, PackedAlpha(packed) < 255, parameters);
}

int cScreenCanvas2d::DrawRotatedWithoutCache(Image& image, float centerX, float centerY, float angle,
                                             const DrawParameters& parameters)
{
    // Static, so it is shared by every instance and the warning is logged once per process.
    static bool warned = false;
    if (!warned)
    {
        warned = true;
        LOG("Performance warning: cScreenCanvas2d::DrawRotatedImage() is manually creating rotated Images every "
            "frame! Specify a default number of rotations in the Image resource.\r\n");
    }
    // The rotated copy is freed after this draw; when no copy can be made there is nothing to
    // draw.
    std::unique_ptr<Image> rotated = image.CreateRotated(angle);
    if (rotated == nullptr)
    {
        return kNotSupported;
    }
    return DrawCentered(*rotated, centerX, centerY, parameters);
}

int cScreenCanvas2d::BeginFrame()
{
    // Every frame starts black, as the 3D display clears its frame: a screen that does not cover
    // every pixel (the beat editor) must not keep what earlier frames left there.
    std::fill(buffer.begin(), buffer.end(), kBlack);
    // Marks the frame as changed, so EndFrame converts and copies the cleared buffer even if
    // nothing is drawn.
    dirty = true;
    return kDrawn;
}

void cScreenCanvas2d::Convert()
{
    // Rows are walked one by one because an offscreen row is pitch bytes long while a buffer row
    // is width pixels.
    for (int y = 0; y < height; ++y)
    {
        const uint32_t* source = buffer.data() + static_cast<size_t>(y) * width;
        uint8_t* row = offscreen.data() + static_cast<ptrdiff_t>(y) * pitch;
        if (bits == 32)
        {
            std::memcpy(row, source, static_cast<size_t>(width) * 4);
        }
        else if (bits == 24)
        {
            for (int x = 0; x < width; ++x)
            {
                std::memcpy(row + x * 3, &source[x], 3); // the three low bytes
            }
        }
        else
        {
            auto* target = reinterpret_cast<uint16_t*>(row);
            for (int x = 0; x < width; ++x)
            {
                target[x] = Pack16(source[x], layout);
            }
        }
    }
}

int cScreenCanvas2d::EndFrame()
{
    // When nothing changed or no layout fits, the back buffer is left as it was; a null display
    // still gets the conversion.
    if (!dirty || layout < 0)
    {
        return kDrawn;
    }
    Convert();
    if (display != nullptr)
    {
        display->CopyToBackBuffer(GetOffscreen());
    }
    return kDrawn;
}

bool cScreenCanvas2d::SaveScreenshot(const std::string& path)
{
    // Works on a copy so the buffer, which the next frame draws over, keeps its own alpha bytes.
    std::vector<uint32_t> frame(buffer);
    for (uint32_t& pixel : frame)
    {
        pixel |= 0xFF000000u;
    }
    return SavePng(path, frame.data(), width, height);
}

} // namespace Graphics
