/*
 * Connects tutorial scripts with the resource manager and the level table. Registration installs a
 * factory whose fallback next level is read from the table when a list is loaded. The lookups go
 * by name from a tutorial level to its script.
 */
#include "Game/Tutorial/TutorialResources.h"

#include "Framework/ResourceManager.h"
#include "Game/Levels/GameLevelData.h"
#include "Game/Levels/LevelTable.h"
#include "Game/Levels/TutorialLevelData.h"
#include "Game/Tutorial/TutorialResource.h"
#include "Game/Tutorial/TutorialResourceFactory.h"

void RegisterTutorialResourceFactory(ResourceManager& manager, const LevelTable& levels)
{
    manager.RegisterFactory("tutorialItemList", std::make_unique<TutorialResourceFactory>(
                                                    [&levels]
                                                    {
                                                        // Evaluated at each load, so it names the first
                                                        // level loaded at that moment, or the empty name
                                                        // when none is.
                                                        const GameLevelData* first = levels.GetFirstLoaded();
                                                        return first == nullptr ? Name() : first->name;
                                                    }));
}

Name FirstItemBeatLineOf(const ResourceManager& manager, const Name& tutorial)
{
    const TutorialResource* resource = manager.GetObject<TutorialResource>(tutorial);
    // An unknown or unloaded name gives the empty name, just as a script without items does.
    return resource != nullptr ? resource->FirstBeatLine() : Name();
}

TutorialResource* FindTutorialOfLevel(const ResourceManager& manager, const Name& tutorialLevel)
{
    const TutorialLevelData* level = manager.GetObject<TutorialLevelData>(tutorialLevel);
    if (level == nullptr || level->tutorial.IsEmpty())
        return nullptr;
    return manager.GetObject<TutorialResource>(level->tutorial);
}

bool SetTutorialNextLevel(const ResourceManager& manager, const Name& tutorialLevel, const Name& nextLevel)
{
    TutorialResource* resource = FindTutorialOfLevel(manager, tutorialLevel);
    if (resource == nullptr)
        return false;
    // Changes the loaded resource in place, so every later reader of this script sees the new
    // level.
    resource->nextLevel = nextLevel;
    return true;
}
