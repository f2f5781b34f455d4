/*
 * Implements the drawing shared by the software canvases, turning each request into a call to
 * SoftwareBlitter or to a virtual hook of the derived canvas over the pixel block that GetTarget
 * returns. Each call that can change pixels passes its result through Changed, so OnChanged runs
 * only when the result is kDrawn. Palettized images are drawn through their expanded Image form.
 * Rotated drawing uses the image's rotation cache when it has one and the derived canvas's
 * DrawRotatedWithoutCache otherwise.
 */
#include "Graphics/cSoftwareCanvas.h"

#include "Base/Profiling.h"
#include "Framework/Canvas/CanvasNames.h"
#include "Framework/Name.h"
#include "Graphics/Image.h"
#include "Graphics/PalettizedImage.h"

#include <cmath>

namespace Graphics
{
namespace
{
// Float to int by truncation, kept inside the range where the conversion is defined.
int Truncate(float value)
{
    // The negated comparisons also catch NaN, which fails every comparison, so NaN is clamped to
    // the low end; -3e9 likewise gives -1000000000.
    if (!(value > -1.0e9f))
    {
        return -1000000000;
    }
    if (!(value < 1.0e9f))
    {
        return 1000000000;
    }
    // Conversion truncates toward zero, so 2.7 gives 2 and -2.7 gives -2, not the floor -3.
    return static_cast<int>(value);
}
} // namespace

Recti cSoftwareCanvas::GetBounds() const
{
    return GetTarget().Bounds();
}

bool cSoftwareCanvas::QuerySoftwareInterface(const Name& interfaceName, void** result)
{
    // The cast goes through IQuadDrawingCanvas, so the pointer handed out is that base's ICanvas
    // sub-object.
    if (interfaceName == Name(CanvasNames::kICanvas))
    {
        *result = static_cast<ICanvas*>(static_cast<IQuadDrawingCanvas*>(this));
    }
    else if (interfaceName == Name(CanvasNames::kIQuadDrawingCanvas))
    {
        *result = static_cast<IQuadDrawingCanvas*>(this);
    }
    else if (interfaceName == Name(CanvasNames::kIPixelSettingCanvas))
    {
        *result = static_cast<IPixelSettingCanvas*>(this);
    }
    else if (interfaceName == Name(CanvasNames::kIEllipseDrawingCanvas))
    {
        *result = static_cast<IEllipseDrawingCanvas*>(this);
    }
    else
    {
        // *result is left untouched for an unknown interface, so callers must check the return
        // value first.
        return false;
    }
    return true;
}

int cSoftwareCanvas::Changed(int result)
{
    // Other results, such as kNothingToDraw or kNotSupported, pass through without notifying the
    // derived canvas.
    if (result == kDrawn)
    {
        OnChanged();
    }
    return result;
}

int cSoftwareCanvas::DrawFilledRect(const Rectf& rect, const DrawParameters& parameters)
{
    // Each field is truncated on its own, so x 1.9 and width 2.9 give x 1 and width 2, and the
    // float rectangle's far edge 4.8 is not kept.
    return DrawFilledRect(Recti{Truncate(rect.x), Truncate(rect.y), Truncate(rect.width), Truncate(rect.height)},
                          parameters);
}

int cSoftwareCanvas::DrawFilledRect(const Recti& rect, const DrawParameters& parameters)
{
    // The derived canvas does the fill; Changed then marks the change only if the fill reports
    // kDrawn.
    return Changed(FillRect(rect, parameters));
}

int cSoftwareCanvas::DrawImage(PalettizedImage* image, float x, float y, const DrawParameters& parameters)
{
    if (image == nullptr)
    {
        return kNothingToDraw;
    }
    PROFILE_SCOPE("Graphics::BlitImage [Palettized]");
    // Drawing the expanded form lets palettized images share the Image path, and the profile scope
    // covers both getting the expanded image and blitting it.
    return DrawImage(&image->GetExpanded(), x, y, parameters);
}

int cSoftwareCanvas::DrawImage(Image* image, float x, float y, const DrawParameters& parameters)
{
    if (image == nullptr)
    {
        return kNothingToDraw;
    }
    // The position is truncated, not rounded, before the blit.
    return Changed(SoftwareBlitter::BlitImage(GetTarget(), *image, Truncate(x), Truncate(y), parameters));
}

int cSoftwareCanvas::DrawStretchedImage(PalettizedImage* image, const Recti& destination,
                                        const DrawParameters& parameters)
{
    if (image == nullptr)
    {
        return kNothingToDraw;
    }
    PROFILE_SCOPE("Graphics::BlitStretchedImage [Palettized]");
    return DrawStretchedImage(&image->GetExpanded(), destination, parameters);
}

int cSoftwareCanvas::DrawStretchedImage(Image* image, const Recti& destination, const DrawParameters& parameters)
{
    if (image == nullptr)
    {
        return kNothingToDraw;
    }
    return Changed(SoftwareBlitter::BlitStretchedImage(GetTarget(), *image, destination, parameters));
}

int cSoftwareCanvas::DrawCentered(Image& image, float centerX, float centerY, const DrawParameters& parameters)
{
    DrawParameters whole = parameters;
    // The whole image is drawn whatever source rectangle the caller's parameters carry; every
    // other setting is kept.
    whole.flags &= ~DrawParameters::kUseSourceRect;
    // For a 31x20 image centred on (100, 50), the top-left is (84.5, 40), which DrawImage
    // truncates to (84, 40).
    const float x = centerX - static_cast<float>(image.GetWidth()) / 2.0f;
    const float y = centerY - static_cast<float>(image.GetHeight()) / 2.0f;
    return DrawImage(&image, x, y, whole);
}

int cSoftwareCanvas::DrawRotatedImage(Image* image, float centerX, float centerY, float angle,
                                      const DrawParameters& parameters)
{
    if (image == nullptr)
    {
        return kNothingToDraw;
    }
    // Without a cache, the derived canvas decides how to rotate.
    if (image->GetRotationCache() == nullptr)
    {
        return DrawRotatedWithoutCache(*image, centerX, centerY, angle, parameters);
    }
    Image* rotated = image->GetRotated(angle);
    if (rotated == nullptr)
    {
        // The cache gave no image for this angle, so nothing is drawn rather than drawing the
        // image unrotated.
        return kNotSupported;
    }
    return DrawCentered(*rotated, centerX, centerY, parameters);
}

int cSoftwareCanvas::DrawImageStrip(Image*, int, const Vector2f*, const DrawParameters&)
{
    return kNotSupported;
}

int cSoftwareCanvas::SetPixel(float x, float y, uint32_t packedColor)
{
    // The coordinates stay float and go straight to the blitter.
    return Changed(SoftwareBlitter::SetPixel(GetTarget(), x, y, packedColor));
}

uint32_t cSoftwareCanvas::GetPixel(float x, float y)
{
    return SoftwareBlitter::GetPixel(GetTarget(), x, y);
}

int cSoftwareCanvas::DrawLineCircle(float centerX, float centerY, float radius, const DrawParameters& parameters)
{
    return Changed(SoftwareBlitter::DrawEllipse(GetTarget(), centerX, centerY, radius, radius, false, parameters));
}

int cSoftwareCanvas::DrawFilledCircle(float centerX, float centerY, float radius, const DrawParameters& parameters)
{
    return Changed(SoftwareBlitter::DrawEllipse(GetTarget(), centerX, centerY, radius, radius, true, parameters));
}

int cSoftwareCanvas::DrawLineEllipse(const Rectf& bounds, const DrawParameters& parameters)
{
    // The bounding box becomes a centre and half-size radii; bounds (10, 20, 30, 10) give centre
    // (25, 25) with radii 15 and 5.
    return Changed(SoftwareBlitter::DrawEllipse(GetTarget(), bounds.x + bounds.width / 2.0f,
                                                bounds.y + bounds.height / 2.0f, bounds.width / 2.0f,
                                                bounds.height / 2.0f, false, parameters));
}

int cSoftwareCanvas::DrawFilledEllipse(const Rectf& bounds, const DrawParameters& parameters)
{
    return Changed(SoftwareBlitter::DrawEllipse(GetTarget(), bounds.x + bounds.width / 2.0f,
                                                bounds.y + bounds.height / 2.0f, bounds.width / 2.0f,
                                                bounds.height / 2.0f, true, parameters));
}

} // namespace Graphics
