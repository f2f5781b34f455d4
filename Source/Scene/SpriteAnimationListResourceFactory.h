#pragma once
// The resource tag "spriteanimationlist": animations shared by sprite types.
#include "Framework/ResourceFactory.h"
#include "Scene/SpriteAnimation.h"

class SpriteAnimationListResourceFactory : public ResourceFactory<SpriteAnimationList>
{
public:
    // A compound reader; throws AnimationParseError naming the list.
    std::unique_ptr<SpriteAnimationList> Load(const IAttributeContainer& attributes, XMLParser& parser) override;
};
