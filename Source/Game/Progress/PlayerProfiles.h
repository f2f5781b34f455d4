#pragma once
// The process's profiles over their whole run: loaded at start-up before the main window,
// released at shut-down after the resources.
#include <string>

// Initialises AccountManager::Instance() on the user data directory. Throws engine_error naming
// the directory and the reason when no profile could be made: nothing can be saved then.
void StartPlayerProfiles(const std::string& userDataDirectory);
// Releases the level progress and the profiles; nothing is written.
void ReleasePlayerProfiles();
