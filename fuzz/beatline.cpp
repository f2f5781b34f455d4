// Feeds arbitrary bytes to the resource manager as a resource file holding randomizers, beat lines
// and level definitions, then asks every line what the game and the editor ask, and writes it back and reads it
// again: nothing may crash, and the copy must say the same.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "Base/MemoryStream.h"
#include "Framework/MessageBoxQueue.h"
#include "Framework/ResourceManager.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/BeatLineWriter.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Levels/LevelTable.h"

namespace
{
void Query(const BeatLine& line)
{
    const int last = line.GetLastStep();
    for (int step = -2; step < 40; ++step)
    {
        line.HasBeat(step);
        if (const IBeat* beat = line.GetBeat(step))
        {
            if (beat->GetColor() < 0 || beat->GetColor() > 4)
                __builtin_trap();
        }
        const int found = line.GetStepAtOrBefore(step);
        if (found != -1 && (found > step || line.GetBeats().count(found) == 0))
            __builtin_trap();
    }
    line.GetStepAtOrBefore(last);
    if (line.GetRowsPerBeat(0) < 1)
        __builtin_trap();
}

void Load(ResourceManager& manager, const std::string& baseName, const std::string& text)
{
    Kestrum::MemoryStream stream(text);
    try
    {
        manager.LoadFromStream(baseName, stream);
    }
    catch (const std::exception&)
    {
        // Malformed documents are reported errors, which is what they should be.
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LevelTable levels;
    ResourceManager manager;
    RegisterLevelResourceFactories(manager, levels);
    Load(manager, "fuzz_input", std::string(reinterpret_cast<const char*>(data), size));

    std::vector<BeatLine*> lines(BeatLine::GetHeld().begin(), BeatLine::GetHeld().end());
    for (BeatLine* line : lines)
    {
        Query(*line);
        line->RedrawRandomBeats();
        const std::string text = FormatBeatLine(*line);
        ResourceManager copyManager;
        RegisterLevelResourceFactories(copyManager, levels);
        Load(copyManager, "fuzz_copy", text);
        const BeatLine* copy = copyManager.GetObject<BeatLine>(line->GetName());
        if (!line->GetName().IsEmpty() && copy != nullptr && copy->GetBeats().size() != line->GetBeats().size())
            __builtin_trap();

        line->DoubleResolution();
        line->HalveResolution();
        Query(*line);
    }
    // Free-play grouping problems wait for a main thread that never comes here.
    TakePendingMessageBoxes();
    return 0;
}
