/*
 * Drawing helpers for scene nodes. They build draw parameters from the node's world color and
 * optional clip and source rectangles, and place images by world scale and rotation. Scaled images
 * are offset inside the unscaled box by the scale alignment. Rotated images pivot on the point
 * chosen by the rotation alignment.
 */
#include "Scene/DrawableNode.h"

#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/DrawingContext.h"
#include "Graphics/Image.h"

using Graphics::DrawParameters;

namespace
{
float Shift(int align, float size, float scaled)
{
    switch (align)
    {
    case SceneNode::kAlignCenter:
        // Centres the scaled size in the box: width 100 at scale 0.5 gives (100 - 50) / 2 = 25.
        return (size - scaled) / 2.0f;
    case SceneNode::kAlignFar:
        return size - scaled;
    default:
        return 0.0f;
    }
}

float Origin(int align, float size)
{
    switch (align)
    {
    case SceneNode::kAlignCenter:
        // The pivot inside the box: 32 for a centred 64-pixel width.
        return size / 2.0f;
    case SceneNode::kAlignFar:
        return size;
    default:
        return 0.0f;
    }
}
} // namespace

Graphics::ICanvas* DrawableNode::Canvas()
{
    return Graphics::GetDrawingContext().canvas;
}

DrawParameters DrawableNode::ControlParameters()
{
    DrawParameters parameters;
    // Controls take only the node's alpha, not its tint.
    parameters.imageColor.a = GetWorldColor().a;
    if (hasClip)
    {
        parameters.clip = clipRect;
    }
    return parameters;
}

DrawParameters DrawableNode::TextParameters(Graphics::Font* font, int alignH, int alignV)
{
    DrawParameters parameters = ControlParameters();
    parameters.font = font;
    // Text gets the full world color, unlike control images.
    parameters.color = GetWorldColor();
    parameters.alignH = alignH;
    parameters.alignV = alignV;
    return parameters;
}

Rectf DrawableNode::GetDrawnRect()
{
    const Rectf rect = GetWorldRect();
    const Vector2f scale = GetWorldScale();
    // Unscaled or rotated nodes report the world rectangle unchanged.
    if ((scale.x == 1.0f && scale.y == 1.0f) || GetWorldOrientation() != 0.0f)
        return rect;
    const float width = GetLocal().width;
    const float height = GetLocal().height;
    return {rect.x + Shift(scaleAlignH, width, width * scale.x), rect.y + Shift(scaleAlignV, height, height * scale.y),
            width * scale.x, height * scale.y};
}

Rectf DrawableNode::GetRestingRect()
{
    const Rectf rect = GetWorldRect();
    if (GetWorldOrientation() != 0.0f)
        return rect;
    // The unscaled local size at the world corner.
    return {rect.x, rect.y, GetLocal().width, GetLocal().height};
}

void DrawableNode::DrawNodeImage(const Vector2f& offset, Graphics::Image* image, const Vector2f& relative)
{
    if (image == nullptr)
    {
        return;
    }
    DrawParameters parameters;
    parameters.imageColor = GetWorldColor();
    if (hasClip)
    {
        parameters.clip = clipRect;
    }
    if (hasSourceRect)
    {
        parameters.sourceRect = sourceRect;
        parameters.flags |= DrawParameters::kUseSourceRect;
    }
    const Rectf rect = GetWorldRect();
    const Vector2f scale = GetWorldScale();
    const float angle = GetWorldOrientation();
    const float width = GetLocal().width;
    const float height = GetLocal().height;
    const bool scaled = scale.x != 1.0f || scale.y != 1.0f;
    const float x = rect.x + offset.x + relative.x;
    const float y = rect.y + offset.y + relative.y;
    if (scaled && angle != 0.0f)
    {
        return;
    }
    if (scaled)
    {
        const float sx = Shift(scaleAlignH, width, width * scale.x);
        const float sy = Shift(scaleAlignV, height, height * scale.y);
        // Truncated to whole pixels for the stretched draw.
        const Recti destination{static_cast<int>(x + sx), static_cast<int>(y + sy), static_cast<int>(width * scale.x),
                                static_cast<int>(height * scale.y)};
        Graphics::DrawStretchedImage(image, destination, parameters, Canvas());
        return;
    }
    if (angle != 0.0f)
    {
        parameters.alignH = rotationAlignH;
        parameters.alignV = rotationAlignV;
        // The pivot is passed as the draw point, and the alignment tells the draw where that point
        // lies in the image.
        Graphics::DrawRotatedImage(image, x + Origin(rotationAlignH, width), y + Origin(rotationAlignV, height), angle,
                                   parameters, Canvas());
        return;
    }
    Graphics::DrawImage(image, x, y, parameters, Canvas());
}
