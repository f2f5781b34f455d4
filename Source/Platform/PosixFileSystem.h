#pragma once
// The engine's file system on POSIX: partition 0 and 1 serve the program directory (1 with the
// data index, the user's beat-line folder indexed after it), partition 3 the user data directory.
// There is no machine-wide data folder, so partition 2 has no partitions and finds nothing.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Base/IFileSystem.h"
#include "Platform/PosixFileSystemPartition.h"

namespace Kestrum
{
class PosixFileSystem : public IFileSystem
{
public:
    // The folder below the user data directory whose files join the data index.
    static constexpr const char* kBeatLineFolder = "config/beatlines";

    PosixFileSystem(std::string programDirectory, std::string userDataDirectory);
    ~PosixFileSystem() override;

    void Start() override;
    void Stop() override;
    std::unique_ptr<IStream> Open(FileLocation& location, int access, int creation) override;
    void Close(std::unique_ptr<IStream> stream) override;
    bool Exists(FileLocation& location) override;
    std::string GetRoot(int partition) const override;
    std::string GetPath(const FileLocation& location) const override;

    // Adds a partition at the end of a number's list (Start makes the standard ones).
    void AddPartition(int number, std::unique_ptr<PosixFileSystemPartition> partition);

private:
    std::string programDirectory;
    std::string userDataDirectory;
    std::map<int, std::vector<std::unique_ptr<PosixFileSystemPartition>>> partitions;
};
} // namespace Kestrum
