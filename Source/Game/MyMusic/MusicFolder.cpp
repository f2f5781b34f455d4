/*
 * Lists the music folder's files as shelf entries and copies outside files into it. Each entry's
 * facts come from the chart cache by the digest of its bytes, so a file never charted shows its
 * file name and no length or tempo. Import writes under the first free name and returns an
 * existing copy when a taken name already holds the same bytes.
 */
#include "Game/MyMusic/MusicFolder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "Base/ContentDigest.h"
#include "Base/Errors.h"
#include "Game/MyMusic/SongFile.h"
#include "Platform/AtomicFile.h"

namespace fs = std::filesystem;

namespace
{
std::string Lowered(const std::string& text)
{
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
} // namespace

// Keeps only printable ASCII. A run of controls or spaces becomes one space, and none is kept at
// the start or end, so "\tMy\n\nSong " gives "My Song". Bytes above 127 are dropped whether char
// is signed or not.
std::string PrintableText(const std::string& text)
{
    std::string kept;
    for (const char c : text)
    {
        const bool blank = (c >= 0 && c <= 32) || c == 127;
        if (blank && !kept.empty() && kept.back() != ' ')
            kept += ' ';
        else if (!blank && c > 32 && c < 127)
            kept += c;
    }
    while (!kept.empty() && kept.back() == ' ')
        kept.pop_back();
    return kept;
}

// A missing or all-whitespace cached title shows the file name instead.
std::string ShelfEntry::Title() const
{
    return facts && !IsBlank(facts->title) ? facts->title : fileName;
}

// The length is rounded to whole seconds, e.g. 125.6 gives 126 and then "2:06".
std::string ShelfEntry::Length() const
{
    if (!facts)
        return "-:--";
    const long seconds = std::lround(facts->lengthSeconds);
    const std::string rest = std::to_string(seconds % 60);
    return std::to_string(seconds / 60) + ":" + (rest.size() < 2 ? "0" : "") + rest;
}

std::string ShelfEntry::Tempo() const
{
    return facts && facts->beatsPerMinute > 0 ? std::to_string(facts->beatsPerMinute) + " BPM" : std::string();
}

// A file that read fails on with SongFileError keeps its name, has the reason in problem, and gets
// no digest or facts.
ShelfEntry MusicFolder::Describe(const std::string& path, const ChartCache& cache) const
{
    ShelfEntry entry;
    entry.path = path;
    entry.fileName = fs::path(path).filename().string();
    try
    {
        const std::string bytes = read(path);
        entry.digest = ContentDigest().Add(bytes.data(), bytes.size()).GetValue();
        entry.facts = cache.FindFacts(entry.digest);
    }
    catch (const SongFileError& error)
    {
        entry.problem = error.what();
    }
    return entry;
}

// Iteration stops at the first directory error, keeping the entries listed so far. Hidden names
// and directories are skipped.
std::vector<ShelfEntry> MusicFolder::List(const ChartCache& cache) const
{
    std::vector<ShelfEntry> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.' || it->is_directory(error))
            continue;
        entries.push_back(Describe(it->path().string(), cache));
    }
    // Titles compare without case, and equal titles are ordered by file name.
    std::sort(entries.begin(), entries.end(),
              [](const ShelfEntry& a, const ShelfEntry& b)
              {
                  const std::string titleA = Lowered(a.Title()), titleB = Lowered(b.Title());
                  return titleA != titleB ? titleA < titleB : a.fileName < b.fileName;
              });
    return entries;
}

// If either path does not exist, equivalent reports an error and returns false, so the file is
// copied.
std::string MusicFolder::Import(const std::string& source) const
{
    std::error_code error;
    const fs::path from(source);
    if (fs::equivalent(from.parent_path(), fs::path(folder), error))
        return source;
    const std::string bytes = SongFile::Read(source);
    fs::create_directories(folder, error);
    if (error)
        throw SongFileError(folder, "the music folder cannot be made: " + error.message());
    // The shelf leaves hidden files out: a copy never starts with a dot.
    std::string fileName = from.filename().string();
    // A name of dots alone, such as "...", empties here and becomes "module".
    fileName.erase(0, fileName.find_first_not_of('.'));
    if (fileName.empty())
        fileName = "module";
    const fs::path named(fileName);
    const std::string stem = named.stem().string();
    const std::string extension = named.extension().string();
    for (int copy = 1;; ++copy)
    {
        // Name 1 is the file's own name and later ones insert a number, e.g. "song.mod", then
        // "song (2).mod", then "song (3).mod".
        const std::string name = copy == 1 ? fileName : stem + " (" + std::to_string(copy) + ")" + extension;
        const std::string target = folder + "/" + name;
        if (!fs::exists(target, error))
        {
            try
            {
                Kestrum::WriteFileAtomically(target, bytes);
            }
            catch (const engine_error& failure)
            {
                throw SongFileError(target, failure.what());
            }
            return target;
        }
        try
        {
            // A taken name that already holds the same bytes is the import, so no second copy is
            // made.
            if (SongFile::Read(target) == bytes)
                return target;
        }
        catch (const SongFileError&)
        {
            // Something unreadable holds the name: the copy takes the next one.
        }
    }
}
