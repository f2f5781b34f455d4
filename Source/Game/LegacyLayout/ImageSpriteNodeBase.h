#pragma once
// An image drawn at its location, tinted by its colour and anchored by its alignments; scaled, it
// is stretched into (location, image size x scale).
#include "Scene/DrawableNode.h"

class ImageSpriteNodeBase : public DrawableNode
{
public:
    // hAlign and vAlign: 0 the image's left or top edge at the location, 1 its centre, 2 its far edge.
    ImageSpriteNodeBase(Graphics::Image* image, int hAlign, int vAlign);

    void Draw(const Vector2f& offset) override;

    Graphics::Image* GetImage() const { return image; }
    void SetImage(Graphics::Image* value);
    // The image's top-left corner when drawn unscaled at the location.
    Vector2f GetImageCorner();

private:
    Graphics::Image* image; // not owned; may be null
    int hAlign;
    int vAlign;
};
