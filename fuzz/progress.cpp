// Feeds arbitrary bytes to the reader of "LevelProgress.uad": whatever it accepts must hold seven
// stages or more with stage 1 unlocked and grades within F ... A, and what is written of it must
// read back. Text the parser normalises (a carriage return in a name, say) may change once, on
// the first save; from then on a save reads back exactly.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/Progress/LevelProgressDocument.h"

namespace
{
void CheckInvariants(const ProgressState& state)
{
    if (state.stages.size() < 7 || !state.stages[0].unlocked)
        __builtin_trap();
    for (const auto& [name, level] : state.levels)
        if (level.grade < 0 || level.grade > 4 || level.name != name || (level.completed && !level.seenUnlocked))
            __builtin_trap();
}

ProgressState ReadBack(const std::string& written)
{
    ProgressState state;
    if (!ParseLevelProgress(written, state))
        __builtin_trap(); // a document we wrote must always read again
    CheckInvariants(state);
    return state;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ProgressState state;
    const bool parsed = ParseLevelProgress(std::string(reinterpret_cast<const char*>(data), size), state);
    CheckInvariants(state);
    if (!parsed)
        return 0;
    const ProgressState first = ReadBack(FormatLevelProgress(state));
    if (first.levels.size() > state.levels.size() || first.stages.size() != state.stages.size() ||
        first.tutorials.size() > state.tutorials.size() || first.unlockedSongs.size() > state.unlockedSongs.size())
        __builtin_trap();
    const std::string written = FormatLevelProgress(first);
    const ProgressState second = ReadBack(written);
    if (!(second == first) || FormatLevelProgress(second) != written)
        __builtin_trap();
    return 0;
}
