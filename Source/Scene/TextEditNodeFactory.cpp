/*
 * Reads the text field's attributes into a descriptor once, then builds each field from it,
 * looking up the frame list, cursor image and font by name at that time. A width that is left out
 * is 0, and both limits default to -1, which the field treats as no limit.
 */
#include "Scene/TextEditNodeFactory.h"

#include "Base/IAttributeContainer.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Scene/SceneResources.h"
#include "Scene/TextEditNode.h"

std::unique_ptr<SceneNodeDescriptor> TextEditNodeFactory::CreateDescriptor(const IAttributeContainer& attributes)
{
    auto descriptor = std::make_unique<TextEditNodeDescriptor>();
    descriptor->fieldImages = Name(attributes.GetString("fieldImages"));
    descriptor->cursorImage = Name(attributes.GetString("cursorImage"));
    descriptor->font = Name(attributes.GetString("font"));
    descriptor->width = attributes.GetFloat("width", 0.0f);
    descriptor->maxCharacters = attributes.GetInt("maxCharacters", -1);
    descriptor->maxStringWidth = attributes.GetInt("maxStringWidth", -1);
    return descriptor;
}

std::unique_ptr<SceneNode> TextEditNodeFactory::CreateNode(const SceneNodeDescriptor& descriptor, SceneNodeList&)
{
    const auto& own = dynamic_cast<const TextEditNodeDescriptor&>(descriptor);
    const char* type = "texteditnode";
    // A name that is missing yields null. The field then uses the bare line height for a null
    // frame list and draws its own bar for a null cursor image.
    return std::make_unique<TextEditNode>(FindSceneResource<Graphics::ImageList>(own.fieldImages, type, "ImageList"),
                                          FindSceneResource<Graphics::Image>(own.cursorImage, type, "Image"),
                                          FindSceneResource<Graphics::Font>(own.font, type, "Font"), own.width,
                                          own.maxCharacters, own.maxStringWidth);
}
