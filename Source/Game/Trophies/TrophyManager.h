#pragma once
// The current profile's trophy progress: for every task, the levels on which it was met, which
// completed trophies have been revealed in the trophy room, and whether the room was ever opened.
// It is kept in "TrophyProgress.uad" in the profile's folder and read again on every profile
// change. Its sender carries "TrophyTaskSatisfied", "TrophyCompleted", "TrophyProgress" and
// "TrophyNext".
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "Framework/GenericMessageSender.h"
#include "Framework/Name.h"
#include "Game/Trophies/TrophyProgressDocument.h"

class AccountManager;
class Trophy;

class TrophyManager : public GenericMessageSender
{
public:
    static constexpr const char* kStoreName = "TrophyProgress";
    static constexpr const char* kTaskGroup = "trophy_tasks";
    static constexpr const char* kTrophyGroup = "trophies";

    struct Task
    {
        // In ascending ordinal; not owned.
        std::vector<Trophy*> trophies;
        // level name -> completed
        std::map<Name, bool> levels;
    };

    // Listens to the accounts for as long as it lives, and reads the current profile's file.
    // The live trophies read their progress from the newest manager, until it goes.
    explicit TrophyManager(AccountManager& accounts);
    ~TrophyManager() override;
    TrophyManager(const TrophyManager&) = delete;
    TrophyManager& operator=(const TrophyManager&) = delete;

    // Rebuilds the tasks from the live trophies, which then read from this manager, and reads
    // the current profile's file. A damaged file is moved aside (and never written over when that
    // fails).
    void Reload();

    // Records the task as met on the level, announces what that did to the task's current
    // trophy, and saves. Unknown tasks change nothing; a level already recorded is saved again
    // but announces nothing.
    void MarkCompleted(Name task, Name level);
    // The first trophy of the task not yet complete, else its last; null for an unknown task.
    Trophy* CurrentTrophy(Name task) const;
    bool IsCompleted(Name task, Name level) const;
    int CompletedCount(Name task) const;
    bool HasTask(Name task) const { return tasks.count(task) != 0; }
    const std::map<Name, Task>& GetTasks() const { return tasks; }

    // Drops a trophy that is going away from its task.
    void Forget(const Trophy* trophy);

    bool Viewed(Name trophy) const;
    void SetViewed(Name trophy, bool viewed);
    bool SeenTrophyScreen() const { return seenTrophyScreen; }
    void SetSeenTrophyScreen(bool seen) { seenTrophyScreen = seen; }

    // Writes the file into the current profile's folder; false (logged) when it was not written.
    bool Save();
    TrophyProgressState GetState() const;

private:
    AccountManager& accounts;
    std::map<Name, Task> tasks;
    std::map<Name, bool> viewed;
    bool seenTrophyScreen = false;
    // The loaded file was damaged and could not be moved aside: it is not written over.
    bool keepFile = false;
    // Ends with the manager, so the accounts never reach one that is gone.
    boost::signals2::scoped_connection profileChanges;
};
