/*
 * Draws and runs a push button. The visual state (0 to 3) picks a single frame when the list has
 * at most 4, or a three-slice triple (3 × state) when it has more. A click needs a press over the
 * button, which takes the mode's capture, and a release still over it. The key code gives a second
 * way to click.
 */
#include "Scene/ButtonNode.h"

#include "Graphics/Font.h"
#include "Graphics/ImageList.h"
#include "Graphics/TextDrawing.h"
#include "Scene/SliceDrawing.h"

#include <cmath>

ButtonNode::ButtonNode(Graphics::ImageList* images, Graphics::Font* font, const std::string& text, float width,
                       int alphaSensitivity, int keyCode, SoundList* sounds)
    : keyCode(keyCode), images(images), text(text), alphaSensitivity(alphaSensitivity), sounds(sounds)
{
    SetFont(font);
    // Size comes from the first available source. More than 4 frames: the given width and frame
    // 0's height. 1 to 4 frames: frame 0's size. No images: the label's size. With neither images
    // nor font, the size is left unchanged.
    const int count = images != nullptr ? images->GetCount() : 0;
    if (count > 4)
    {
        SetSize(width, static_cast<float>(images->GetHeight(0)));
    }
    else if (count > 0)
    {
        SetSize(static_cast<float>(images->GetWidth(0)), static_cast<float>(images->GetHeight(0)));
    }
    else if (font != nullptr)
    {
        SetSize(static_cast<float>(font->GetTextWidth(text)), static_cast<float>(font->GetLineHeight()));
    }
}

void ButtonNode::Draw(const Vector2f& offset)
{
    if (!IsWorldVisible())
    {
        return;
    }
    const Rectf rect = GetWorldRect();
    const Vector2f p{rect.x + offset.x, rect.y + offset.y};
    const float width = GetLocal().width;
    const float height = GetLocal().height;
    // 0 normal, 1 hover, 2 pressed, 3 disabled; also the frame index for lists of four.
    const int state = GetVisualState();
    if (images != nullptr)
    {
        const Graphics::DrawParameters parameters = ControlParameters();
        if (images->GetCount() > 4)
        {
            DrawThreeSlice(images, 3 * state, p.x, p.y, width, parameters, Canvas());
        }
        else
        {
            images->Draw(state, p.x, p.y, parameters, Canvas());
        }
    }
    if (!text.empty() && GetFont() != nullptr)
    {
        // Centre point, floored to whole pixels. For example, x 10 and width 100 give floor(10 +
        // 50.5) = 60.
        Graphics::DrawText(text, std::floor(p.x + (width + 1.0f) / 2.0f), std::floor(p.y + (height + 1.0f) / 2.0f),
                           TextParameters(GetFont(), 1, 1), Canvas());
    }
}

bool ButtonNode::HitPixel(int x, int y)
{
    // Zero sensitivity or no images makes the whole rectangle clickable.
    if (alphaSensitivity == 0 || images == nullptr || images->GetCount() == 0)
    {
        return true;
    }
    if (images->GetCount() > 4)
    {
        return ThreeSliceAlphaAbove(images, x, y, alphaSensitivity);
    }
    // Frame 0 is tested whatever state is drawn.
    return FrameAlphaAbove(images, 0, x, y, alphaSensitivity);
}

MessageResult ButtonNode::OnKeyDown(int key)
{
    // -1 means the button has no key.
    if (keyCode != -1 && key == keyCode)
    {
        Broadcast("ButtonClick");
        return MessageResult::Handled;
    }
    return MessageResult::NotHandled;
}

MessageResult ButtonNode::OnMouseMove(int x, int y)
{
    hover = Contains(static_cast<float>(x), static_cast<float>(y));
    SceneNode::OnMouseMove(x, y);
    // NotHandled lets other objects see the move too.
    return MessageResult::NotHandled;
}

MessageResult ButtonNode::OnMouseDown(MouseButton button, int x, int y)
{
    hover = Contains(static_cast<float>(x), static_cast<float>(y));
    if (hover)
    {
        // Capture keeps the release coming here even if the mouse leaves the button.
        TakeCapture();
    }
    SceneNode::OnMouseDown(button, x, y);
    return hover ? MessageResult::Handled : MessageResult::NotHandled;
}

MessageResult ButtonNode::OnMouseUp(MouseButton button, int x, int y)
{
    hover = Contains(static_cast<float>(x), static_cast<float>(y));
    if (HasCapture())
    {
        // Releasing outside after pressing inside gives no click, though the capture is still
        // released.
        if (hover)
        {
            Broadcast("ButtonClick");
        }
        ReleaseCapture();
    }
    SceneNode::OnMouseUp(button, x, y);
    return hover ? MessageResult::Handled : MessageResult::NotHandled;
}
