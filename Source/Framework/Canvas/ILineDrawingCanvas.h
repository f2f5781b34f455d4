/*
 * Reached through QueryInterface under kILineDrawingCanvas; DrawLine's result goes back to callers
 * unchanged.
 */
#pragma once
// Lines.
#include "Framework/Canvas/ICanvas.h"

namespace Graphics
{

class ILineDrawingCanvas : public virtual ICanvas
{
public:
    virtual int DrawLine(float x1, float y1, float x2, float y2, const DrawParameters& parameters) = 0;
};

} // namespace Graphics
