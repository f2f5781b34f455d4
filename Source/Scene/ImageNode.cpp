/*
 * Keeps two sets of placement. One is the node's own location, scale, orientation and visibility.
 * The other is drawData, which UpdateDrawData combines from the node's values and its parent's.
 * Draw and HitTest read drawData, and a node without a parent refreshes it from its own state
 * first. The image is set either directly or through a resource name, and only the name survives
 * Clone.
 */
#include "Scene/ImageNode.h"

#include "Base/PixelCoordinate.h"
#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/DrawingContext.h"
#include "Framework/ResourceManager.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"

#include <cmath>
#include <numbers>

ImageNode::ImageNode(Name name, bool isTemplate) : SceneGroup(name, isTemplate) {}

std::unique_ptr<SceneGroup> ImageNode::Clone() const
{
    // The image is set by name before the scale is copied, so the copy's bounds follow its
    // starting scale. The source rectangle is not copied.
    auto copy = std::make_unique<ImageNode>(name);
    copy->SetImageByName(imageName);
    copy->SetRegPoint(regPoint);
    copy->SetLocation(location);
    copy->SetScale(scale);
    copy->SetColor(color);
    copy->SetVisible(visible);
    return copy;
}

void ImageNode::UpdateDrawData(const SceneNodeData& parentData)
{
    // Locations and orientations add, scales multiply, and visibility needs both. A child at (5,0)
    // with scale 2 under a parent at (100,50) with scale 0.5 lands at (105,50) with scale 1.
    drawData.location = {parentData.location.x + location.x, parentData.location.y + location.y};
    drawData.scale = {parentData.scale.x * scale.x, parentData.scale.y * scale.y};
    drawData.visible = parentData.visible && visible;
    drawData.orientation = parentData.orientation + orientation;
}

void ImageNode::RefreshDrawData()
{
    if (GetParent() == nullptr)
    {
        UpdateDrawData(SceneNodeData{});
    }
}

void ImageNode::UpdateWorld(const SceneNodeData& parentData, float& depthCounter)
{
    // A node without a parent skips the group update and takes only the combined draw data.
    if (GetParent() != nullptr)
    {
        UpdateGroupWorld(parentData, depthCounter);
    }
    UpdateDrawData(parentData);
}

void ImageNode::SetImage(Graphics::Image* value)
{
    image = value;
    if (image != nullptr)
    {
        // The size is fixed at the scale in effect now: a 64 by 32 image at scale (0.5, 2) gives
        // 32 by 64. With no image the bounds are empty, so the bounds test then fails.
        bounds.width = static_cast<float>(image->GetWidth()) * scale.x;
        bounds.height = static_cast<float>(image->GetHeight()) * scale.y;
    }
    else
    {
        bounds.width = 0.0f;
        bounds.height = 0.0f;
    }
}

void ImageNode::SetImageByName(Name value)
{
    // The name is kept even when nothing is found, which lets callers tell a missing resource from
    // no name at all.
    imageName = value;
    Graphics::Image* found = nullptr;
    if (!value.IsEmpty())
    {
        const ResourceManager& resources = ResourceManager::Instance();
        found = resources.GetObject<Graphics::Image>(value);
        if (found == nullptr)
        {
            if (const Graphics::ImageList* list = resources.GetObject<Graphics::ImageList>(value))
            {
                // An empty image list counts as not found.
                found = list->GetCount() > 0 ? list->GetImage(0) : nullptr;
            }
        }
    }
    SetImage(found);
}

void ImageNode::Draw()
{
    RefreshDrawData();
    if (!drawData.visible || image == nullptr)
    {
        return;
    }
    Graphics::DrawParameters parameters;
    parameters.imageColor = color;
    if (hasSourceRect)
    {
        parameters.sourceRect = sourceRect;
        parameters.flags |= Graphics::DrawParameters::kUseSourceRect;
    }
    Graphics::ICanvas* canvas = Graphics::GetDrawingContext().canvas;
    const Vector2f p = drawData.location;
    const Vector2f s = drawData.scale;
    float angle = drawData.orientation;
    // Only an angle whose float remainder by a full turn is exactly zero snaps to zero and takes
    // the unrotated path.
    if (std::fmod(angle, 2.0f * std::numbers::pi_v<float>) == 0.0f)
    {
        angle = 0.0f;
    }
    const Vector2f r = regPoint;
    const float w = static_cast<float>(image->GetWidth());
    const float h = static_cast<float>(image->GetHeight());
    const bool unscaled = s.x == 1.0f && s.y == 1.0f;
    if (angle == 0.0f)
    {
        if (unscaled)
        {
            Graphics::DrawImage(image, p.x - r.x, p.y - r.y, parameters, canvas);
        }
        else
        {
            // The registration point is scaled along with the image so it stays on the location.
            // With p (100,50), r (10,10), scale 2 and a 20 by 20 image, the result is a 40 by 40
            // rectangle at (80,30).
            const Recti destination{PixelCoordinate(p.x) - PixelCoordinate(r.x * s.x),
                                    PixelCoordinate(p.y) - PixelCoordinate(r.y * s.y), PixelCoordinate(w * s.x),
                                    PixelCoordinate(h * s.y)};
            Graphics::DrawStretchedImage(image, destination, parameters, canvas);
        }
        return;
    }
    // The image turns about the registration point.
    const std::unique_ptr<Graphics::Image> rotated = image->CreateRotated(angle);
    // A rotated copy is made on every draw and freed when Draw returns. Its size can differ from w
    // by h.
    const float rw = static_cast<float>(rotated->GetWidth());
    const float rh = static_cast<float>(rotated->GetHeight());
    // (vx, vy) runs from the image centre to the registration point. Turning it by the angle and
    // adding half the rotated size finds that point in the rotated copy. For a 20 by 20 image with
    // r (0,0) and a quarter turn, (-10,-10) turns to about (10,-10), giving (20,0) when the copy
    // is also 20 by 20.
    const float vx = r.x - w / 2.0f;
    const float vy = r.y - h / 2.0f;
    const float dx = vx * std::cos(angle) - vy * std::sin(angle) + rw / 2.0f;
    const float dy = vx * std::sin(angle) + vy * std::cos(angle) + rh / 2.0f;
    if (unscaled)
    {
        Graphics::DrawImage(rotated.get(), p.x - dx, p.y - dy, parameters, canvas);
    }
    else
    {
        const Recti destination{PixelCoordinate(p.x) - PixelCoordinate(dx * s.x),
                                PixelCoordinate(p.y) - PixelCoordinate(dy * s.y), PixelCoordinate(rw * s.x),
                                PixelCoordinate(rh * s.y)};
        Graphics::DrawStretchedImage(rotated.get(), destination, parameters, canvas);
    }
}

bool ImageNode::HitTest(float x, float y, bool pixelTest)
{
    RefreshDrawData();
    const Vector2f p = drawData.location;
    const float px = x - p.x + location.x;
    const float py = y - p.y + location.y;
    if (!bounds.Contains(px, py))
    {
        return false;
    }
    if (!pixelTest)
    {
        return true;
    }
    if (image == nullptr)
    {
        return false;
    }
    // The point is mapped to image pixels through the registration point: drawn at (100,100) with
    // r (10,10), a point at (95,100) reads pixel (5,10). The int cast truncates toward zero.
    const int ix = static_cast<int>(x - p.x + regPoint.x);
    const int iy = static_cast<int>(y - p.y + regPoint.y);
    if (ix < 0 || iy < 0 || ix >= image->GetWidth() || iy >= image->GetHeight())
    {
        return false;
    }
    // Any nonzero alpha counts as a hit.
    return Graphics::PackedAlpha(image->GetPixel(ix, iy)) != 0;
}

void ImageNode::OnMessage(const ObjectMessage& message)
{
    static const Name removeMessage("Remove");
    // The removed signal fires with this node's handle before the base class sees the message.
    if (message.name == removeMessage)
    {
        removed(message, GetHandle());
    }
    SceneGroup::OnMessage(message);
}
