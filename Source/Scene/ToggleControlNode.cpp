/*
 * Sizes a toggle control from its image list, draws a chosen state frame with an optional label,
 * answers hit tests by image alpha, and turns a press and release into a click. The mouse handlers
 * share the hover flag and the capture. A press inside takes the capture. The release calls
 * OnClick only while the capture is held and the pointer is still inside, then gives the capture
 * back. Subclasses pick the frame to draw and decide what a click does.
 */
#include "Scene/ToggleControlNode.h"

#include "Graphics/ImageList.h"
#include "Graphics/TextDrawing.h"
#include "Scene/SliceDrawing.h"

#include <cmath>

namespace
{
// A label beside the control stands this far right of it.
constexpr float kLabelGap = 5.0f;
} // namespace

ToggleControlNode::ToggleControlNode(Graphics::ImageList* images, Graphics::Font* font, const std::string& text,
                                     float width, int alphaSensitivity, SoundList* sounds, int threeSliceFrom)
    : images(images), text(text), alphaSensitivity(alphaSensitivity), sounds(sounds), threeSliceFrom(threeSliceFrom)
{
    SetFont(font);
    // With no images, or an empty list, SetSize is skipped and the node keeps the size ControlNode
    // gave it. The height always comes from frame 0.
    if (images != nullptr && images->GetCount() > 0)
    {
        // Three-sliced frames stretch to the given width; single frames take their own image
        // width, and width is then ignored.
        const float frameWidth = UsesThreeSlices() ? width : static_cast<float>(images->GetWidth(0));
        SetSize(frameWidth, static_cast<float>(images->GetHeight(0)));
    }
}

bool ToggleControlNode::UsesThreeSlices() const
{
    // The count is compared with >=: threeSliceFrom 3 with 3 images gives true, with 2 images
    // false.
    return images != nullptr && images->GetCount() >= threeSliceFrom;
}

void ToggleControlNode::DrawFrameAndLabel(const Vector2f& offset, int frame, bool labelCentred)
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
        if (UsesThreeSlices())
        {
            DrawThreeSlice(images, frame, p.x, p.y, width, parameters, Canvas());
        }
        else
        {
            images->Draw(frame, p.x, p.y, parameters, Canvas());
        }
    }
    if (!text.empty() && GetFont() != nullptr)
    {
        // Centred label: x is the control's middle rounded down, so p.x 10 and width 20 give
        // floor(10 + 10.5) = 20. Otherwise the label starts kLabelGap right of the control's right
        // edge; y is centred the same way.
        const float x = labelCentred ? std::floor(p.x + (width + 1.0f) / 2.0f) : p.x + width + kLabelGap;
        Graphics::DrawText(text, x, std::floor(p.y + (height + 1.0f) / 2.0f),
                           TextParameters(GetFont(), labelCentred ? 1 : 0, 1), Canvas());
    }
}

bool ToggleControlNode::HitPixel(int x, int y)
{
    // Sensitivity 0 or no frames makes the whole rectangle count as a hit.
    if (alphaSensitivity == 0 || images == nullptr || images->GetCount() == 0)
    {
        return true;
    }
    if (UsesThreeSlices())
    {
        return ThreeSliceAlphaAbove(images, x, y, alphaSensitivity);
    }
    return FrameAlphaAbove(images, 0, x, y, alphaSensitivity);
}

MessageResult ToggleControlNode::OnMouseMove(int x, int y)
{
    // Moves never consume the message; they only refresh hover.
    hover = Contains(static_cast<float>(x), static_cast<float>(y));
    return MessageResult::NotHandled;
}

MessageResult ToggleControlNode::OnMouseDown(MouseButton, int x, int y)
{
    hover = Contains(static_cast<float>(x), static_cast<float>(y));
    if (hover)
    {
        // Taking the capture lets the release be matched to this press.
        TakeCapture();
    }
    return hover ? MessageResult::Handled : MessageResult::NotHandled;
}

MessageResult ToggleControlNode::OnMouseUp(MouseButton, int x, int y)
{
    hover = Contains(static_cast<float>(x), static_cast<float>(y));
    // A release without a held capture never clicks, even over the control. The capture is
    // released whether or not a click happened.
    if (HasCapture())
    {
        if (hover)
        {
            OnClick();
        }
        ReleaseCapture();
    }
    return hover ? MessageResult::Handled : MessageResult::NotHandled;
}
