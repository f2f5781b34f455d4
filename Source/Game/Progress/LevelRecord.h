#pragma once
// What the player has done: per level, per tutorial and per stage, and the songs opened for free
// play. ProgressState is exactly what "LevelProgress.uad" holds.
#include <map>
#include <set>
#include <string>
#include <vector>

struct LevelRecord
{
    std::string name;
    bool unlocked = false;
    bool seenUnlocked = false; // the unlock has been shown to the player
    bool completed = false;
    bool seenCompleted = false; // the completion has been shown
    int grade = 0;              // the best, 0 (F) ... 4 (A)
    int score = 0;              // the best

    bool operator==(const LevelRecord&) const = default;
};

struct TutorialRecord
{
    std::string name;
    bool completed = false;

    bool operator==(const TutorialRecord&) const = default;
};

struct StageRecord
{
    bool unlocked = false;
    bool seen = false;

    bool operator==(const StageRecord&) const = default;
};

struct ProgressState
{
    static constexpr int kStageCount = 7;
    static constexpr int kHighestGrade = 4;

    // Keyed by exact name; files list them in this order.
    std::map<std::string, LevelRecord> levels;
    std::map<std::string, TutorialRecord> tutorials;
    // Index 0 is stage 1; never fewer than seven.
    std::vector<StageRecord> stages = std::vector<StageRecord>(kStageCount);
    std::set<std::string> unlockedSongs;

    bool operator==(const ProgressState&) const = default;
};
