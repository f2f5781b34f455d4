/*
 * Builds a chart from a song's notes. It copies the song's title, format, length and channels, and
 * shapes the notes. Empty or too-short songs are rejected by throwing ModuleNotesError. The tempo
 * and, when possible, a half-resolution shape are derived from the grid.
 */
#include "Game/Charting/ModuleChart.h"

#include <cmath>

#include "Platform/Audio/ModuleNotes.h"

namespace
{
// Fewer steps than this leave no room for a level after the beats' lead-in.
constexpr size_t kFewestSteps = 24;
} // namespace

ModuleChart ModuleChart::Of(const ModuleNotes& song)
{
    if (song.notes.empty())
        throw ModuleNotesError("the song has no notes");
    ModuleChart chart;
    chart.title = song.title;
    chart.format = song.format;
    chart.lengthSeconds = song.lengthSeconds;
    chart.channels = song.channels;
    chart.shape = SongShape::Of(song);
    if (chart.shape.steps.size() < kFewestSteps)
        throw ModuleNotesError("the song is too short to dance to (" + std::to_string(chart.shape.steps.size()) +
                               " beats)");
    // 0.5 seconds per step gives lround(120) = 120.
    chart.beatsPerMinute = static_cast<int>(std::lround(60.0 / chart.shape.grid.secondsPerStep));
    // The half shape is built only when rows per beat is even; 4 rows gives a shape on 2.
    if (chart.shape.grid.rowsPerBeat % 2 == 0)
        chart.halfShape = SongShape::Of(song, chart.shape.grid.rowsPerBeat / 2);
    return chart;
}
