#pragma once
// The profiles over the whole run: loaded at start-up before the main window, released at
// shut-down after the resources.
#include <string>

class AccountManager;

// Initialises the accounts on the user data directory. Throws engine_error naming the directory
// and the reason when no profile could be made: nothing can be saved then.
void StartPlayerProfiles(AccountManager& accounts, const std::string& userDataDirectory);
