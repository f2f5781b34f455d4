/*
 * Reads a "tutorialItemList" element into a TutorialResource. It walks the parser's elements until
 * the list's own end tag, counting nesting depth so that end tags of inner elements don't stop the
 * walk. Each "item" element becomes one item, and "caption" and "text" elements send their text
 * nodes into the latest item. The list-wide names are fixed when the first item creates the
 * resource.
 */
#include "Game/Tutorial/TutorialResourceFactory.h"

#include "Base/CheckedAttributeReader.h"

namespace
{
TutorialItemData ReadItem(const XMLParser& parser, const XMLParser::Element& element)
{
    const CheckedAttributeReader reader(parser, element);
    TutorialItemData item;
    item.itemName = Name(element.GetString("itemName"));
    item.silent = element.GetBool("silent", false);
    item.beatline = Name(element.GetString("beatline"));
    // An item without "loopLength" gets 16.
    item.loopLength = reader.GetInt("loopLength", 16);
    item.xOffset = reader.GetFloat("xoffset", 0.0f);
    item.yOffset = reader.GetFloat("yoffset", 0.0f);
    item.delay = reader.GetFloat("delay", 0.0f, 0.0f);
    item.point = element.GetBool("point", false);
    item.pointX = reader.GetFloat("pointx", 0.0f);
    item.pointY = reader.GetFloat("pointy", 0.0f);
    return item;
}

// The item's own attribute, else the list's.
std::string ListValue(const XMLParser::Element& item, const AttributeContainer& list, const char* attribute)
{
    if (item.HasAttribute(attribute))
        return item.GetString(attribute);
    return list.GetString(attribute);
}
} // namespace

std::unique_ptr<TutorialResource> TutorialResourceFactory::Load(const IAttributeContainer& attributes,
                                                                XMLParser& parser)
{
    const AttributeContainer list(attributes);
    std::unique_ptr<TutorialResource> resource;
    Name currentLine;
    // Where the text of an open "caption" or "text" element goes; null elsewhere.
    std::string* collecting = nullptr;
    int depth = 0;
    parser.Advance();
    while (!parser.AtEnd())
    {
        const XMLParser::Element& element = parser.Current();
        if (element.kind == XMLParser::Element::Text)
        {
            // Text pieces are appended, so a caption split over several text nodes is joined.
            if (collecting != nullptr)
                *collecting += element.name;
        }
        else if (element.kind == XMLParser::Element::EndElement)
        {
            collecting = nullptr;
            // Depth 0 means this is the list's own end tag; the parser is moved past it so the
            // caller goes on after the list.
            if (depth == 0)
            {
                parser.Advance();
                break;
            }
            --depth;
        }
        else
        {
            ++depth;
            // Any start or end tag stops collecting, so text after a tag nested inside a caption
            // is not added.
            collecting = nullptr;
            if (element.name == "item")
            {
                TutorialItemData item = ReadItem(parser, element);
                // Example: items with beatline A, none, B, none get A, A, B, B. Items before any
                // beatline keep the empty name.
                if (!item.beatline.IsEmpty())
                    currentLine = item.beatline;
                item.beatline = currentLine;
                if (!resource)
                {
                    resource = std::make_unique<TutorialResource>();
                    const std::string next = ListValue(element, list, "nextLevel");
                    // Presence decides, not the value: an explicit empty "nextLevel" stays empty
                    // and keeps the first story level from being used.
                    if (element.HasAttribute("nextLevel") || list.HasAttribute("nextLevel"))
                        resource->nextLevel = Name(next);
                    else if (firstStoryLevel)
                        resource->nextLevel = firstStoryLevel();
                    resource->song = Name(ListValue(element, list, "song"));
                    resource->tutorialName = Name(ListValue(element, list, "tutorialName"));
                }
                resource->items.push_back(std::move(item));
            }
            else if (resource && (element.name == "caption" || element.name == "text"))
            {
                // back() exists here, because the resource is only created together with its first
                // item; a caption or text before any item is ignored.
                TutorialItemData& last = resource->items.back();
                collecting = element.name == "caption" ? &last.caption : &last.text;
            }
        }
        parser.Advance();
    }
    // Null when the list held no "item" element.
    return resource;
}
