/*
 * Asks the profile's progress for its unlocks, opening everything when editing or when the
 * application has cheats enabled.
 */
#include "Game/Selection/SelectionLocks.h"

#include "Framework/Application.h"
#include "Game/Play/GameServices.h"
#include "Game/Progress/LevelProgress.h"

Unlocks SelectionUnlocks(const GameServices& services, bool edit)
{
    const bool cheat = services.application != nullptr && services.application->IsCheatEnabled();
    return services.progress.GetUnlocks(edit || cheat);
}
