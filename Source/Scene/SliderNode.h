#pragma once
// A horizontal slider: a three-slice channel and a thumb (frames normal, hover, dragged,
// disabled) that the user drags. Only the thumb is hit. Every move while dragging broadcasts
// "SliderValueChange".
#include "Scene/ControlNode.h"

class SoundList;

namespace Graphics
{
class ImageList;
}

class SliderNode : public ControlNode
{
public:
    SliderNode(Graphics::ImageList* channelImages, Graphics::ImageList* thumbImages, float width, float initialValue,
               int alphaSensitivity, SoundList* sounds);

    void Draw(const Vector2f& offset) override;
    bool Contains(float x, float y) const override;
    bool HitPixel(int x, int y) override;

    MessageResult OnMouseMove(int x, int y) override;
    MessageResult OnMouseDown(MouseButton button, int x, int y) override;
    MessageResult OnMouseUp(MouseButton button, int x, int y) override;

    // 0 at the left end, 1 at the right end; 0 when the slider is no wider than its thumb.
    float GetValue() const;
    // The value is not clamped.
    void SetValue(float value, bool notify);
    float GetThumbX() const { return thumbX; }
    float GetThumbY() const { return thumbY; }
    SoundList* GetSounds() const { return sounds; }

private:
    float ThumbWidth() const;
    float Range() const { return GetLocal().width - ThumbWidth(); }

    Graphics::ImageList* channelImages; // not owned
    Graphics::ImageList* thumbImages;   // not owned
    float thumbX = 0.0f;
    float thumbY = 0.0f;
    float grabOffset = 0.0f;
    int alphaSensitivity;
    SoundList* sounds; // not owned; plays "Down" and "Hot"
};
