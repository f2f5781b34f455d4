/*
 * Checks in order that the level names a song, that the name is a known resource and a sound, that
 * the sound loaded, and that it has a music handle. When given a length function, it also checks
 * that the song lasts longer than zero. The first failing check returns its message, prefixed with
 * the level's name.
 */
#include "Game/Play/LevelSongCheck.h"

#include <cstdio>
#include <memory>

#include "Audio/MixerSound.h"
#include "Framework/ResourceDescriptor.h"
#include "Framework/ResourceManager.h"
#include "Game/Levels/GameLevelDataBase.h"

std::string FindSongProblem(const Name& level, const GameLevelDataBase& definition, const ResourceManager& resources,
                            const SongLengthOf& lengthOf)
{
    const std::string prefix = "Level '" + level.GetString() + "': ";
    const Name& song = definition.song;
    if (song.IsEmpty())
        return prefix + "it names no song.";
    const std::shared_ptr<IResourceDescriptor> found = resources.Find(song);
    if (!found)
        return prefix + "there is no song named '" + song.GetString() + "'.";
    // A resource of another type under the song's name fails the cast and is reported as no sound.
    const auto* sound = dynamic_cast<const ResourceDescriptor<MixerSound>*>(found.get());
    if (sound == nullptr)
        return prefix + "'" + song.GetString() + "' of " + found->GetFileName() + " is no sound.";
    const MixerSound* music = sound->GetObject();
    if (music == nullptr)
    {
        // The sound factory has logged why: a refused path, a missing or unreadable file.
        return prefix + "the song '" + song.GetString() + "' of " + sound->GetFileName() +
               " could not be loaded from \"" + sound->GetString("src") + "\".";
    }
    const uint32_t handle = music->GetMusicHandle();
    if (handle == 0)
        return prefix + "the song '" + song.GetString() + "' is not a music module.";
    if (lengthOf)
    {
        const double seconds = lengthOf(handle);
        // The negated test also catches NaN, which compares false with everything.
        if (!(seconds > 0.0))
        {
            char length[32];
            // Any length that is not positive, NaN included, prints as 0.00.
            std::snprintf(length, sizeof length, "%.2f", seconds > 0.0 ? seconds : 0.0);
            return prefix + "the song '" + song.GetString() + "' lasts " + length + " seconds.";
        }
    }
    return {};
}
