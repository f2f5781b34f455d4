/*
 * Lists, creates and removes profile folders in the user data directory. Make fills a staging
 * folder that the pattern does not match. It then moves that folder to the first free USRxxxx.TMP
 * name from the seed onward without replacing any entry, and syncs the directory. RemoveUnfinished
 * clears staging folders that an interrupted Make left behind. Remove deletes only the program's
 * own regular files before removing the folder, so any other entry makes rmdir fail and the folder
 * stays. EntryNames gives every scan a sorted listing.
 */
#include "Game/Progress/ProfileFolders.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <exception>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Base/Log.h"
#include "Game/Progress/PlayerFiles.h"
#include "Platform/AtomicFile.h"

namespace ProfileFolders
{
namespace
{
constexpr const char* kFolderPattern = "USR*.TMP";
// Four hexadecimal digits give 65536 names; the attempts wrap modulo this count.
constexpr uint32_t kNameCount = 0x10000;

std::vector<std::string> EntryNames(const std::string& directory)
{
    std::vector<std::string> names;
    DIR* folder = ::opendir(directory.c_str());
    // A directory that cannot be opened lists as empty, so callers see no folders rather than an
    // error.
    if (folder == nullptr)
        return names;
    while (const dirent* entry = ::readdir(folder))
    {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(folder);
    // Sorted so Find returns the same order on every start.
    std::sort(names.begin(), names.end());
    return names;
}

// Profile folders are filled under this prefix, which "USR*.TMP" never matches.
constexpr const char* kUnfinishedPrefix = "USR.new-";

// rename that fails with EEXIST instead of replacing an entry (an empty folder would be).
bool MoveWithoutReplacing(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // Any failure other than an unsupported flag, for example EEXIST, reaches the caller through
    // errno.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: the single running copy makes check-then-rename safe.
    struct stat status;
    if (::lstat(to.c_str(), &status) == 0)
    {
        // Sets EEXIST so Make treats this like the flagged rename's clash and tries the next name.
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

void SyncFolder(const std::string& directory)
{
    const int folder = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0)
    {
        ::fsync(folder);
        ::close(folder);
    }
}

bool IsOwnFile(const std::string& name)
{
    // Store files, the atomic writer's temporaries ("X.uad.tmpABCDEF") and set-aside copies.
    return Matches(name, "*.uad") || Matches(name, "*.uad.tmp??????") ||
           Matches(name, (std::string("*.uad") + PlayerFiles::kSetAsideMarker + "*").c_str());
}
} // namespace

bool Matches(const std::string& name, const char* pattern)
{
    // FNM_PERIOD stops a leading dot from matching a wildcard, and FNM_CASEFOLD ignores case, so
    // "usr00a1.tmp" matches "USR*.TMP".
    return ::fnmatch(pattern, name.c_str(), FNM_CASEFOLD | FNM_PERIOD) == 0;
}

std::vector<std::string> Find(const std::string& userDataDirectory)
{
    std::vector<std::string> folders;
    for (const std::string& name : EntryNames(userDataDirectory))
    {
        if (!Matches(name, kFolderPattern))
            continue;
        const std::string path = userDataDirectory + "/" + name;
        struct stat status;
        // lstat with S_ISDIR skips links to folders and plain files that happen to match the
        // pattern.
        if (::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
            folders.push_back(path);
    }
    return folders;
}

std::string Make(const std::string& userDataDirectory, uint32_t seed, const std::string& recordName,
                 const std::string& recordBytes, std::string* error)
{
    std::string staging = userDataDirectory + "/" + kUnfinishedPrefix + "XXXXXX";
    // mkdtemp replaces the six Xs in place with a unique suffix, so staging must be a writable
    // string.
    if (::mkdtemp(staging.data()) == nullptr)
    {
        if (error != nullptr)
            *error = std::strerror(errno);
        return {};
    }
    try
    {
        Kestrum::WriteFileAtomically(staging + "/" + recordName, recordBytes);
    }
    catch (const std::exception& failure)
    {
        if (error != nullptr)
            *error = PlayerFiles::Describe(failure);
        // The half-made staging folder is removed, so no folder is left without its record.
        Remove(staging);
        return {};
    }
    ::chmod(staging.c_str(), 0755);

    // Names that differ from an existing entry by case alone are taken too: the pattern that
    // finds the folders again ignores case.
    std::vector<std::string> taken = EntryNames(userDataDirectory);
    // Upper-casing matches what %X produces, so binary_search finds a name that differs from an
    // existing entry only by case.
    for (std::string& name : taken)
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    std::sort(taken.begin(), taken.end());
    int lastError = EEXIST;
    for (uint32_t attempt = 0; attempt < kNameCount; ++attempt)
    {
        char name[16];
        // For example, seed 0xFFFE with attempt 3 gives (0xFFFE + 3) % 0x10000 = 1, which is
        // USR0001.TMP. The 65536 attempts give each name exactly once.
        std::snprintf(name, sizeof name, "USR%04X.TMP", (seed + attempt) % kNameCount);
        if (std::binary_search(taken.begin(), taken.end(), std::string(name)))
            continue;
        const std::string path = userDataDirectory + "/" + name;
        if (MoveWithoutReplacing(staging, path))
        {
            // Syncing the parent directory makes the new entry created by the rename durable.
            SyncFolder(userDataDirectory);
            return path;
        }
        // EEXIST means another entry took the name between the listing and the rename, so the
        // search goes on; any other error ends it.
        lastError = errno;
        if (lastError != EEXIST)
            break;
    }
    if (error != nullptr)
        *error = lastError == EEXIST ? "every profile folder name is taken" : std::strerror(lastError);
    Remove(staging);
    return {};
}

void RemoveUnfinished(const std::string& userDataDirectory)
{
    for (const std::string& name : EntryNames(userDataDirectory))
    {
        const std::string path = userDataDirectory + "/" + name;
        struct stat status;
        // rfind at position 0 is a prefix test; only real folders with the staging prefix are
        // removed.
        if (name.rfind(kUnfinishedPrefix, 0) == 0 && ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
            Remove(path);
    }
}

bool Remove(const std::string& folder)
{
    for (const std::string& name : EntryNames(folder))
    {
        const std::string path = folder + "/" + name;
        struct stat status;
        // Only regular files that the program writes are unlinked. Links, subfolders and other
        // files stay, and rmdir then fails and logs.
        if (IsOwnFile(name) && ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
            ::unlink(path.c_str());
    }
    if (::rmdir(folder.c_str()) == 0)
        return true;
    LOG("Could not remove the profile folder %s: %s\n", folder.c_str(), std::strerror(errno));
    return false;
}
} // namespace ProfileFolders
