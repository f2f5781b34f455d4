/*
 * Draws a legacy decoration from frame 0 of its image list. The frame is spread as nine slices
 * over the node's rectangle, as three slices across its width, or drawn whole at its corner. The
 * background object takes its size from that frame.
 */
#include "Game/LegacyLayout/BrushObjects.h"

#include "Graphics/IImageList.h"
#include "Scene/SliceDrawing.h"

SlicedBrushNode::SlicedBrushNode(Graphics::IImageList* images, Slices slices) : images(images), slices(slices) {}

void SlicedBrushNode::Draw(const Vector2f& offset)
{
    // With no list, or an empty one, nothing is drawn, so frame 0 exists whenever it is used
    // below.
    if (images == nullptr || images->GetCount() == 0)
        return;
    const Rectf rect = GetWorldRect();
    const float x = rect.x + offset.x;
    const float y = rect.y + offset.y;
    const Graphics::DrawParameters parameters = ControlParameters();
    switch (slices)
    {
    case Slices::Nine:
        DrawNineSlice(images, 0, x, y, rect.width, rect.height, parameters, Canvas());
        break;
    case Slices::Three:
        DrawThreeSlice(images, 0, x, y, rect.width, parameters, Canvas());
        break;
    case Slices::Whole:
        images->Draw(0, x, y, parameters, Canvas());
        break;
    }
}

BackgroundObject::BackgroundObject(Graphics::IImageList* images) : LegacyObject(images, Slices::Whole)
{
    // Without a frame the node keeps whatever size it had by default.
    if (images != nullptr && images->GetCount() > 0)
        SetSize(static_cast<float>(images->GetWidth(0)), static_cast<float>(images->GetHeight(0)));
}
