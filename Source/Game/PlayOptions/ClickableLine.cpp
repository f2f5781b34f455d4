/*
 * A panel line that runs its action when a left press and release both happen over it. It is drawn
 * as a one-pixel frame whose colour shows the hover.
 */
#include "Game/PlayOptions/ClickableLine.h"

#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/DrawingContext.h"

void ClickableLine::Draw()
{
    Graphics::ICanvas* canvas = Graphics::GetDrawingContext().canvas;
    if (canvas == nullptr)
        return;
    Graphics::DrawParameters edge;
    edge.color = hovered ? ColorF{0.9f, 0.2f, 0.7f, 1.0f} : ColorF{0.45f, 0.15f, 0.4f, 1.0f};
    const Rectf& r = bounds;
    // Four one-pixel strips (top, bottom, left, right), all inside the bounds.
    Graphics::DrawFilledRect(Rectf{r.x, r.y, r.width, 1.0f}, edge, canvas);
    Graphics::DrawFilledRect(Rectf{r.x, r.y + r.height - 1.0f, r.width, 1.0f}, edge, canvas);
    Graphics::DrawFilledRect(Rectf{r.x, r.y, 1.0f, r.height}, edge, canvas);
    Graphics::DrawFilledRect(Rectf{r.x + r.width - 1.0f, r.y, 1.0f, r.height}, edge, canvas);
}

MessageResult ClickableLine::OnMouseDown(MouseButton button, int, int)
{
    if (button != MouseButton::Left)
        return MessageResult::NotHandled;
    pressed = true;
    return MessageResult::Handled;
}

MessageResult ClickableLine::OnMouseUp(MouseButton button, int x, int y)
{
    // A release with no press here, such as one dragged in from elsewhere, is left for other
    // handlers.
    if (button != MouseButton::Left || !pressed)
        return MessageResult::NotHandled;
    pressed = false;
    // A release outside the bounds cancels the click, but the release is still consumed.
    if (Contains(static_cast<float>(x), static_cast<float>(y)) && action)
        action();
    return MessageResult::Handled;
}

MessageResult ClickableLine::OnMouseEnter()
{
    hovered = true;
    return MessageResult::Handled;
}

MessageResult ClickableLine::OnMouseLeave()
{
    hovered = false;
    // Leaving drops the press, so a drag out and back in runs nothing.
    pressed = false;
    return MessageResult::Handled;
}
