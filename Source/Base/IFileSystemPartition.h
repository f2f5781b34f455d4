#pragma once
// One root directory of the file system with the index of the data files below it.
#include <memory>

#include "Base/FileLocation.h"
#include "Base/IStream.h"

namespace Kestrum
{
enum FileAccess : int
{
    AccessNone = 0, // any value other than the three below asks for neither reading nor writing
    AccessRead = 1,
    AccessWrite = 2,
    AccessReadWrite = 3,
};

enum FileCreation : int
{
    CreateAlways = 0, // create, replacing an existing file
    CreateNew = 1,    // create; fail when the file exists
    OpenAlways = 2,   // open, creating the file when missing
    OpenExisting = 3, // open; fail when the file is missing
};

class IFileSystemPartition
{
public:
    virtual ~IFileSystemPartition() = default;

    // True when the file is found; location is then rewritten to the file found.
    virtual bool Exists(FileLocation& location) = 0;
    // Null when the file cannot be opened (or is missing and creation does not create it).
    virtual std::unique_ptr<IStream> Open(const FileLocation& location, int access, int creation) = 0;
    // The directory this partition serves.
    virtual const std::string& GetRoot() const = 0;
};
} // namespace Kestrum
