/*
 * Reads a label's text, font name, wrap width and alignment into a descriptor; each node made from
 * it looks up the font at that time. The alignment is read from the attribute named when the
 * factory was constructed, so the styled variant reads textJustify.
 */
#include "Scene/TextSpriteNodeFactory.h"

#include "Base/IAttributeContainer.h"
#include "Graphics/Font.h"
#include "Scene/SceneResources.h"
#include "Scene/TextSpriteNode.h"

std::unique_ptr<SceneNodeDescriptor> TextSpriteNodeFactory::CreateDescriptor(const IAttributeContainer& attributes)
{
    auto descriptor = std::make_unique<TextSpriteNodeDescriptor>();
    descriptor->text = attributes.GetString("text");
    descriptor->font = Name(attributes.GetString("font"));
    // The "width" attribute becomes the wrap width; 0, the default, keeps the label on one line.
    descriptor->wrapWidth = attributes.GetFloat("width", 0.0f);
    const std::string align = attributes.GetString(alignAttribute);
    // "center" gives 1 and "right" gives 2; anything else, including an absent attribute, gives 0.
    descriptor->hAlign = align == "center" ? 1 : align == "right" ? 2 : 0;
    return descriptor;
}

std::unique_ptr<SceneNode> TextSpriteNodeFactory::CreateNode(const SceneNodeDescriptor& descriptor, SceneNodeList&)
{
    const auto& own = dynamic_cast<const TextSpriteNodeDescriptor&>(descriptor);
    return std::make_unique<TextSpriteNode>(FindSceneResource<Graphics::Font>(own.font, "textspritenode", "Font"),
                                            own.text, own.wrapWidth, own.hAlign);
}
