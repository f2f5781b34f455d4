#include "Audio/SoundList.h"

#include "Framework/ResourceManager.h"

Sound* SoundList::Find(const Name& event) const
{
    const auto found = sounds.find(event);
    return found == sounds.end() ? nullptr : found->second;
}

std::unique_ptr<SoundList> SoundListResourceFactory::Load(const IAttributeContainer&, XMLParser& parser)
{
    auto list = std::make_unique<SoundList>();
    parser.Advance();
    int depth = 1;
    while (!parser.AtEnd() && depth > 0)
    {
        const XMLParser::Element& element = parser.Current();
        if (element.kind == XMLParser::Element::StartElement)
        {
            ++depth;
            if (element.name == "sound")
                list->Add(Name(element.GetString("event")), resources.GetObject<Sound>(Name(element.GetString("src"))));
        }
        else if (element.kind == XMLParser::Element::EndElement)
            --depth;
        parser.Advance();
    }
    return list;
}
