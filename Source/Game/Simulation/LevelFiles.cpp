/*
 * Owns a resource manager with the value and level factories registered, and the level table those
 * factories fill. Load reads a whole file into memory and loads it under the file's stem. It
 * rethrows any engine or standard error as a LevelFileError that names the file. The lookups then
 * ask the manager by name.
 */
#include "Game/Simulation/LevelFiles.h"

#include <fstream>
#include <sstream>

#include "Base/Errors.h"
#include "Base/MemoryStream.h"
#include "Framework/ResourceManager.h"
#include "Framework/ValueResources.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/FreeLevelData.h"
#include "Game/Levels/GameLevelData.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Levels/LevelTable.h"

LevelFiles::LevelFiles() : levels(std::make_unique<LevelTable>()), manager(std::make_unique<ResourceManager>())
{
    RegisterValueResourceFactories(*manager);
    RegisterLevelResourceFactories(*manager, *levels);
}

LevelFiles::~LevelFiles() = default;

void LevelFiles::Load(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
    {
        throw LevelFileError(file.string() + ": cannot be read");
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    Kestrum::MemoryStream stream(bytes.str());
    try
    {
        // Resources are registered under the file name without its folder or extension.
        manager->LoadFromStream(file.stem().string(), stream);
    }
    catch (const engine_error& error)
    {
        // Engine errors carry their text in GetMessage; standard ones in what.
        throw LevelFileError(file.string() + ": " + error.GetMessage());
    }
    catch (const std::exception& error)
    {
        throw LevelFileError(file.string() + ": " + error.what());
    }
}

const GameLevelDataBase* LevelFiles::FindLevel(const std::string& name, int difficulty) const
{
    // A story level wins over a free-play song of the same name.
    if (const GameLevelData* story = manager->GetObject<GameLevelData>(Name(name)))
    {
        return story;
    }
    if (const FreeLevelData* free = manager->GetObject<FreeLevelData>(Name(name)))
    {
        return free->GetRecord(difficulty);
    }
    return nullptr;
}

const BeatLine* LevelFiles::FindBeatLine(const std::string& name) const
{
    return manager->GetObject<BeatLine>(Name(name));
}

GlobalConstants LevelFiles::GetConstants() const
{
    return GlobalConstants::Read(*manager);
}
