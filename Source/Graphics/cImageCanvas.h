#pragma once
// Draws into the pixels of an image (not owned); every change marks the image dirty so that its
// texture is refreshed.
#include "Graphics/cSoftwareCanvas.h"

namespace Graphics
{

class cImageCanvas : public cSoftwareCanvas
{
public:
    explicit cImageCanvas(Image* target);

    Name GetType() const override;
    bool QueryInterface(const Name& interfaceName, void** result) override;

    // Palettized images cannot be drawn into an image unstretched.
    int DrawImage(PalettizedImage* image, float x, float y, const DrawParameters& parameters) override;
    using cSoftwareCanvas::DrawImage;

protected:
    PixelTarget GetTarget() const override;
    void OnChanged() override;
    // Blended over the old pixels when the parameters ask for blending.
    int FillRect(const Recti& rect, const DrawParameters& parameters) override;
    // Without a rotation cache there is nothing to draw: kNotSupported.
    int DrawRotatedWithoutCache(Image& image, float centerX, float centerY, float angle,
                                const DrawParameters& parameters) override;

private:
    Image* target;
};

} // namespace Graphics
