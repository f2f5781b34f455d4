#pragma once
// The drawing of both software canvases over a block of 32-bit pixels. The screen and image
// canvases differ only in their target, their fills, rotation without a cache and what a change
// marks dirty.
#include "Framework/Canvas/IEllipseDrawingCanvas.h"
#include "Framework/Canvas/IPixelSettingCanvas.h"
#include "Framework/Canvas/IQuadDrawingCanvas.h"
#include "Graphics/SoftwareBlitter.h"

namespace Graphics
{

class cSoftwareCanvas : public IQuadDrawingCanvas, public IPixelSettingCanvas, public IEllipseDrawingCanvas
{
public:
    Recti GetBounds() const override;

    int DrawFilledRect(const Rectf& rect, const DrawParameters& parameters) override;
    int DrawFilledRect(const Recti& rect, const DrawParameters& parameters) override;
    int DrawImage(PalettizedImage* image, float x, float y, const DrawParameters& parameters) override;
    int DrawImage(Image* image, float x, float y, const DrawParameters& parameters) override;
    int DrawStretchedImage(PalettizedImage* image, const Recti& destination, const DrawParameters& parameters) override;
    int DrawStretchedImage(Image* image, const Recti& destination, const DrawParameters& parameters) override;
    int DrawRotatedImage(Image* image, float centerX, float centerY, float angle,
                         const DrawParameters& parameters) override;
    // Software canvases cannot draw textured strips.
    int DrawImageStrip(Image* image, int pointCount, const Vector2f* points, const DrawParameters& parameters) override;

    int SetPixel(float x, float y, uint32_t packedColor) override;
    uint32_t GetPixel(float x, float y) override;

    int DrawLineCircle(float centerX, float centerY, float radius, const DrawParameters& parameters) override;
    int DrawFilledCircle(float centerX, float centerY, float radius, const DrawParameters& parameters) override;
    int DrawLineEllipse(const Rectf& bounds, const DrawParameters& parameters) override;
    int DrawFilledEllipse(const Rectf& bounds, const DrawParameters& parameters) override;

protected:
    virtual PixelTarget GetTarget() const = 0;
    // Called after every operation that changed pixels.
    virtual void OnChanged() = 0;
    // The fill of a rectangle already converted to integers.
    virtual int FillRect(const Recti& rect, const DrawParameters& parameters) = 0;
    // Rotated drawing of an image that has no rotation cache.
    virtual int DrawRotatedWithoutCache(Image& image, float centerX, float centerY, float angle,
                                        const DrawParameters& parameters) = 0;

    // Draws image centred on (centerX, centerY), whole.
    int DrawCentered(Image& image, float centerX, float centerY, const DrawParameters& parameters);
    // Marks the change when the result says something was drawn.
    int Changed(int result);

    // Answers the interfaces every software canvas has.
    bool QuerySoftwareInterface(const Name& interfaceName, void** result);
};

} // namespace Graphics
