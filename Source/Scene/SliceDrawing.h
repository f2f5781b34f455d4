#pragma once
// Drawing of image lists cut into slices: three across (left cap, tiled middle, right cap), three
// down, or nine (rows of three). Middles are tiled, never stretched; the last tile is cut.
// Each returns 1 and draws nothing for a null list, -1 when the list has too few frames, else 0.
#include "Framework/Canvas/DrawParameters.h"

namespace Graphics
{
class ICanvas;
class IImageList;
} // namespace Graphics

int DrawThreeSlice(Graphics::IImageList* list, int first, float x, float y, float width,
                   const Graphics::DrawParameters& parameters, Graphics::ICanvas* canvas);
int DrawThreeSliceVertical(Graphics::IImageList* list, int first, float x, float y, float height,
                           const Graphics::DrawParameters& parameters, Graphics::ICanvas* canvas);
int DrawNineSlice(Graphics::IImageList* list, int first, float x, float y, float width, float height,
                  const Graphics::DrawParameters& parameters, Graphics::ICanvas* canvas);
// The alpha of the three-slice picture of the given width at (x, y) relative to its corner; 0
// outside it or when the list has too few frames.
int GetThreeSliceAlpha(Graphics::IImageList* list, int first, int x, int y, float width);
