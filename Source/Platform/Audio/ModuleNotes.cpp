/*
 * Opens a tracker module with libopenmpt, checks its size, length and limits, then walks the song
 * once by rendering it. It renders mono at 8000 Hz in 16-frame pieces. Each time the order or row
 * changes, it records the row's start time, tempo, speed and pattern, plus the note onsets read
 * from that pattern row. Rendering stops at the song's end through the play.at_end setting. Any
 * failure, including a silent song or one beyond the limits, is thrown as ModuleNotesError.
 */
#include "Platform/Audio/ModuleNotes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <libopenmpt/libopenmpt.hpp>
#include <memory>
#include <sstream>

#include "Platform/Audio/ModuleOrders.h"

namespace
{
// The walk renders, as the only way libopenmpt follows a song's flow; at the lowest rate and
// without interpolation that costs little. Pieces of 2 ms are shorter than any tick a format
// allows, so no row goes by unseen.
constexpr int kWalkRate = 8000;
constexpr size_t kWalkPiece = 16;
// Quieter than this all through, the song is heard as silence.
constexpr float kSilence = 1.0e-4f;
// The note numbers of libopenmpt's pattern data: 1 … 120 are notes, the rest are key-off marks.
constexpr int kLastNote = 120;
// Its volume-column command that sets the volume.
constexpr int kVolumeColumnVolume = 1;

// Whole minutes and seconds, truncated: 95.7 gives "1:35", 1800 gives "30:00".
std::string Minutes(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", static_cast<int>(seconds) / 60, static_cast<int>(seconds) % 60);
    return text;
}

// A tone portamento glides the note already sounding toward the new pitch instead of striking it
// again, so ReadNotesOfRow does not count it as an onset.
bool IsTonePortamento(const openmpt::module& module, int pattern, int row, int channel)
{
    const std::string effect =
        module.format_pattern_row_channel_command(pattern, row, channel, openmpt::module::command_effect);
    const std::string volume =
        module.format_pattern_row_channel_command(pattern, row, channel, openmpt::module::command_volumeffect);
    // MOD/XM write it 3 (5 with a volume slide), S3M/IT G (L); the volume column g.
    return effect == "3" || effect == "5" || effect == "G" || effect == "L" || volume == "g";
}

std::unique_ptr<openmpt::module> Open(const void* data, size_t size, std::ostream& log)
{
    try
    {
        // With play.at_end set to stop, read returns 0 at the song's end, which is how the walk in
        // Read ends. libopenmpt's messages go to log rather than to the console.
        return std::make_unique<openmpt::module>(data, size, log,
                                                 std::map<std::string, std::string>{{"play.at_end", "stop"}});
    }
    catch (const std::exception& error)
    {
        // Every failure to open becomes ModuleNotesError, the one exception Read documents.
        throw ModuleNotesError(std::string("not a tracker module libopenmpt can read (") + error.what() + ")");
    }
    catch (...)
    {
        throw ModuleNotesError("not a tracker module libopenmpt can read");
    }
}

void ReadNotesOfRow(const openmpt::module& module, ModulePlayedRow& played, std::vector<ModuleNote>& notes)
{
    // The row's notes are appended as one contiguous slice of notes, located by firstNote and
    // noteCount.
    played.firstNote = static_cast<uint32_t>(notes.size());
    const int channels = module.get_num_channels();
    for (int channel = 0; channel < channels; ++channel)
    {
        const int note =
            module.get_pattern_row_channel_command(played.pattern, played.row, channel, openmpt::module::command_note);
        // 0 is an empty cell and values above 120 are key-off marks, so neither starts a note.
        if (note < 1 || note > kLastNote || IsTonePortamento(module, played.pattern, played.row, channel))
            continue;
        ModuleNote onset;
        onset.channel = channel;
        onset.note = note;
        onset.instrument = module.get_pattern_row_channel_command(played.pattern, played.row, channel,
                                                                  openmpt::module::command_instrument);
        // The volume is taken only when the volume column's command sets volume, capped at 64;
        // otherwise it stays -1.
        if (module.get_pattern_row_channel_command(played.pattern, played.row, channel,
                                                   openmpt::module::command_volumeffect) == kVolumeColumnVolume)
            onset.volume = std::min<int>(64, module.get_pattern_row_channel_command(played.pattern, played.row, channel,
                                                                                    openmpt::module::command_volume));
        notes.push_back(onset);
    }
    played.noteCount = static_cast<uint32_t>(notes.size()) - played.firstNote;
}
} // namespace

ModuleNotes ModuleNotes::Read(const void* data, size_t size, const Limits& limits)
{
    // Size checks come before libopenmpt sees the data. maxBytes >> 20 is the limit in MB, so the
    // default 64 << 20 reads as 64.
    if (size == 0)
        throw ModuleNotesError("the file is empty");
    if (size > limits.maxBytes)
        throw ModuleNotesError("the file is larger than " + std::to_string(limits.maxBytes >> 20) +
                               " MB, more than any tracker module needs");
    std::ostringstream log;
    const std::unique_ptr<openmpt::module> module = Open(data, size, log);

    ModuleNotes song;
    song.title = module->get_metadata("title");
    song.format = module->get_metadata("originaltype");
    if (song.format.empty())
        song.format = module->get_metadata("type");
    song.formatName = module->get_metadata("type_long");
    song.channels = module->get_num_channels();
    song.lengthSeconds = module->get_duration_seconds();
    song.orderLengths = MeasureOrderLengths(*module);
    song.instrumentNames = module->get_instrument_names();
    song.sampleNames = module->get_sample_names();

    // The negated test also refuses a NaN length.
    if (!(song.lengthSeconds > 0.0) || song.orderLengths.empty())
        throw ModuleNotesError("the song plays for no time");
    if (song.lengthSeconds > limits.maxSeconds)
        throw ModuleNotesError("the song plays for " + Minutes(song.lengthSeconds) + "; songs up to " +
                               Minutes(limits.maxSeconds) + " can be played");

    // A repeat count of 0 plays the song once. An interpolation filter length of 1 means no
    // interpolation, which keeps the walk cheap.
    module->set_repeat_count(0);
    module->set_render_param(openmpt::module::RENDER_INTERPOLATIONFILTER_LENGTH, 1);
    std::vector<float> piece(kWalkPiece);
    float loudest = 0.0f;
    int lastOrder = -1;
    int lastRow = -1;
    for (;;)
    {
        // Where the frames just read began: the row found after them began within them.
        const double before = module->get_position_seconds();
        const size_t got = module->read(kWalkRate, kWalkPiece, piece.data());
        if (got == 0)
            break;
        for (size_t frame = 0; frame < got; ++frame)
            loudest = std::max(loudest, std::fabs(piece[frame]));
        const int order = module->get_current_order();
        const int row = module->get_current_row();
        // Several pieces fall within one row; only a change of order or row adds an entry, so a
        // pattern loop that replays a row is recorded again.
        if (order == lastOrder && row == lastRow)
            continue;
        lastOrder = order;
        lastRow = row;
        // Checked before the row is added, so at most maxRows rows are kept before the throw.
        if (song.rows.size() >= limits.maxRows)
            throw ModuleNotesError("the song has more than " + std::to_string(limits.maxRows) + " rows");
        ModulePlayedRow played;
        played.order = order;
        played.row = row;
        played.pattern = module->get_current_pattern();
        played.seconds = before;
        played.tempo = module->get_current_tempo();
        played.speed = module->get_current_speed();
        ReadNotesOfRow(*module, played, song.notes);
        if (song.notes.size() > limits.maxNotes)
            throw ModuleNotesError("the song has more than " + std::to_string(limits.maxNotes) + " notes");
        song.rows.push_back(played);
    }
    if (song.rows.empty())
        throw ModuleNotesError("the song plays no rows");
    // loudest is the largest absolute sample of the whole walk, so one sample at or above the
    // threshold is enough for the song to count as sound.
    if (loudest < kSilence)
        throw ModuleNotesError("the song is silent");
    return song;
}
