/*
 * Answers unlock questions by reading the shared progress state and the level directory on every
 * call; the everything flag opens each check at once. Levels and stages fall back to per-level
 * records, and songs fall back to completed levels.
 */
#include "Game/Progress/Unlocks.h"

#include "Game/Progress/ILevelDirectory.h"

Unlocks::Unlocks(const ProgressState& state, const ILevelDirectory& levels, bool everything)
    : state(state), levels(levels), everything(everything)
{
}

bool Unlocks::IsRecordOpen(const std::string& level) const
{
    const auto found = state.levels.find(level);
    // A completed record counts as open even when its unlocked flag is false.
    return found != state.levels.end() && (found->second.unlocked || found->second.completed);
}

bool Unlocks::IsLevelOpen(const std::string& level) const
{
    if (everything || IsRecordOpen(level))
        return true;
    const std::string first = levels.LevelAt(1, 1);
    // When the directory has no first level, the empty name is never compared, so nothing is
    // opened by that rule.
    return !first.empty() && level == first;
}

bool Unlocks::IsStageOpen(int stage) const
{
    // Stage numbers out of range, including 0, are open only with everything.
    if (stage < 1 || stage > static_cast<int>(state.stages.size()))
        return everything;
    if (everything || stage == 1 || state.stages[static_cast<size_t>(stage) - 1].unlocked)
        return true;
    // A level linked across stages unlocks its level without the stage's flag.
    for (int variant = 1; variant <= levels.StageSize(stage); ++variant)
        if (IsRecordOpen(levels.LevelAt(stage, variant)))
            return true;
    return false;
}

bool Unlocks::IsSongOpen(const std::string& song) const
{
    if (everything || state.unlockedSongs.count(song) != 0)
        return true;
    // A win also opens its song; a file that lost the song's entry keeps the win.
    for (const auto& [name, record] : state.levels)
        if (record.completed)
            if (const auto facts = levels.Find(name); facts && facts->song == song)
                return true;
    return false;
}
