#pragma once
// The "beatline" tag: attributes name, loopPoint (0: no loop) and rowsPerBeat (4); every "beat"
// element inside, at any depth, is one beat with randomBeat (a randomizer's name), type, color
// (4) and num (default: its position among the line's beats, from 0). Randomizers are looked up
// in the manager, so they must be loaded before the lines that name them; a beat naming a missing
// one becomes a fixed beat of its own type and colour.
#include "Framework/ResourceFactory.h"
#include "Game/Levels/BeatLine.h"

class ResourceManager;

class BeatLineResourceFactory : public ResourceFactory<BeatLine>
{
public:
    explicit BeatLineResourceFactory(ResourceManager& manager) : manager(manager) {}

    std::unique_ptr<BeatLine> Load(const IAttributeContainer& attributes, XMLParser& parser) override;

private:
    ResourceManager& manager;
};
