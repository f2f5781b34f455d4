#pragma once
// The tracker modules of the Debian packages the tests install as test material, for the
// benchmarks of the player's own music, and the file helpers they share.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "Framework/ResourceManager.h"
#include "Framework/ValueResources.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Levels/LevelTable.h"
#include "Platform/PosixFileSystem.h"

inline const char* const kPackageMusicFolders[] = {"/usr/share/games/pingus/data/music",
                                                   "/usr/share/games/freedroid/sound"};

// Every file of those folders, sorted; none when the packages are missing.
inline std::vector<std::string> PackageModules()
{
    std::vector<std::string> found;
    for (const char* folder : kPackageMusicFolders)
    {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            if (entry.is_regular_file())
                found.push_back(entry.path().string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

inline double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The dist folder's free-play levels, random beats and constants behind the process's resource
// manager (run from the dist folder), as generated levels need them; torn down with it.
class FreePlayResources
{
public:
    FreePlayResources()
        : files(std::filesystem::current_path().string(),
                (std::filesystem::temp_directory_path() / "zembrala-bench").string())
    {
        files.Start();
        ResourceManager& resources = ResourceManager::Instance();
        resources.SetFileSystem(&files);
        RegisterValueResourceFactories(resources);
        RegisterLevelResourceFactories(resources, levels);
        for (const char* group : {"global_constants", "random_beats", "freeplay_levels"})
            resources.Load(group);
    }
    ~FreePlayResources() { ResourceManager::DestroyInstance(); }
    FreePlayResources(const FreePlayResources&) = delete;
    FreePlayResources& operator=(const FreePlayResources&) = delete;

    ResourceManager& Get() { return ResourceManager::Instance(); }
    LevelTable& GetLevels() { return levels; }

private:
    Kestrum::PosixFileSystem files;
    LevelTable levels;
};
