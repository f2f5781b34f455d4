#pragma once
// The base of the input controls (buttons, check boxes, radio buttons, sliders, text fields): a
// drawable node that can be disabled, has a font, and offers the database its world rectangle
// with a per-pixel test, so that hover and capture follow the control's shape.
#include "Framework/Components.h"
#include "Scene/DrawableNode.h"

namespace Graphics
{
class IImageList;
}

class ControlNode : public DrawableNode, public EnableComponent, public FontComponent, public IBounds
{
public:
    // Whether the pixel at (x, y) belongs to the control; the whole rectangle by default.
    virtual bool HitPixel(int x, int y) { return true; }

    // IBounds over the world rectangle.
    Vector2f GetLocation() const override;
    void SetLocation(const Vector2f& location) override;
    Rectf GetBounds() const override;
    void SetBounds(const Rectf& bounds) override;
    bool Contains(float x, float y) const override;

    // 0 normal, 1 hover, 2 pressed (captured and hovered), 3 disabled.
    int GetVisualState() const;
    bool IsHover() const { return hover; }
    // Whether the control's mode gives the mouse capture to it.
    bool HasCapture() const;

protected:
    void TakeCapture();
    void ReleaseCapture();
    // Sends the message from this control to every object of its mode.
    void Broadcast(const char* messageName);
    // Whether the alpha of a frame at (x, y) relative to the node's truncated world corner is
    // above the threshold.
    bool FrameAlphaAbove(Graphics::IImageList* list, int frame, int x, int y, int threshold);
    // The same for three-slice lists of the node's width.
    bool ThreeSliceAlphaAbove(Graphics::IImageList* list, int x, int y, int threshold);

    // World queries bring the node up to date, which IBounds' const operations may need too.
    SceneNode& Self() const { return const_cast<ControlNode&>(*this); }

    bool hover = false;
};
