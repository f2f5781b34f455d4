/*
 * Draws a vertical bar whose layout comes from the heights of frame 0 of each image list: the up
 * arrow at the top, the down arrow at the bottom, and the thumb travelling between them. The
 * value, from 0 to 1, maps linearly onto the thumb's top over TrackLength. The mouse handlers
 * share pressed, hovered and grabOffset. A press picks the part and takes capture, a move drags
 * the thumb while capture lasts, and a release ends it. FrameOf picks frame 0 for normal, 1 for
 * hover, 2 for pressed and 3 for disabled.
 */
#include "Game/LegacyLayout/ScrollBarNode.h"

#include <algorithm>

#include "Graphics/IImageList.h"
#include "Scene/SliceDrawing.h"

namespace
{
float FrameWidth(Graphics::IImageList* list)
{
    // A null or empty list counts as width 0, so a missing part does not widen the bar.
    return list != nullptr && list->GetCount() > 0 ? static_cast<float>(list->GetWidth(0)) : 0.0f;
}
} // namespace

ScrollBarNode::ScrollBarNode(Graphics::IImageList* channelImages, Graphics::IImageList* thumbImages,
                             Graphics::IImageList* upArrowImages, Graphics::IImageList* downArrowImages, float height)
    : channelImages(channelImages), thumbImages(thumbImages), upArrowImages(upArrowImages),
      downArrowImages(downArrowImages)
{
    // The bar is as wide as its widest part.
    const float width = std::max(
        {FrameWidth(channelImages), FrameWidth(thumbImages), FrameWidth(upArrowImages), FrameWidth(downArrowImages)});
    SetSize(width, height);
}

float ScrollBarNode::ArrowHeight(Graphics::IImageList* list) const
{
    return list != nullptr && list->GetCount() > 0 ? static_cast<float>(list->GetHeight(0)) : 0.0f;
}

float ScrollBarNode::ThumbHeight() const
{
    return ArrowHeight(thumbImages);
}

float ScrollBarNode::TrackLength() const
{
    // Example: height 200, arrows 16 each and thumb 20 give 148, so the thumb's top runs from 16
    // to 164. When the parts leave no room, the length is 0 and the thumb stays under the up
    // arrow.
    const float length = GetLocal().height - ArrowHeight(upArrowImages) - ArrowHeight(downArrowImages) - ThumbHeight();
    return std::max(0.0f, length);
}

float ScrollBarNode::GetThumbTop() const
{
    // Example, with the sizes above: a value of 0.5 puts the top at 16 + 74 = 90.
    return ArrowHeight(upArrowImages) + TrackLength() * value;
}

void ScrollBarNode::SetValue(float newValue, bool notify)
{
    // The value is clamped before the broadcast, so listeners only see values in range. With
    // notify false, the owner can set the value without hearing its own change back.
    value = std::clamp(newValue, 0.0f, 1.0f);
    if (notify)
        Broadcast("ScrollBarValueChange");
}

ScrollBarNode::Part ScrollBarNode::PartAt(float x, float y)
{
    const Rectf rect = GetWorldRect();
    if (!rect.Contains(x, y))
        return Part::None;
    const float local = y - rect.y;
    // The up arrow is tested first, so it wins where a short bar makes the two arrows overlap.
    if (local < ArrowHeight(upArrowImages))
        return Part::Up;
    if (local >= rect.height - ArrowHeight(downArrowImages))
        return Part::Down;
    // Channel space above or below the thumb is no part; OnMouseDown still consumes a press there.
    const float top = GetThumbTop();
    if (local >= top && local < top + ThumbHeight())
        return Part::Thumb;
    return Part::None;
}

int ScrollBarNode::FrameOf(Part part) const
{
    // Disabled overrides pressed, and pressed overrides hover.
    if (!IsEnabled())
        return 3;
    if (pressed == part)
        return 2;
    return hovered == part ? 1 : 0;
}

void ScrollBarNode::Draw(const Vector2f& offset)
{
    const Rectf rect = GetWorldRect();
    const float x = rect.x + offset.x;
    const float y = rect.y + offset.y;
    const Graphics::DrawParameters parameters = ControlParameters();
    const float up = ArrowHeight(upArrowImages);
    const float down = ArrowHeight(downArrowImages);
    if (channelImages != nullptr)
        DrawThreeSliceVertical(channelImages, 0, x, y + up, rect.height - up - down, parameters, Canvas());
    if (thumbImages != nullptr)
        thumbImages->Draw(std::min(FrameOf(Part::Thumb), thumbImages->GetCount() - 1), x, y + GetThumbTop(), parameters,
                          Canvas());
    if (upArrowImages != nullptr)
        upArrowImages->Draw(std::min(FrameOf(Part::Up), upArrowImages->GetCount() - 1), x, y, parameters, Canvas());
    if (downArrowImages != nullptr)
        downArrowImages->Draw(std::min(FrameOf(Part::Down), downArrowImages->GetCount() - 1), x, y + rect.height - down,
                              parameters, Canvas());
}

MessageResult ScrollBarNode::OnMouseMove(int x, int y)
{
    hovered = PartAt(static_cast<float>(x), static_cast<float>(y));
    hover = hovered != Part::None;
    // The capture check stops a drag once capture is gone. The length check avoids dividing by
    // zero on a bar with no track.
    if (pressed == Part::Thumb && HasCapture() && TrackLength() > 0.0f)
    {
        // grabOffset keeps the grabbed point of the thumb under the cursor. Example: grabbed 5
        // below the thumb's top, with the cursor 100 below the bar's top, gives 100 - 5 - 16 = 79
        // and a value of 79 / 148, about 0.53.
        const float top = static_cast<float>(y) - GetWorldRect().y - grabOffset - ArrowHeight(upArrowImages);
        SetValue(top / TrackLength(), true);
        return MessageResult::Handled;
    }
    return MessageResult::NotHandled;
}

MessageResult ScrollBarNode::OnMouseDown(MouseButton, int x, int y)
{
    pressed = PartAt(static_cast<float>(x), static_cast<float>(y));
    switch (pressed)
    {
    case Part::None:
        // A press on the channel is consumed so that it does not reach whatever lies beneath the
        // bar.
        return GetWorldRect().Contains(static_cast<float>(x), static_cast<float>(y)) ? MessageResult::Handled
                                                                                     : MessageResult::NotHandled;
    case Part::Up:
        SetValue(value - kArrowStep, true);
        break;
    case Part::Down:
        SetValue(value + kArrowStep, true);
        break;
    case Part::Thumb:
        // This is the distance from the thumb's top to the press, used while dragging.
        grabOffset = static_cast<float>(y) - GetWorldRect().y - GetThumbTop();
        break;
    }
    // Capture lets the matching release reach this bar even when the cursor has left it.
    TakeCapture();
    return MessageResult::Handled;
}

MessageResult ScrollBarNode::OnMouseUp(MouseButton, int x, int y)
{
    // This is read before pressed is reset, so the release is reported as handled only for a press
    // this bar took.
    const bool had = pressed != Part::None;
    pressed = Part::None;
    ReleaseCapture();
    // Hover is worked out again at the release point, so the part returns to its hover or normal
    // frame.
    hovered = PartAt(static_cast<float>(x), static_cast<float>(y));
    return had ? MessageResult::Handled : MessageResult::NotHandled;
}
