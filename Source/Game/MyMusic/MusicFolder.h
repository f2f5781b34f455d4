#pragma once
// The player's music folder: the modules in it, as the "My music" shelf lists them, and the files
// the player drops onto the window, copied in. Nothing here charts: a module not charted yet
// shows its file name until it is chosen.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Game/MyMusic/ChartCache.h"
#include "Game/MyMusic/SongFile.h"

struct ShelfEntry
{
    std::string path;
    std::string fileName;
    uint64_t digest = 0;
    // Known once the module has been charted.
    std::optional<ChartFacts> facts;
    // Why the file cannot be read; empty when it can.
    std::string problem;

    // The module's own title, else its file name.
    std::string Title() const;
    // "m:ss", or "-:--" before the module is charted.
    std::string Length() const;
    // "125 BPM", or empty before the module is charted.
    std::string Tempo() const;
};

// The text as the game's fonts draw it: ASCII only, other characters left out, blanks and control
// characters made one space, none at either end.
std::string PrintableText(const std::string& text);

class MusicFolder
{
public:
    // How a module's bytes are read; throws SongFileError naming the file that cannot be read.
    using ReadFile = std::function<std::string(const std::string& path)>;

    explicit MusicFolder(std::string folder, ReadFile read = SongFile::Read)
        : folder(std::move(folder)), read(std::move(read))
    {
    }

    const std::string& GetPath() const { return folder; }

    // Every file of the folder (hidden ones and folders aside), by title and then file name; an
    // empty list when the folder is missing.
    std::vector<ShelfEntry> List(const ChartCache& cache) const;
    // The entry of one file of the folder, as List gives it.
    ShelfEntry Describe(const std::string& path, const ChartCache& cache) const;

    // Copies the file into the folder under its own name, and gives the copy's path. A file of that
    // name with other bytes is kept: the copy's name gets " (2)", " (3)"… before its extension. The
    // same bytes under that name, or a file already in the folder, are taken as they are. A name
    // that starts with a dot loses it, so the shelf shows the copy. Throws
    // SongFileError naming the file that cannot be read or written.
    std::string Import(const std::string& source) const;

private:
    std::string folder;
    ReadFile read;
};
