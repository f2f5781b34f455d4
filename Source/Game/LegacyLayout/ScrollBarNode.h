#pragma once
// A vertical scroll bar: an up arrow at the top, a down arrow at the bottom, a channel between
// them (three slices down) and a thumb dragged along it. Each list shows frames normal, hover,
// pressed and disabled. The value runs from 0 (top) to 1 (bottom); an arrow click moves it by a
// step; every change broadcasts "ScrollBarValueChange".
#include "Scene/ControlNode.h"

class ScrollBarNode : public ControlNode
{
public:
    static constexpr float kArrowStep = 0.1f;

    ScrollBarNode(Graphics::IImageList* channelImages, Graphics::IImageList* thumbImages,
                  Graphics::IImageList* upArrowImages, Graphics::IImageList* downArrowImages, float height);

    void Draw(const Vector2f& offset) override;
    MessageResult OnMouseMove(int x, int y) override;
    MessageResult OnMouseDown(MouseButton button, int x, int y) override;
    MessageResult OnMouseUp(MouseButton button, int x, int y) override;

    float GetValue() const { return value; }
    // Clamped to 0 ... 1.
    void SetValue(float value, bool notify);
    // The thumb's top, relative to the bar.
    float GetThumbTop() const;

private:
    enum class Part
    {
        None,
        Up,
        Down,
        Thumb,
    };

    float ArrowHeight(Graphics::IImageList* list) const;
    float ThumbHeight() const;
    float TrackLength() const;
    Part PartAt(float x, float y);
    int FrameOf(Part part) const;

    Graphics::IImageList* channelImages;   // not owned; may be null
    Graphics::IImageList* thumbImages;     // not owned; may be null
    Graphics::IImageList* upArrowImages;   // not owned; may be null
    Graphics::IImageList* downArrowImages; // not owned; may be null
    float value = 0.0f;
    Part pressed = Part::None;
    Part hovered = Part::None;
    float grabOffset = 0.0f;
};
