#pragma once
// A sound list (tag "soundlist"): event name → sound of the engine's generic type. Every element
// "sound" inside the tag, at any depth, adds one entry from its "event" and "src" attributes.
// The game's sounds are MixerSounds, a type of their own, so Find gives none of them; Play looks
// the event's sound up by name when it is asked for (the sound may live in a file loaded later)
// and plays it once.
#include <map>
#include <memory>

#include "Audio/Sound.h"
#include "Framework/Name.h"
#include "Framework/ResourceFactory.h"

class MixerSoundManager;
class ResourceManager;

class SoundList
{
public:
    SoundList() = default;
    // Play goes through this manager.
    explicit SoundList(MixerSoundManager* player) : player(player) {}

    void Add(const Name& event, Sound* sound) { sounds[event] = sound; }
    void AddSource(const Name& event, const Name& source) { sources[event] = source; }
    // Plays the event's sound once; false when the list has no such event, no player, or the
    // sound cannot be played.
    bool Play(const Name& event) const;
    bool HasEvent(const Name& event) const { return sounds.count(event) != 0; }
    // The sound of an event, or null.
    Sound* Find(const Name& event) const;
    size_t GetCount() const { return sounds.size(); }

private:
    std::map<Name, Sound*> sounds; // not owned
    std::map<Name, Name> sources;
    MixerSoundManager* player = nullptr; // not owned
};

class SoundListResourceFactory : public ResourceFactory<SoundList>
{
public:
    SoundListResourceFactory(ResourceManager& resources, MixerSoundManager* player = nullptr)
        : resources(resources), player(player)
    {
    }
    // A compound reader: returns with the parser on the element after the list's end tag.
    std::unique_ptr<SoundList> Load(const IAttributeContainer& attributes, XMLParser& parser) override;

private:
    ResourceManager& resources;
    MixerSoundManager* player; // not owned
};
