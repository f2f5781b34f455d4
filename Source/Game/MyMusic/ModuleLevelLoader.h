#pragma once
// Turns a module file into free-play levels the game can play like its own: reads it, charts it
// (or takes the chart made before from the cache), and loads the levels, their beat lines and the
// song into the resources under a name made of the file's content.
#include <map>
#include <optional>
#include <string>

#include "Game/MyMusic/ChartCache.h"
#include "Game/MyMusic/ModuleLevels.h"
#include "Game/MyMusic/SongFile.h"

class MixerSoundManager;
class ModuleSongFactory;
class ResourceManager;
class FreeLevelData;

// A module's levels, loaded, and what the shelf says of it.
struct LoadedModule
{
    std::string level;
    std::string song;
    ChartFacts facts;
    bool fromCache = false;
};

class ModuleLevelLoader
{
public:
    // Registers the "modulesong" tag with the resources. A line the player saved from the beat
    // editor below userDirectory (config/beatlines) is played instead of the generated one.
    ModuleLevelLoader(ResourceManager& resources, MixerSoundManager& sounds, std::string userDirectory);

    // Kept charts are read from and written to the cache from now on; null charts every time.
    void UseCache(const ChartCache* value) { cache = value; }

    // The module's levels, loaded; path names the file in messages. Throws SongFileError naming
    // the file and the cause.
    LoadedModule Load(const std::string& path, std::string bytes);
    // Whether the player saved a line of this name.
    bool HasSavedLine(const Name& line) const;

    // The levels of the module's bytes, made but not loaded; the free-play levels must be loaded.
    static ModuleLevels Make(const std::string& path, const std::string& bytes, const ResourceManager& resources);
    // The shipped free-play song whose rules generated levels take; null when none is loaded.
    static const FreeLevelData* FindRules();

private:
    bool LoadKept(const std::string& path, uint64_t digest, const std::string& bytes, LoadedModule& loaded);
    void LoadCharted(const std::string& path, uint64_t digest, std::string bytes, LoadedModule& module);
    // The song's name for the screens that show one (practice, high scores): "song.SONG" in the
    // text table.
    void LoadTitle(const LoadedModule& module, const std::string& path);
    void LoadDocument(const std::string& path, const std::string& name, const std::string& songName,
                      const std::string& document, std::string bytes);

    ResourceManager& resources;
    ModuleSongFactory* songs = nullptr;
    std::string userDirectory;
    const ChartCache* cache = nullptr;
    std::map<std::string, LoadedModule> loaded;
};
