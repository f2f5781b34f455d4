/*
 * Reads a check box element's attributes and builds a CheckBoxNode. Unlike a button it has no key
 * code. Images, font and sounds are looked up by name each time a node is made.
 */
#include "Scene/CheckBoxNodeFactory.h"

#include "Audio/SoundList.h"
#include "Base/IAttributeContainer.h"
#include "Graphics/Font.h"
#include "Graphics/ImageList.h"
#include "Scene/CheckBoxNode.h"
#include "Scene/SceneResources.h"

std::unique_ptr<SceneNodeDescriptor> CheckBoxNodeFactory::CreateDescriptor(const IAttributeContainer& attributes)
{
    auto descriptor = std::make_unique<CheckBoxNodeDescriptor>();
    descriptor->images = Name(attributes.GetString("images"));
    descriptor->text = attributes.GetString("text");
    descriptor->font = Name(attributes.GetString("font"));
    descriptor->width = attributes.GetFloat("width", 0.0f);
    descriptor->sounds = Name(attributes.GetString("sounds"));
    // Sensitivity defaults to 25, the same as buttons.
    descriptor->alphaSensitivity = attributes.GetInt("alphaSensitivity", 25);
    return descriptor;
}

std::unique_ptr<SceneNode> CheckBoxNodeFactory::CreateNode(const SceneNodeDescriptor& descriptor, SceneNodeList&)
{
    // A reference cast, so a descriptor from another factory throws std::bad_cast.
    const auto& own = dynamic_cast<const CheckBoxNodeDescriptor&>(descriptor);
    const char* type = "checkboxnode";
    return std::make_unique<CheckBoxNode>(FindSceneResource<Graphics::ImageList>(own.images, type, "ImageList"),
                                          FindSceneResource<Graphics::Font>(own.font, type, "Font"), own.text,
                                          own.width, own.alphaSensitivity,
                                          FindSceneResource<SoundList>(own.sounds, type, "SoundList"));
}
