#pragma once
// The resource tag "spritetype": an image list (loaded before) with animations of its own and,
// optionally, those of an animation list.
#include "Framework/ResourceFactory.h"
#include "Scene/SpriteType.h"

class ResourceManager;

class SpriteTypeResourceFactory : public ResourceFactory<SpriteType>
{
public:
    explicit SpriteTypeResourceFactory(ResourceManager& resources) : resources(resources) {}
    // A compound reader. Throws AnimationParseError naming the type, or std::runtime_error for a
    // frame outside the image list. A missing image list is logged; the type then draws nothing.
    std::unique_ptr<SpriteType> Load(const IAttributeContainer& attributes, XMLParser& parser) override;

private:
    ResourceManager& resources;
};
