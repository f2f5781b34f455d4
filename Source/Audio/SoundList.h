#pragma once
// A sound list (tag "soundlist"): event name → sound of the engine's generic type. Every element
// "sound" inside the tag, at any depth, adds one entry from its "event" and "src" attributes.
// The game's sounds are MixerSounds, a type of their own, so entries find no sound; controls keep
// the list, and nothing is played from it.
#include <map>
#include <memory>

#include "Audio/Sound.h"
#include "Framework/Name.h"
#include "Framework/ResourceFactory.h"

class ResourceManager;

class SoundList
{
public:
    void Add(const Name& event, Sound* sound) { sounds[event] = sound; }
    bool HasEvent(const Name& event) const { return sounds.count(event) != 0; }
    // The sound of an event, or null.
    Sound* Find(const Name& event) const;
    size_t GetCount() const { return sounds.size(); }

private:
    std::map<Name, Sound*> sounds; // not owned
};

class SoundListResourceFactory : public ResourceFactory<SoundList>
{
public:
    explicit SoundListResourceFactory(ResourceManager& resources) : resources(resources) {}
    // A compound reader: returns with the parser on the element after the list's end tag.
    std::unique_ptr<SoundList> Load(const IAttributeContainer& attributes, XMLParser& parser) override;

private:
    ResourceManager& resources;
};
