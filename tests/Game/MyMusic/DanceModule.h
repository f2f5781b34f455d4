#pragma once
// A short FastTracker 2 module with a beat and a tune, about a minute and a half long, that charts
// into fair levels at every difficulty: the player's own module in the tests. The seed changes
// the tune, so that two seeds give two contents.
#include <string>

#include "Platform/Audio/XmBuilder.h"

inline std::string DanceModule(int seed = 0)
{
    testing_audio::XmBuilder module;
    module.channels = 4;
    module.speed = 6;
    module.tempo = 125;
    const int kick = module.AddToneInstrument(64);
    const int snare = module.AddToneInstrument(20);
    const int hat = module.AddToneInstrument(8);
    const int lead = module.AddToneInstrument(32);
    // Long enough that nobody wins it by doing nothing.
    constexpr int kPatterns = 12;
    static const int kTune[] = {0, 3, 5, 7, 10, 7, 5, 3, 0, 5, 7, 12, 10, 7, 5, 0};
    for (int p = 0; p < kPatterns; ++p)
    {
        const int pattern = module.AddPattern(64);
        for (int row = 0; row < 64; ++row)
        {
            if (row % 8 == 0)
                module.Cell(pattern, row, 0) = {37, static_cast<uint8_t>(kick), 0, 0, 0};
            if (row % 16 == 8)
                module.Cell(pattern, row, 1) = {49, static_cast<uint8_t>(snare), 0, 0, 0};
            if (row % 4 == 2)
                module.Cell(pattern, row, 2) = {73, static_cast<uint8_t>(hat), 40, 0, 0};
            if (row % 4 == 0 && (row / 4 + p + seed) % 3 != 2)
            {
                const int step = (row / 4 + p * 3 + seed) % 16;
                module.Cell(pattern, row, 3) = {static_cast<uint8_t>(49 + kTune[step]), static_cast<uint8_t>(lead), 0,
                                                0, 0};
            }
        }
        module.orders.push_back(pattern);
    }
    return module.Build();
}
