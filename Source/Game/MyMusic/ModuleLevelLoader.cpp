#include "Game/MyMusic/ModuleLevelLoader.h"

#include "Base/ContentDigest.h"
#include "Base/Log.h"
#include "Base/MemoryStream.h"
#include "Framework/ResourceManager.h"
#include "Game/Levels/FreeLevelData.h"
#include "Game/MyMusic/ModuleSongFactory.h"
#include "Platform/Audio/ModuleNotes.h"

ModuleLevelLoader::ModuleLevelLoader(ResourceManager& resources, MixerSoundManager& sounds) : resources(resources)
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
    songs->Offer(levels.songName, std::move(bytes));
    Kestrum::MemoryStream stream(levels.FormatDocument());
    resources.LoadFromStream(document, stream);
    if (resources.GetObject<MixerSound>(Name(levels.songName)) == nullptr)
        throw SongFileError(path, "the sound mixer cannot play the song");
    LOG("Charted %s as %s: %s\n", path.c_str(), name.c_str(), levels.chart.title.c_str());
    return name;
}
