/*
 * Wraps a scene's animated sprite node as a mouse button. The input callbacks set hover and press
 * flags, and Refresh turns those flags into the node's frame. A release over the button after a
 * press here fires clicked and broadcasts a message. The node may be null, and the methods that
 * use it check for that. The node and any extra hit nodes are watched through their destroyed
 * signals, so pointers to destroyed nodes are dropped. The scoped connections end that watching
 * when the button goes.
 */
#include "Game/Screens/AnimatedSpriteNodeButton.h"

#include "Framework/ObjectDatabase.h"
#include "Scene/AnimatedSpriteNode.h"

namespace
{
// The depth a button reports when it has no node.
constexpr float kNoNodeDepth = -1000000.0f;
} // namespace

AnimatedSpriteNodeButton::AnimatedSpriteNodeButton(AnimatedSpriteNode* node) : node(node)
{
    // Without a node the name keeps its default value and no destroyed watch is made.
    if (node == nullptr)
        return;
    name = node->GetName();
    node->SetHitTest(true);
    nodeWatch = node->destroyed.connect([this](SceneNode*) { this->node = nullptr; });
    Refresh();
}

AnimatedSpriteNodeButton::~AnimatedSpriteNodeButton() = default;

void AnimatedSpriteNodeButton::AddHitNode(SceneNode* hitNode)
{
    // Null and already-added nodes are ignored, so each hit node has exactly one watch.
    if (hitNode == nullptr || hitNodes.count(hitNode) != 0)
        return;
    hitNode->SetHitTest(true);
    hitNodes.emplace(hitNode, hitNode->destroyed.connect([this](SceneNode* gone) { hitNodes.erase(gone); }));
}

Name AnimatedSpriteNodeButton::GetName() const
{
    return name;
}

void AnimatedSpriteNodeButton::Refresh()
{
    if (node == nullptr)
        return;
    // Disabled wins over everything else. A press shows frame 2 only while the cursor is over the
    // button, so dragging off a held button shows frame 0.
    if (!IsEnabled())
        node->SetFrame(3);
    else if (hovered && pressed)
        node->SetFrame(2);
    else
        node->SetFrame(hovered ? 1 : 0);
}

void AnimatedSpriteNodeButton::SetEnabled(bool value)
{
    EnableComponent::SetEnabled(value);
    Refresh();
}

MessageResult AnimatedSpriteNodeButton::OnMouseDown(MouseButton, int x, int y)
{
    // A second press while held, a disabled button, or a point outside every hit node is left for
    // other handlers.
    if (node == nullptr || pressed || !IsEnabled() || !Contains(static_cast<float>(x), static_cast<float>(y)))
        return MessageResult::NotHandled;
    if (ObjectDatabase* database = GetMode())
        database->SetCapture(this);
    pressed = true;
    Refresh();
    return MessageResult::Handled;
}

MessageResult AnimatedSpriteNodeButton::OnMouseUp(MouseButton, int, int)
{
    const bool wasPressed = pressed;
    pressed = false;
    if (node != nullptr)
        Refresh();
    // A click needs the press to have started here, the capture still held and the button enabled.
    // The release point counts only through hovered.
    if (!wasPressed || !HasCapture() || !IsEnabled())
        return MessageResult::NotHandled;
    ObjectDatabase* database = GetMode();
    if (hovered)
    {
        clicked();
        if (database != nullptr)
            database->Broadcast(ObjectMessage{GetHandle(), Name("ButtonClick")});
    }
    // The click's handler may have released the capture; it goes only if it is still ours.
    if (database != nullptr && database->GetCaptureObject() == this)
        database->SetCapture(nullptr);
    return MessageResult::Handled;
}

MessageResult AnimatedSpriteNodeButton::OnMouseEnter()
{
    if (node != nullptr && !hovered && IsEnabled())
    {
        hovered = true;
        Refresh();
    }
    return MessageResult::NotHandled;
}

MessageResult AnimatedSpriteNodeButton::OnMouseLeave()
{
    if (hovered && IsEnabled())
    {
        hovered = false;
        Refresh();
    }
    return MessageResult::NotHandled;
}

bool AnimatedSpriteNodeButton::HasCapture() const
{
    const ObjectDatabase* database = GetMode();
    return database != nullptr && database->GetCaptureObject() == this;
}

bool AnimatedSpriteNodeButton::Hits(SceneNode& hitNode, const Vector2f& point)
{
    return hitNode.GetHitTest() && hitNode.IsWorldVisible() && hitNode.ContainsPoint(point);
}

bool AnimatedSpriteNodeButton::Contains(float x, float y) const
{
    const Vector2f point{x, y};
    if (node != nullptr && Hits(*node, point))
        return true;
    for (const auto& [hitNode, watch] : hitNodes)
        if (Hits(*hitNode, point))
            return true;
    return false;
}

Vector2f AnimatedSpriteNodeButton::GetLocation() const
{
    if (node == nullptr)
        return {};
    const Rectf rect = node->GetWorldRect();
    return {rect.x, rect.y};
}

void AnimatedSpriteNodeButton::SetLocation(const Vector2f& location)
{
    if (node != nullptr)
        node->SetPosition(location.x, location.y);
}

Rectf AnimatedSpriteNodeButton::GetBounds() const
{
    return node != nullptr ? node->GetDrawnRect() : Rectf{};
}

float AnimatedSpriteNodeButton::GetDepth() const
{
    return node != nullptr ? node->GetDepth() : kNoNodeDepth;
}
