#include "Game/Selection/SelectionLocks.h"

#include "Framework/Application.h"
#include "Game/Progress/LevelProgress.h"

Unlocks SelectionUnlocks(bool edit)
{
    const bool cheat = Application::Exists() && Application::Instance().IsCheatEnabled();
    return LevelProgress::Instance().GetUnlocks(edit || cheat);
}
