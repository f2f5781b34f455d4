#pragma once
// The current profile's progress: levels, tutorials, stages and songs opened for free play, kept
// in "LevelProgress.uad", and the run's free-play results. Winning a level records it here,
// unlocks what follows and enters the high-score tables. Every change is saved at once.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <boost/signals2/connection.hpp>

#include "Game/Progress/LevelRecord.h"
#include "Game/Progress/Unlocks.h"

class AccountManager;
class ILevelDirectory;

class LevelProgress
{
public:
    using Clock = std::function<int64_t()>; // seconds since 1970-01-01 UTC
    static constexpr const char* kStoreName = "LevelProgress";
    static constexpr const char* kNormalTable = "Normal";

    // Follows the accounts' profile changes for as long as it lives, and loads the current
    // profile's progress.
    LevelProgress(AccountManager& accounts, const ILevelDirectory& levels, Clock now);
    LevelProgress(const LevelProgress&) = delete;
    LevelProgress& operator=(const LevelProgress&) = delete;

    // Created (with its name) when missing.
    const LevelRecord& Record(const std::string& level);
    const TutorialRecord& Tutorial(const std::string& tutorial);
    void MarkTutorialCompleted(const std::string& tutorial);
    // High-score rank 1 ... 10 in "Normal", or -1.
    int RecordLevelWon(const std::string& level, int grade, int score);
    // High-score rank 1 ... 10 in "freeplay.easy", "freeplay.medium" or "freeplay.hard", or -1.
    int RecordFreePlayWon(const std::string& level, const std::string& song, int difficulty, int grade, int score);
    // This run's best of a free-play level at difficulty 0, 1 or 2.
    const LevelRecord& FreePlayRecord(const std::string& level, int difficulty);
    void MarkSeenUnlocked(const std::string& level);
    void MarkSeenCompleted(const std::string& level);
    // Stage 1 ... 7 and the first level of that stage; does not save (its caller does).
    void UnlockStage(int stage);

    // The sum of every level's best score.
    int64_t TotalScore() const;
    // Of the completed levels, truncated; 0 when none is completed.
    int AverageGrade() const;
    int CurrentStage() const { return currentStage; }
    // Values outside 1 ... 7 are ignored.
    void SetCurrentStage(int stage);
    const ProgressState& GetState() const { return state; }
    // What the profile may open; everything when `everything` (the -cheat flag). Follows the
    // progress as it changes, for as long as this progress lives.
    Unlocks GetUnlocks(bool everything = false) const { return Unlocks(state, levels, everything); }

    // Writes "LevelProgress.uad" into the current profile's folder; false (logged) when it could
    // not be written.
    bool Save();
    // Reads the current profile's file again, forgetting this run's free-play results.
    void Reload();

private:
    LevelRecord& Mutable(const std::string& level);
    int Submit(const std::string& table, int64_t score, const std::map<std::string, std::string>& extra);

    AccountManager& accounts;
    const ILevelDirectory& levels;
    Clock now;
    ProgressState state;
    std::map<std::string, std::map<int, LevelRecord>> freePlay;
    int currentStage = 0;
    // The loaded file was damaged and could not be moved aside: it is not written over.
    bool keepFile = false;
    boost::signals2::scoped_connection profileChanges;
};
