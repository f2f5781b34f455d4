/*
 * Holds the current profile's story progress in a ProgressState and keeps it in that profile's
 * "LevelProgress" file. Reload runs at construction and on every currentChanged signal, clearing
 * all state before it parses the file; Save writes FormatLevelProgress's text back. The recording
 * methods change the state and save at once. The win methods then enter the high-score tables
 * through Submit, which reads the tables from disk again on each call.
 */
#include "Game/Progress/LevelProgress.h"

#include <algorithm>

#include "Base/Log.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Progress/HighScoreTable.h"
#include "Game/Progress/ILevelDirectory.h"
#include "Game/Progress/LevelProgressDocument.h"
#include "Game/Progress/PlayerFiles.h"

namespace
{
// Indexed by free-play difficulty 0, 1 and 2. RecordFreePlayWon checks the range before indexing.
const char* const kFreePlayTables[] = {"freeplay.easy", "freeplay.medium", "freeplay.hard"};
} // namespace

LevelProgress::LevelProgress(AccountManager& accounts, const ILevelDirectory& levels, Clock now)
    : accounts(accounts), levels(levels), now(std::move(now))
{
    // The scoped connection ends when this object is destroyed, so the slot never calls Reload on
    // a dead object.
    profileChanges = accounts.currentChanged.connect([this] { Reload(); });
    Reload();
}

void LevelProgress::Reload()
{
    // Everything of the previous profile is cleared, including this run's free-play results. Stage
    // 1 starts unlocked and currentStage goes back to 0.
    state = ProgressState{};
    state.stages[0].unlocked = true;
    freePlay.clear();
    currentStage = 0;
    keepFile = false;
    const Account* current = accounts.CurrentAccount();
    // Without a profile or its file, the fresh state stands, and the first Save creates the file.
    if (current == nullptr || !current->HasFile(kStoreName))
        return;
    const std::string path = current->FilePath(kStoreName);
    const PlayerFiles::ReadResult read = PlayerFiles::ReadWhole(path);
    std::string problem;
    if (read.status == PlayerFiles::ReadResult::Failed)
        problem = read.error;
    else if (ParseLevelProgress(read.bytes, state, &problem))
        return;
    // A failed read and a failed parse both fall back to a fresh state and move the file aside.
    state = ProgressState{};
    state.stages[0].unlocked = true;
    keepFile = !PlayerFiles::SetAside(path, problem);
}

bool LevelProgress::Save()
{
    const Account* current = accounts.CurrentAccount();
    if (current == nullptr)
        return false;
    const std::string path = current->FilePath(kStoreName);
    if (keepFile)
    {
        LOG("Progress is not saved to %s: its damaged file could not be kept\n", path.c_str());
        return false;
    }
    return PlayerFiles::Write(path, FormatLevelProgress(state));
}

LevelRecord& LevelProgress::Mutable(const std::string& level)
{
    // operator[] creates a missing record. Setting the name every time gives a new record its key;
    // FormatLevelProgress skips records without a name.
    LevelRecord& record = state.levels[level];
    record.name = level;
    return record;
}

const LevelRecord& LevelProgress::Record(const std::string& level)
{
    // A record created here reaches the file only at the next Save.
    return Mutable(level);
}

const TutorialRecord& LevelProgress::Tutorial(const std::string& tutorial)
{
    TutorialRecord& record = state.tutorials[tutorial];
    record.name = tutorial;
    return record;
}

void LevelProgress::MarkTutorialCompleted(const std::string& tutorial)
{
    TutorialRecord& record = state.tutorials[tutorial];
    record.name = tutorial;
    record.completed = true;
    Save();
}

const LevelRecord& LevelProgress::FreePlayRecord(const std::string& level, int difficulty)
{
    // Keyed by level, then by difficulty. None of this is written to the file.
    LevelRecord& record = freePlay[level][difficulty];
    record.name = level;
    return record;
}

void LevelProgress::MarkSeenUnlocked(const std::string& level)
{
    LevelRecord& record = Mutable(level);
    record.unlocked = true;
    record.seenUnlocked = true;
    Save();
}

void LevelProgress::MarkSeenCompleted(const std::string& level)
{
    Mutable(level).seenCompleted = true;
    Save();
}

void LevelProgress::UnlockStage(int stage)
{
    // Stages count from 1 and sit at index stage - 1, so UnlockStage(2) opens stages[1] and the
    // level LevelAt(2, 1).
    if (stage < 1 || stage > ProgressState::kStageCount)
        return;
    state.stages[static_cast<size_t>(stage) - 1].unlocked = true;
    const std::string first = levels.LevelAt(stage, 1);
    if (!first.empty())
        Mutable(first).unlocked = true;
}

void LevelProgress::SetCurrentStage(int stage)
{
    if (stage >= 1 && stage <= ProgressState::kStageCount)
        currentStage = stage;
}

int64_t LevelProgress::TotalScore() const
{
    int64_t total = 0;
    // Every record counts, including records made by Record with a score of 0. The int scores are
    // summed in 64 bits.
    for (const auto& [name, record] : state.levels)
        total += record.score;
    return total;
}

int LevelProgress::AverageGrade() const
{
    float sum = 0.0f;
    int count = 0;
    for (const auto& [name, record] : state.levels)
    {
        if (!record.completed)
            continue;
        sum += static_cast<float>(record.grade);
        ++count;
    }
    // Truncates: grades 3, 4 and 4 average 3.67 and give 3.
    return count == 0 ? 0 : static_cast<int>(sum / static_cast<float>(count));
}

int LevelProgress::RecordLevelWon(const std::string& level, int grade, int score)
{
    const std::optional<StoryLevelFacts> facts = levels.Find(level);
    if (!facts)
        return -1;
    state.unlockedSongs.insert(facts->song);
    // Taken before the record changes, so that only a higher best score leads to a high-score
    // entry.
    const int64_t totalBefore = TotalScore();

    LevelRecord& record = Mutable(level);
    record.unlocked = true;
    // Keeps the best grade, clamped to 0 ... kHighestGrade, and the best score. A 600 after an 800
    // leaves 800, and the total stays unchanged.
    record.grade = std::max(record.grade, std::clamp(grade, 0, ProgressState::kHighestGrade));
    record.score = std::max(record.score, score);
    record.completed = true;

    // The level after it: named by the level itself, else the next of its stage, else the first
    // of the next stage. Only the unlocked flag is set, so the selection screen can show it.
    std::string next = facts->nextLevel;
    // Example: the last variant of stage 2 with no named next level opens LevelAt(3, 1). The last
    // variant of the last stage opens nothing.
    if (next.empty())
    {
        if (facts->variant < levels.StageSize(facts->stage))
            next = levels.LevelAt(facts->stage, facts->variant + 1);
        else if (facts->stage < ProgressState::kStageCount)
            next = levels.LevelAt(facts->stage + 1, 1);
    }
    if (!next.empty())
        Mutable(next).unlocked = true;
    // Opens the stage after currentStage, not the stage after the level's own. With currentStage 0
    // this is stage 1.
    if (currentStage < ProgressState::kStageCount)
        UnlockStage(currentStage + 1);

    int rank = -1;
    const int64_t total = TotalScore();
    // The entry's score is the new total, and it carries the truncated average grade.
    if (total > totalBefore)
        rank = Submit(kNormalTable, total, {{"grade", std::to_string(AverageGrade())}});
    // The rank is returned whether or not the write succeeds.
    Save();
    return rank;
}

int LevelProgress::RecordFreePlayWon(const std::string& level, const std::string& song, int difficulty, int grade,
                                     int score)
{
    // Free-play bests live only in freePlay. The Save below writes the story state, which this
    // method does not change.
    LevelRecord& record = freePlay[level][difficulty];
    record.name = level;
    record.unlocked = true;
    record.grade = std::max(record.grade, std::clamp(grade, 0, ProgressState::kHighestGrade));
    record.score = std::max(record.score, score);
    record.completed = true;
    Save();
    // A zero or negative score, or a difficulty outside 0 ... 2, is still recorded but enters no
    // table.
    if (score <= 0)
        return -1;
    if (difficulty < 0 || difficulty > 2)
    {
        LOG("No free-play high-score table for difficulty %d\n", difficulty);
        return -1;
    }
    // The table gets this run's score, not the best score kept above.
    return Submit(kFreePlayTables[difficulty], score, {{"song", song}, {"level", level}});
}

int LevelProgress::Submit(const std::string& table, int64_t score, const std::map<std::string, std::string>& extra)
{
    const Account* current = accounts.CurrentAccount();
    if (current == nullptr)
        return -1;
    HighScoreEntry entry;
    entry.name = current->Name();
    entry.score = score;
    entry.time = now();
    for (const auto& [key, value] : extra)
        entry.extra[key] = value;
    // The tables are read from the directory for this one submission and dropped after it.
    return HighScoreTables(accounts.GetUserDataDirectory()).Submit(table, entry);
}
