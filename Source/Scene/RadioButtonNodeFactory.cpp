/*
 * Turns a radio button element into a descriptor of names and numbers, then resolves those names
 * against the scene resources when the node is made.
 */
#include "Scene/RadioButtonNodeFactory.h"

#include "Audio/SoundList.h"
#include "Base/IAttributeContainer.h"
#include "Graphics/Font.h"
#include "Graphics/ImageList.h"
#include "Scene/RadioButtonNode.h"
#include "Scene/SceneResources.h"

std::unique_ptr<SceneNodeDescriptor> RadioButtonNodeFactory::CreateDescriptor(const IAttributeContainer& attributes)
{
    auto descriptor = std::make_unique<RadioButtonNodeDescriptor>();
    descriptor->images = Name(attributes.GetString("images"));
    descriptor->text = attributes.GetString("text");
    descriptor->font = Name(attributes.GetString("font"));
    descriptor->width = attributes.GetFloat("width", 0.0f);
    descriptor->sounds = Name(attributes.GetString("sounds"));
    // A missing alphaSensitivity becomes 25, and a missing width becomes 0.
    descriptor->alphaSensitivity = attributes.GetInt("alphaSensitivity", 25);
    // Without a group attribute the descriptor's group keeps the value it was constructed with.
    if (attributes.HasAttribute("group"))
    {
        descriptor->group = Name(attributes.GetString("group"));
    }
    return descriptor;
}

std::unique_ptr<SceneNode> RadioButtonNodeFactory::CreateNode(const SceneNodeDescriptor& descriptor, SceneNodeList&)
{
    // The reference cast throws std::bad_cast when handed a descriptor of another node type.
    const auto& own = dynamic_cast<const RadioButtonNodeDescriptor&>(descriptor);
    // The type name goes to each resource lookup along with the resource kind.
    const char* type = "radiobuttonnode";
    return std::make_unique<RadioButtonNode>(FindSceneResource<Graphics::ImageList>(own.images, type, "ImageList"),
                                             FindSceneResource<Graphics::Font>(own.font, type, "Font"), own.text,
                                             own.width, own.alphaSensitivity, own.group,
                                             FindSceneResource<SoundList>(own.sounds, type, "SoundList"));
}
