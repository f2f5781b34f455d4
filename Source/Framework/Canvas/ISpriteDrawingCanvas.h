#pragma once
// Batches of sprites of one image; records are SpriteRecord-shaped, stride bytes apart.
#include "Framework/Canvas/ICanvas.h"

namespace Graphics
{

class ISpriteDrawingCanvas : public virtual ICanvas
{
public:
    virtual int DrawSprites(Image* image, int count, const SpriteRecord* first, int stride,
                            const DrawParameters& parameters) = 0;
};

} // namespace Graphics
