/*
 * Makes the TrophyManager on first use and drops it on Release.
 */
#include "Game/Trophies/TrophyKeeper.h"

#include "Game/Levels/LevelResources.h"
#include "Game/Trophies/TrophyManager.h"

TrophyKeeper::TrophyKeeper(ResourceManager& resources, AccountManager& accounts)
    : resources(resources), accounts(accounts)
{
}

TrophyKeeper::~TrophyKeeper() = default;

TrophyManager& TrophyKeeper::Get()
{
    if (manager == nullptr)
    {
        // The groups are loaded before the manager exists, so its first Reload finds the live
        // trophies it must claim.
        TryLoadGroup(resources, TrophyManager::kTaskGroup);
        TryLoadGroup(resources, TrophyManager::kTrophyGroup);
        manager = std::make_unique<TrophyManager>(accounts);
    }
    return *manager;
}

void TrophyKeeper::Release()
{
    manager.reset();
}
