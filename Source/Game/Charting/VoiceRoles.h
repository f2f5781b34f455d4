#pragma once
// What each voice of a module does in the music, guessed from its notes: a voice is one
// instrument on one channel (a tracker's drum channel often plays the kick and the snare by turns).
// Names such as "kick" or "bass" decide when there are any; otherwise the rhythm and the pitch do.
#include <map>
#include <string_view>
#include <utility>

struct ModuleNotes;
struct StepGrid;

enum class VoiceRole : int
{
    Kick,
    Snare, // and claps
    Hats,  // and cymbals, shakers
    Bass,
    Lead,
    Pad,
    Other,
};

class VoiceRoles
{
public:
    static VoiceRoles Guess(const ModuleNotes& song, const StepGrid& grid);

    // Other for a voice that never plays.
    VoiceRole RoleOf(int channel, int instrument) const;
    // The role a name alone says, when it says one.
    static bool RoleOfName(std::string_view name, VoiceRole& role);
    static const char* Word(VoiceRole role);

    const std::map<std::pair<int, int>, VoiceRole>& GetRoles() const { return roles; }

private:
    std::map<std::pair<int, int>, VoiceRole> roles; // (channel, instrument) → role
};
