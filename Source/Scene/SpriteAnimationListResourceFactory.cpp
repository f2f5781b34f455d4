/*
 * Loads a "spriteanimationlist" by letting AnimationReader parse each child animation and storing
 * it under its name. A later animation replaces an earlier one of the same name.
 */
#include "Scene/SpriteAnimationListResourceFactory.h"

#include "Scene/AnimationParseError.h"
#include "Scene/AnimationReader.h"

std::unique_ptr<SpriteAnimationList> SpriteAnimationListResourceFactory::Load(const IAttributeContainer& attributes,
                                                                              XMLParser& parser)
{
    const std::string listName = attributes.GetString("name");
    auto list = std::make_unique<SpriteAnimationList>();
    try
    {
        // Links are left unresolved here. Each sprite type that imports the list clears and
        // resolves them among its own animations.
        AnimationReader::ReadChildren(parser, [&list](SpriteAnimation animation)
                                      { list->animations[animation.name] = std::move(animation); });
    }
    catch (AnimationParseError& error)
    {
        // The reader's error does not know which list it was reading, so the list name is attached
        // before the same exception object is rethrown. The partial list is freed with its
        // unique_ptr.
        error.SetAnimationListName(listName);
        throw;
    }
    return list;
}
