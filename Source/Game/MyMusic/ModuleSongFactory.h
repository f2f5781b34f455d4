#pragma once
// The tag "modulesong": a song whose module is no file of the game's data but bytes the game was
// handed (the player's own music). The bytes are offered under the song's name first; loading
// the element then plays them, and lets them go.
#include <map>
#include <string>

#include "Audio/MixerSound.h"
#include "Framework/ResourceFactory.h"

class MixerSoundManager;

class ModuleSongFactory : public ResourceFactory<MixerSound>
{
public:
    static constexpr const char* kTag = "modulesong";

    explicit ModuleSongFactory(MixerSoundManager& sounds) : sounds(sounds) {}

    void Offer(const std::string& name, std::string bytes) { offered[name] = std::move(bytes); }
    // Null, after a log line, when nothing was offered under the name or the mixer refuses it.
    std::unique_ptr<MixerSound> Load(const IAttributeContainer& attributes, XMLParser& parser) override;

private:
    MixerSoundManager& sounds;
    std::map<std::string, std::string> offered;
};
