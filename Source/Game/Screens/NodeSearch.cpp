/*
 * Searches depth first, in pre-order, and returns the first match, so a node found higher up the
 * tree or earlier among siblings wins.
 */
#include "Game/Screens/NodeSearch.h"

#include "Scene/SceneNode.h"

SceneNode* FindNode(SceneNode* node, const std::string& name)
{
    if (node == nullptr)
        return nullptr;
    const Name wanted(name);
    if (node->GetNodeName() == wanted)
        return node;
    for (SceneNode* child : node->GetChildren())
        if (SceneNode* found = FindNode(child, name))
            return found;
    return nullptr;
}
