#pragma once
// Holds the current screen canvas and forwards to it, so that objects may keep a canvas pointer
// across display changes. The window owns the canvas it puts in here.
#include "Framework/Canvas/ICanvas.h"

namespace Graphics
{

class cCanvasProxy : public ICanvas
{
public:
    cCanvasProxy() = default;
    explicit cCanvasProxy(ICanvas* canvas) : canvas(canvas) {}

    void SetCanvas(ICanvas* newCanvas) { canvas = newCanvas; }
    ICanvas* GetCanvas() const { return canvas; }

    // Without a canvas: the empty name, an all-zero rectangle and false.
    Name GetType() const override;
    Recti GetBounds() const override;
    bool QueryInterface(const Name& interfaceName, void** result) override;

private:
    ICanvas* canvas = nullptr; // not owned
};

} // namespace Graphics
