#pragma once
// Frame begin and end of a screen canvas.
#include "Framework/Canvas/ICanvas.h"
#include <string>

namespace Graphics
{

class IScreen : public virtual ICanvas
{
public:
    virtual int BeginFrame() = 0;
    virtual int EndFrame() = 0;
    // Saves the last presented frame as a PNG file; false (after a log line) on failure.
    virtual bool SaveScreenshot(const std::string& path) = 0;
};

} // namespace Graphics
