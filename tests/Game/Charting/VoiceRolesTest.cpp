/*
 * Tests VoiceRoles: instrument names are mapped to roles through RoleOfName, and Guess assigns
 * roles per channel and instrument from a song and its step grid.
 */
#include "Game/Charting/VoiceRoles.h"

#include <gtest/gtest.h>

#include "ChartingSongs.h"
#include "Game/Charting/StepGrid.h"

using namespace charting_songs;

TEST(VoiceRoles, NamesSayWhatAVoiceIs)
{
    struct Case
    {
        const char* name;
        bool known;
        VoiceRole role;
    };
    // The last three names, the empty one included, must not be recognised.
    const Case cases[] = {
        {"Kick 909", true, VoiceRole::Kick},   {"BD", true, VoiceRole::Kick},
        {"bass drum", true, VoiceRole::Kick},  {"snare2", true, VoiceRole::Snare},
        {"Hand CLAP", true, VoiceRole::Snare}, {"sd-1", true, VoiceRole::Snare},
        {"HiHat open", true, VoiceRole::Hats}, {"ride cymbal", true, VoiceRole::Hats},
        {"slap bass", true, VoiceRole::Bass},  {"Strings", true, VoiceRole::Pad},
        {"solo flute", true, VoiceRole::Lead}, {"abdomen", false, VoiceRole::Other},
        {"lovesick", false, VoiceRole::Other}, {"", false, VoiceRole::Other},
    };
    for (const Case& c : cases)
    {
        // The role is checked only when the name is recognised.
        VoiceRole role = VoiceRole::Other;
        EXPECT_EQ(VoiceRoles::RoleOfName(c.name, role), c.known) << c.name;
        if (c.known)
        {
            EXPECT_EQ(role, c.role) << c.name;
        }
    }
}

TEST(VoiceRoles, WithoutNamesTheRhythmAndPitchDecide)
{
    for (bool named : {true, false})
    {
        // The named and unnamed songs must give the same roles, so the rhythm and pitch alone are
        // enough.
        SongPlan plan = Grooves(4);
        plan.named = named;
        const ModuleNotes song = Notes(plan);
        const VoiceRoles roles = VoiceRoles::Guess(song, StepGrid::Of(song, 4));
        // Channel and instrument as the song builder places them.
        EXPECT_EQ(roles.RoleOf(0, 1), VoiceRole::Kick) << named;
        EXPECT_EQ(roles.RoleOf(1, 2), VoiceRole::Snare) << named;
        EXPECT_EQ(roles.RoleOf(2, 3), VoiceRole::Hats) << named;
        EXPECT_EQ(roles.RoleOf(3, 4), VoiceRole::Bass) << named;
        EXPECT_EQ(roles.RoleOf(4, 9), VoiceRole::Other) << "a voice that never plays";
    }
}
