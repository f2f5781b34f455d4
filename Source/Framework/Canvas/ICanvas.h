#pragma once
// The interface every canvas has. Drawing code asks a canvas for its other interfaces by name
// and treats a missing one as an ordinary result (kNotSupported).
#include "Framework/Canvas/CanvasTypes.h"
#include "Framework/Canvas/DrawParameters.h"

namespace Graphics
{

class ICanvas
{
public:
    virtual ~ICanvas() = default;

    // The class's type name: "ScreenCanvas2d", "ScreenCanvasD3D", "ImageCanvas" or "SubCanvas".
    virtual Name GetType() const = 0;
    // 0, 0, width, height.
    virtual Recti GetBounds() const = 0;
    // True and the interface when the class offers the one named (see CanvasNames.h).
    virtual bool QueryInterface(const Name& interfaceName, void** result) = 0;
};

} // namespace Graphics
