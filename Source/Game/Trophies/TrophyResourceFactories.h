#pragma once
// The "trophy" and "trophy_task" tags.
#include <memory>

#include "Framework/ResourceFactory.h"
#include "Game/Trophies/Trophy.h"
#include "Game/Trophies/TrophyTaskParams.h"

class ResourceManager;

class TrophyResourceFactory : public ResourceFactory<Trophy>
{
public:
    std::unique_ptr<Trophy> Load(const IAttributeContainer& attributes, XMLParser& parser) override;
};

// A task of a type nobody knows is still loaded (levels may name it), but logged with its place.
class TrophyTaskResourceFactory : public ResourceFactory<TrophyTaskParams>
{
public:
    std::unique_ptr<TrophyTaskParams> Load(const IAttributeContainer& attributes, XMLParser& parser) override;
};

void RegisterTrophyResourceFactories(ResourceManager& manager);
