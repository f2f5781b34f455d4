#pragma once
// The record passed to every drawing operation.
#include "Framework/Canvas/CanvasTypes.h"

namespace Graphics
{

struct DrawParameters
{
    // Bit values of `flags`.
    static constexpr int kUseSourceRect = 1;
    static constexpr int kBlendAlpha = 2;

    static constexpr Recti kNoClip{-1073741824, -1073741824, 2147483647, 2147483647};

    Font* font = nullptr;                      // not owned
    ColorF color{1.0f, 1.0f, 1.0f, 1.0f};      // fills, lines, circles and text
    ColorF color2{0.0f, 0.0f, 0.0f, 1.0f};     // start colour of image strips
    ColorF imageColor{1.0f, 1.0f, 1.0f, 1.0f}; // tint of every image pixel
    Recti clip = kNoClip;                      // in canvas coordinates
    Recti sourceRect{0, 0, 0, 0};              // used when kUseSourceRect is set
    int flags = kBlendAlpha;
    int alignH = 0; // 0 left, 1 centre, 2 right
    int alignV = 0; // 0 top, 1 centre, 2 bottom

    static const DrawParameters& Default()
    {
        static const DrawParameters defaults;
        return defaults;
    }
};

} // namespace Graphics
