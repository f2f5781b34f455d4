#pragma once
// A scene node that draws images: how a scaled or rotated image is anchored, and an optional
// clip and source rectangle. The base of every ready-made node type.
#include "Framework/Canvas/DrawParameters.h"
#include "Scene/SceneNode.h"

namespace Graphics
{
class ICanvas;
class Image;
} // namespace Graphics

class DrawableNode : public SceneNode
{
public:
    // 0 left or top, 1 centre, 2 right or bottom.
    int rotationAlignH = 1;
    int rotationAlignV = 1;
    int scaleAlignH = 1;
    int scaleAlignV = 1;

    void SetClipRect(const Recti& rect)
    {
        clipRect = rect;
        hasClip = true;
    }
    void ClearClipRect() { hasClip = false; }
    bool HasClip() const { return hasClip; }
    const Recti& GetClipRect() const { return clipRect; }
    void SetSourceRect(const Recti& rect)
    {
        sourceRect = rect;
        hasSourceRect = true;
    }
    void ClearSourceRect() { hasSourceRect = false; }
    bool HasSourceRect() const { return hasSourceRect; }
    const Recti& GetSourceRect() const { return sourceRect; }

    // Draws a single image of the node at relative position R, scaled by the world scale about the
    // scale anchor or turned by the world orientation about the rotation anchor (not both).
    void DrawNodeImage(const Vector2f& offset, Graphics::Image* image, const Vector2f& relative);
    // Where the node's image shows on the screen: the world rectangle, moved by the scale anchor
    // while the node is scaled (a pulsing button grows and shrinks about its middle).
    Rectf GetDrawnRect();
    // Where the image shows at its own size, as the layout places it: the drawn rectangle of the
    // node unscaled. A control growing in or pulsing keeps this place.
    Rectf GetRestingRect();

protected:
    // The shared defaults with the world alpha on images and the node's clip.
    Graphics::DrawParameters ControlParameters();
    // Control parameters with the font, the world colour and the alignments for text.
    Graphics::DrawParameters TextParameters(Graphics::Font* font, int alignH, int alignV);
    // The canvas of the current drawing context.
    static Graphics::ICanvas* Canvas();

    bool hasClip = false;
    Recti clipRect;
    bool hasSourceRect = false;
    Recti sourceRect;
};
