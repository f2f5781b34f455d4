/*
 * Reads a template text layer from the attributes of a "textlayer" element; the same reading
 * serves both as a resource and as a group's child. Each attribute that is left out falls back to
 * a default: no text, no font, white, the origin, unit scale, visible, full alpha, no wrapping,
 * and left and top alignment.
 */
#include "Scene/TextNodeResourceFactory.h"

#include "Base/IAttributeContainer.h"
#include "Base/Log.h"
#include "Framework/ResourceManager.h"
#include "Graphics/Font.h"

ColorF TextNodeResourceFactory::ParseColor(const std::string& text)
{
    // Only the length is checked; the first character and the last two are never read. strtoul
    // stops at the first non-hex character, so a bad digit cuts the value short. "#FF800040" gives
    // red 1, green 128/255 and blue 0, with the alpha still 1.
    if (text.size() != 9)
    {
        return {1.0f, 1.0f, 1.0f, 1.0f};
    }
    const unsigned long value = std::strtoul(text.substr(1, 6).c_str(), nullptr, 16);
    return {static_cast<float>((value >> 16) & 0xFF) / 255.0f, static_cast<float>((value >> 8) & 0xFF) / 255.0f,
            static_cast<float>(value & 0xFF) / 255.0f, 1.0f};
}

std::unique_ptr<TextNode> TextNodeResourceFactory::Read(const IAttributeContainer& attributes)
{
    auto node = std::make_unique<TextNode>(Name(attributes.GetString("name")), true);
    node->SetText(attributes.GetString("text"));
    const std::string fontName = attributes.GetString("font");
    if (!fontName.empty())
    {
        // A font that is not loaded leaves the layer with no font, after a log line.
        node->SetFont(ResourceManager::Instance().GetObject<Graphics::Font>(Name(fontName)));
        if (node->GetFont() == nullptr)
        {
            LOG("textlayer \"%s\": Font \"%s\" not found\n", node->GetName().GetText(), fontName.c_str());
        }
    }
    node->SetColor(ParseColor(attributes.GetString("color")));
    node->SetLocation({attributes.GetFloat("x", 0.0f), attributes.GetFloat("y", 0.0f)});
    node->SetRegPoint({attributes.GetFloat("regx", 0.0f), attributes.GetFloat("regy", 0.0f)});
    node->SetScale(attributes.GetFloat("scalex", 1.0f), attributes.GetFloat("scaley", 1.0f));
    node->SetVisible(attributes.GetBool("visible", true));
    node->SetAlpha(attributes.GetFloat("alpha", 1.0f));
    Rectf bounds = node->GetBounds();
    // A non-zero width makes Draw wrap the text at that width.
    bounds.width = attributes.GetFloat("width", 0.0f);
    node->SetBounds(bounds);
    const std::string hAlign = attributes.GetString("halign");
    // The match is exact and case-sensitive; any other value, including an empty one, is left (0).
    node->hAlign = hAlign == "center" ? 1 : hAlign == "right" ? 2 : 0;
    const std::string vAlign = attributes.GetString("valign");
    // Likewise, anything but "middle" or "bottom" is top (0).
    node->vAlign = vAlign == "middle" ? 1 : vAlign == "bottom" ? 2 : 0;
    return node;
}

std::unique_ptr<TextNode> TextNodeResourceFactory::Load(const IAttributeContainer& attributes, XMLParser&)
{
    return Read(attributes);
}

std::unique_ptr<SceneGroup> TextNodeResourceFactory::CreateChild(const IAttributeContainer& attributes)
{
    return Read(attributes);
}
