/*
 * Resolves relative paths from data against a directory on disk one part at a time, trying each
 * name as spelled and then with ASCII letter case folded. Normalize turns data text into
 * slash-separated parts and refuses absolute paths and "..". Fold and SortsBefore give the
 * comparisons FindEntry uses to pick among names that differ only by case. IsInside and RelativeTo
 * only compare strings and touch no disk.
 */
#include "Platform/DataPath.h"

#include <dirent.h>
#include <sys/stat.h>

namespace Kestrum
{
namespace
{
enum class Kind
{
    File,
    Directory
};

// stat follows symlinks; a missing path, or one stat cannot read, is neither kind, and File takes
// only regular files.
bool IsKind(const std::string& path, Kind kind)
{
    struct stat status;
    if (::stat(path.c_str(), &status) != 0)
        return false;
    return kind == Kind::File ? S_ISREG(status.st_mode) : S_ISDIR(status.st_mode);
}

std::string Join(const std::string& directory, const std::string& part)
{
    // Join("a/", "b") and Join("a", "b") both give "a/b"; an empty directory gives part unchanged.
    if (directory.empty() || directory.back() == '/')
        return directory + part;
    return directory + "/" + part;
}

// The entry of directory named part, exactly or else without regard to case; the first match
// in walk order when several differ only by case.
bool FindEntry(const std::string& directory, const std::string& part, Kind kind, std::string& found)
{
    const std::string exact = Join(directory, part);
    if (IsKind(exact, kind))
    {
        found = exact;
        return true;
    }
    DIR* listing = ::opendir(directory.c_str());
    if (listing == nullptr)
        return false;
    const std::string folded = DataPath::Fold(part);
    std::string best;
    while (const dirent* entry = ::readdir(listing))
    {
        const std::string name = entry->d_name;
        // Keeping the least name under SortsBefore makes the pick independent of readdir's order.
        if (DataPath::Fold(name) == folded && IsKind(Join(directory, name), kind) &&
            (best.empty() || DataPath::SortsBefore(name, best)))
            best = name;
    }
    ::closedir(listing);
    if (best.empty())
        return false;
    found = Join(directory, best);
    return true;
}

// found is written only on success; every part but the last must be a directory.
bool Resolve(const std::string& base, const std::string& relative, Kind kind, std::string& found)
{
    std::string current = base;
    size_t start = 0;
    if (relative.empty())
    {
        // An empty path names base itself, and only when a directory is wanted and base is one.
        if (!IsKind(base, Kind::Directory) || kind != Kind::Directory)
            return false;
        found = base;
        return true;
    }
    while (start <= relative.size())
    {
        size_t slash = relative.find('/', start);
        const bool last = slash == std::string::npos;
        if (last)
            slash = relative.size();
        const std::string part = relative.substr(start, slash - start);
        // current is both the directory searched and the result; FindEntry reads directory for the
        // last time before it assigns found, which this needs.
        if (!FindEntry(current, part, last ? kind : Kind::Directory, current))
            return false;
        if (last)
            break;
        start = slash + 1;
    }
    found = current;
    return true;
}
} // namespace

bool DataPath::Normalize(std::string_view text, std::string& normalized)
{
    normalized.clear();
    if (!text.empty() && (text[0] == '/' || text[0] == '\\'))
        return false;
    size_t start = 0;
    // Example: "a\.\b//c" splits into a, ., b, an empty part and c, and gives "a/b/c".
    while (start <= text.size())
    {
        size_t end = text.find_first_of("/\\", start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view part = text.substr(start, end - start);
        // Any ".." is refused, even in "a/../b", which would stay inside.
        if (part == "..")
            return false;
        if (!part.empty() && part != ".")
        {
            if (!normalized.empty())
                normalized += '/';
            normalized += part;
        }
        start = end + 1;
    }
    return true;
}

std::string DataPath::Fold(std::string_view text)
{
    std::string folded(text);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

bool DataPath::SortsBefore(const std::string& a, const std::string& b)
{
    const std::string foldedA = Fold(a);
    const std::string foldedB = Fold(b);
    // Example: "apple" sorts before "Banana" by folded text; "README" sorts before "Readme" by
    // bytes, as 'E' is below 'e'.
    return foldedA != foldedB ? foldedA < foldedB : a < b;
}

bool DataPath::IsInside(const std::string& directory, const std::string& folder)
{
    const std::string foldedDirectory = Fold(directory);
    const std::string foldedFolder = Fold(folder);
    if (foldedDirectory.compare(0, foldedFolder.size(), foldedFolder) != 0)
        return false;
    // The match must end at a slash or at the end: "maps/Town" lies inside "Maps", "mapsx" does
    // not.
    return foldedDirectory.size() == foldedFolder.size() || foldedDirectory[foldedFolder.size()] == '/';
}

bool DataPath::ResolveFile(const std::string& base, const std::string& relative, std::string& found)
{
    // An empty relative path would be base, a directory, so it never names a file.
    return !relative.empty() && Resolve(base, relative, Kind::File, found);
}

bool DataPath::ResolveDirectory(const std::string& base, const std::string& relative, std::string& found)
{
    return Resolve(base, relative, Kind::Directory, found);
}

bool DataPath::RelativeTo(const std::string& path, const std::string& root, std::string& relative)
{
    std::string prefix = root;
    // Trailing slashes are dropped but a lone "/" is kept, so "/data/" acts as "/data".
    while (prefix.size() > 1 && prefix.back() == '/')
        prefix.pop_back();
    if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0)
        return false;
    // Example: root "/data" gives "x/y" for "/data/x/y", but refuses "/database" and "/data"
    // itself.
    if (prefix != "/" && path[prefix.size()] != '/')
        return false;
    relative = path.substr(prefix == "/" ? 1 : prefix.size() + 1);
    return true;
}
} // namespace Kestrum
