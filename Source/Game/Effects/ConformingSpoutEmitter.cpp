/*
 * Ties a spout's emission to one scene node. Conform takes the node's world rectangle as the
 * bounds once, AcceptsPoint checks each birth point against the node's current visibility and hit
 * area, and the node's destroyed signal detaches it.
 */
#include "Game/Effects/ConformingSpoutEmitter.h"

#include "Scene/SceneNode.h"

ConformingSpoutEmitter::~ConformingSpoutEmitter() = default;

void ConformingSpoutEmitter::OnUpdate(float step)
{
    Spout(step);
}

void ConformingSpoutEmitter::Conform(SceneNode* newNode)
{
    // Drops any previous node and its connection first.
    Detach();
    if (newNode == nullptr)
    {
        return;
    }
    node = newNode;
    nodeRemoved = node->destroyed.connect([this](SceneNode*) { Detach(); });
    conformMark = true;
    const Rectf rect = node->GetWorldRect();
    SetBounds(rect);
}

void ConformingSpoutEmitter::Detach()
{
    nodeRemoved.disconnect();
    node = nullptr;
    conformMark = false;
}

bool ConformingSpoutEmitter::AcceptsPoint(Vector2f point)
{
    if (node == nullptr)
    {
        // With no node, every point in the bounds is accepted, and that includes the time after
        // the node was destroyed.
        return true;
    }
    return conformMark && node->IsWorldVisible() && node->ContainsPoint(point);
}
