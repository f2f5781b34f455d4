/*
 * Makes a mixer sound from bytes offered earlier under the element's name. The offer is erased
 * whether or not the mixer accepts it, so each offer serves one load; a second load of that name
 * finds nothing and returns null.
 */
#include "Game/MyMusic/ModuleSongFactory.h"

#include "Audio/ModuleSound.h"
#include "Base/IAttributeContainer.h"
#include "Base/Log.h"

std::unique_ptr<MixerSound> ModuleSongFactory::Load(const IAttributeContainer& attributes, XMLParser&)
{
    const std::string name = attributes.GetString("name");
    const auto found = offered.find(name);
    if (found == offered.end())
    {
        LOG("Song %s: no module was offered under that name\n", name.c_str());
        return nullptr;
    }
    std::string reason;
    auto sound = MakeModuleSound(sounds, found->second, &reason);
    offered.erase(found);
    if (sound == nullptr)
        LOG("Song %s: the mixer cannot play it: %s\n", name.c_str(), reason.c_str());
    return sound;
}
