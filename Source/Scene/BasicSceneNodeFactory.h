#pragma once
// The tag "scenenode": a plain node of the given width and height, for containers and anchors.
#include "Scene/SceneNodeFactory.h"

class BasicSceneNodeFactory : public SceneNodeFactory
{
public:
    struct Descriptor : SceneNodeDescriptor
    {
        float width = 0.0f;
        float height = 0.0f;
    };

    std::unique_ptr<SceneNodeDescriptor> CreateDescriptor(const IAttributeContainer& attributes) override;
    std::unique_ptr<SceneNode> CreateNode(const SceneNodeDescriptor& descriptor, SceneNodeList& others) override;
};
