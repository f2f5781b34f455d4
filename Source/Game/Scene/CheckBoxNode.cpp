/*
 * Draws a check box from an image list, with its label beside it, and toggles it on a click. The
 * constructor sizes the node from frame 0, or from the given width when the list is drawn as
 * three-slice triples. Draw and HitPixel choose between single frames and triples using the same
 * frame-count threshold. The mouse handlers work as a pair: a press inside takes capture, and a
 * release inside while captured toggles the box.
 */
#include "Game/Scene/CheckBoxNode.h"

#include "Game/Scene/SliceDrawing.h"
#include "Graphics/ImageList.h"
#include "Graphics/TextDrawing.h"

#include <cmath>

namespace
{
// With fewer frames, four states times two halves fit as single frames. From 9 frames on, each
// state is a three-slice triple.
constexpr int kThreeSliceFrom = 9;
}

CheckBoxNode::CheckBoxNode(Graphics::ImageList* images, Graphics::Font* font, const std::string& text, float width,
                           int alphaSensitivity, SoundList* sounds)
    : images(images), text(text), alphaSensitivity(alphaSensitivity), sounds(sounds)
{
    SetFont(font);
    if (images != nullptr && images->GetCount() > 0)
    {
        // The width argument is used only for three-slice drawing; single frames keep the image's
        // own width.
        const float frameWidth = images->GetCount() < kThreeSliceFrom ? static_cast<float>(images->GetWidth(0)) : width;
        SetSize(frameWidth, static_cast<float>(images->GetHeight(0)));
    }
}

int CheckBoxNode::GetDrawnFrame() const
{
    if (images == nullptr)
    {
        return -1;
    }
    const int count = images->GetCount();
    const int state = GetVisualState();
    // Example: 8 frames, hover state 1, checked gives 1+4=5. With 24 frames, state 1 checked gives
    // 3*1+12=15.
    const int half = checked ? count / 2 : 0;
    return count < kThreeSliceFrom ? state + half : 3 * state + half;
}

void CheckBoxNode::Draw(const Vector2f& offset)
{
    if (!IsWorldVisible())
    {
        return;
    }
    const Rectf rect = GetWorldRect();
    const Vector2f p{rect.x + offset.x, rect.y + offset.y};
    const float width = GetLocal().width;
    const float height = GetLocal().height;
    if (images != nullptr)
    {
        const Graphics::DrawParameters parameters = ControlParameters();
        if (images->GetCount() < kThreeSliceFrom)
        {
            images->Draw(GetDrawnFrame(), p.x, p.y, parameters, Canvas());
        }
        else
        {
            DrawThreeSlice(images, GetDrawnFrame(), p.x, p.y, width, parameters, Canvas());
        }
    }
    if (!text.empty() && GetFont() != nullptr)
    {
        // The label starts 5 px right of the box, and its y is floor(y+(height+1)/2): height 20 at
        // y 100 gives 110.
        Graphics::DrawText(text, p.x + width + 5.0f, std::floor(p.y + (height + 1.0f) / 2.0f),
                           TextParameters(GetFont(), 0, 1), Canvas());
    }
}

bool CheckBoxNode::HitPixel(int x, int y)
{
    // With no sensitivity or no frames, every point asked about counts as a hit.
    if (alphaSensitivity == 0 || images == nullptr || images->GetCount() == 0)
    {
        return true;
    }
    if (images->GetCount() >= kThreeSliceFrom)
    {
        return ThreeSliceAlphaAbove(images, x, y, alphaSensitivity);
    }
    // Only frame 0 is tested, whatever frame is drawn now.
    return FrameAlphaAbove(images, 0, x, y, alphaSensitivity);
}

MessageResult CheckBoxNode::OnMouseMove(int x, int y)
{
    // Only tracks hover and never claims the message.
    hover = Contains(static_cast<float>(x), static_cast<float>(y));
    return MessageResult::NotHandled;
}

MessageResult CheckBoxNode::OnMouseDown(MouseButton, int x, int y)
{
    hover = Contains(static_cast<float>(x), static_cast<float>(y));
    if (hover)
    {
        TakeCapture();
    }
    return hover ? MessageResult::Handled : MessageResult::NotHandled;
}

MessageResult CheckBoxNode::OnMouseUp(MouseButton, int x, int y)
{
    hover = Contains(static_cast<float>(x), static_cast<float>(y));
    // A release outside, or one without capture, changes nothing but the hover state; the box
    // toggles only when both press and release fall inside.
    if (HasCapture())
    {
        if (hover)
        {
            checked = !checked;
            Broadcast("CheckBoxClick");
        }
        ReleaseCapture();
    }
    return hover ? MessageResult::Handled : MessageResult::NotHandled;
}
