/*
 * Implements the scene tree, which has parent and child links with a name index, own state, and a
 * world state refreshed on demand. Setters only set bits in `dirty`. Each world getter calls
 * RefreshWorld, which recomputes from the highest stale ancestor down through its whole subtree.
 * Children are drawn in list order, so the last one is on top, and hit testing walks them in
 * reverse to match.
 */
#include "Scene/SceneNode.h"

#include "Framework/ObjectDatabase.h"

#include <algorithm>

namespace
{
// Near and any unknown code give 0, centre gives half and far gives the full size; with size 100,
// centre gives 50.
float Anchor(int align, float size)
{
    switch (align)
    {
    case SceneNode::kAlignCenter:
        return size / 2.0f;
    case SceneNode::kAlignFar:
        return size;
    default:
        return 0.0f;
    }
}

// Parents are recomputed before their children, so each CombineWithParent reads a fresh parent.
void RecomputeSubtree(SceneNode* node)
{
    for (SceneNode* child : node->GetChildren())
    {
        child->CombineWithParent();
        RecomputeSubtree(child);
    }
}

// Pre-order numbering: with children A (holding A1) and B, the layers are A 0, A1 1, B 2.
void RelayoutChildren(SceneNode* node, float& counter)
{
    for (SceneNode* child : node->GetChildren())
    {
        child->CombineWithParent();
        child->SetLayer(counter);
        counter += 1.0f;
        RelayoutChildren(child, counter);
    }
}

void DrawSubtree(SceneNode* node)
{
    // A copy: drawing code may change the tree.
    const std::vector<SceneNode*> children = node->GetChildren();
    for (SceneNode* child : children)
    {
        child->Draw(Vector2f{0.0f, 0.0f});
        DrawSubtree(child);
    }
}

// Only rectangles with positive width and height count, and the first one seeds the bounds;
// visibility is not checked, and the children of an empty node are still visited.
void UniteBounds(SceneNode* node, bool& any, float& left, float& top, float& right, float& bottom)
{
    const Rectf rect = node->GetWorldRect();
    if (rect.width > 0.0f && rect.height > 0.0f)
    {
        if (!any)
        {
            left = rect.x;
            top = rect.y;
            right = rect.Right();
            bottom = rect.Bottom();
            any = true;
        }
        else
        {
            left = std::min(left, rect.x);
            top = std::min(top, rect.y);
            right = std::max(right, rect.Right());
            bottom = std::max(bottom, rect.Bottom());
        }
    }
    for (SceneNode* child : node->GetChildren())
    {
        UniteBounds(child, any, left, top, right, bottom);
    }
}

// Clears the capture only when this node holds it, so another node's capture survives.
void ReleaseCaptureOf(SceneNode* node)
{
    ObjectDatabase* database = node->GetMode();
    if (database != nullptr && database->GetCaptureObject() == node)
    {
        database->SetCapture(nullptr);
    }
}
} // namespace

SceneNode::SceneNode() = default;

SceneNode::~SceneNode() = default;

// The node leaves its parent and orphans each child, marking all state stale and calling
// OnParentChanged(null). It asks the mode to remove each child by handle, then runs OnRemoved and
// fires destroyed. The children are cut loose directly, so this node's OnChildRemoved does not run
// for them; without a mode they are only orphaned.
void SceneNode::OnMessage(const ObjectMessage& message)
{
    static const Name removeMessage("Remove");
    if (message.name != removeMessage)
    {
        return;
    }
    Detach();
    ObjectDatabase* database = GetMode();
    const std::vector<SceneNode*> leaving = children;
    children.clear();
    childByName.clear();
    for (SceneNode* child : leaving)
    {
        child->parent = nullptr;
        child->dirty = kDirtyAll;
        child->OnParentChanged(nullptr);
        if (database != nullptr)
        {
            database->Remove(child->GetHandle());
        }
    }
    OnRemoved();
    destroyed(this);
}

bool SceneNode::ContainsPoint(const Vector2f& point)
{
    return GetWorldRect().Contains(point.x, point.y);
}

// Does nothing without a parent. The link is cleared before the old parent's OnChildRemoved runs,
// so that hook already sees the node gone.
void SceneNode::Detach()
{
    if (parent == nullptr)
    {
        return;
    }
    SceneNode* oldParent = parent;
    if (!nodeName.IsEmpty())
    {
        auto found = oldParent->childByName.find(nodeName);
        // A later sibling with the same name overwrites the index entry, so the entry is erased
        // only if it still points here.
        if (found != oldParent->childByName.end() && found->second == this)
        {
            oldParent->childByName.erase(found);
        }
    }
    std::erase(oldParent->children, this);
    parent = nullptr;
    oldParent->OnChildRemoved(this);
    dirty = kDirtyAll;
    OnParentChanged(nullptr);
}

// Setting the current parent again fires no hooks. Otherwise OnParentChanged runs before the node
// is in the new list and OnChildAdded after. The node joins as the last child, which puts it on
// top.
void SceneNode::SetParent(SceneNode* newParent)
{
    if (newParent == parent)
    {
        return;
    }
    Detach();
    if (newParent == nullptr)
    {
        return;
    }
    parent = newParent;
    dirty = kDirtyAll;
    OnParentChanged(newParent);
    if (!nodeName.IsEmpty())
    {
        // A duplicate name replaces the earlier sibling here, so FindChild returns the latest one.
        newParent->childByName[nodeName] = this;
    }
    newParent->children.push_back(this);
    newParent->OnChildAdded(this);
}

void SceneNode::BringToFront()
{
    if (parent == nullptr)
    {
        return;
    }
    auto& siblings = parent->children;
    auto found = std::find(siblings.begin(), siblings.end(), this);
    if (found != siblings.end())
    {
        // [a, b, c] with b becomes [a, c, b].
        std::rotate(found, found + 1, siblings.end());
    }
}

void SceneNode::SendToBack()
{
    if (parent == nullptr)
    {
        return;
    }
    auto& siblings = parent->children;
    auto found = std::find(siblings.begin(), siblings.end(), this);
    if (found != siblings.end())
    {
        // [a, b, c] with b becomes [b, a, c].
        std::rotate(siblings.begin(), found, found + 1);
    }
}

SceneNode* SceneNode::FindChild(Name childNodeName) const
{
    auto found = childByName.find(childNodeName);
    return found == childByName.end() ? nullptr : found->second;
}

SceneNode* SceneNode::ChildAt(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= children.size())
    {
        return nullptr;
    }
    return children[static_cast<size_t>(index)];
}

void SceneNode::SetPosition(float x, float y)
{
    local.x = x;
    local.y = y;
    dirty |= kDirtyLocation;
}

void SceneNode::SetSize(float width, float height)
{
    local.width = width;
    local.height = height;
    dirty |= kDirtyLocation;
}

void SceneNode::SetVisible(bool visible)
{
    local.visible = visible;
    dirty |= kDirtyVisibility;
}

void SceneNode::SetColor(const ColorF& color)
{
    local.color = color;
    dirty |= kDirtyColor;
}

void SceneNode::SetAlpha(float alpha)
{
    local.color.a = alpha;
    dirty |= kDirtyColor;
}

void SceneNode::SetScale(float scaleX, float scaleY)
{
    local.scaleX = scaleX;
    local.scaleY = scaleY;
    // The world location and size depend on the scale as well.
    dirty |= kDirtyScale | kDirtyLocation;
}

void SceneNode::SetOrientation(float radians)
{
    local.orientation = radians;
    dirty |= kDirtyOrientation;
}

void SceneNode::SetAlignment(int parentH, int parentV, int selfH, int selfV)
{
    parentHAlign = parentH;
    parentVAlign = parentV;
    selfHAlign = selfH;
    selfVAlign = selfV;
    dirty |= kDirtyLocation;
}

void SceneNode::SetAlignOffsets(float parentX, float parentY, float selfX, float selfY)
{
    parentAlignOffsetX = parentX;
    parentAlignOffsetY = parentY;
    selfAlignOffsetX = selfX;
    selfAlignOffsetY = selfY;
    dirty |= kDirtyLocation;
}

void SceneNode::SetWorldToLocal()
{
    world = local;
    dirty = 0;
}

// Scales multiply, and the position is the parent's plus the local position times the parent's
// scale. Visibility needs both, only alpha is multiplied (RGB stays the node's own), and
// orientations add. Every dirty bit is cleared, not only the one asked for.
void SceneNode::CombineWithParent()
{
    if (parent == nullptr)
    {
        SetWorldToLocal();
        return;
    }
    const NodeState& P = parent->world;
    world.scaleX = local.scaleX * P.scaleX;
    world.scaleY = local.scaleY * P.scaleY;
    world.x = P.scaleX * local.x + P.x;
    world.y = P.scaleY * local.y + P.y;
    world.width = world.scaleX * local.width;
    world.height = world.scaleY * local.height;
    world.visible = local.visible && P.visible;
    world.color = ColorF{local.color.r, local.color.g, local.color.b, local.color.a * P.color.a};
    world.orientation = local.orientation + P.orientation;
    // Alignment is not scaled by the parent's scale.
    const NodeState& PL = parent->local;
    // Example: a parent 200 wide with centre gives 100, and a 40-wide child with self centre
    // subtracts 20, so with zero offsets the child moves 80 right and is centred. Both anchors use
    // own, unscaled widths.
    world.x += parentAlignOffsetX + Anchor(parentHAlign, PL.width) + selfAlignOffsetX - Anchor(selfHAlign, local.width);
    world.y +=
        parentAlignOffsetY + Anchor(parentVAlign, PL.height) + selfAlignOffsetY - Anchor(selfVAlign, local.height);
    dirty = 0;
}

void SceneNode::RefreshWorld(int bit)
{
    // The top-most stale node decides how much must be recomputed; a node without a parent takes
    // its own state, so trees outside a scene mode answer too.
    SceneNode* topMost = nullptr;
    // Example: root clean, parent stale, this node clean: the parent's subtree, this node
    // included, is recomputed. If nothing on the path is stale for the bit, nothing runs.
    for (SceneNode* node = this; node != nullptr; node = node->parent)
    {
        if ((node->dirty & bit) != 0)
        {
            topMost = node;
        }
    }
    if (topMost != nullptr)
    {
        topMost->CombineWithParent();
        RecomputeSubtree(topMost);
    }
}

Rectf SceneNode::GetWorldRect()
{
    RefreshWorld(kDirtyLocation);
    return {world.x, world.y, world.width, world.height};
}

bool SceneNode::IsWorldVisible()
{
    RefreshWorld(kDirtyVisibility);
    return world.visible;
}

ColorF SceneNode::GetWorldColor()
{
    RefreshWorld(kDirtyColor);
    return world.color;
}

Vector2f SceneNode::GetWorldScale()
{
    RefreshWorld(kDirtyScale);
    return {world.scaleX, world.scaleY};
}

float SceneNode::GetWorldOrientation()
{
    RefreshWorld(kDirtyOrientation);
    return world.orientation;
}

// Inside needs the hit-test flag, world visibility and the point in the rectangle. The signals
// fire only when this changes and receive the deepest hit node, which may be null. The state is
// kept even with no listeners. Always NotHandled, so other handlers still see the move.
MessageResult SceneNode::OnMouseMove(int x, int y)
{
    const Vector2f point{static_cast<float>(x), static_cast<float>(y)};
    SceneNode* hit = HitTest(this, point);
    const bool inside = hitTest && IsWorldVisible() && ContainsPoint(point);
    if (inside == mouseInside)
    {
        return MessageResult::NotHandled;
    }
    mouseInside = inside;
    if (mouseEnter.empty() && mouseLeave.empty())
    {
        return MessageResult::NotHandled;
    }
    if (inside)
    {
        mouseEnter(hit, point);
    }
    else
    {
        mouseLeave(hit, point);
    }
    return MessageResult::NotHandled;
}

MessageResult SceneNode::OnMouseDown(MouseButton button, int x, int y)
{
    // The default mask 1 accepts only the button whose value is 0.
    if (mouseDown.empty() || (buttons & ButtonBit(button)) == 0)
    {
        return MessageResult::NotHandled;
    }
    const Vector2f point{static_cast<float>(x), static_cast<float>(y)};
    SceneNode* hit = HitTest(this, point);
    if (hit == nullptr)
    {
        return MessageResult::NotHandled;
    }
    // Capture is taken before the listeners run.
    if (captureOnMouseDown)
    {
        if (ObjectDatabase* database = GetMode())
        {
            database->SetCapture(this);
        }
    }
    mouseDown(hit, point, button);
    return MessageResult::Handled;
}

// Capture is released on both paths: after the listeners on a hit, and when the release lands
// outside the subtree.
MessageResult SceneNode::OnMouseUp(MouseButton button, int x, int y)
{
    const Vector2f point{static_cast<float>(x), static_cast<float>(y)};
    if (!mouseUp.empty() && (buttons & ButtonBit(button)) != 0)
    {
        if (SceneNode* hit = HitTest(this, point))
        {
            mouseUp(hit, point, button);
            ReleaseCaptureOf(this);
            return MessageResult::Handled;
        }
    }
    ReleaseCaptureOf(this);
    return MessageResult::NotHandled;
}

// Children are tested before the node itself, last child first. An invisible parent hides its
// children too, since their world visibility includes it.
SceneNode* HitTest(SceneNode* node, const Vector2f& point)
{
    if (node == nullptr)
    {
        return nullptr;
    }
    const auto& children = node->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
    {
        if (SceneNode* hit = HitTest(*it, point))
        {
            return hit;
        }
    }
    if (node->GetHitTest() && node->IsWorldVisible() && node->ContainsPoint(point))
    {
        return node;
    }
    return nullptr;
}

void DrawTree(SceneNode* root)
{
    if (root == nullptr)
    {
        return;
    }
    root->Draw(Vector2f{0.0f, 0.0f});
    DrawSubtree(root);
}

// The root's world state is set to its own state even when it has a parent, and its layer is left
// unchanged.
void Relayout(SceneNode* root)
{
    if (root == nullptr)
    {
        return;
    }
    root->SetWorldToLocal();
    float counter = 0.0f;
    RelayoutChildren(root, counter);
}

// A null node, or one with no non-empty rectangle, gives 0,0,0,0.
Rectf GetTreeBounds(SceneNode* node)
{
    bool any = false;
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    if (node != nullptr)
    {
        UniteBounds(node, any, left, top, right, bottom);
    }
    return {left, top, right - left, bottom - top};
}
