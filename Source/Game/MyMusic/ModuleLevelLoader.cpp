#include "Game/MyMusic/ModuleLevelLoader.h"

#include <filesystem>
#include <system_error>

#include "Base/ContentDigest.h"
#include "Base/Log.h"
#include "Base/MemoryStream.h"
#include "Framework/ResourceManager.h"
#include "Game/Levels/BeatLineWriter.h"
#include "Game/Levels/FreeLevelData.h"
#include "Game/Levels/LevelResources.h"
#include "Game/MyMusic/ModuleSongFactory.h"
#include "Platform/Audio/ModuleNotes.h"

ModuleLevelLoader::ModuleLevelLoader(ResourceManager& resources, MixerSoundManager& sounds, std::string userDirectory)
    : resources(resources), userDirectory(std::move(userDirectory))
{
    auto factory = std::make_unique<ModuleSongFactory>(sounds);
    songs = factory.get();
    resources.RegisterFactory(ModuleSongFactory::kTag, std::move(factory));
}

const FreeLevelData* ModuleLevelLoader::FindRules()
{
    for (const FreeLevelData* level : FreeLevelData::GetHeld())
        if (!ModuleLevels::IsModuleLevelName(level->GetName().GetString()))
            return level;
    return nullptr;
}

ModuleLevels ModuleLevelLoader::Make(const std::string& path, const std::string& bytes,
                                     const ResourceManager& resources)
{
    const FreeLevelData* rules = FindRules();
    if (rules == nullptr)
        throw SongFileError(path, "the game's free-play levels are not loaded, so no rules can be taken from them");
    try
    {
        const ModuleNotes song = ModuleNotes::Read(bytes.data(), bytes.size());
        const uint64_t digest = ContentDigest().Add(bytes.data(), bytes.size()).GetValue();
        return MakeModuleLevels(digest, song, *rules, GlobalConstants::Read(resources));
    }
    catch (const ModuleNotesError& error)
    {
        throw SongFileError(path, error.what());
    }
}

std::string ModuleLevelLoader::Load(const std::string& path, std::string bytes)
{
    const std::string name = ModuleLevels::NameOf(ContentDigest().Add(bytes.data(), bytes.size()).GetValue());
    const std::string document = "mymusic/" + name;
    if (resources.IsFileLoaded(document))
        return name;
    const ModuleLevels levels = Make(path, bytes, resources);
    // A line the player saved wins over the generated one: it is loaded from its file instead.
    std::array<bool, 3> saved{};
    for (size_t difficulty = 0; difficulty < saved.size(); ++difficulty)
        saved[difficulty] = HasSavedLine(levels.levels[difficulty].line->GetName());
    songs->Offer(levels.songName, std::move(bytes));
    Kestrum::MemoryStream stream(levels.FormatDocument(saved));
    resources.LoadFromStream(document, stream);
    for (size_t difficulty = 0; difficulty < saved.size(); ++difficulty)
    {
        const Name line = levels.levels[difficulty].line->GetName();
        std::string problem;
        if (saved[difficulty] && !TryLoadGroup(resources, line.GetString(), &problem))
            throw SongFileError(BeatLineFilePath(userDirectory, line), problem);
    }
    if (resources.GetObject<MixerSound>(Name(levels.songName)) == nullptr)
        throw SongFileError(path, "the sound mixer cannot play the song");
    LOG("Charted %s as %s: %s\n", path.c_str(), name.c_str(), levels.chart.title.c_str());
    return name;
}

bool ModuleLevelLoader::HasSavedLine(const Name& line) const
{
    if (userDirectory.empty())
        return false;
    std::error_code error;
    return std::filesystem::is_regular_file(BeatLineFilePath(userDirectory, line), error);
}
