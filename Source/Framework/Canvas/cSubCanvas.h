#pragma once
// Draws into a rectangle of another canvas: coordinates move by the rectangle's origin and the
// clip rectangle is cut to the rectangle. The parent is not owned.
#include "Framework/Canvas/IEllipseDrawingCanvas.h"
#include "Framework/Canvas/ILineDrawingCanvas.h"
#include "Framework/Canvas/IQuadDrawingCanvas.h"

namespace Graphics
{

class cSubCanvas : public IQuadDrawingCanvas, public ILineDrawingCanvas, public IEllipseDrawingCanvas
{
public:
    cSubCanvas(ICanvas* parent, const Recti& rect);

    Name GetType() const override;
    Recti GetBounds() const override { return {0, 0, rect.width, rect.height}; }
    bool QueryInterface(const Name& interfaceName, void** result) override;

    int DrawFilledRect(const Rectf& rect, const DrawParameters& parameters) override;
    int DrawFilledRect(const Recti& rect, const DrawParameters& parameters) override;
    int DrawImage(PalettizedImage* image, float x, float y, const DrawParameters& parameters) override;
    int DrawImage(Image* image, float x, float y, const DrawParameters& parameters) override;
    int DrawStretchedImage(PalettizedImage* image, const Recti& destination, const DrawParameters& parameters) override;
    int DrawStretchedImage(Image* image, const Recti& destination, const DrawParameters& parameters) override;
    int DrawRotatedImage(Image* image, float centerX, float centerY, float angle,
                         const DrawParameters& parameters) override;
    int DrawImageStrip(Image* image, int pointCount, const Vector2f* points, const DrawParameters& parameters) override;

    int DrawLine(float x1, float y1, float x2, float y2, const DrawParameters& parameters) override;

    int DrawLineCircle(float centerX, float centerY, float radius, const DrawParameters& parameters) override;
    int DrawFilledCircle(float centerX, float centerY, float radius, const DrawParameters& parameters) override;
    int DrawLineEllipse(const Rectf& bounds, const DrawParameters& parameters) override;
    int DrawFilledEllipse(const Rectf& bounds, const DrawParameters& parameters) override;

private:
    // A copy of the parameters with the clip cut to this canvas and moved into the parent.
    DrawParameters ToParent(const DrawParameters& parameters) const;

    ICanvas* parent; // not owned
    Recti rect;      // in parent coordinates
};

} // namespace Graphics
