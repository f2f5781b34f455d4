#include "Scene/SceneRegistration.h"

#include "Framework/ResourceManager.h"
#include "Scene/AnimatedSpriteNodeFactory.h"
#include "Scene/BasicSceneNodeFactory.h"
#include "Scene/ButtonNodeFactory.h"
#include "Scene/CheckBoxNodeFactory.h"
#include "Scene/ImageNodeResourceFactory.h"
#include "Scene/RadioButtonNodeFactory.h"
#include "Scene/SceneGroupResourceFactory.h"
#include "Scene/SceneLayoutResourceFactory.h"
#include "Scene/SceneRefFactory.h"
#include "Scene/SliderNodeFactory.h"
#include "Scene/SpriteAnimationListResourceFactory.h"
#include "Scene/SpriteTypeResourceFactory.h"
#include "Scene/StaticSpriteNodeFactory.h"
#include "Scene/TextEditNodeFactory.h"
#include "Scene/TextNodeResourceFactory.h"
#include "Scene/TextSpriteNodeFactory.h"

void RegisterSceneResourceFactories(ResourceManager& manager)
{
    auto groups = std::make_unique<SceneGroupResourceFactory>();
    groups->RegisterChildType("imagelayer", std::make_unique<ImageNodeResourceFactory>());
    groups->RegisterChildType("textlayer", std::make_unique<TextNodeResourceFactory>());
    manager.RegisterFactory("group", std::move(groups));
    manager.RegisterFactory("imagelayer", std::make_unique<ImageNodeResourceFactory>());
    manager.RegisterFactory("textlayer", std::make_unique<TextNodeResourceFactory>());
    manager.RegisterFactory("spriteanimationlist", std::make_unique<SpriteAnimationListResourceFactory>());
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
