/*
 * Keeps a sound list's events twice: as looked-up sounds for Find, and as source names that Play
 * hands to the sound manager by name. The factory fills both while walking the list's XML, and a
 * repeated event overwrites the earlier entry.
 */
#include "Audio/SoundList.h"

#include "Audio/MixerSoundManager.h"
#include "Framework/ResourceManager.h"

Sound* SoundList::Find(const Name& event) const
{
    const auto found = sounds.find(event);
    return found == sounds.end() ? nullptr : found->second;
}

bool SoundList::Play(const Name& event) const
{
    const auto found = sources.find(event);
    if (found == sources.end() || player == nullptr)
        return false;
    // A negative result from PlayByName counts as failure.
    return player->PlayByName(found->second, true) >= 0;
}

std::unique_ptr<SoundList> SoundListResourceFactory::Load(const IAttributeContainer&, XMLParser& parser)
{
    auto list = std::make_unique<SoundList>(player);
    parser.Advance();
    // The list's own start tag, already passed, counts as depth 1. The end tag that brings depth
    // to 0 is still advanced past.
    int depth = 1;
    while (!parser.AtEnd() && depth > 0)
    {
        const XMLParser::Element& element = parser.Current();
        if (element.kind == XMLParser::Element::StartElement)
        {
            ++depth;
            if (element.name == "sound")
            {
                const Name event(element.GetString("event"));
                const Name source(element.GetString("src"));
                list->Add(event, resources.GetObject<Sound>(source));
                list->AddSource(event, source);
            }
        }
        else if (element.kind == XMLParser::Element::EndElement)
            --depth;
        parser.Advance();
    }
    return list;
}
