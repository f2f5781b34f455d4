#pragma once
// A still image; it is hit only where the image is more than half opaque.
#include "Scene/DrawableNode.h"

class StaticSpriteNode : public DrawableNode
{
public:
    explicit StaticSpriteNode(Graphics::Image* image);

    void Draw(const Vector2f& offset) override;
    bool ContainsPoint(const Vector2f& point) override;

    Graphics::Image* GetImage() const { return image; }
    // The node takes the image's size.
    void SetImage(Graphics::Image* value);

    static constexpr int kAlphaSensitivity = 127;

private:
    Graphics::Image* image; // not owned
};

// Whether the pixel under the point, relative to the corner, is more than half opaque.
bool ImagePixelHit(const Graphics::Image* image, const Rectf& worldRect, const Vector2f& point);
