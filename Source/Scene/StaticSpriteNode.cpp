/*
 * Draws a single image at the node's corner and hit-tests by the alpha of the pixel under the
 * point. Both the constructor and later changes set the node's size from the image through
 * SetImage.
 */
#include "Scene/StaticSpriteNode.h"

#include "Graphics/Image.h"

bool ImagePixelHit(const Graphics::Image* image, const Rectf& worldRect, const Vector2f& point)
{
    if (image == nullptr)
    {
        return false;
    }
    // Truncation toward zero maps points less than one pixel left of or above the corner to column
    // or row 0. For example, dx -0.5 becomes 0.
    const int dx = static_cast<int>(point.x - worldRect.x);
    const int dy = static_cast<int>(point.y - worldRect.y);
    uint32_t alpha = 0;
    if (dx >= 0 && dx < image->GetWidth() && dy >= 0 && dy < image->GetHeight())
    {
        // Points outside the image keep alpha 0, which never exceeds the threshold. Inside, the
        // pixel's alpha is compared with 127.
        alpha = Graphics::PackedAlpha(image->GetPixel(dx, dy));
    }
    return alpha > static_cast<uint32_t>(StaticSpriteNode::kAlphaSensitivity);
}

// Starts null and goes through SetImage, so the size is set the same way as for later changes.
StaticSpriteNode::StaticSpriteNode(Graphics::Image* image) : image(nullptr)
{
    SetImage(image);
}

void StaticSpriteNode::SetImage(Graphics::Image* value)
{
    image = value;
    if (image != nullptr)
    {
        SetSize(static_cast<float>(image->GetWidth()), static_cast<float>(image->GetHeight()));
    }
    else
    {
        // A null image leaves a zero-size node, and ImagePixelHit never reports a hit on it.
        SetSize(0.0f, 0.0f);
    }
}

void StaticSpriteNode::Draw(const Vector2f& offset)
{
    if (!IsWorldVisible())
    {
        return;
    }
    DrawNodeImage(offset, image, {0.0f, 0.0f});
}

bool StaticSpriteNode::ContainsPoint(const Vector2f& point)
{
    return ImagePixelHit(image, GetWorldRect(), point);
}
