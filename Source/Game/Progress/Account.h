#pragma once
// One player profile: its folder in the user data directory and what its record says. Inside the
// program a profile is known by its folder, so two profiles of the same name stay apart.
#include <string>

#include "Game/Progress/AccountInformation.h"

class Account
{
public:
    Account(std::string directory, const AccountInformation& information, bool createdThisRun);

    const std::string& Directory() const { return directory; }
    const std::string& Name() const { return information.name; }
    bool IsCurrent() const { return information.current; }
    bool CreatedThisRun() const { return createdThisRun; }
    int Gender() const { return information.gender; }
    // In memory only; the record keeps the gender it was created with until it is next written.
    void SetGender(int gender) { information.gender = static_cast<uint8_t>(gender); }

    // The path of a store's file ("LevelProgress" -> ".../LevelProgress.uad").
    std::string FilePath(const std::string& storeName) const;
    // Whether the store's ".uad" file exists (as a file) in the folder.
    bool HasFile(const std::string& storeName) const;

private:
    friend class AccountManager;
    void SetCurrent(bool current) { information.current = current; }
    // Writes the record; false (logged) when that fails.
    bool SaveInformation() const;

    std::string directory;
    AccountInformation information;
    bool createdThisRun = false;
};
