/*
 * Fills two registries: the resource manager's factories, keyed by the type names that resource
 * files use, and the node type table reached through RegisterNodeType.
 * RegisterSceneResourceFactories needs the manager it fills, because the sprite type factory is
 * built with that manager. RegisterSceneNodeTypes takes no arguments and fills its own table. Each
 * factory is handed over as a unique_ptr, so every registration gets a fresh instance.
 */
#include "Game/Scene/SceneRegistration.h"

#include "Framework/ResourceManager.h"
#include "Game/Scene/AnimatedSpriteNodeFactory.h"
#include "Game/Scene/BasicSceneNodeFactory.h"
#include "Game/Scene/ButtonNodeFactory.h"
#include "Game/Scene/CheckBoxNodeFactory.h"
#include "Game/Scene/ImageNodeResourceFactory.h"
#include "Game/Scene/RadioButtonNodeFactory.h"
#include "Game/Scene/SceneGroupResourceFactory.h"
#include "Game/Scene/SceneLayoutResourceFactory.h"
#include "Game/Scene/SceneRefFactory.h"
#include "Game/Scene/SliderNodeFactory.h"
#include "Game/Scene/SpriteAnimationListResourceFactory.h"
#include "Game/Scene/SpriteTypeResourceFactory.h"
#include "Game/Scene/StaticSpriteNodeFactory.h"
#include "Game/Scene/TextEditNodeFactory.h"
#include "Game/Scene/TextNodeResourceFactory.h"
#include "Game/Scene/TextSpriteNodeFactory.h"

void RegisterSceneResourceFactories(ResourceManager& manager)
{
    // The group factory holds its own image and text layer factories for its children. These are
    // separate instances from the ones registered with the manager below, so the same type names
    // resolve both inside a group and at top level.
    auto groups = std::make_unique<SceneGroupResourceFactory>();
    groups->RegisterChildType("imagelayer", std::make_unique<ImageNodeResourceFactory>());
    groups->RegisterChildType("textlayer", std::make_unique<TextNodeResourceFactory>());
    manager.RegisterFactory("group", std::move(groups));
    manager.RegisterFactory("imagelayer", std::make_unique<ImageNodeResourceFactory>());
    manager.RegisterFactory("textlayer", std::make_unique<TextNodeResourceFactory>());
    manager.RegisterFactory("spriteanimationlist", std::make_unique<SpriteAnimationListResourceFactory>());
    // Unlike the other factories, this one is constructed with the manager it is registered in.
    manager.RegisterFactory("spritetype", std::make_unique<SpriteTypeResourceFactory>(manager));
    manager.RegisterFactory("scenelayout", std::make_unique<SceneLayoutResourceFactory>());
}

void RegisterSceneNodeTypes()
{
    RegisterNodeType("sceneref", std::make_unique<SceneRefFactory>());
    RegisterNodeType("scenenode", std::make_unique<BasicSceneNodeFactory>());
    RegisterNodeType("buttonnode", std::make_unique<ButtonNodeFactory>());
    RegisterNodeType("checkboxnode", std::make_unique<CheckBoxNodeFactory>());
    RegisterNodeType("radiobuttonnode", std::make_unique<RadioButtonNodeFactory>());
    RegisterNodeType("staticspritenode", std::make_unique<StaticSpriteNodeFactory>());
    RegisterNodeType("texteditnode", std::make_unique<TextEditNodeFactory>());
    RegisterNodeType("textspritenode", std::make_unique<TextSpriteNodeFactory>());
    RegisterNodeType("styledtextspritenode", std::make_unique<StyledTextSubstituteFactory>());
    RegisterNodeType("animatedspritenode", std::make_unique<AnimatedSpriteNodeFactory>());
    RegisterNodeType("slidernode", std::make_unique<SliderNodeFactory>());
}
