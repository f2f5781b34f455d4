#pragma once
// The game's built data (build/dist) behind the process's resource manager, with every tag the
// game registers, for tests that play on the real board. Found through $ZEMBRALA_DIST_DIR or a
// "dist" folder near the test; without it the tests that need it are skipped.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Audio/MixerSoundManager.h"
#include "Audio/MixerSoundResourceFactory.h"
#include "Framework/RFDResourceFactory.h"
#include "Framework/ResourceManager.h"
#include "Framework/ValueResources.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Levels/LevelTable.h"
#include "Graphics/GraphicsResources.h"
#include "Graphics/ImageManager.h"
#include "Platform/PosixFileSystem.h"
#include "Scene/SceneRegistration.h"

inline std::string FindDist()
{
    namespace fs = std::filesystem;
    if (const char* chosen = std::getenv("ZEMBRALA_DIST_DIR"))
    {
        return chosen;
    }
    for (const char* candidate : {"dist", "../dist", "../../dist", "build/dist", "../build/dist", "../../build/dist"})
    {
        if (fs::exists(fs::path(candidate) / "data" / "game_board_rsc.xml"))
        {
            return fs::absolute(candidate).string();
        }
    }
    return {};
}

// While it lives, ResourceManager::Instance() reads the built data; the sound tags play through
// the sound manager given, and the story levels are filed in a level table of its own.
class DistResources
{
public:
    DistResources(const std::string& dist, const std::string& userDirectory, MixerSoundManager& sounds)
    {
        fileSystem = std::make_unique<Kestrum::PosixFileSystem>(dist, userDirectory);
        fileSystem->Start();
        ResourceManager& resources = ResourceManager::Instance();
        resources.SetFileSystem(fileSystem.get());
        RegisterValueResourceFactories(resources);
        resources.RegisterFactory("include", std::make_unique<RFDResourceFactory>(resources));
        images = std::make_unique<Graphics::ImageManager>(*fileSystem);
        Graphics::RegisterGraphicsFactories(resources, *images);
        RegisterSoundFactories(resources, sounds, *fileSystem);
        RegisterLevelResourceFactories(resources, levels);
        RegisterSceneResourceFactories(resources);
        RegisterSceneNodeTypes();
    }
    ~DistResources() { ResourceManager::DestroyInstance(); }
    DistResources(const DistResources&) = delete;
    DistResources& operator=(const DistResources&) = delete;

    ResourceManager& GetResources() const { return ResourceManager::Instance(); }
    LevelTable& GetLevels() { return levels; }
    Kestrum::PosixFileSystem& GetFileSystem() { return *fileSystem; }

private:
    LevelTable levels;
    std::unique_ptr<Kestrum::PosixFileSystem> fileSystem;
    std::unique_ptr<Graphics::ImageManager> images;
};
