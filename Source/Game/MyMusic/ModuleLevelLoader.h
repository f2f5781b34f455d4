#pragma once
// Turns a module file into free-play levels the game can play like its own: reads it, charts it
// (or takes the chart made before from the cache), and loads the levels, their beat lines and the
// song into the resources under a name made of the file's content.
#include <optional>
#include <string>

#include "Game/MyMusic/ModuleLevels.h"
#include "Game/MyMusic/SongFile.h"

class MixerSoundManager;
class ModuleSongFactory;
class ResourceManager;
class FreeLevelData;

class ModuleLevelLoader
{
public:
    // Registers the "modulesong" tag with the resources. A line the player saved from the beat
    // editor below userDirectory (config/beatlines) is played instead of the generated one.
    ModuleLevelLoader(ResourceManager& resources, MixerSoundManager& sounds, std::string userDirectory);

    // The name of the module's levels, loaded; path names the file in messages. Throws
    // SongFileError naming the file and the cause.
    std::string Load(const std::string& path, std::string bytes);
    // Whether the player saved a line of this name.
    bool HasSavedLine(const Name& line) const;

    // The levels of the module's bytes, made but not loaded; the free-play levels must be loaded.
    static ModuleLevels Make(const std::string& path, const std::string& bytes, const ResourceManager& resources);
    // The shipped free-play song whose rules generated levels take; null when none is loaded.
    static const FreeLevelData* FindRules();

private:
    ResourceManager& resources;
    ModuleSongFactory* songs = nullptr;
    std::string userDirectory;
};
