/*
 * Maps FileLocations to files below one root directory, either through the location's explicit
 * directory or through a base-name index built once by the constructor. Walk lists each directory
 * and sorts its names, recurses into folders, and hands regular files and links to files to
 * AddToIndex. AddToIndex fills an exact map and a folded one, and a later entry replaces an
 * earlier one. Exists tries the explicit directory first and then the index; on a hit, Rewrite
 * turns the location into the found file's relative path. Open opens the path from GetPath, which
 * is an existing file or the place a new one would go.
 */
#include "Platform/PosixFileSystemPartition.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Base/Log.h"
#include "Platform/DataPath.h"
#include "Platform/PosixFileStream.h"

namespace Kestrum
{
namespace
{
// Deeper trees than this are not data; the limit also stops a walk that runs in circles.
constexpr int kMaxDepth = 32;

// Joins with exactly one slash: ("data", "a.ogg") gives "data/a.ogg", ("data/", "a.ogg") gives
// "data/a.ogg", ("", "a.ogg") gives "a.ogg", and an empty relative returns the directory
// unchanged.
std::string Join(const std::string& directory, const std::string& relative)
{
    if (relative.empty())
        return directory;
    if (directory.empty() || directory.back() == '/')
        return directory + relative;
    return directory + "/" + relative;
}

// The location's relative path as (directory, file name), normalised; false when it leaves the tree.
bool SplitLocation(const FileLocation& location, std::string& directory, std::string& fileName)
{
    std::string relativeDirectory;
    std::string relativeName;
    // An empty file name is refused too, since the location then names no file.
    if (!DataPath::Normalize(location.directory, relativeDirectory) ||
        !DataPath::Normalize(location.name + location.extension, relativeName) || relativeName.empty())
    {
        LOG("Refused a path that leaves the data tree: \"%s\"\n", location.Describe().c_str());
        return false;
    }
    // A name may carry folders of its own ("sub/name"); they join the directory.
    const size_t slash = relativeName.find_last_of('/');
    // For example, a name normalised to "sub/song.ogg" under the directory "music" gives the
    // directory "music/sub" and the file name "song.ogg".
    if (slash != std::string::npos)
    {
        relativeDirectory = Join(relativeDirectory, relativeName.substr(0, slash));
        relativeName = relativeName.substr(slash + 1);
    }
    directory = relativeDirectory;
    fileName = relativeName;
    return true;
}
} // namespace

PosixFileSystemPartition::PosixFileSystemPartition(std::string root, std::vector<Overlay> overlays, bool indexed)
    : root(std::move(root)), overlays(std::move(overlays))
{
    // Unindexed partitions keep both maps empty, so Exists finds files only through explicit
    // directories.
    if (!indexed)
        return;
    Walk(this->root, 0);
    // Overlays are walked after the root and in vector order, so their entries replace the root's
    // for the same base name. An overlay whose sub-folder fails to normalise is skipped.
    for (const Overlay& overlay : this->overlays)
    {
        std::string subfolder;
        if (DataPath::Normalize(overlay.subfolder, subfolder))
            Walk(Join(overlay.root, subfolder), 0);
    }
}

void PosixFileSystemPartition::Walk(const std::string& directory, int depth)
{
    // Depth starts at 0, so folders down to 32 levels below the starting directory are still
    // listed.
    if (depth > kMaxDepth)
        return;
    DIR* listing = ::opendir(directory.c_str());
    // A missing or unreadable directory adds nothing and reports nothing.
    if (listing == nullptr)
        return;
    // All names are read and the listing closed before any recursion, so at most one directory
    // stream is open at a time.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing))
    {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(listing);
    // Sorted, so that which of two equal base names wins does not depend on the disk's order.
    std::sort(names.begin(), names.end(), DataPath::SortsBefore);

    for (const std::string& name : names)
    {
        const std::string path = Join(directory, name);
        struct stat status;
        // lstat sees a link as a link instead of following it; an entry that vanished after the
        // listing is skipped.
        if (::lstat(path.c_str(), &status) != 0)
            continue;
        if (S_ISDIR(status.st_mode))
        {
            // Only folders are checked for a leading dot; files whose names begin with "." are
            // still indexed.
            if (name[0] != '.')
                Walk(path, depth + 1);
            continue;
        }
        // A link to a file counts as the file; links to folders are not followed (no cycles).
        if (S_ISLNK(status.st_mode) && ::stat(path.c_str(), &status) != 0)
            continue;
        // After stat on a link, this tests the link's target; sockets, pipes, devices and broken
        // links are left out.
        if (S_ISREG(status.st_mode))
            AddToIndex(directory, name);
    }
}

void PosixFileSystemPartition::AddToIndex(const std::string& directory, const std::string& fileName)
{
    // The base name ends at the last dot: "song.v2.ogg" gives "song.v2", and a name without a dot
    // is its own base name.
    const size_t dot = fileName.find_last_of('.');
    const std::string baseName = dot == std::string::npos ? fileName : fileName.substr(0, dot);
    // A name such as ".ogg" leaves an empty base name and is not indexed.
    if (baseName.empty())
        return;
    // The stored directory is the full walked path, root included; a later file with this base
    // name replaces it in both maps.
    index[baseName] = directory;
    foldedIndex[DataPath::Fold(baseName)] = directory;
}

std::string PosixFileSystemPartition::FindInIndex(const std::string& name) const
{
    // The exact spelling is tried first, so two names that differ only in case each still find
    // their own entry.
    auto exact = index.find(name);
    if (exact != index.end())
        return exact->second;
    auto folded = foldedIndex.find(DataPath::Fold(name));
    return folded != foldedIndex.end() ? folded->second : std::string();
}

bool PosixFileSystemPartition::FindExplicit(const FileLocation& location, std::string& found) const
{
    std::string directory;
    std::string fileName;
    if (!SplitLocation(location, directory, fileName))
        return false;
    const std::string relative = Join(directory, fileName);
    // A directory inside an overlay's folder is looked for there first, as the index prefers it.
    for (auto overlay = overlays.rbegin(); overlay != overlays.rend(); ++overlay)
    {
        std::string subfolder;
        if (DataPath::Normalize(overlay->subfolder, subfolder) && DataPath::IsInside(directory, subfolder) &&
            DataPath::ResolveFile(overlay->root, relative, found))
            return true;
    }
    return DataPath::ResolveFile(root, relative, found);
}

bool PosixFileSystemPartition::Rewrite(FileLocation& location, const std::string& path) const
{
    std::string relative;
    // The path is made relative to the root, or else to the overlay roots from last to first.
    if (!DataPath::RelativeTo(path, root, relative))
    {
        bool inOverlay = false;
        for (auto overlay = overlays.rbegin(); overlay != overlays.rend() && !inOverlay; ++overlay)
            inOverlay = DataPath::RelativeTo(path, overlay->root, relative);
        if (!inOverlay)
            return false;
    }
    const size_t slash = relative.find_last_of('/');
    const std::string fileName = slash == std::string::npos ? relative : relative.substr(slash + 1);
    // The location's extension length is kept: "music/Song.OGG" with extension ".ogg" gives
    // directory "music", name "Song" and extension ".OGG". An empty extension puts the whole file
    // name into the name. The min keeps substr in range when the extension is longer than the file
    // name.
    const size_t extensionLength = std::min(location.extension.size(), fileName.size());
    location.directory = slash == std::string::npos ? std::string() : relative.substr(0, slash);
    location.name = fileName.substr(0, fileName.size() - extensionLength);
    location.extension = fileName.substr(fileName.size() - extensionLength);
    return true;
}

bool PosixFileSystemPartition::Exists(FileLocation& location)
{
    std::string directory;
    std::string fileName;
    if (!SplitLocation(location, directory, fileName))
        return false;
    std::string found;
    // A location without a directory goes straight to the index; one whose directory misses still
    // falls through to the index below.
    if (!directory.empty() && FindExplicit(location, found))
        return Rewrite(location, found);
    // A name with folders of its own is never in the index.
    if (location.name.find_first_of("/\\") != std::string::npos)
        return false;
    // The index is keyed by the raw base name; the file is then looked for in that directory under
    // the asked name and extension.
    const std::string indexed = FindInIndex(location.name);
    if (indexed.empty() || !DataPath::ResolveFile(indexed, fileName, found))
        return false;
    return Rewrite(location, found);
}

std::string PosixFileSystemPartition::GetPath(const FileLocation& location) const
{
    std::string directory;
    std::string fileName;
    if (!SplitLocation(location, directory, fileName))
        return {};
    std::string found;
    // An existing file comes first; otherwise the path is where a new file would be created.
    if (FindExplicit(location, found))
        return found;
    // A new file: in the first place whose folder exists, overlays first.
    for (auto overlay = overlays.rbegin(); overlay != overlays.rend(); ++overlay)
    {
        std::string subfolder;
        std::string folder;
        if (DataPath::Normalize(overlay->subfolder, subfolder) && DataPath::IsInside(directory, subfolder) &&
            DataPath::ResolveDirectory(overlay->root, directory, folder))
            return Join(folder, fileName);
    }
    std::string folder;
    if (DataPath::ResolveDirectory(root, directory, folder))
        return Join(folder, fileName);
    // No folder of the directory resolved, so the path is built as the location spells it.
    return Join(Join(root, directory), fileName);
}

std::unique_ptr<IStream> PosixFileSystemPartition::Open(const FileLocation& location, int access, int creation)
{
    const std::string path = GetPath(location);
    if (path.empty())
        return nullptr;

    const bool canRead = access == AccessRead || access == AccessReadWrite;
    const bool canWrite = access == AccessWrite || access == AccessReadWrite;
    // O_CLOEXEC keeps the descriptor from passing into programs started with exec.
    int flags = O_CLOEXEC;
    // Read and write give O_RDWR, write alone gives O_WRONLY, and anything else gives O_RDONLY.
    flags |= canRead && canWrite ? O_RDWR : canWrite ? O_WRONLY : O_RDONLY;
    // OpenExisting adds no create flag, so a missing file fails; O_EXCL makes CreateNew fail when
    // the file exists.
    if (creation == CreateAlways)
        flags |= O_CREAT | O_TRUNC;
    else if (creation == CreateNew)
        flags |= O_CREAT | O_EXCL;
    else if (creation == OpenAlways)
        flags |= O_CREAT;

    int descriptor;
    // The open is retried when a signal interrupts it.
    do
        descriptor = ::open(path.c_str(), flags, 0644);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return nullptr;
    struct stat status;
    // A directory or device at the path is refused, and its descriptor is closed so it does not
    // leak.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
    {
        ::close(descriptor);
        return nullptr;
    }
    return std::make_unique<PosixFileStream>(descriptor, canRead, canWrite);
}
} // namespace Kestrum
