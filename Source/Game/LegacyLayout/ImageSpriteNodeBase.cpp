/*
 * Draws one image tinted by the world colour and anchored at the node's location by its
 * alignments. Setting an image resizes the node to that image.
 */
#include "Game/LegacyLayout/ImageSpriteNodeBase.h"

#include "Framework/Canvas/Drawing.h"
#include "Graphics/Image.h"

ImageSpriteNodeBase::ImageSpriteNodeBase(Graphics::Image* image, int hAlign, int vAlign)
    : image(image), hAlign(hAlign), vAlign(vAlign)
{
    // The constructor goes through SetImage so that a new sprite is sized to its image in the same
    // way as a later image change.
    SetImage(image);
}

void ImageSpriteNodeBase::SetImage(Graphics::Image* value)
{
    image = value;
    if (image != nullptr)
        SetSize(static_cast<float>(image->GetWidth()), static_cast<float>(image->GetHeight()));
}

Vector2f ImageSpriteNodeBase::GetImageCorner()
{
    const Rectf rect = GetWorldRect();
    // Without an image both offsets are zero, so the corner is the location itself.
    const float width = image != nullptr ? static_cast<float>(image->GetWidth()) : 0.0f;
    const float height = image != nullptr ? static_cast<float>(image->GetHeight()) : 0.0f;
    // Each alignment step moves the corner back by half the image's size. A 100 by 40 image with
    // hAlign 1 and vAlign 2 at (200, 300) has its corner at (150, 260).
    return {rect.x - width * static_cast<float>(hAlign) / 2.0f, rect.y - height * static_cast<float>(vAlign) / 2.0f};
}

void ImageSpriteNodeBase::Draw(const Vector2f& offset)
{
    if (image == nullptr)
        return;
    Graphics::DrawParameters parameters;
    parameters.imageColor = GetWorldColor();
    const Vector2f scale = GetWorldScale();
    const Vector2f corner = GetImageCorner();
    if (scale.x != 1.0f || scale.y != 1.0f)
    {
        const Recti destination{static_cast<int>(corner.x + offset.x), static_cast<int>(corner.y + offset.y),
                                static_cast<int>(static_cast<float>(image->GetWidth()) * scale.x),
                                static_cast<int>(static_cast<float>(image->GetHeight()) * scale.y)};
        Graphics::DrawStretchedImage(image, destination, parameters, Canvas());
        return;
    }
    Graphics::DrawImage(image, corner.x + offset.x, corner.y + offset.y, parameters, Canvas());
}
