/*
 * Implements a horizontal slider whose value is kept as the thumb's x offset, thumbX, which spans
 * 0 to Range() (node width minus thumb width). GetValue divides that offset back into a fraction.
 * Mouse down on the thumb takes capture and records where in the thumb it was grabbed. Each move
 * while captured turns the pointer position, less that offset, into a clamped value and broadcasts
 * it, and mouse up releases capture. The hover flag is recomputed on every mouse event, and
 * together with capture it picks the thumb frame and the sound played.
 */
#include "Scene/SliderNode.h"

#include "Audio/SoundList.h"
#include "Base/PixelCoordinate.h"

#include "Graphics/ImageList.h"
#include "Scene/SliceDrawing.h"

#include <algorithm>

namespace
{
// A missing list counts as zero height, so the node sizes itself from whichever list is present.
int FrameHeight(Graphics::ImageList* list)
{
    return list != nullptr ? list->GetHeight(0) : 0;
}
} // namespace

SliderNode::SliderNode(Graphics::ImageList* channelImages, Graphics::ImageList* thumbImages, float width,
                       float initialValue, int alphaSensitivity, SoundList* sounds)
    : channelImages(channelImages), thumbImages(thumbImages), alphaSensitivity(alphaSensitivity), sounds(sounds)
{
    const int channelHeight = FrameHeight(channelImages);
    const int thumbHeight = FrameHeight(thumbImages);
    // Centres the thumb on the channel. For example, a channel 10 high and a thumb 20 high give
    // thumbY -5, so the thumb sticks out 5 above and below.
    thumbY = static_cast<float>(channelHeight - thumbHeight) / 2.0f;
    SetSize(width, static_cast<float>(std::max(channelHeight, thumbHeight)));
    // Must follow SetSize, because Range() reads the node width. No broadcast is sent during
    // construction.
    SetValue(initialValue, false);
}

float SliderNode::ThumbWidth() const
{
    return thumbImages != nullptr ? static_cast<float>(thumbImages->GetWidth(0)) : 0.0f;
}

float SliderNode::GetValue() const
{
    // A slider no wider than its thumb has no range to divide by.
    const float range = Range();
    return range > 0.0f ? thumbX / range : 0.0f;
}

void SliderNode::SetValue(float value, bool notify)
{
    // Range is zero or negative when the slider is no wider than its thumb, which puts the thumb
    // at 0 or left of the node. Values outside 0..1 put the thumb past the ends.
    thumbX = Range() * value;
    if (notify)
    {
        Broadcast("SliderValueChange");
    }
}

bool SliderNode::Contains(float x, float y) const
{
    if (!Self().IsWorldVisible())
        return false;
    const Rectf rect = Self().GetWorldRect();
    const float ty = y - thumbY;
    return x >= rect.x && x < rect.x + rect.width && ty >= rect.y && ty < rect.y + rect.height &&
           const_cast<SliderNode*>(this)->HitPixel(static_cast<int>(x), static_cast<int>(y));
}

bool SliderNode::HitPixel(int x, int y)
{
    // A sensitivity of 0 turns off the pixel test, so any point that passes the bounds check
    // counts.
    if (alphaSensitivity == 0)
    {
        return true;
    }
    if (thumbImages == nullptr)
    {
        return false;
    }
    const Rectf rect = GetWorldRect();
    // The point is made relative to the thumb's world corner, so transparent parts of thumb frame
    // 0 do not count as hits.
    const int left = PixelCoordinate(rect.x + thumbX);
    const int top = PixelCoordinate(rect.y + thumbY);
    return thumbImages->GetAlpha(0, x - left, y - top) > alphaSensitivity;
}

MessageResult SliderNode::OnMouseDown(MouseButton, int x, int y)
{
    hover = Contains(static_cast<float>(x), static_cast<float>(y));
    if (hover)
    {
        TakeCapture();
        // Keeps the pointer's distance from the thumb's left edge so the thumb does not jump when
        // dragged. For example, a thumb at 40 pressed at rect.x + 55 gives an offset of 15.
        grabOffset = static_cast<float>(x) - (GetWorldRect().x + thumbX);
        if (sounds != nullptr)
            sounds->Play(Name("Down"));
    }
    return hover ? MessageResult::Handled : MessageResult::NotHandled;
}

MessageResult SliderNode::OnMouseMove(int x, int y)
{
    if (HasCapture())
    {
        const float range = Range();
        // Clamps the thumb's new left edge to 0..Range. For example, with width 200 and a 20-wide
        // thumb the range is 180, so t = 90 sets the value to 0.5.
        const float t = std::clamp(static_cast<float>(x) - GetWorldRect().x - grabOffset, 0.0f, std::max(range, 0.0f));
        SetValue(range > 0.0f ? t / range : 0.0f, true);
    }
    // Comparing with the previous hover state means "Hot" plays only on entering the thumb, and
    // never while dragging.
    const bool wasHover = hover;
    hover = Contains(static_cast<float>(x), static_cast<float>(y));
    if (hover && !wasHover && !HasCapture() && sounds != nullptr)
        sounds->Play(Name("Hot"));
    return MessageResult::NotHandled;
}

MessageResult SliderNode::OnMouseUp(MouseButton, int x, int y)
{
    // Capture is released whether or not the pointer is still over the thumb. The result reports
    // whether the release landed on it.
    hover = Contains(static_cast<float>(x), static_cast<float>(y));
    ReleaseCapture();
    return hover ? MessageResult::Handled : MessageResult::NotHandled;
}

void SliderNode::Draw(const Vector2f& offset)
{
    if (!IsWorldVisible())
    {
        return;
    }
    const Rectf rect = GetWorldRect();
    // Channel frames 0..2 span the full local width. A missing channel list draws nothing, but the
    // thumb is still drawn.
    DrawThreeSlice(channelImages, 0, rect.x + offset.x, rect.y + offset.y, GetLocal().width, ControlParameters(),
                   Canvas());
    if (thumbImages == nullptr)
    {
        return;
    }
    // Frame priority is disabled (3), then dragged (2), then hover (1), then normal (0).
    int frame = 0;
    if (!IsEnabled())
    {
        frame = 3;
    }
    else if (HasCapture())
    {
        frame = 2;
    }
    else if (hover)
    {
        frame = 1;
    }
    DrawNodeImage(offset, thumbImages->GetImage(frame), {thumbX, thumbY});
}
