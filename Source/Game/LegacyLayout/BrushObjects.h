#pragma once
// The decorations of legacy layouts: a nine-slice panel over its size, a three-slice bar across
// its width, and a background image (frame 0 of its list) at its location.
#include "Game/LegacyLayout/LegacyObject.h"
#include "Scene/DrawableNode.h"

namespace Graphics
{
class IImageList;
}

class SlicedBrushNode : public DrawableNode
{
public:
    enum class Slices
    {
        Nine,
        Three,
        Whole,
    };

    SlicedBrushNode(Graphics::IImageList* images, Slices slices);
    void Draw(const Vector2f& offset) override;
    Graphics::IImageList* GetImages() const { return images; }

private:
    Graphics::IImageList* images; // not owned; may be null
    Slices slices;
};

class NineBrushObject : public LegacyObject<SlicedBrushNode>
{
public:
    explicit NineBrushObject(Graphics::IImageList* images) : LegacyObject(images, Slices::Nine) {}
};

class ThreeBrushObject : public LegacyObject<SlicedBrushNode>
{
public:
    explicit ThreeBrushObject(Graphics::IImageList* images) : LegacyObject(images, Slices::Three) {}
};

class BackgroundObject : public LegacyObject<SlicedBrushNode>
{
public:
    // Takes the size of the list's first frame.
    explicit BackgroundObject(Graphics::IImageList* images);
};
