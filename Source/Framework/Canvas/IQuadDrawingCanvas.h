#pragma once
// Rectangles and images.
#include "Framework/Canvas/ICanvas.h"

namespace Graphics
{

class IQuadDrawingCanvas : public virtual ICanvas
{
public:
    // One form converts its rectangle and calls the other.
    virtual int DrawFilledRect(const Rectf& rect, const DrawParameters& parameters) = 0;
    virtual int DrawFilledRect(const Recti& rect, const DrawParameters& parameters) = 0;
    // The whole image, or parameters.sourceRect when flag kUseSourceRect is set, at (x, y).
    virtual int DrawImage(PalettizedImage* image, float x, float y, const DrawParameters& parameters) = 0;
    virtual int DrawImage(Image* image, float x, float y, const DrawParameters& parameters) = 0;
    virtual int DrawStretchedImage(PalettizedImage* image, const Recti& destination,
                                   const DrawParameters& parameters) = 0;
    virtual int DrawStretchedImage(Image* image, const Recti& destination, const DrawParameters& parameters) = 0;
    // Angle in radians; positive angles turn clockwise on screen.
    virtual int DrawRotatedImage(Image* image, float centerX, float centerY, float angle,
                                 const DrawParameters& parameters) = 0;
    // A textured triangle strip through the points.
    virtual int DrawImageStrip(Image* image, int pointCount, const Vector2f* points,
                               const DrawParameters& parameters) = 0;
};

} // namespace Graphics
