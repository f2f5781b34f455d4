#pragma once
// The software screen canvas: draws into its own width x height buffer of 32-bit pixels and, in
// frames where something changed, converts it into an offscreen surface of the screen's pixel
// format and copies that to the display's back buffer.
#include "Framework/Canvas/IScreen.h"
#include "Graphics/cSoftwareCanvas.h"
#include "Platform/Display/DisplayDescriptions.h"

#include <vector>

namespace Graphics
{
class CDisplay;

class cScreenCanvas2d : public cSoftwareCanvas, public IScreen
{
public:
    // pixelFormat is the screen's; display may be null (nothing is copied).
    cScreenCanvas2d(CDisplay* display, int width, int height, const Kestrum::PixelFormat& pixelFormat);

    Name GetType() const override;
    Recti GetBounds() const override { return cSoftwareCanvas::GetBounds(); }
    bool QueryInterface(const Name& interfaceName, void** result) override;

    // Clears the buffer to black; the cleared frame counts as a change.
    int BeginFrame() override;
    // When dirty: converts the buffer and copies it to the back buffer. Always 0.
    int EndFrame() override;
    // Writes the buffer, which holds the last presented frame between frames.
    bool SaveScreenshot(const std::string& path) override;

    bool IsDirty() const { return dirty; }
    int GetBitsPerPixel() const { return bits; }
    // 0 to 3 for the 16-bit layouts, -1 when the format is not one we can convert to.
    int GetLayout() const { return layout; }
    // The converted frame, in the screen's format.
    Kestrum::FrameView GetOffscreen() const;
    const std::vector<uint32_t>& GetBuffer() const { return buffer; }

    // One pixel in a 16-bit layout, from the top bits of each channel.
    static uint16_t Pack16(uint32_t pixel, int layout);

protected:
    PixelTarget GetTarget() const override;
    void OnChanged() override { dirty = true; }
    // Fills blend by the colour's alpha, as the 3D canvas's do.
    int FillRect(const Recti& rect, const DrawParameters& parameters) override;
    // Rotates a copy on the spot, after a one-time warning.
    int DrawRotatedWithoutCache(Image& image, float centerX, float centerY, float angle,
                                const DrawParameters& parameters) override;

private:
    void Convert();

    CDisplay* display; // not owned
    int width;
    int height;
    mutable std::vector<uint32_t> buffer;
    Kestrum::PixelFormat format;
    std::vector<uint8_t> offscreen;
    int pitch = 0;
    int bits = 0;
    int layout = -1;
    bool dirty = false;
};

} // namespace Graphics
