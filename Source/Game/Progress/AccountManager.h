#pragma once
// The player profiles: finding them at start-up, creating, selecting and deleting them, and
// telling the rest of the game when the current profile changes. After a successful Initialise
// the list is never empty and exactly one profile is current.
//
// The application makes one at start-up, before the main window. Every per-profile store connects
// here: the level progress, the window's display setting, the sound settings, and the trophy
// progress connects its reload the same way when it is made.
#include <memory>
#include <string>
#include <vector>

#include <boost/signals2/signal.hpp>

#include "Game/Progress/Account.h"

class AccountManager
{
public:
    static constexpr const char* kDefaultName = "Player";

    AccountManager() = default;
    AccountManager(const AccountManager&) = delete;
    AccountManager& operator=(const AccountManager&) = delete;

    // Finds the profiles in the user data directory; when there is none, creates "Player" and
    // selects it. False, with error naming the directory and the reason, when no profile could
    // be made: the game cannot run without one.
    bool Initialise(const std::string& userDataDirectory, std::string* error = nullptr);
    // Forgets every profile and disconnects every slot (at shut-down); nothing is written.
    void Release();

    const std::string& GetUserDataDirectory() const { return userDataDirectory; }
    // The first profile with the current flag, or null.
    Account* CurrentAccount() const;
    // The current profile's folder, or "" when there is none.
    std::string CurrentDirectory() const;
    // In list order: found at start-up in name order, then created ones.
    std::vector<Account*> Accounts() const;
    // Not empty, and no profile has exactly this name.
    bool IsNameAvailable(const std::string& name) const;

    // A new profile, not current; null when a profile has exactly this name or no folder could
    // be made.
    Account* Create(const std::string& name, int gender);
    // Makes the first profile of that name current and raises currentChanged; an unknown name
    // changes nothing and raises nothing.
    void Select(const std::string& name);
    void Select(Account& account);
    // Removes the first profile of that name with its folder; an unknown name does nothing.
    void Delete(const std::string& name);
    // The only profile is never deleted: the game always needs a current one.
    void Delete(Account& account);

    // After every selection, in connection order. A slot connected while it is raised hears the
    // next change.
    boost::signals2::signal<void()> currentChanged;

    // The first profile of exactly that name, or null.
    Account* FindByName(const std::string& name) const;

private:
    Account* MakeAccount(const std::string& name, int gender, std::string* error);

    std::string userDataDirectory;
    std::vector<std::unique_ptr<Account>> accounts;
};
