/*
 * Builds a sprite type in a fixed order. First it finds the image list, then imports the
 * animations of a named animation list, then reads the type's own child animations, which replace
 * imported ones of the same name. Links are resolved only at the end, so they can name animations
 * from either source. The frame checks in AddAnimation run against the image list found first.
 */
#include "Scene/SpriteTypeResourceFactory.h"

#include "Base/Log.h"
#include "Framework/ResourceManager.h"
#include "Graphics/ImageList.h"
#include "Scene/AnimationParseError.h"
#include "Scene/AnimationReader.h"

std::unique_ptr<SpriteType> SpriteTypeResourceFactory::Load(const IAttributeContainer& attributes, XMLParser& parser)
{
    const std::string typeName = attributes.GetString("name");
    const std::string imagesName = attributes.GetString("images");
    const std::string listName = attributes.GetString("animationList");
    std::shared_ptr<Graphics::ImageList> images;
    if (!imagesName.empty())
    {
        // Points at the list and keeps its descriptor (the list's owner) alive with the type.
        auto descriptor = resources.GetResource<Graphics::ImageList>(Name(imagesName));
        // The aliasing shared_ptr points at the list while owning the descriptor. If the
        // descriptor holds no object, images stays null.
        if (Graphics::ImageList* list = descriptor->GetObject())
            images = std::shared_ptr<Graphics::ImageList>(std::move(descriptor), list);
    }
    if (images == nullptr)
    {
        // An empty images name also reaches this log, printed as an empty name.
        LOG("spritetype \"%s\": ImageList \"%s\" not found\n", typeName.c_str(), imagesName.c_str());
    }
    auto type = std::make_unique<SpriteType>(Name(typeName), images);

    if (!listName.empty())
    {
        // An animation list that is named but not loaded is skipped without a log line.
        if (const auto* list = resources.GetObject<SpriteAnimationList>(Name(listName)))
        {
            for (const auto& [animationName, animation] : list->animations)
            {
                type->AddAnimation(animation);
            }
        }
    }
    try
    {
        AnimationReader::ReadChildren(parser,
                                      [&type](const SpriteAnimation& animation) { type->AddAnimation(animation); });
    }
    catch (AnimationParseError& error)
    {
        // The type name is attached to the reader's error, which is rethrown unchanged otherwise.
        error.SetSpriteTypeName(typeName);
        throw;
    }
    // A link to a name that neither source defined is left null rather than failing the load.
    type->ResolveLinks();
    return type;
}
