/*
 * Adapts an Image as a software canvas: drawing goes through SoftwareBlitter onto the image's
 * pixels, and any change marks the image dirty. Without an image, the target is empty. Drawing
 * another image or a rotated image is refused with kNotSupported.
 */
#include "Graphics/cImageCanvas.h"

#include "Framework/Canvas/CanvasNames.h"
#include "Framework/Name.h"
#include "Graphics/Image.h"

namespace Graphics
{

cImageCanvas::cImageCanvas(Image* target) : target(target) {}

Name cImageCanvas::GetType() const
{
    return Name(CanvasNames::kImageCanvas);
}

bool cImageCanvas::QueryInterface(const Name& interfaceName, void** result)
{
    return QuerySoftwareInterface(interfaceName, result);
}

PixelTarget cImageCanvas::GetTarget() const
{
    if (target == nullptr)
    {
        return {};
    }
    return {target->GetPixels(), target->GetWidth(), target->GetHeight()};
}

void cImageCanvas::OnChanged()
{
    if (target != nullptr)
    {
        target->SetDirty(true);
    }
}

int cImageCanvas::DrawImage(PalettizedImage*, float, float, const DrawParameters&)
{
    return kNotSupported;
}

int cImageCanvas::FillRect(const Recti& rect, const DrawParameters& parameters)
{
    // kBlendAlpha decides between blending the colour over the pixels and writing it as is.
    const bool blend = (parameters.flags & DrawParameters::kBlendAlpha) != 0;
    return SoftwareBlitter::FillRect(GetTarget(), rect, PackColor(parameters.color), blend, parameters);
}

int cImageCanvas::DrawRotatedWithoutCache(Image&, float, float, float, const DrawParameters&)
{
    return kNotSupported;
}

} // namespace Graphics
