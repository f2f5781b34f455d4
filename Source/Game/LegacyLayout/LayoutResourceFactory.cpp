/*
 * Loads the "layout" resource. Every element under it is walked, its colour attributes are
 * checked, and it is added as an entry with its tag, attributes and place. Registration ties the
 * factory to the "layout" tag.
 */
#include "Game/LegacyLayout/LayoutResourceFactory.h"

#include "Base/ElementWalk.h"
#include "Base/Log.h"
#include "Framework/ResourceManager.h"
#include "Game/LegacyLayout/LayoutColor.h"

namespace
{
void CheckColors(const XMLParser& parser, const XMLParser::Element& element)
{
    // These are the attributes that MakeObject reads as colours.
    for (const char* attribute : {"color", "textColor", "selectedTextColor"})
    {
        if (!element.HasAttribute(attribute))
            continue;
        const std::string text = element.GetString(attribute);
        // The check only logs. The entry keeps the raw text, which LayoutColorOr later turns into
        // black.
        if (!ParseLayoutColor(text))
            LOG("%s: %s=\"%s\" of <%s> is not a colour \"#rrggbbaa\"; opaque black is used.\n",
                DescribeElement(parser, element).c_str(), attribute, text.c_str(), element.name.c_str());
    }
}
} // namespace

std::unique_ptr<Layout> LayoutResourceFactory::Load(const IAttributeContainer&, XMLParser& parser)
{
    auto layout = std::make_unique<Layout>();
    WalkElement(parser,
                [&](const XMLParser::Element& element, int)
                {
                    CheckColors(parser, element);
                    // The depth is ignored, so nested elements become one flat list.
                    layout->AddEntry(element.name, element, DescribeElement(parser, element));
                });
    return layout;
}

void RegisterLegacyLayoutFactory(ResourceManager& manager)
{
    manager.RegisterFactory("layout", std::make_unique<LayoutResourceFactory>());
}
