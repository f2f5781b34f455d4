/*
 * Keeps a process-wide, mutex-guarded, reference-counted table of data fonts installed with
 * fontconfig. On the first use of a font, Acquire copies it from the data partition into a private
 * temporary folder and registers the copy; later uses only add to the count. Release counts down,
 * and at zero it deletes the copy, removes the folder once no entry remains, and rebuilds
 * fontconfig's application fonts from the remaining entries. The table, the lock and the folder
 * name are function-local statics, created on first call.
 */
#include "Graphics/PrivateFontRegistry.h"

#include "Base/IFileSystem.h"
#include "Base/Log.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <unistd.h>

namespace Graphics
{
namespace
{
struct Entry
{
    // At least 1 for every entry that stays in the map; entries that fail to install are erased.
    int uses = 0;
    std::string path;
};

std::mutex& Lock()
{
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, Entry>& Entries()
{
    static std::map<std::string, Entry> entries;
    return entries;
}

// A folder of our own in the temporary directory, so two running copies never share a file.
// It lives only while a font is installed: every run would otherwise leave one behind.
std::string& Folder()
{
    static std::string folder;
    return folder;
}

std::string TemporaryFolder()
{
    std::string& folder = Folder();
    if (folder.empty())
    {
        const char* base = std::getenv("TMPDIR");
        // TMPDIR is used unless it is unset or empty; mkdtemp replaces the X's in place with a
        // unique name.
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/zembrala-fonts-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr)
        {
            // On failure the folder stays empty, and the next call tries again.
            folder = pattern;
        }
    }
    return folder;
}

void RemoveFolderWhenUnused()
{
    if (Entries().empty() && !Folder().empty())
    {
        ::rmdir(Folder().c_str());
        Folder().clear();
    }
}

// Names of data files may hold folders; the copy keeps only the last part.
std::string LastPart(const std::string& name)
{
    // For example, "fonts/Title" and "fonts\Title" both give "Title".
    const size_t slash = name.find_last_of("/\\");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}
} // namespace

bool PrivateFontRegistry::Acquire(Kestrum::IFileSystem& fileSystem, const std::string& src)
{
    std::lock_guard<std::mutex> lock(Lock());
    // operator[] inserts a zero-use entry for a new src, so every failure path below erases it
    // again. The reference stays valid because std::map keeps its nodes in place and the lock
    // holds other threads off.
    Entry& entry = Entries()[src];
    if (entry.uses > 0)
    {
        ++entry.uses;
        return true;
    }
    Kestrum::FileLocation location(Kestrum::PartitionData, src, ".ttf");
    std::unique_ptr<Kestrum::IStream> stream = fileSystem.Open(location, Kestrum::AccessRead, Kestrum::OpenExisting);
    if (stream == nullptr)
    {
        LOG("TrueType font file %s.ttf was not found.\n", src.c_str());
        Entries().erase(src);
        return false;
    }
    const std::string folder = TemporaryFolder();
    const std::string path = folder + "/" + LastPart(src) + ".ttf";
    // An empty folder means mkdtemp failed, and it is treated as a failed open.
    std::FILE* file = folder.empty() ? nullptr : std::fopen(path.c_str(), "wb");
    if (file == nullptr)
    {
        LOG("TrueType font file %s.ttf could not be copied to %s.\n", src.c_str(), path.c_str());
        Entries().erase(src);
        RemoveFolderWhenUnused();
        return false;
    }
    char block[512];
    bool ok = true;
    for (;;)
    {
        const uint32_t read = stream->Read(block, sizeof block);
        if (read == 0)
        {
            break;
        }
        // Reading continues after a failed write so the stream is drained; ok only remembers the
        // failure.
        ok = ok && std::fwrite(block, 1, read, file) == read;
    }
    // fclose runs first, so the file is closed even when a write failed.
    ok = std::fclose(file) == 0 && ok;
    if (!ok || !FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(path.c_str())))
    {
        LOG("TrueType font file %s.ttf could not be installed.\n", src.c_str());
        std::remove(path.c_str());
        Entries().erase(src);
        RemoveFolderWhenUnused();
        return false;
    }
    entry.path = path;
    entry.uses = 1;
    return true;
}

void PrivateFontRegistry::Release(const std::string& src)
{
    std::lock_guard<std::mutex> lock(Lock());
    auto found = Entries().find(src);
    // Unknown sources are ignored; otherwise the count drops, and only the last release goes on.
    if (found == Entries().end() || --found->second.uses > 0)
    {
        return;
    }
    std::remove(found->second.path.c_str());
    Entries().erase(found);
    RemoveFolderWhenUnused();
    // fontconfig can only forget all of a process's own fonts: forget them and add back the rest.
    FcConfigAppFontClear(nullptr);
    for (const auto& [name, entry] : Entries())
    {
        FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(entry.path.c_str()));
    }
}

int PrivateFontRegistry::GetUseCount(const std::string& src)
{
    std::lock_guard<std::mutex> lock(Lock());
    auto found = Entries().find(src);
    // Unknown sources read as 0 uses.
    return found == Entries().end() ? 0 : found->second.uses;
}

std::string PrivateFontRegistry::GetPath(const std::string& src)
{
    std::lock_guard<std::mutex> lock(Lock());
    auto found = Entries().find(src);
    return found == Entries().end() ? std::string() : found->second.path;
}

} // namespace Graphics
