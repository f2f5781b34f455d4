#pragma once
// Single-line and word-wrapped text through any canvas. The parameters give the font, the colour
// and the alignment (0 left or top, 1 centre, 2 right or bottom).
#include "Framework/Canvas/DrawParameters.h"

#include <string>

namespace Graphics
{
class ICanvas;

// 1 without a font or text; otherwise the result of the last glyph drawn. A glyph that fails
// stops the text and its result is returned.
int DrawText(const std::string& text, float x, float y, const DrawParameters& parameters, ICanvas* canvas);
// Wrapped at maxWidth; out, when given, receives (first line's x, y, maxWidth, 0).
int DrawWrappedText(const std::string& text, float x, float y, int maxWidth, const DrawParameters& parameters,
                    ICanvas* canvas, Rectf* out = nullptr);

} // namespace Graphics
