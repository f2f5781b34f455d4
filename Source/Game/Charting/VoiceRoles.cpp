/*
 * Guesses a role for each voice of a module, where a voice is one (channel, instrument) pair.
 * Guess walks the rows of every kept grid step once and tallies, for each voice, its notes, how
 * many fall on a step's own row and on an even step, and its set and sum of pitches. Each voice
 * then takes the role its instrument or sample name gives through RoleOfName, or else one worked
 * out from its tallies. Lastly, when no name gave a Lead, the Other voice with the most distinct
 * pitches becomes the Lead. RoleOf reads the map built here, and Word turns a role back into a
 * word.
 */
#include "Game/Charting/VoiceRoles.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "Game/Charting/StepGrid.h"
#include "Platform/Audio/ModuleNotes.h"

namespace
{
// Below C-4 a melodic voice is the bass.
constexpr double kBassBelowNote = 49.0;
// A voice of at most this many pitches is a drum.
constexpr size_t kDrumPitches = 2;
// A drum that plays this share of its notes between the steps keeps time: the hats; so does a
// high one that plays on most steps.
constexpr double kBetweenSteps = 0.4;
constexpr double kOnMostSteps = 0.55;
constexpr double kHighDrumNote = 73.0;
// A melodic voice that starts a note this seldom (steps per note) holds chords.
constexpr double kPadStepsPerNote = 6.0;

// A lowercase word to look for in a name, and the role it gives. RoleOfName lowers the name before
// searching, so a word with capitals here could never match.
struct NameRule
{
    const char* word;
    VoiceRole role;
};

// Checked in this order: "bass drum" is a kick before it is a bass.
constexpr NameRule kNameRules[] = {
    {"kick", VoiceRole::Kick},  {"bassdrum", VoiceRole::Kick}, {"bass drum", VoiceRole::Kick},
    {"bd", VoiceRole::Kick},    {"snare", VoiceRole::Snare},   {"snr", VoiceRole::Snare},
    {"clap", VoiceRole::Snare}, {"sd", VoiceRole::Snare},      {"rim", VoiceRole::Snare},
    {"hihat", VoiceRole::Hats}, {"hi-hat", VoiceRole::Hats},   {"hat", VoiceRole::Hats},
    {"hh", VoiceRole::Hats},    {"cymbal", VoiceRole::Hats},   {"ride", VoiceRole::Hats},
    {"crash", VoiceRole::Hats}, {"shaker", VoiceRole::Hats},   {"bass", VoiceRole::Bass},
    {"pad", VoiceRole::Pad},    {"string", VoiceRole::Pad},    {"choir", VoiceRole::Pad},
    {"lead", VoiceRole::Lead},  {"solo", VoiceRole::Lead},     {"melody", VoiceRole::Lead},
};

// Tallies for one voice over the charted rows: onEvenSteps never exceeds onSteps, which never
// exceeds notes.
struct VoiceStats
{
    int notes = 0;
    int onSteps = 0;     // notes on a step's own row
    int onEvenSteps = 0; // … on an even step
    std::set<int> pitches;
    double pitchSum = 0.0;
};

// Only letters count as word characters here, so "bd2" or "bd_01" matches "bd" but "abd" does not;
// at + length reaching the size means the word ends the text.
bool IsWordAt(const std::string& text, size_t at, size_t length)
{
    // Short words ("bd", "hh", "sd") count only standing alone, not inside other words.
    if (length > 3)
        return true;
    const bool startOk = at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]));
    const bool endOk = at + length >= text.size() || !std::isalpha(static_cast<unsigned char>(text[at + length]));
    return startOk && endOk;
}

// Instruments are numbered from 1, so instrument 1 reads index 0. A non-empty instrument name
// wins, then the sample name at the same index; instrument 0 or one past both lists gives an empty
// string, which matches no rule.
std::string NameOf(const ModuleNotes& song, int instrument)
{
    const size_t index = static_cast<size_t>(instrument - 1);
    if (instrument >= 1 && index < song.instrumentNames.size() && !song.instrumentNames[index].empty())
        return song.instrumentNames[index];
    if (instrument >= 1 && index < song.sampleNames.size())
        return song.sampleNames[index];
    return "";
}

// Never returns Lead: that role comes only from a name or from the promotion in Guess. Guess calls
// this only for voices with at least one note. Example of a drum with 10 notes, 5 of them on step
// rows: offStep is 0.5, at least 0.4, so Hats. One with 8 notes all on step rows, 6 of them even,
// and a mean pitch of 40: even is 0.75, so Kick; the same at a mean pitch of 65 is a Snare.
VoiceRole RoleFromStats(const VoiceStats& stats, int gridSteps)
{
    const double meanPitch = stats.pitchSum / std::max(1, stats.notes);
    if (stats.pitches.size() <= kDrumPitches)
    {
        const double offStep = 1.0 - static_cast<double>(stats.onSteps) / stats.notes;
        const double stepShare = static_cast<double>(stats.onSteps) / std::max(1, gridSteps);
        if (offStep >= kBetweenSteps || (stepShare >= kOnMostSteps && meanPitch >= kHighDrumNote))
            return VoiceRole::Hats;
        const double even = static_cast<double>(stats.onEvenSteps) / std::max(1, stats.onSteps);
        return even >= 0.5 && meanPitch < 61.0 ? VoiceRole::Kick : VoiceRole::Snare;
    }
    if (meanPitch < kBassBelowNote)
        return VoiceRole::Bass;
    // Example: over 120 grid steps, 15 notes give 8 steps per note and a Pad; 30 notes give 4, so
    // Other.
    if (static_cast<double>(gridSteps) / stats.notes >= kPadStepsPerNote)
        return VoiceRole::Pad;
    return VoiceRole::Other;
}
} // namespace

// Rules are tried in table order and the first word-bounded match wins. The search goes on from at
// + 1, so a short word rejected inside one word is still found later: in "hbd bd", "bd" fails at 1
// after the 'h' but matches at 4.
bool VoiceRoles::RoleOfName(std::string_view name, VoiceRole& role)
{
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const NameRule& rule : kNameRules)
    {
        const std::string word = rule.word;
        for (size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1))
            if (IsWordAt(lower, at, word.size()))
            {
                role = rule.role;
                return true;
            }
    }
    return false;
}

// The same rows that SongShape weighs are tallied here, so a step heard again through a loop adds
// nothing.
VoiceRoles VoiceRoles::Guess(const ModuleNotes& song, const StepGrid& grid)
{
    std::map<std::pair<int, int>, VoiceStats> stats;
    for (const GridStep& step : grid.steps)
        for (size_t rowIndex = step.firstRow; rowIndex < step.endRow; ++rowIndex)
        {
            const ModulePlayedRow& row = song.rows[rowIndex];
            for (uint32_t n = row.firstNote; n < row.firstNote + row.noteCount; ++n)
            {
                const ModuleNote& note = song.notes[n];
                // The map entry is made on the voice's first note, so every voice in stats has at
                // least one note.
                VoiceStats& voice = stats[{note.channel, note.instrument}];
                ++voice.notes;
                voice.pitches.insert(note.note);
                voice.pitchSum += note.note;
                if (rowIndex == step.firstRow)
                {
                    ++voice.onSteps;
                    voice.onEvenSteps += step.rowStep % 2 == 0 ? 1 : 0;
                }
            }
        }

    VoiceRoles guessed;
    const int gridSteps = static_cast<int>(grid.steps.size());
    // The melodic voice with the most pitches leads, unless a name chose a lead already.
    std::pair<int, int> lead{-1, -1};
    size_t leadPitches = 0;
    bool namedLead = false;
    // The map goes by (channel, instrument) in ascending order, and the strict comparison below
    // keeps the earliest voice when pitch counts tie.
    for (const auto& [voice, voiceStats] : stats)
    {
        VoiceRole role = VoiceRole::Other;
        if (!RoleOfName(NameOf(song, voice.second), role))
            role = RoleFromStats(voiceStats, gridSteps);
        namedLead = namedLead || role == VoiceRole::Lead;
        // Only Other voices compete for the lead, so a voice guessed as bass, pad or drum is never
        // promoted.
        if (role == VoiceRole::Other && voiceStats.pitches.size() > leadPitches)
        {
            lead = voice;
            leadPitches = voiceStats.pitches.size();
        }
        guessed.roles[voice] = role;
    }
    // lead keeps its first -1 only when no Other voice was seen.
    if (!namedLead && lead.first >= 0)
        guessed.roles[lead] = VoiceRole::Lead;
    return guessed;
}

// A voice that had no notes on a kept step's rows is absent from the map and reads as Other.
VoiceRole VoiceRoles::RoleOf(int channel, int instrument) const
{
    const auto found = roles.find({channel, instrument});
    return found == roles.end() ? VoiceRole::Other : found->second;
}

// Other, and any value outside the listed roles, falls through to "other".
const char* VoiceRoles::Word(VoiceRole role)
{
    switch (role)
    {
    case VoiceRole::Kick:
        return "kick";
    case VoiceRole::Snare:
        return "snare";
    case VoiceRole::Hats:
        return "hats";
    case VoiceRole::Bass:
        return "bass";
    case VoiceRole::Lead:
        return "lead";
    case VoiceRole::Pad:
        return "pad";
    case VoiceRole::Other:
        break;
    }
    return "other";
}
