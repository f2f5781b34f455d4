/*
 * Turns a failed account initialisation into an engine error that carries the manager's reason and
 * stops start-up.
 */
#include "Game/Progress/PlayerProfiles.h"

#include "Base/Errors.h"
#include "Game/Progress/AccountManager.h"

void StartPlayerProfiles(AccountManager& accounts, const std::string& userDataDirectory)
{
    std::string error;
    if (!accounts.Initialise(userDataDirectory, &error))
        THROW_ENGINE_ERROR("Cannot start: " + error + ".");
}
