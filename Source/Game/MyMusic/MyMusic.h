#pragma once
// The player's own music: the folder of modules, the charts kept of them, and the loader that
// turns one into levels. The free-play screen's shelf and a file dropped onto the window both
// come here.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Game/MyMusic/ChartCache.h"
#include "Game/MyMusic/ModuleLevelLoader.h"
#include "Game/MyMusic/MusicFolder.h"

class MyMusic
{
public:
    static constexpr const char* kFolderName = "music";
    static constexpr const char* kChartsFolderName = ".charts";

    // folder: the music folder; the kept charts go into its ".charts". The loader keeps its charts
    // there from now on.
    MyMusic(const std::string& folder, ModuleLevelLoader& loader);

    const std::string& GetFolder() const { return folder.GetPath(); }
    std::vector<ShelfEntry> List() const { return folder.List(cache); }
    ShelfEntry Describe(const std::string& path) const { return folder.Describe(path, cache); }
    // The module's levels, loaded. Throws SongFileError naming the file and why it cannot be played.
    LoadedModule Open(const std::string& path);
    // See MusicFolder::Import.
    std::string Import(const std::string& source) const { return folder.Import(source); }

    // A module to show selected when the shelf next opens (a file dropped from another screen).
    void SetWanted(std::string path) { wanted = std::move(path); }
    std::optional<std::string> TakeWanted() { return std::exchange(wanted, std::nullopt); }

private:
    MusicFolder folder;
    ChartCache cache;
    ModuleLevelLoader& loader;
    std::optional<std::string> wanted;
};
