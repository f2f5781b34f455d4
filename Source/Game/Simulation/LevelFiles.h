#pragma once
// Level definitions, beat lines, random-beat tables and global constants read from the game's own
// XML files, by path, for the rules tool and the benchmarks: no art, no sound, no data folder.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "Game/Levels/GlobalConstants.h"

class BeatLine;
class GameLevelDataBase;
class LevelTable;
class ResourceManager;

// A file that could not be read or understood; the text names the file and the cause.
class LevelFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class LevelFiles
{
public:
    LevelFiles();
    ~LevelFiles();
    LevelFiles(const LevelFiles&) = delete;
    LevelFiles& operator=(const LevelFiles&) = delete;

    // Loads every resource of the file. Random-beat tables must be loaded before the lines that
    // draw from them. Throws LevelFileError.
    void Load(const std::filesystem::path& file);

    // A story level of that name, else the free-play song's record of the difficulty (0 easy,
    // 1 medium, 2 hard); null when neither is loaded.
    const GameLevelDataBase* FindLevel(const std::string& name, int difficulty = 0) const;
    const BeatLine* FindBeatLine(const std::string& name) const;
    // The loaded constants over the game's defaults.
    GlobalConstants GetConstants() const;

private:
    // The manager goes first: its levels leave the table as they are destroyed.
    std::unique_ptr<LevelTable> levels;
    std::unique_ptr<ResourceManager> manager;
};
