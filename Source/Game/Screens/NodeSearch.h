#pragma once
// Finding a screen's nodes by node name anywhere below a layout's node. Screens look their nodes
// up below the layout that holds them, so two layouts may use the same names.
#include <string>

class SceneNode;

// The first node of that name in the subtree (the node itself included), depth first; null when
// there is none or node is null.
SceneNode* FindNode(SceneNode* node, const std::string& name);

template <typename T> T* FindNodeAs(SceneNode* node, const std::string& name)
{
    return dynamic_cast<T*>(FindNode(node, name));
}
