/*
 * Implements the text layer. UpdateWorld combines the parent's placement with the layer's own into
 * drawData, and Draw reads drawData to place the text. A layer without a parent computes drawData
 * itself from default parent data before drawing.
 */
#include "Scene/TextNode.h"

#include "Framework/Canvas/DrawingContext.h"
#include "Graphics/TextDrawing.h"

TextNode::TextNode(Name name, bool isTemplate) : SceneGroup(name, isTemplate) {}

// The copy is built with the default isTemplate of false. Only the bounds' width is taken over;
// the rest of the copy's bounds keep their defaults.
std::unique_ptr<SceneGroup> TextNode::Clone() const
{
    auto copy = std::make_unique<TextNode>(name);
    copy->text = text;
    copy->SetFont(GetFont());
    copy->hAlign = hAlign;
    copy->vAlign = vAlign;
    copy->SetRegPoint(regPoint);
    copy->SetLocation(location);
    copy->SetScale(scale);
    copy->SetColor(color);
    copy->SetVisible(visible);
    Rectf copied = copy->GetBounds();
    copied.width = bounds.width;
    copy->SetBounds(copied);
    return copy;
}

void TextNode::UpdateWorld(const SceneNodeData& parentData, float& depthCounter)
{
    if (GetParent() != nullptr)
    {
        UpdateGroupWorld(parentData, depthCounter);
    }
    // Locations add, scales multiply, visibility needs both, and orientations add. A parent at
    // (10,5) with scale 2 and a layer at (3,4) with scale 0.5 give (13,9) and scale 1. The layer's
    // offset is not multiplied by the parent's scale.
    drawData.location = {parentData.location.x + location.x, parentData.location.y + location.y};
    drawData.scale = {parentData.scale.x * scale.x, parentData.scale.y * scale.y};
    drawData.visible = parentData.visible && visible;
    drawData.orientation = parentData.orientation + orientation;
}

void TextNode::Draw()
{
    if (GetParent() == nullptr)
    {
        // Placed by its own state alone; the depth is left as it is.
        float unused = 0.0f;
        UpdateWorld(SceneNodeData{}, unused);
    }
    if (!drawData.visible)
    {
        return;
    }
    Graphics::DrawParameters parameters;
    parameters.font = GetFont();
    parameters.color = color;
    parameters.alignH = hAlign;
    parameters.alignV = vAlign;
    // The registration point is scaled and subtracted: regPoint (8,0) at scale 2 draws the text 16
    // to the left of the location.
    const float x = drawData.location.x - regPoint.x * drawData.scale.x;
    const float y = drawData.location.y - regPoint.y * drawData.scale.y;
    Graphics::ICanvas* canvas = Graphics::GetDrawingContext().canvas;
    // The wrapping width is truncated to whole pixels; a width of 0 draws one line.
    if (bounds.width != 0.0f)
    {
        Graphics::DrawWrappedText(text, x, y, static_cast<int>(bounds.width), parameters, canvas);
    }
    else
    {
        Graphics::DrawText(text, x, y, parameters, canvas);
    }
}
