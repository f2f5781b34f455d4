/*
 * Wraps a SpoutEmitter in a scene node, copying the node's world visibility, alpha and position
 * into it before each update and drawing its particles.
 */
#include "Game/Effects/SpoutEmitterNode.h"

SpoutEmitterNode::SpoutEmitterNode(Graphics::Image* image) : image(image)
{
    emitter.SetImage(image);
}

void SpoutEmitterNode::SetImage(Graphics::Image* value)
{
    image = value;
    emitter.SetImage(value);
    known = false;
}

void SpoutEmitterNode::FollowWorld()
{
    const bool visible = IsWorldVisible();
    const float alpha = GetWorldColor().a;
    const Rectf rect = GetWorldRect();
    const Vector2f position(rect.x, rect.y);
    // Unchanged world state skips the copies; known is false after an image change, which forces
    // the next call through.
    if (known && visible == lastVisible && alpha == lastAlpha && position == lastPosition)
    {
        return;
    }
    known = true;
    lastVisible = visible;
    lastAlpha = alpha;
    lastPosition = position;
    emitter.SetVisible(visible);
    emitter.SetAlpha(alpha);
    // The location moves only while the node is visible with an image, so a hidden node's emitter
    // keeps its last place.
    if (visible && image != nullptr)
    {
        emitter.SetLocation(position);
    }
}

void SpoutEmitterNode::OnUpdate(float step)
{
    FollowWorld();
    emitter.Update(step);
}

void SpoutEmitterNode::Draw(const Vector2f&)
{
    emitter.DrawParticles();
}
