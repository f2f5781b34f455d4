#pragma once
// One root directory and the index of every data file below it: base name -> directory. The tree
// is walked once, each directory in sorted order, depth first, skipping folders whose names begin
// with "."; a later file with the same base name replaces the earlier entry, whatever the
// extensions. Overlay folders (another root and a sub-folder of it) are walked after the root, so
// their files win; the user's beat lines are found that way.
#include <string>
#include <unordered_map>
#include <vector>

#include "Base/IFileSystemPartition.h"

namespace Kestrum
{
class PosixFileSystemPartition : public IFileSystemPartition
{
public:
    struct Overlay
    {
        std::string root;      // e.g. the user data directory
        std::string subfolder; // below root, e.g. "config/beatlines"
    };

    // indexed: false for partitions that are reached only through explicit directories.
    explicit PosixFileSystemPartition(std::string root, std::vector<Overlay> overlays = {}, bool indexed = true);

    bool Exists(FileLocation& location) override;
    std::unique_ptr<IStream> Open(const FileLocation& location, int access, int creation) override;
    const std::string& GetRoot() const override { return root; }

    // The full path a location names: root (or the overlay holding its directory) + directory +
    // name + extension, its directory part resolved without regard to case. Empty when the
    // location's path leaves the tree.
    std::string GetPath(const FileLocation& location) const;
    // The directory the index holds for a base name (exact spelling first, then without regard to
    // ASCII case); empty when none.
    std::string FindInIndex(const std::string& name) const;
    size_t GetIndexSize() const { return index.size(); }

private:
    void Walk(const std::string& directory, int depth);
    void AddToIndex(const std::string& directory, const std::string& fileName);
    bool FindExplicit(const FileLocation& location, std::string& found) const;
    bool Rewrite(FileLocation& location, const std::string& path) const;

    std::string root;
    std::vector<Overlay> overlays;
    std::unordered_map<std::string, std::string> index;
    std::unordered_map<std::string, std::string> foldedIndex; // lower-case base name -> directory
};
} // namespace Kestrum
