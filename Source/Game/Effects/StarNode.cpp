/*
 * Wraps a Star in a scene node: the star's update advances its rotation, and drawing uses the
 * node's world place and scale with the star's rotation.
 */
#include "Game/Effects/StarNode.h"

#include "Framework/Canvas/CanvasTypes.h"

StarNode::StarNode(int rayCount, float size, Graphics::Image* image) : star(rayCount, size, image) {}

void StarNode::OnUpdate(float step)
{
    star.Update(step);
}

void StarNode::Draw(const Vector2f& offset)
{
    DrawAt(offset);
}

int StarNode::DrawAt(const Vector2f& offset)
{
    if (!IsWorldVisible())
    {
        return Graphics::kNothingToDraw;
    }
    const Rectf rect = GetWorldRect();
    ColorF color = GetWorldColor();
    // A world alpha of 0.5 and a star alpha of 0.5 give 0.25.
    color.a *= star.GetAlpha();
    return star.GetFan().Draw({rect.x + offset.x, rect.y + offset.y}, GetWorldScale(), star.GetRotation(), color);
}
