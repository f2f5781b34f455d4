/*
 * Turns a module's bytes into loaded free-play levels under a name made from the bytes' digest.
 * Load first reuses a module already loaded in this session. It then tries the document kept in
 * the cache, and only when that fails does it chart the bytes afresh. Both paths go through
 * LoadDocument, which offers the bytes to the song factory before loading the document whose
 * "modulesong" element asks for them. LoadTitle then adds the song's title text, and the map of
 * loaded modules remembers the result.
 */
#include "Game/MyMusic/ModuleLevelLoader.h"

#include <array>
#include <filesystem>
#include <system_error>

#include <tinyxml2.h>

#include "Base/ContentDigest.h"
#include "Base/Log.h"
#include "Base/MemoryStream.h"
#include "Framework/ResourceManager.h"
#include "Game/Levels/BeatLineWriter.h"
#include "Game/Levels/FreeLevelData.h"
#include "Game/Levels/LevelResources.h"
#include "Game/MyMusic/ModuleSongFactory.h"
#include "Game/MyMusic/MusicFolder.h"
#include "Platform/Audio/ModuleNotes.h"

namespace
{
// The resource file a module's document is loaded and unloaded under; the title document goes
// under this name plus "/title".
std::string DocumentOf(const std::string& name)
{
    return "mymusic/" + name;
}

std::string FileNameOf(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}
} // namespace

// The pointer is taken before the factory is moved into the resources, as the unique_ptr may be
// empty afterwards; Offer is later reached through it.
ModuleLevelLoader::ModuleLevelLoader(ResourceManager& resources, MixerSoundManager& sounds, std::string userDirectory)
    : resources(resources), userDirectory(std::move(userDirectory))
{
    auto factory = std::make_unique<ModuleSongFactory>(sounds);
    songs = factory.get();
    resources.RegisterFactory(ModuleSongFactory::kTag, std::move(factory));
}

// The first held level without the module prefix is a shipped song, so generated levels never
// serve as rules for further ones.
const FreeLevelData* ModuleLevelLoader::FindRules()
{
    for (const FreeLevelData* level : FreeLevelData::GetHeld())
        if (!ModuleLevels::IsModuleLevelName(level->GetName().GetString()))
            return level;
    return nullptr;
}

// Both a module that cannot be read and one with no fair level arrive as ModuleNotesError and are
// rethrown naming the path.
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

// The order matters: the bytes must be offered before the document loads, since its song element
// takes them from the factory by name. When no MixerSound of that name results, the whole document
// is unloaded again.
void ModuleLevelLoader::LoadDocument(const std::string& path, const std::string& name, const std::string& songName,
                                     const std::string& document, std::string bytes)
{
    songs->Offer(songName, std::move(bytes));
    Kestrum::MemoryStream stream(document);
    resources.LoadFromStream(DocumentOf(name), stream);
    if (resources.GetObject<MixerSound>(Name(songName)) == nullptr)
    {
        resources.UnloadFile(DocumentOf(name));
        throw SongFileError(path, "the sound mixer cannot play the song");
    }
}

// The kept document is used only when it was made for this level name and no line in it has a
// saved file. The kept document holds the generated lines, which would otherwise shadow a saved
// one. On any miss or failed load it returns false, so the module is charted again.
bool ModuleLevelLoader::LoadKept(const std::string& path, uint64_t digest, const std::string& bytes,
                                 LoadedModule& module)
{
    if (cache == nullptr)
        return false;
    const std::optional<CachedChart> kept = cache->Find(digest);
    if (!kept || kept->levelName != module.level)
        return false;
    // The kept chart holds every generated line; a line the player saved is read from its own file.
    for (const std::string& line : kept->lines)
        if (HasSavedLine(Name(line)))
            return false;
    try
    {
        LoadDocument(path, module.level, kept->songName, kept->document, bytes);
    }
    catch (const std::exception& error)
    {
        // Whatever the kept chart left half-loaded goes; the module is charted afresh.
        resources.UnloadFile(DocumentOf(module.level));
        LOG("The kept chart of %s does not load (%s); it is charted again.\n", path.c_str(), error.what());
        return false;
    }
    module.facts = kept->facts;
    module.song = kept->songName;
    module.fromCache = true;
    return true;
}

// The title is loaded once per level name. A title that PrintableText empties, such as "  \t",
// falls back to the file name.
void ModuleLevelLoader::LoadTitle(const LoadedModule& module, const std::string& path)
{
    const std::string document = DocumentOf(module.level) + "/title";
    if (resources.IsFileLoaded(document))
        return;
    std::string title = PrintableText(module.facts.title);
    if (title.empty())
        title = PrintableText(FileNameOf(path));
    tinyxml2::XMLDocument xml;
    tinyxml2::XMLElement* root = xml.NewElement("resources");
    xml.InsertEndChild(root);
    tinyxml2::XMLElement* text = root->InsertNewChildElement("string");
    text->SetAttribute("name", ("song." + module.song).c_str());
    text->SetAttribute("value", title.c_str());
    tinyxml2::XMLPrinter printer;
    xml.Print(&printer);
    Kestrum::MemoryStream stream(std::string(printer.CStr()));
    resources.LoadFromStream(document, stream);
}

// Saved lines are left out of the loaded document and loaded from their own files after it,
// because the document must come first.
void ModuleLevelLoader::LoadCharted(const std::string& path, uint64_t digest, std::string bytes, LoadedModule& module)
{
    const ModuleLevels levels = Make(path, bytes, resources);
    module.facts = {levels.chart.title, FileNameOf(path), levels.chart.lengthSeconds, levels.chart.beatsPerMinute,
                    levels.chart.format};
    module.song = levels.songName;
    // A line the player saved wins over the generated one: it is loaded from its file instead.
    std::array<bool, 3> saved{};
    std::vector<std::string> lines;
    for (size_t difficulty = 0; difficulty < saved.size(); ++difficulty)
    {
        saved[difficulty] = HasSavedLine(levels.levels[difficulty].line->GetName());
        lines.push_back(levels.levels[difficulty].line->GetName().GetString());
    }
    // The whole document is made even when lines are left out, as the cache stores that version.
    const std::string whole = levels.FormatDocument();
    const bool anySaved = saved[0] || saved[1] || saved[2];
    LoadDocument(path, levels.name, levels.songName, anySaved ? levels.FormatDocument(saved) : whole, std::move(bytes));
    for (size_t difficulty = 0; difficulty < saved.size(); ++difficulty)
    {
        const Name line = levels.levels[difficulty].line->GetName();
        std::string problem;
        // A saved line that does not load fails the load with an error naming the saved file
        // rather than the module.
        if (saved[difficulty] && !TryLoadGroup(resources, line.GetString(), &problem))
            throw SongFileError(BeatLineFilePath(userDirectory, line), problem);
    }
    // Kept whole, generated lines and all: which lines the player saved is looked at on each load.
    if (cache != nullptr)
        cache->Store(digest, CachedChart{module.facts, levels.name, levels.songName, lines, whole});
    LOG("Charted %s as %s: %s\n", path.c_str(), module.level.c_str(), levels.chart.title.c_str());
}

// The session map is trusted only while the document is still loaded; once the resources drop it,
// the module is loaded again.
LoadedModule ModuleLevelLoader::Load(const std::string& path, std::string bytes)
{
    const uint64_t digest = ContentDigest().Add(bytes.data(), bytes.size()).GetValue();
    LoadedModule module;
    module.level = ModuleLevels::NameOf(digest);
    if (const auto known = loaded.find(module.level);
        known != loaded.end() && resources.IsFileLoaded(DocumentOf(module.level)))
    {
        module = known->second;
        module.fromCache = true;
        return module;
    }
    if (!LoadKept(path, digest, bytes, module))
        LoadCharted(path, digest, std::move(bytes), module);
    // This runs on both paths, since the title is not part of the kept document.
    LoadTitle(module, path);
    loaded[module.level] = module;
    return module;
}

// The error_code overload does not throw, so a path that cannot be examined counts as no saved
// line.
bool ModuleLevelLoader::HasSavedLine(const Name& line) const
{
    if (userDirectory.empty())
        return false;
    std::error_code error;
    return std::filesystem::is_regular_file(BeatLineFilePath(userDirectory, line), error);
}
