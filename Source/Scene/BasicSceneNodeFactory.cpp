/*
 * Builds "scenenode" nodes: a plain SceneNode sized from optional width and height, both 0 when
 * missing.
 */
#include "Scene/BasicSceneNodeFactory.h"

#include "Base/IAttributeContainer.h"
#include "Scene/SceneNode.h"

std::unique_ptr<SceneNodeDescriptor> BasicSceneNodeFactory::CreateDescriptor(const IAttributeContainer& attributes)
{
    auto descriptor = std::make_unique<Descriptor>();
    descriptor->width = attributes.GetFloat("width", 0.0f);
    descriptor->height = attributes.GetFloat("height", 0.0f);
    return descriptor;
}

std::unique_ptr<SceneNode> BasicSceneNodeFactory::CreateNode(const SceneNodeDescriptor& descriptor, SceneNodeList&)
{
    auto node = std::make_unique<SceneNode>();
    // A pointer cast, so a descriptor of another type yields a zero-sized node instead of
    // throwing.
    if (const auto* own = dynamic_cast<const Descriptor*>(&descriptor))
    {
        node->SetSize(own->width, own->height);
    }
    return node;
}
