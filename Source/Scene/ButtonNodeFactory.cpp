/*
 * Reads a button element's attributes and builds a ButtonNode. Images, font and sounds are looked
 * up by name when each node is made.
 */
#include "Scene/ButtonNodeFactory.h"

#include "Audio/SoundList.h"
#include "Base/IAttributeContainer.h"
#include "Graphics/Font.h"
#include "Graphics/ImageList.h"
#include "Scene/ButtonNode.h"
#include "Scene/SceneResources.h"

namespace
{
int ParseKeyCode(const IAttributeContainer& attributes)
{
    // -1 tells ButtonNode that no key is bound.
    if (!attributes.HasAttribute("keyCode"))
    {
        return -1;
    }
    const std::string text = attributes.GetString("keyCode");
    // Two names stand for the escape and return keys; any other text binds the key code of its
    // first character.
    if (text == "VK_ESCAPE")
    {
        return 27;
    }
    if (text == "VK_RETURN")
    {
        return 13;
    }
    // Through unsigned char, a byte above 127 stays positive; for example "A" gives 65.
    return text.empty() ? -1 : static_cast<unsigned char>(text[0]);
}
} // namespace

std::unique_ptr<SceneNodeDescriptor> ButtonNodeFactory::CreateDescriptor(const IAttributeContainer& attributes)
{
    auto descriptor = std::make_unique<ButtonNodeDescriptor>();
    descriptor->images = Name(attributes.GetString("images"));
    descriptor->text = attributes.GetString("text");
    descriptor->font = Name(attributes.GetString("font"));
    descriptor->width = attributes.GetFloat("width", 0.0f);
    descriptor->sounds = Name(attributes.GetString("sounds"));
    // Sensitivity defaults to 25 when the attribute is missing.
    descriptor->alphaSensitivity = attributes.GetInt("alphaSensitivity", 25);
    descriptor->keyCode = ParseKeyCode(attributes);
    return descriptor;
}

std::unique_ptr<SceneNode> ButtonNodeFactory::CreateNode(const SceneNodeDescriptor& descriptor, SceneNodeList&)
{
    // Throws std::bad_cast when given another tag's descriptor.
    const auto& own = dynamic_cast<const ButtonNodeDescriptor&>(descriptor);
    const char* type = "buttonnode";
    return std::make_unique<ButtonNode>(FindSceneResource<Graphics::ImageList>(own.images, type, "ImageList"),
                                        FindSceneResource<Graphics::Font>(own.font, type, "Font"), own.text, own.width,
                                        own.alphaSensitivity, own.keyCode,
                                        FindSceneResource<SoundList>(own.sounds, type, "SoundList"));
}
