/*
 * Keeps the current profile's per-task level completion and stores it with the trophy progress
 * document. Reload rebuilds the task map from the live trophies in ordinal order, claims each
 * trophy, and then lays the profile's file over it. MarkCompleted records one level, sends
 * messages about the task's current trophy, and saves. Trophies read their counts through their
 * pointer to this manager, so a new level changes what they report at once. keepFile stops saving
 * while a damaged file could not be moved aside.
 */
#include "Game/Trophies/TrophyManager.h"

#include "Base/Log.h"
#include "Framework/GenericMessage.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Progress/PlayerFiles.h"
#include "Game/Trophies/Trophy.h"
#include "Game/Trophies/TrophyMessages.h"

TrophyManager::TrophyManager(AccountManager& accounts) : accounts(accounts)
{
    // The connection ends with the manager, so a later profile change never reaches it.
    profileChanges = accounts.currentChanged.connect([this] { Reload(); });
    Reload();
}

TrophyManager::~TrophyManager()
{
    for (Trophy* trophy : Trophy::InOrdinalOrder())
        trophy->StopReadingFrom(*this);
}

void TrophyManager::Reload()
{
    // The reset comes first, so a profile without a file starts empty instead of keeping the last
    // profile's progress.
    tasks.clear();
    viewed.clear();
    seenTrophyScreen = false;
    keepFile = false;
    for (Trophy* trophy : Trophy::InOrdinalOrder())
    {
        // Trophies are visited in ordinal order, which keeps each task's list ascending as
        // CurrentTrophy needs. Only task names that some trophy uses become keys.
        tasks[trophy->GetTaskName()].trophies.push_back(trophy);
        trophy->ReadFrom(this);
    }

    const Account* current = accounts.CurrentAccount();
    // With no profile or no file the state stays empty and keepFile stays false, so the first save
    // creates the file.
    if (current == nullptr || !current->HasFile(kStoreName))
        return;
    const std::string path = current->FilePath(kStoreName);
    const PlayerFiles::ReadResult read = PlayerFiles::ReadWhole(path);
    TrophyProgressState state;
    std::string problem;
    if (read.status == PlayerFiles::ReadResult::Failed)
        problem = read.error;
    else if (ParseTrophyProgress(read.bytes, state, &problem))
    {
        seenTrophyScreen = state.seenTrophyScreen;
        // Each known task takes the file's level map whole; levels of tasks not in the map are
        // dropped here.
        for (const auto& [task, levels] : state.groups)
        {
            // Tasks that no longer exist are forgotten with the next save.
            if (auto found = tasks.find(task); found != tasks.end())
                found->second.levels = levels;
        }
        viewed = state.viewed;
        return;
    }
    // Both a failed read and a failed parse end here. If the file cannot be moved aside, keepFile
    // stops Save from writing over it.
    keepFile = !PlayerFiles::SetAside(path, problem);
}

Trophy* TrophyManager::CurrentTrophy(Name task) const
{
    const auto found = tasks.find(task);
    if (found == tasks.end() || found->second.trophies.empty())
        return nullptr;
    // Lists are ascending, so this is the lowest-ordinal trophy still open. When all are complete
    // the last one is returned, so a finished task still names a trophy.
    for (Trophy* trophy : found->second.trophies)
        if (!trophy->IsComplete())
            return trophy;
    return found->second.trophies.back();
}

bool TrophyManager::IsCompleted(Name task, Name level) const
{
    const auto found = tasks.find(task);
    if (found == tasks.end())
        return false;
    const auto entry = found->second.levels.find(level);
    // A level that is absent and one stored as false both count as not done.
    return entry != found->second.levels.end() && entry->second;
}

int TrophyManager::CompletedCount(Name task) const
{
    const auto found = tasks.find(task);
    if (found == tasks.end())
        return 0;
    int count = 0;
    for (const auto& [level, complete] : found->second.levels)
        count += complete ? 1 : 0;
    return count;
}

void TrophyManager::MarkCompleted(Name task, Name level)
{
    const auto found = tasks.find(task);
    if (found == tasks.end())
        return;
    // The current trophy is taken before the change. Example: trophies A (2 levels) and B (5),
    // with A at 1. A new level completes A, which sends TrophyCompleted(A); the current trophy
    // becomes B, which sends TrophyNext(A). If A needed 3, TrophyProgress(0.667, A) would be sent
    // instead.
    Trophy* before = CurrentTrophy(task);
    // operator[] adds the level as false when it is absent.
    bool& complete = found->second.levels[level];
    // A level that already counted changes nothing: announcing again would celebrate twice.
    const bool changed = !complete;
    complete = true;
    if (changed && before != nullptr)
    {
        if (before->IsComplete())
            GenericMessage(this, TrophyMessages::TrophyCompleted()).Add(before->GetName()).Send();
        else
            GenericMessage(this, TrophyMessages::TrophyProgress())
                .Add(before->Progress())
                .Add(before->GetName())
                .Send();
        // When every trophy is done, the current one stays the last, so no TrophyNext is sent.
        if (CurrentTrophy(task) != before)
            GenericMessage(this, TrophyMessages::TrophyNext()).Add(before->GetName()).Send();
    }
    // Saves even when the level was already recorded.
    Save();
}

void TrophyManager::Forget(const Trophy* trophy)
{
    // The trophy is removed from every task, not only its own.
    for (auto& [name, task] : tasks)
        std::erase(task.trophies, trophy);
}

bool TrophyManager::Viewed(Name trophy) const
{
    const auto found = viewed.find(trophy);
    return found != viewed.end() && found->second;
}

void TrophyManager::SetViewed(Name trophy, bool value)
{
    viewed[trophy] = value;
}

TrophyProgressState TrophyManager::GetState() const
{
    TrophyProgressState state;
    state.seenTrophyScreen = seenTrophyScreen;
    for (const auto& [name, task] : tasks)
        state.groups[name] = task.levels;
    state.viewed = viewed;
    return state;
}

bool TrophyManager::Save()
{
    const Account* current = accounts.CurrentAccount();
    if (current == nullptr)
        return false;
    const std::string path = current->FilePath(kStoreName);
    if (keepFile)
    {
        LOG("Trophies are not saved to %s: its damaged file could not be kept\n", path.c_str());
        return false;
    }
    // The whole state is written each time.
    return PlayerFiles::Write(path, FormatTrophyProgress(GetState()));
}
