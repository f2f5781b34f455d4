/*
 * Ties a profile folder to its files: store paths are the folder, the name and ".uad", and
 * SaveInformation writes the record through PlayerFiles.
 */
#include "Game/Progress/Account.h"

#include "Game/Progress/PlayerFiles.h"

Account::Account(std::string directory, const AccountInformation& information, bool createdThisRun)
    : directory(std::move(directory)), information(information), createdThisRun(createdThisRun)
{
}

std::string Account::FilePath(const std::string& storeName) const
{
    // E.g. "LevelProgress" in "/p" gives "/p/LevelProgress.uad".
    return directory + "/" + storeName + ".uad";
}

bool Account::HasFile(const std::string& storeName) const
{
    return PlayerFiles::IsFile(FilePath(storeName));
}

bool Account::SaveInformation() const
{
    return PlayerFiles::Write(directory + "/" + AccountInformation::kFileName, information.ToBytes());
}
