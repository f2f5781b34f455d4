#pragma once
// The run's trophy progress, made at its first use: only then are the groups "trophy_tasks" and
// "trophies" loaded, so a run that never shows a trophy never reads them. The application owns
// the keeper and lets the progress go with the profiles.
#include <memory>

class AccountManager;
class ResourceManager;
class TrophyManager;

class TrophyKeeper
{
public:
    // Both must outlive the keeper's progress.
    TrophyKeeper(ResourceManager& resources, AccountManager& accounts);
    ~TrophyKeeper();
    TrophyKeeper(const TrophyKeeper&) = delete;
    TrophyKeeper& operator=(const TrophyKeeper&) = delete;

    // Loads the groups and makes the progress when there is none yet.
    TrophyManager& Get();
    // Null until the first Get, and after Release.
    TrophyManager* Made() const { return manager.get(); }
    // The next Get makes the progress again.
    void Release();

private:
    ResourceManager& resources;
    AccountManager& accounts;
    std::unique_ptr<TrophyManager> manager;
};
