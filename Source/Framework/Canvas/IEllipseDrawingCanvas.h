/*
 * Drawing's free functions reach these methods through QueryInterface under
 * kIEllipseDrawingCanvas; each method returns an int drawing result, which goes back to callers
 * unchanged.
 */
#pragma once
// Circles and ellipses in the parameters' colour.
#include "Framework/Canvas/ICanvas.h"

namespace Graphics
{

class IEllipseDrawingCanvas : public virtual ICanvas
{
public:
    virtual int DrawLineCircle(float centerX, float centerY, float radius, const DrawParameters& parameters) = 0;
    virtual int DrawFilledCircle(float centerX, float centerY, float radius, const DrawParameters& parameters) = 0;
    virtual int DrawLineEllipse(const Rectf& bounds, const DrawParameters& parameters) = 0;
    virtual int DrawFilledEllipse(const Rectf& bounds, const DrawParameters& parameters) = 0;
};

} // namespace Graphics
