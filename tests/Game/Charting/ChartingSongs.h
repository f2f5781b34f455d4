#pragma once
// Small dance songs for the charting tests: a kick on every beat, a snare on two and four, hats on
// every other row and a walking bass, in patterns of 16 rows (four beats of four rows); a pattern
// may also be left silent, or hold only a held chord.
#include <string>
#include <vector>

#include "Platform/Audio/ModuleNotes.h"
#include "Platform/Audio/XmBuilder.h"

namespace charting_songs
{
enum class Part
{
    Groove,  // kick, snare, hats, bass
    Silence, // nothing at all
    Chord,   // one chord held over the whole pattern
};

struct SongPlan
{
    std::vector<Part> patterns;
    std::vector<int> orders;
    int speed = 6;
    int tempo = 125;
    int rows = 16;
    bool named = true; // instruments named after their drum
};

inline std::string Build(const SongPlan& plan)
{
    using testing_audio::XmBuilder;
    using testing_audio::XmInstrument;
    XmBuilder song;
    song.channels = 5;
    song.speed = plan.speed;
    song.tempo = plan.tempo;
    const auto instrument = [&](const char* name)
    {
        XmInstrument made;
        for (int i = 0; i < 256; ++i)
            made.pcm.push_back(static_cast<int16_t>((i % 32 < 16 ? 1 : -1) * 9000));
        made.loop = true;
        made.name = plan.named ? name : "";
        return song.AddInstrument(made);
    };
    const int kick = instrument("Kick 909");
    const int snare = instrument("Snare");
    const int hats = instrument("HiHat closed");
    const int bass = instrument("Bass");
    const int pad = instrument("Strings");
    const auto put = [&](int pattern, int row, int channel, int note, int which)
    {
        song.Cell(pattern, row, channel).note = static_cast<uint8_t>(note);
        song.Cell(pattern, row, channel).instrument = static_cast<uint8_t>(which);
    };
    for (Part part : plan.patterns)
    {
        const int pattern = song.AddPattern(plan.rows);
        const int walk = pattern * 2; // each pattern's bass starts elsewhere
        if (part == Part::Chord)
            for (int channel = 0; channel < 3; ++channel)
                put(pattern, 0, channel, 61 + 4 * channel, pad);
        if (part != Part::Groove)
            continue;
        for (int row = 0; row < plan.rows; ++row)
        {
            if (row % 4 == 0)
                put(pattern, row, 0, 37, kick);
            if (row % 8 == 4)
                put(pattern, row, 1, 49, snare);
            if (row % 2 == 0)
                put(pattern, row, 2, 85, hats);
            if (row % 6 == 0)
                put(pattern, row, 3, 25 + ((row / 6) * 7 + walk) % 12, bass);
        }
    }
    song.orders = plan.orders;
    return song.Build();
}

inline ModuleNotes Notes(const SongPlan& plan)
{
    const std::string bytes = Build(plan);
    return ModuleNotes::Read(bytes.data(), bytes.size());
}

// A song of n groove patterns, each played once.
inline SongPlan Grooves(int count)
{
    SongPlan plan;
    for (int i = 0; i < count; ++i)
    {
        plan.patterns.push_back(Part::Groove);
        plan.orders.push_back(i);
    }
    return plan;
}
} // namespace charting_songs
