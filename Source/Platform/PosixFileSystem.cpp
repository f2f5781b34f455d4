/*
 * Builds the engine's file system as lists of partitions keyed by number and searched in the order
 * they were added. Start replaces any earlier set: it adds an unindexed program partition, an
 * indexed data partition over the program directory with the user's beat-line folder as an
 * overlay, and, when a user data directory is given, a user-data partition. Exists and Open try
 * each partition of the location's number in turn, and the first hit wins. GetRoot and GetPath
 * look only at the first partition of a number.
 */
#include "Platform/PosixFileSystem.h"

#include <filesystem>

namespace Kestrum
{
PosixFileSystem::PosixFileSystem(std::string programDirectory, std::string userDataDirectory)
    : programDirectory(std::move(programDirectory)), userDataDirectory(std::move(userDataDirectory))
{
}

PosixFileSystem::~PosixFileSystem() = default;

void PosixFileSystem::Start()
{
    // Clearing first makes a second Start replace the partitions rather than append a second set
    // behind the first.
    Stop();
    // The user data directory is the application's to create and report; a missing one only
    // leaves its partition empty here.
    std::error_code ignored;
    if (!userDataDirectory.empty())
        std::filesystem::create_directories(userDataDirectory, ignored);

    // Unindexed: no tree walk, so this partition finds files only through explicit directories.
    AddPartition(PartitionProgram, std::make_unique<PosixFileSystemPartition>(
                                       programDirectory, std::vector<PosixFileSystemPartition::Overlay>{}, false));
    std::vector<PosixFileSystemPartition::Overlay> overlays;
    if (!userDataDirectory.empty())
        overlays.push_back({userDataDirectory, kBeatLineFolder});
    // Indexed by default, so the program directory is walked first and the beat-line overlay after
    // it.
    AddPartition(PartitionData, std::make_unique<PosixFileSystemPartition>(programDirectory, overlays));
    if (!userDataDirectory.empty())
        AddPartition(PartitionUserData, std::make_unique<PosixFileSystemPartition>(userDataDirectory));
}

void PosixFileSystem::Stop()
{
    partitions.clear();
}

void PosixFileSystem::AddPartition(int number, std::unique_ptr<PosixFileSystemPartition> partition)
{
    // operator[] creates a number's list on first use; a partition added later sits behind the
    // earlier ones and is only reached when they miss.
    partitions[number].push_back(std::move(partition));
}

bool PosixFileSystem::Exists(FileLocation& location)
{
    auto list = partitions.find(location.partition);
    if (list == partitions.end())
        return false;
    for (const auto& partition : list->second)
        if (partition->Exists(location))
            return true;
    return false;
}

std::unique_ptr<IStream> PosixFileSystem::Open(FileLocation& location, int access, int creation)
{
    // Exists may rewrite the location's directory, name and extension to those of the file it
    // found, so the Open calls below get that file's path; other creation modes use the location
    // as given.
    if (creation == OpenExisting && !Exists(location))
        return nullptr;
    auto list = partitions.find(location.partition);
    if (list == partitions.end())
        return nullptr;
    // A partition that returns no stream lets the next one try.
    for (const auto& partition : list->second)
        if (auto stream = partition->Open(location, access, creation))
            return stream;
    return nullptr;
}

void PosixFileSystem::Close(std::unique_ptr<IStream> stream)
{
    // Resetting the pointer destroys the stream here.
    stream.reset();
}

std::string PosixFileSystem::GetRoot(int partition) const
{
    auto list = partitions.find(partition);
    if (list == partitions.end() || list->second.empty())
        return {};
    return list->second.front()->GetRoot();
}

std::string PosixFileSystem::GetPath(const FileLocation& location) const
{
    auto list = partitions.find(location.partition);
    if (list == partitions.end() || list->second.empty())
        return {};
    return list->second.front()->GetPath(location);
}
} // namespace Kestrum
