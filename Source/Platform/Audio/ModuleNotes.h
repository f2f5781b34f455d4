#pragma once
// What a tracker module plays, read once through libopenmpt: every row in the order it is heard
// (jumps, breaks, loops and delays followed as the format says, the song played once), with its
// time, and the notes that start on it. A chart of the song is made from this, never from audio.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// A module that cannot be read or played; what() says why, without the file's name.
class ModuleNotesError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct ModuleNote
{
    int channel = 0;
    int note = 0;       // 1 … 120, C-0 = 1
    int instrument = 0; // as the pattern names it (1-based); 0 none
    int volume = -1;    // the volume column's 0 … 64, -1 when the cell sets none
};

struct ModulePlayedRow
{
    int order = 0;
    int row = 0;
    int pattern = 0;
    double seconds = 0.0; // when the row is heard
    int tempo = 0;
    int speed = 0;
    // This row's notes: notes[firstNote] up to notes[firstNote + noteCount].
    uint32_t firstNote = 0;
    uint32_t noteCount = 0;
};

struct ModuleNotes
{
    // The limits a module must keep; beyond them it is refused, not cut.
    struct Limits
    {
        size_t maxBytes = 64u << 20;
        double maxSeconds = 30.0 * 60.0;
        size_t maxRows = 200000;
        size_t maxNotes = 2000000;
    };

    std::string title;  // the module's own, may be empty
    std::string format; // "xm", "it", … (what it was converted from, if it was)
    std::string formatName;
    int channels = 0;
    double lengthSeconds = 0.0;
    // Rows of the pattern at each order, as the player counts them for its clock.
    std::vector<int> orderLengths;
    std::vector<std::string> instrumentNames; // index = instrument number - 1
    std::vector<std::string> sampleNames;
    std::vector<ModulePlayedRow> rows;
    std::vector<ModuleNote> notes;

    // Throws ModuleNotesError for what is no module, plays for no time or beyond the limits.
    static ModuleNotes Read(const void* data, size_t size, const Limits& limits);
    static ModuleNotes Read(const void* data, size_t size) { return Read(data, size, Limits()); }
};
