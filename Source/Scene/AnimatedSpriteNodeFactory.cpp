/*
 * Turns an "animatedspritenode" element's attributes into a descriptor, then builds a node from
 * it. The sprite type is found by name only when a node is made, so each node resolves it afresh.
 * The initial animation is started only after the type is set, because setting a type replaces the
 * controller that PlayAnimation drives.
 */
#include "Scene/AnimatedSpriteNodeFactory.h"

#include "Base/IAttributeContainer.h"
#include "Scene/AnimatedSpriteNode.h"
#include "Scene/SceneResources.h"
#include "Scene/SpriteType.h"

std::unique_ptr<SceneNodeDescriptor> AnimatedSpriteNodeFactory::CreateDescriptor(const IAttributeContainer& attributes)
{
    auto descriptor = std::make_unique<AnimatedSpriteNodeDescriptor>();
    // A missing attribute still yields a Name; the lookup in CreateNode decides what a missing
    // type means.
    descriptor->spriteType = Name(attributes.GetString("spriteType"));
    // Presence is recorded apart from the value, so CreateNode plays an initial animation only
    // when the attribute was given.
    descriptor->hasInitialAnimation = attributes.HasAttribute("initialAnimation");
    descriptor->initialAnimation = Name(attributes.GetString("initialAnimation"));
    descriptor->useSharedAnimationController = attributes.GetBool("useSharedAnimationController", false);
    return descriptor;
}

std::unique_ptr<SceneNode> AnimatedSpriteNodeFactory::CreateNode(const SceneNodeDescriptor& descriptor, SceneNodeList&)
{
    // A reference cast throws std::bad_cast if this factory is handed another tag's descriptor.
    const auto& own = dynamic_cast<const AnimatedSpriteNodeDescriptor&>(descriptor);
    auto node = std::make_unique<AnimatedSpriteNode>();
    // A type that is not found arrives here as null, which leaves the node without frames.
    node->SetSpriteType(FindSceneResource<SpriteType>(own.spriteType, "animatedspritenode", "SpriteType"));
    if (own.hasInitialAnimation)
    {
        // Must come after SetSpriteType: the new type's controller is the one that plays, and an
        // unknown name starts nothing. With restart false, nothing restarts if the same animation
        // is already running.
        node->PlayAnimation(own.initialAnimation, false);
    }
    // Copied for completeness only; the node keeps its own controller either way.
    node->useSharedAnimationController = own.useSharedAnimationController;
    return node;
}
