#pragma once
// Where a file lies for the engine's file system: a partition number and a description of the file
// (directory relative to the partition root, base name, extension). A successful existence test
// rewrites name, extension and directory to describe the file actually found.
#include <string>

namespace Kestrum
{
// The partitions the file system makes at start.
enum FilePartition : int
{
    PartitionProgram = 0,  // the program directory; not used by the game
    PartitionData = 1,     // all game data, below the program directory
    PartitionCommon = 2,   // shared by every user; not used by the game
    PartitionUserData = 3, // per-player files, below the user data directory
};

struct FileLocation
{
    int partition = PartitionData;
    std::string name;      // base name, without extension
    std::string extension; // with its leading dot: ".xml", ".png"
    std::string directory; // relative to the partition root; empty when none

    FileLocation() = default;
    FileLocation(std::string name, std::string extension) : name(std::move(name)), extension(std::move(extension)) {}
    FileLocation(int partition, std::string name, std::string extension)
        : partition(partition), name(std::move(name)), extension(std::move(extension))
    {
    }
    FileLocation(int partition, std::string name, std::string extension, std::string directory)
        : partition(partition), name(std::move(name)), extension(std::move(extension)), directory(std::move(directory))
    {
    }

    bool HasDirectory() const { return !directory.empty(); }
    // "directory/name.extension", or "name.extension" without a directory; for messages.
    std::string Describe() const { return (directory.empty() ? "" : directory + "/") + name + extension; }
};
} // namespace Kestrum
