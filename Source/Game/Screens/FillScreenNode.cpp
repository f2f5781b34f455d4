/*
 * A DrawableNode sized to the window's client area. It paints the whole client area in its world
 * colour and skips the draw when it is hidden or fully transparent.
 */
#include "Game/Screens/FillScreenNode.h"

#include "Framework/Canvas/Drawing.h"
#include "Framework/Window.h"

FillScreenNode::FillScreenNode(const ColorF& color)
{
    SetColor(color);
    SetSize(static_cast<float>(Window::kClientWidth), static_cast<float>(Window::kClientHeight));
}

void FillScreenNode::Draw(const Vector2f& offset)
{
    if (!IsWorldVisible())
        return;
    const ColorF color = GetWorldColor();
    // Alpha zero or less draws nothing, so a faded-out cover costs no draw.
    if (color.a <= 0.0f)
        return;
    Graphics::DrawParameters parameters;
    parameters.color = color;
    // The cover ignores where its parent sits: it always hides the whole screen.
    Graphics::DrawFilledRect(
        Rectf{0.0f, 0.0f, static_cast<float>(Window::kClientWidth), static_cast<float>(Window::kClientHeight)},
        parameters, Canvas());
}
