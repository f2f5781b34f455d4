#include "Game/Progress/PlayerProfiles.h"

#include "Base/Errors.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Progress/LevelProgress.h"

void StartPlayerProfiles(const std::string& userDataDirectory)
{
    std::string error;
    if (!AccountManager::Instance().Initialise(userDataDirectory, &error))
        THROW_ENGINE_ERROR("Cannot start: " + error + ".");
}

void ReleasePlayerProfiles()
{
    LevelProgress::ReleaseInstance();
    AccountManager::Instance().Release();
}
