#pragma once
// The node tag of animated sprites ("animatedspritenode"): reads the type's own attributes; resources are looked up by
// name each time a node is made, and a missing one is logged and left out.
#include "Framework/Name.h"
#include "Scene/SceneNodeFactory.h"

#include <string>

struct AnimatedSpriteNodeDescriptor : SceneNodeDescriptor
{
    Name spriteType;
    bool hasInitialAnimation = false;
    Name initialAnimation;
    bool useSharedAnimationController = false;
};

class AnimatedSpriteNodeFactory : public SceneNodeFactory
{
public:
    std::unique_ptr<SceneNodeDescriptor> CreateDescriptor(const IAttributeContainer& attributes) override;
    std::unique_ptr<SceneNode> CreateNode(const SceneNodeDescriptor& descriptor, SceneNodeList& others) override;
};
