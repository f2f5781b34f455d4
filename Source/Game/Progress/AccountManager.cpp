/*
 * Owns the profiles found in the user data directory and tracks the current one through each
 * record's flag. Initialise clears everything, loads every profile folder's record and makes sure
 * some profile is current, making a default profile when there are none. Select rewrites the flag
 * in each record whose flag changes and then fires currentChanged. Delete removes a profile's
 * folder but never deletes the last profile.
 */
#include "Game/Progress/AccountManager.h"

#include <algorithm>
#include <ctime>
#include <unistd.h>

#include "Base/Log.h"
#include "Game/Progress/PlayerFiles.h"
#include "Game/Progress/ProfileFolders.h"

bool AccountManager::Initialise(const std::string& directory, std::string* error)
{
    Release();
    userDataDirectory = directory;
    ProfileFolders::RemoveUnfinished(userDataDirectory);
    for (const std::string& folder : ProfileFolders::Find(userDataDirectory))
    {
        const PlayerFiles::ReadResult read = PlayerFiles::ReadWhole(folder + "/" + AccountInformation::kFileName);
        // An unreadable record still yields a profile, built by FromBytes from whatever bytes were
        // read.
        if (read.status == PlayerFiles::ReadResult::Failed)
            LOG("Could not read the profile record in %s: %s\n", folder.c_str(), read.error.c_str());
        accounts.push_back(std::make_unique<Account>(folder, AccountInformation::FromBytes(read.bytes), false));
    }
    if (accounts.empty())
    {
        std::string reason;
        Account* player = MakeAccount(kDefaultName, 0, &reason);
        if (player == nullptr)
        {
            if (error != nullptr)
                *error = "no player profile could be made in " + userDataDirectory + ": " + reason;
            return false;
        }
        // The new default profile becomes current, and its record is rewritten with the flag.
        Select(*player);
    }
    else if (CurrentAccount() == nullptr)
        Select(*accounts.front());
    // CurrentAccount is non-null on every path that reaches here, since a profile was either just
    // selected or found flagged.
    LOG("Player profiles: %zu, current \"%s\" in %s\n", accounts.size(), CurrentAccount()->Name().c_str(),
        CurrentAccount()->Directory().c_str());
    return true;
}

void AccountManager::Release()
{
    accounts.clear();
    // Slots are dropped too, so listeners must connect again after each Initialise.
    currentChanged.disconnect_all_slots();
}

Account* AccountManager::CurrentAccount() const
{
    // If several records are flagged, the first in list order is current.
    for (const auto& account : accounts)
        if (account->IsCurrent())
            return account.get();
    return nullptr;
}

std::string AccountManager::CurrentDirectory() const
{
    const Account* current = CurrentAccount();
    return current != nullptr ? current->Directory() : std::string();
}

std::vector<Account*> AccountManager::Accounts() const
{
    std::vector<Account*> list;
    for (const auto& account : accounts)
        list.push_back(account.get());
    return list;
}

bool AccountManager::IsNameAvailable(const std::string& name) const
{
    // The empty name is never available, and names compare as exact bytes.
    return !name.empty() && FindByName(name) == nullptr;
}

Account* AccountManager::FindByName(const std::string& name) const
{
    for (const auto& account : accounts)
        if (account->Name() == name)
            return account.get();
    return nullptr;
}

Account* AccountManager::Create(const std::string& name, int gender)
{
    if (FindByName(name) != nullptr)
        return nullptr;
    std::string reason;
    Account* account = MakeAccount(name, gender, &reason);
    if (account == nullptr)
        LOG("Could not make a profile folder in %s: %s\n", userDataDirectory.c_str(), reason.c_str());
    return account;
}

Account* AccountManager::MakeAccount(const std::string& name, int gender, std::string* error)
{
    AccountInformation information;
    information.name = name;
    information.gender = static_cast<uint8_t>(gender);
    // Mixing in the process id gives two processes started in the same second different seeds.
    const auto seed = static_cast<uint32_t>(std::time(nullptr)) ^ (static_cast<uint32_t>(::getpid()) << 5);
    const std::string folder =
        ProfileFolders::Make(userDataDirectory, seed, AccountInformation::kFileName, information.ToBytes(), error);
    if (folder.empty())
        return nullptr;
    // Added without being made current; a caller that wants it current must Select it.
    accounts.push_back(std::make_unique<Account>(folder, information, true));
    return accounts.back().get();
}

void AccountManager::Select(const std::string& name)
{
    if (Account* account = FindByName(name))
        Select(*account);
    else
        LOG("There is no profile named \"%s\" to select\n", name.c_str());
}

void AccountManager::Select(Account& chosen)
{
    for (const auto& account : accounts)
    {
        const bool current = account.get() == &chosen;
        // Only the records whose flag changes are written.
        if (account->IsCurrent() != current)
        {
            account->SetCurrent(current);
            account->SaveInformation();
        }
    }
    // Fires even when nothing changed, as when the current profile is selected again.
    currentChanged();
}

void AccountManager::Delete(const std::string& name)
{
    if (Account* account = FindByName(name))
        Delete(*account);
}

void AccountManager::Delete(Account& doomed)
{
    const auto found =
        std::find_if(accounts.begin(), accounts.end(),
                     [&doomed](const std::unique_ptr<Account>& account) { return account.get() == &doomed; });
    if (found == accounts.end())
        return;
    // The last profile is kept so that a current one can always exist.
    if (accounts.size() == 1)
    {
        LOG("The only profile \"%s\" is not deleted\n", doomed.Name().c_str());
        return;
    }
    // Taken out of the list before reselecting, so Select cannot pick it; its folder is removed
    // only afterwards.
    std::unique_ptr<Account> account = std::move(*found);
    accounts.erase(found);
    if (account->IsCurrent())
        Select(*accounts.front());
    ProfileFolders::Remove(account->Directory());
}
