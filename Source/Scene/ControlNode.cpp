/*
 * Shared input logic for controls. The capture and broadcasts live in the node's mode, so every
 * capture and broadcast helper does nothing, or returns false, when the node has no mode. Hit
 * tests combine visibility, the world rectangle and a per-pixel test; the alpha helpers turn
 * screen points into image-relative ones.
 */
#include "Scene/ControlNode.h"

#include "Base/PixelCoordinate.h"
#include "Framework/ObjectDatabase.h"
#include "Graphics/IImageList.h"
#include "Scene/SliceDrawing.h"

Vector2f ControlNode::GetLocation() const
{
    const Rectf rect = Self().GetWorldRect();
    return {rect.x, rect.y};
}

void ControlNode::SetLocation(const Vector2f& location)
{
    // Sets the local position, while GetLocation reports the world corner.
    SetPosition(location.x, location.y);
}

Rectf ControlNode::GetBounds() const
{
    return Self().GetWorldRect();
}

void ControlNode::SetBounds(const Rectf& bounds)
{
    SetPosition(bounds.x, bounds.y);
    SetSize(bounds.width, bounds.height);
}

bool ControlNode::Contains(float x, float y) const
{
    // A control that is not shown (its own flag or a parent's) takes no click: a player cannot
    // press what is not there yet.
    ControlNode& self = const_cast<ControlNode&>(*this);
    // The coordinates are truncated before the pixel test, so fractional mouse points fall on
    // whole pixels.
    return self.IsWorldVisible() && self.GetWorldRect().Contains(x, y) &&
           self.HitPixel(static_cast<int>(x), static_cast<int>(y));
}

bool ControlNode::HasCapture() const
{
    const ObjectDatabase* database = GetMode();
    return database != nullptr && database->GetCaptureObject() == this;
}

int ControlNode::GetVisualState() const
{
    if (!IsEnabled())
    {
        return 3;
    }
    // Capture without hover (pressed and dragged out) shows the normal state.
    if (HasCapture() && hover)
    {
        return 2;
    }
    return hover ? 1 : 0;
}

void ControlNode::TakeCapture()
{
    if (ObjectDatabase* database = GetMode())
    {
        database->SetCapture(this);
    }
}

void ControlNode::ReleaseCapture()
{
    ObjectDatabase* database = GetMode();
    // Only clears a capture this control holds, never another object's.
    if (database != nullptr && database->GetCaptureObject() == this)
    {
        database->SetCapture(nullptr);
    }
}

void ControlNode::Broadcast(const char* messageName)
{
    if (ObjectDatabase* database = GetMode())
    {
        // The control's handle is the sender, so listeners can tell which control sent it.
        database->Broadcast(ObjectMessage{GetHandle(), Name(messageName)});
    }
}

bool ControlNode::FrameAlphaAbove(Graphics::IImageList* list, int frame, int x, int y, int threshold)
{
    const Rectf rect = GetWorldRect();
    // For example, a corner at x 10.7 and a point at 15 test column 5 of the frame.
    return list->GetAlpha(frame, x - PixelCoordinate(rect.x), y - PixelCoordinate(rect.y)) > threshold;
}

bool ControlNode::ThreeSliceAlphaAbove(Graphics::IImageList* list, int x, int y, int threshold)
{
    const Rectf rect = GetWorldRect();
    // Always frame 0's triple, stretched across the node's local width.
    return GetThreeSliceAlpha(list, 0, x - PixelCoordinate(rect.x), y - PixelCoordinate(rect.y), GetLocal().width) >
           threshold;
}
