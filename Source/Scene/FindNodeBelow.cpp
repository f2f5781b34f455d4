/*
 * Depth-first search by name: each node's own FindChild answers first, then each child's subtree
 * is searched in child order, and the first hit ends the walk.
 */
#include "Scene/FindNodeBelow.h"

#include "Scene/SceneNode.h"

namespace
{
SceneNode* Find(SceneNode* parent, const Name& name)
{
    if (parent == nullptr)
        return nullptr;
    if (SceneNode* child = parent->FindChild(name))
        return child;
    for (SceneNode* child : parent->GetChildren())
        if (SceneNode* found = Find(child, name))
            return found;
    return nullptr;
}
} // namespace

SceneNode* FindNodeBelow(SceneNode* parent, const std::string& name)
{
    return Find(parent, Name(name));
}
