#pragma once
// The tag "sceneref": embeds another, already loaded layout. Its root takes the sceneref
// element's common attributes, and the element's own children are added below it.
#include "Framework/Name.h"
#include "Scene/SceneNodeFactory.h"

struct SceneRefDescriptor : SceneNodeDescriptor
{
    Name sceneName;
};

class SceneRefFactory : public SceneNodeFactory
{
public:
    // Throws SceneLayoutException when the layout is not loaded.
    std::unique_ptr<SceneNodeDescriptor> CreateDescriptor(const IAttributeContainer& attributes) override;
    // The referenced layout is looked up again now; when it has gone, or refers back to a layout
    // being built (which only reloads can arrange), an empty node stands in and the log says why.
    std::unique_ptr<SceneNode> CreateNode(const SceneNodeDescriptor& descriptor, SceneNodeList& others) override;
};
