// Feeds arbitrary bytes to the reader of "TrophyProgress.uad": what it rejects leaves the state
// empty, and what it accepts must write a document that reads back. Text the parser normalises
// may change once, on the first save; from then on a save reads back exactly.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/Trophies/TrophyProgressDocument.h"

namespace
{
TrophyProgressState ReadBack(const std::string& written)
{
    TrophyProgressState state;
    if (!ParseTrophyProgress(written, state))
        __builtin_trap(); // a document we wrote must always read again
    return state;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TrophyProgressState state;
    std::string error;
    if (!ParseTrophyProgress(std::string(reinterpret_cast<const char*>(data), size), state, &error))
    {
        if (!(state == TrophyProgressState{}) || error.empty())
            __builtin_trap(); // a rejected document is cleared and says why
        return 0;
    }
    const TrophyProgressState first = ReadBack(FormatTrophyProgress(state));
    if (first.groups.size() > state.groups.size() || first.viewed.size() > state.viewed.size())
        __builtin_trap();
    const std::string written = FormatTrophyProgress(first);
    const TrophyProgressState second = ReadBack(written);
    if (!(second == first) || FormatTrophyProgress(second) != written)
        __builtin_trap();
    return 0;
}
