// Feeds arbitrary bytes to the replay reader: it either refuses them with an error naming the
// place, or gives a replay that writes back to text which reads as the same replay.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/Replay/ReplayText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Replay replay;
    try
    {
        replay = ReadReplayText(text, "fuzz");
    }
    catch (const ReplayError& error)
    {
        if (std::string(error.what()).rfind("fuzz:", 0) != 0)
            __builtin_trap();
        return 0;
    }
    const Replay again = ReadReplayText(WriteReplayText(replay), "copy");
    if (!(again == replay))
        __builtin_trap();
    return 0;
}
