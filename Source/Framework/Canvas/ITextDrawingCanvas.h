#pragma once
// A line of text in one call, with the parameters' font and colour. Text is UTF-8.
#include "Framework/Canvas/ICanvas.h"
#include <string>

namespace Graphics
{

class ITextDrawingCanvas : public virtual ICanvas
{
public:
    virtual int DrawTextLine(const std::string& text, float x, float y, const DrawParameters& parameters) = 0;
};

} // namespace Graphics
