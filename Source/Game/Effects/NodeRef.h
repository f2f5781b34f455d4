#pragma once
// A scene node held by plain pointer that turns null when the node is removed from its mode.
#include "Scene/SceneNode.h"

#include <boost/signals2/connection.hpp>

class NodeRef
{
public:
    NodeRef() = default;
    explicit NodeRef(SceneNode* node) { Reset(node); }
    NodeRef(const NodeRef&) = delete;
    NodeRef& operator=(const NodeRef&) = delete;

    void Reset(SceneNode* value)
    {
        gone.disconnect();
        node = value;
        if (node != nullptr)
        {
            gone = node->destroyed.connect([this](SceneNode*) { node = nullptr; });
        }
    }

    SceneNode* Get() const { return node; }
    SceneNode* operator->() const { return node; }
    explicit operator bool() const { return node != nullptr; }

private:
    SceneNode* node = nullptr; // not owned
    boost::signals2::scoped_connection gone;
};

// Ends the tasks the effects give a node: its default channel and the channels "alpha" and
// "lights". Channels of the node's own (a sprite's animation) are left running.
void ClearEffectTasks(Object& object);
