// Feeds arbitrary bytes to the charting of a player's module: libopenmpt's walk through the song
// (its played rows and notes, within small limits so a run stays quick), the voices' roles, the
// song's shape, and a line at every difficulty on whole and half steps.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Game/Charting/ModuleChart.h"
#include "Platform/Audio/ModuleNotes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ModuleNotes::Limits limits;
    limits.maxSeconds = 90.0;
    limits.maxRows = 4000;
    limits.maxNotes = 40000;
    try
    {
        const ModuleNotes song = ModuleNotes::Read(data, size, limits);
        const ModuleChart chart = ModuleChart::Of(song);
        const std::vector<int> floors[] = {{0, 1}, {0, 1, 2}, {0, 1, 2, 3}};
        for (int difficulty = 0; difficulty < 3; ++difficulty)
            for (bool half : {false, true})
            {
                ChartProfile profile = ChartProfile::ForDifficulty(difficulty, floors[difficulty]);
                profile.halfSteps = half;
                const ChartLine line = chart.Line(profile);
                for (const auto& [step, beat] : line.beats)
                    if (step < 0 || beat.color < 0 || beat.color > 4)
                        __builtin_trap();
            }
    }
    catch (const ModuleNotesError&)
    {
    }
    return 0;
}
