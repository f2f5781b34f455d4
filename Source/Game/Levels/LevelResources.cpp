/*
 * Wires the level tags to their factories and adds lookup and guarded loading on top of a
 * ResourceManager. TryLoadGroup turns any std::exception from Load into a log line and a false
 * return, and DescribeLoadFailure shapes the message shown to the player.
 */
#include "Game/Levels/LevelResources.h"

#include <exception>

#include "Base/Log.h"
#include "Framework/ResourceManager.h"
#include "Game/Levels/BeatLineResourceFactory.h"
#include "Game/Levels/BeatRandomizerResourceFactory.h"
#include "Game/Levels/FreeLevelDataResourceFactory.h"
#include "Game/Levels/GameLevelData.h"
#include "Game/Levels/LevelDataResourceFactory.h"

void RegisterLevelResourceFactories(ResourceManager& manager, LevelTable& levels,
                                    TutorialLevelDataResourceFactory::FirstItemBeatLine firstItemBeatLine)
{
    manager.RegisterFactory("randomBeat", std::make_unique<BeatRandomizerResourceFactory>());
    manager.RegisterFactory("beatline", std::make_unique<BeatLineResourceFactory>(manager));
    manager.RegisterFactory("level", std::make_unique<LevelDataResourceFactory>(levels));
    manager.RegisterFactory("freeLevel", std::make_unique<FreeLevelDataResourceFactory>());
    manager.RegisterFactory("tutorialLevel",
                            std::make_unique<TutorialLevelDataResourceFactory>(std::move(firstItemBeatLine)));
}

GameLevelDataBase* FindLevelDefinition(const ResourceManager& manager, const Name& name)
{
    // Story levels are tried first, so a name held by both a story and a tutorial level finds the
    // story level.
    if (GameLevelData* story = manager.GetObject<GameLevelData>(name))
        return story;
    return manager.GetObject<TutorialLevelData>(name);
}

bool TryLoadGroup(ResourceManager& manager, const std::string& group, std::string* failure)
{
    try
    {
        manager.Load(group);
        return true;
    }
    catch (const std::exception& error)
    {
        LOG("Could not load %s: %s\n", group.c_str(), error.what());
        if (failure != nullptr)
            *failure = DescribeLoadFailure(group, error);
        return false;
    }
}

std::string DescribeLoadFailure(const std::string& group, const std::exception& error)
{
    const std::string text = error.what();
    if (text.starts_with(group) && text.size() > group.size() &&
        (text[group.size()] == ':' || text[group.size()] == ' '))
        return text;
    return group + ": " + text;
}
