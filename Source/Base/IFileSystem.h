#pragma once
// The engine reaches files only through this: numbered partitions that find data files by base
// name and hand out streams. Refreshing after new data files were written is Stop then Start.
#include <memory>
#include <string>

#include "Base/FileLocation.h"
#include "Base/IFileSystemPartition.h"
#include "Base/IStream.h"

namespace Kestrum
{
class IFileSystem
{
public:
    virtual ~IFileSystem() = default;

    // Makes the partitions and walks their trees to build the indexes.
    virtual void Start() = 0;
    // Destroys every partition.
    virtual void Stop() = 0;
    // With OpenExisting the file is first looked up (which points location at the file found);
    // then the partitions of the location's number are asked in order. Null when none opens it.
    virtual std::unique_ptr<IStream> Open(FileLocation& location, int access, int creation) = 0;
    // Closes the stream; letting the pointer go does the same.
    virtual void Close(std::unique_ptr<IStream> stream) = 0;
    // True at the first partition that finds the file; location is rewritten to the file found.
    virtual bool Exists(FileLocation& location) = 0;

    // The root directory of the first partition of a number, or "" when it has none. Writers use
    // it to build the path they write to atomically.
    virtual std::string GetRoot(int partition) const = 0;
    // The full path of a location that Exists found (or of the file Open would create).
    virtual std::string GetPath(const FileLocation& location) const = 0;
};
} // namespace Kestrum
